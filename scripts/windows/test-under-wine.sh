#!/usr/bin/env bash
# The Windows tests, under Wine on a virtual display:
#  1. the subsystems' test programs, cross-built, through ctest;
#  2. the portable zip: Dashwatch.exe unzipped into a fresh folder polls the Linux simulator
#     after a click on 開始 (Start) and, closed the way a window manager closes it, writes
#     Dashwatch.ini beside itself, byte for byte the file the program's defaults give;
#  3. the window speaks the user's language (an English and a Japanese user), and the voice
#     test reaches a Bouyomi-chan listening on the Linux side of the loopback;
#  4. the end of the Windows session (log-off, shutdown) saves the settings;
#  5. the installer: a silent install into Program Files with its Start-menu entry and
#     uninstaller; the Start-menu entry starts the program; the installed program keeps its
#     settings in %APPDATA%\Dashwatch whether its folder can be written (a run as
#     administrator) or not (a user's run); a second start brings the running window forward
#     and ends; a silent uninstall removes the folder whole and keeps the user's settings.
# The prefix has stand-ins for the faces a Windows 10/11 has, so that the screenshots in out/
# show what a Windows user sees.
# Usage: test-under-wine.sh BUILD_DIR   (after scripts/build-windows.sh, which calls it)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
cd "$root"
. scripts/lib/stage.sh
fail() { echo "FAILED: $*" >&2; exit 1; }

export WINEPREFIX=$build/wineprefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
work=$build/wine-tests
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -n "${protected:-}" ] && chattr -i "$protected" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
}
trap cleanup EXIT

stage "a fresh Wine prefix"
rm -rf "$WINEPREFIX" "$work"
mkdir -p "$work"
wine wineboot --init >/dev/null 2>&1
wineserver -w
# Wine has none of Windows' faces; these stand in for them (Qt's rendering follows Wine's
# replacements, not its FontSubstitutes).
# The UI faces have proportional kana, as IPAPGothic has; MS Gothic is fixed-pitch, as
# IPAGothic is (GDI rounds its 11-pixel full-width advances up to 12, wider than any of them).
for face in "Yu Gothic UI" "Meiryo UI" "MS UI Gothic" "Yu Gothic" "Meiryo"; do
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /t REG_SZ /d IPAPGothic /f >/dev/null 2>&1
done
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "MS Gothic" /t REG_SZ /d IPAGothic /f >/dev/null 2>&1
for face in "Segoe UI" "Tahoma"; do
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /t REG_SZ /d "DejaVu Sans" /f >/dev/null 2>&1
done
wineserver -w

stage "the subsystems' tests (ctest under Wine)"
ctest --test-dir "$build" --output-on-failure -j 2

stage "the Linux simulator and X tool"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target dashwatch-sim dashwatch-xtool dashwatch-probe >/dev/null
sim=$root/build/bin/dashwatch-sim
xtool=$root/build/bin/dashwatch-xtool
probe=$root/build/bin/dashwatch-probe

# The program's first start asks http://localhost:25555, where the simulator answers.
"$sim" --port 25555 >"$work/sim.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do grep -q listening "$work/sim.log" && break; sleep 0.1; done
grep -q listening "$work/sim.log" || fail "the simulator did not start: $(cat "$work/sim.log")"

display=:$((150 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Ink (dark pixels) in the status bar, the bottom 19 pixels of the window's shot.
status_ink() {
  convert "$1" -gravity South -crop x19+0+0 +repage -colorspace gray -threshold 50% \
    -format '%[fx:1-mean]' info:
}

# run_dashboard NAME EXE_FOLDER [COMMAND...]: starts the exe there (the folder is its current
# directory, as when started from Explorer or the Start menu), or runs COMMAND there instead;
# shows the settings panel for a shot, clicks Start, takes shots before and after, closes it
# and checks that it ended with exit code 0.
run_dashboard() {
  local name=$1 folder=$2 window pid status
  shift 2
  [ $# -gt 0 ] || set -- wine ./Dashwatch.exe
  (cd "$folder" && SDL_AUDIODRIVER=dummy exec "$@") >"$work/$name.log" 2>&1 &
  pid=$!
  pids+=($pid)
  window=$("$xtool" wait-window Dashwatch 60000) || fail "$name: no window titled Dashwatch"
  sleep 2
  mkdir -p out
  xdotool mousemove --window "$window" 449 119 click 1  # ▲設定: the settings panel
  sleep 2
  import -window "$window" "out/windows-$name-settings.png"
  xdotool mousemove --window "$window" 449 119 click 1
  sleep 1
  import -window "$window" "$work/$name-stopped.png"
  xdotool mousemove --window "$window" 45 119 click 1
  sleep 4
  import -window "$window" "out/windows-$name.png"
  local before after
  before=$(status_ink "$work/$name-stopped.png")
  after=$(status_ink "out/windows-$name.png")
  echo "$name: status bar ink $before before Start, $after while polling (out/windows-$name.png)"
  awk -v before="$before" -v after="$after" 'BEGIN { exit !(after > before + 0.01) }' ||
    fail "$name: the status bar shows no readouts after Start"
  "$xtool" close "$window"
  status=0
  wait "$pid" || status=$?
  [ "$status" = 0 ] || fail "$name: exit code $status ($(cat "$work/$name.log"))"
}

stage "the game plugin's DLL in the Windows stand-in for the game, read from Linux"
# Wine serves on the host's own sockets, as Proton does: the Linux probe reads the DLL's
# document. Frozen at the moment the paused simulator shows, both give the same readouts.
plugin_dir=$work/game-plugin
mkdir -p "$plugin_dir"
cp "$build/bin/dashwatch-telemetry.dll" "$plugin_dir/"
plugin_port=$((26000 + RANDOM % 2000))
printf '[Server]\r\nPort=%s\r\n' "$plugin_port" >"$plugin_dir/dashwatch-telemetry.ini"
wine "$build/bin/dashwatch-gamehost.exe" "$plugin_dir/dashwatch-telemetry.dll" --at 110 --frozen \
  --frames 1800 </dev/null >"$work/gamehost.log" 2>&1 &
gamehost_pid=$!
pids+=($gamehost_pid)
for _ in $(seq 300); do grep -q '^ready' "$work/gamehost.log" && break; sleep 0.1; done
grep -q '^ready' "$work/gamehost.log" || fail "the stand-in did not load the DLL: $(cat "$work/gamehost.log")"
grep -q "http://127.0.0.1:$plugin_port/api/ets2/telemetry" "$work/gamehost.log" ||
  fail "the plugin's line in the game's log names no address: $(cat "$work/gamehost.log")"
readouts() { "$probe" --address http://127.0.0.1 --port "$1" --cycles 1 | grep 'status='; }
from_dll=$(readouts "$plugin_port") || fail "the probe could not read the DLL's document: $from_dll"
"$sim" --port 0 --paused >"$work/sim-paused.log" 2>&1 &
paused_pid=$!
pids+=($paused_pid)
for _ in $(seq 50); do grep -q listening "$work/sim-paused.log" && break; sleep 0.1; done
paused_port=$(sed -n 's|.*listening on http://[^:]*:\([0-9]*\)/.*|\1|p' "$work/sim-paused.log")
from_sim=$(readouts "$paused_port")
kill "$paused_pid"
[ "$from_dll" = "$from_sim" ] ||
  fail "the DLL's readouts differ from the simulator's: $(diff <(echo "$from_sim") <(echo "$from_dll"))"
echo "the DLL under Wine, read from Linux: the simulator's readouts"
echo "$from_dll" | sed 's/^/  /'
kill "$gamehost_pid" 2>/dev/null || true

# The file that the defaults give, with the window where it opened (the top-left corner).
expected=$work/expected.ini
printf '\xef\xbb\xbf' >"$expected"
printf '%s\r\n' "[IniFile]" "Revision=1" "" "[Window]" "Left=0" "Top=0" "" "[Option]" \
  "Adress=http://localhost" "Port=25555" "Bouyomichan=0" "BouyomichanPort=50001" \
  "SEVolume=100" "SEBufferSize=1024000" "SpeedOver=1" "" >>"$expected"

stage "the portable zip"
zip=$(ls out/Dashwatch-*-win64.zip)
unzip -q "$zip" -d "$work/portable"
portable=$(ls -d "$work"/portable/Dashwatch-*-win64)
run_dashboard portable "$portable"
[ -f "$portable/Dashwatch.ini" ] || fail "portable: no Dashwatch.ini beside Dashwatch.exe"
cmp "$expected" "$portable/Dashwatch.ini" ||
  fail "portable: Dashwatch.ini differs: $(od -c "$portable/Dashwatch.ini" | head -20)"
echo "portable: Dashwatch.ini beside Dashwatch.exe, as the defaults give"
for shipped in game-plugin/dashwatch-telemetry.dll dashwatch-gamehost.exe; do
  [ -f "$portable/$shipped" ] || fail "portable: the zip lacks $shipped"
done
plugin_headers=$(x86_64-w64-mingw32-objdump -p "$portable/game-plugin/dashwatch-telemetry.dll")
grep -q 'scs_telemetry_init' <<<"$plugin_headers" ||
  fail "portable: the zip's plugin exports no scs_telemetry_init"
echo "portable: the game plugin in game-plugin\\, beside the stand-in for the game"

stage "an English and a Japanese Windows user"
# Wine gives the program the user's language from the locale; the window follows it.
for lang in en_US.UTF-8 ja_JP.UTF-8; do
  (cd "$portable" && LANG=$lang LC_ALL=$lang SDL_AUDIODRIVER=dummy exec wine ./Dashwatch.exe) \
    >"$work/lang-$lang.log" 2>&1 &
  lang_pid=$!
  pids+=($lang_pid)
  window=$("$xtool" wait-window Dashwatch 60000) || fail "$lang: no window titled Dashwatch"
  sleep 2
  import -window "$window" "out/windows-$lang.png"
  convert "out/windows-$lang.png" -crop 75x22+8+108 +repage "$work/start-$lang.png"
  "$xtool" close "$window"
  status=0
  wait "$lang_pid" || status=$?
  [ "$status" = 0 ] || fail "$lang: exit code $status ($(cat "$work/lang-$lang.log"))"
done
# "Start" and "開始" on the first button.
differing=$(compare -metric AE "$work/start-en_US.UTF-8.png" "$work/start-ja_JP.UTF-8.png" null: 2>&1 || true)
[ "${differing%% *}" != 0 ] || fail "languages: the English and the Japanese Start button look the same"
echo "languages: English and Japanese windows differ (out/windows-en_US.UTF-8.png, out/windows-ja_JP.UTF-8.png)"

stage "Bouyomi-chan reached from the Windows program"
# A listener on the Linux side of the loopback plays Bouyomi-chan; the voice test speaks.
port=$((20000 + RANDOM % 20000))
python3 - "$port" "$work/bouyomi.bin" <<'PY' &
import socket, sys
server = socket.socket()
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.bind(("127.0.0.1", int(sys.argv[1])))
server.listen(1)
server.settimeout(120)
client, _ = server.accept()
data = b""
while chunk := client.recv(4096):
    data += chunk
open(sys.argv[2], "wb").write(data)
PY
listener=$!
pids+=($listener)
sed "s/^Bouyomichan=0/Bouyomichan=1/; s/^BouyomichanPort=50001/BouyomichanPort=$port/" \
  "$expected" >"$portable/Dashwatch.ini"
(cd "$portable" && LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 SDL_AUDIODRIVER=dummy exec wine ./Dashwatch.exe) \
  >"$work/bouyomi.log" 2>&1 &
bouyomi_pid=$!
pids+=($bouyomi_pid)
window=$("$xtool" wait-window Dashwatch 60000) || fail "bouyomi-chan: no window titled Dashwatch"
sleep 2
xdotool mousemove --window "$window" 449 119 click 1  # the settings panel
sleep 2
xdotool mousemove --window "$window" 414 437 click 1  # the voice test
wait "$listener" || fail "bouyomi-chan: nothing arrived"
said=$(tail -c +16 "$work/bouyomi.bin")
[ "$(head -c 2 "$work/bouyomi.bin" | od -An -tx1 | tr -d ' ')" = 0100 ] ||
  fail "bouyomi-chan: not a speak command: $(od -An -tx1 "$work/bouyomi.bin" | head -2)"
[ "$said" = "Speed limit 80" ] || fail "bouyomi-chan: heard \"$said\""
"$xtool" close "$window"
status=0
wait "$bouyomi_pid" || status=$?
[ "$status" = 0 ] || fail "bouyomi-chan: exit code $status ($(cat "$work/bouyomi.log"))"
echo "bouyomi-chan: the Windows program said \"$said\" on 127.0.0.1:$port"

stage "the end of the Windows session"
# A position from a monitor that is gone: the window opens at the top-left corner, and only
# a save can write that back.
sed 's/^Left=0/Left=5000/; s/^Top=0/Top=5000/' "$expected" >"$portable/Dashwatch.ini"
(cd "$portable" && SDL_AUDIODRIVER=dummy exec wine ./Dashwatch.exe) >"$work/session.log" 2>&1 &
session_pid=$!
pids+=($session_pid)
"$xtool" wait-window Dashwatch 60000 >/dev/null || fail "session: no window titled Dashwatch"
sleep 1
wine wineboot --end-session
for _ in $(seq 100); do kill -0 "$session_pid" 2>/dev/null || break; sleep 0.2; done
! kill -0 "$session_pid" 2>/dev/null || fail "session: Dashwatch still runs after the session ended"
cmp "$expected" "$portable/Dashwatch.ini" || fail "session: the settings were not saved"
echo "session end: the program ended and saved its settings"

stage "the installer"
setup=$(ls out/Dashwatch-*-win64-setup.exe)
wine "$setup" /S
wineserver -w
drive_c=$WINEPREFIX/drive_c
installed="$drive_c/Program Files/Dashwatch"
[ -f "$installed/Dashwatch.exe" ] || fail "installer: no $installed/Dashwatch.exe"
[ -f "$installed/data/se3.wav" ] || fail "installer: no sounds in $installed/data"
[ -f "$installed/Uninstall.exe" ] || fail "installer: no uninstaller"
[ -f "$installed/game-plugin/dashwatch-telemetry.dll" ] || fail "installer: no game plugin"
[ -f "$installed/Dashwatch.installed" ] || fail "installer: the copy is not marked as installed"
shortcut=$(find "$drive_c" -path '*Start Menu*' -name 'Dashwatch.lnk' | head -n 1)
[ -n "$shortcut" ] || fail "installer: no Start-menu entry"
# The user's settings from before; an installed copy must keep using them.
appdata_dir=$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')
appdata_dir=$(winepath -u "$appdata_dir\\Dashwatch" 2>/dev/null)
mkdir -p "$appdata_dir"
appdata=$appdata_dir/Dashwatch.ini
users_file=$work/users.ini
sed 's/^SEVolume=100/SEVolume=37/' "$expected" >"$users_file"
cp "$users_file" "$appdata"

stage "the Start-menu entry, with a folder that can be written (as administrator)"
# Wine lets every write through, as Windows does for an administrator.
run_dashboard start-menu "$work" wine start /wait "$(winepath -w "$shortcut")"
[ ! -e "$installed/Dashwatch.ini" ] || fail "start menu: Dashwatch.ini written into Program Files"
cmp "$users_file" "$appdata" || fail "start menu: the user's settings were not kept: $(cat "$appdata")"
echo "start menu: the program started; the user's settings kept in %APPDATA%\\Dashwatch"

stage "the installed copy as a user, whose Program Files refuses writes"
protected=$installed
chattr +i "$protected" || fail "cannot make $protected immutable (needs root on ext4)"
run_dashboard installed "$installed"
cmp "$users_file" "$appdata" || fail "installed: the user's settings were not kept: $(cat "$appdata")"
echo "installed: settings kept in %APPDATA%\\Dashwatch"

stage "a second start"
(cd "$installed" && SDL_AUDIODRIVER=dummy exec wine ./Dashwatch.exe) >"$work/first.log" 2>&1 &
first_pid=$!
pids+=($first_pid)
first_window=$("$xtool" wait-window Dashwatch 60000) || fail "second start: no first window"
sleep 1
second=0
(cd "$installed" && SDL_AUDIODRIVER=dummy timeout 60 wine ./Dashwatch.exe) >"$work/second.log" 2>&1 ||
  second=$?
[ "$second" = 0 ] || fail "second start: exit code $second ($(cat "$work/second.log"))"
windows=$(xdotool search --onlyvisible --name '^Dashwatch$' | wc -l)
[ "$windows" = 1 ] || fail "second start: $windows windows titled Dashwatch"
"$xtool" close "$first_window"
status=0
wait "$first_pid" || status=$?
[ "$status" = 0 ] || fail "second start: the first ended with $status"
echo "second start: ended with 0, one window"
chattr -i "$protected"
protected=

stage "the uninstaller"
# What an earlier version's run as administrator may have left beside the program.
cp "$expected" "$installed/Dashwatch.ini"
cp "$expected" "$installed/Dashwatch.ini.a1b2c3"
wine "$installed/Uninstall.exe" /S
wineserver -w
for _ in $(seq 50); do [ -e "$installed" ] || break; sleep 0.2; done
[ ! -e "$installed" ] || fail "uninstaller: left $(find "$installed" | head)"
cmp "$users_file" "$appdata" || fail "uninstaller: the user's settings are gone"
echo "uninstalled: the folder removed whole, the user's settings kept"

stage "all Windows tests passed"
