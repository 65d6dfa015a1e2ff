#!/usr/bin/env bash
# Checks Dashwatch as a package manager installs it, from a finished build folder:
#   1. `cmake --install` into a temporary prefix gives exactly the expected files;
#   2. the desktop entry and the AppStream metadata validate;
#   3. `cpack -G DEB` makes a package whose control fields and files are right (the package
#      is inspected with dpkg-deb, never installed);
#   4. the installed program, in a folder its user cannot write, run by an unprivileged user
#      under a virtual display: the window shows, the sound test is heard from the installed
#      sounds, and the settings are written to that user's configuration folder at close;
#      a portable copy in a folder the user owns keeps its settings beside itself.
# Runs as root (it creates the unprivileged user when missing). Usage: check-install.sh [BUILD]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
app_id=org.example.Dashwatch
user=dashwatch-check
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

fail() {
  echo "check-install: $*" >&2
  exit 1
}

[ "$(id -u)" = 0 ] || fail "run as root: the check creates and runs as an unprivileged user"

work=$(mktemp -d /tmp/dashwatch-check.XXXXXX)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
# Everyone may enter, nobody but root may write: the installed tree is like /usr.
chmod 755 "$work"

# --- 1. The install layout ---------------------------------------------------------------
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
expected_files() {
  printf '%s\n' bin/Dashwatch bin/dashwatch-probe bin/dashwatch-sim bin/dashwatch-gamehost \
    lib/dashwatch/dashwatch-telemetry.so lib/dashwatch/dashwatch-telemetry.dll \
    "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
    share/dashwatch/data/se1.wav share/dashwatch/data/se2.wav share/dashwatch/data/se3.wav \
    share/dashwatch/Dashwatch.installed \
    share/doc/dashwatch/copyright share/doc/dashwatch/README.md "share/icons/hicolor/scalable/apps/$app_id.svg"
  for size in 16 22 24 32 48 64 128 256 512; do
    echo "share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  done
}
diff <(expected_files | sort) <(cd "$prefix" && find . -type f | sed 's|^\./||' | sort) ||
  fail "the installed files differ from the expected ones (above: < expected, > installed)"
for sound in se1.wav se2.wav se3.wav; do
  cmp -s "$root/data/$sound" "$prefix/share/dashwatch/data/$sound" || fail "$sound differs"
done
echo "check-install: install layout as expected ($(expected_files | wc -l) files)"

# --- 2. The desktop entry and the metadata -------------------------------------------------
desktop-file-validate "$prefix/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml"
# The newest release named in the metadata is the version being built.
newest=$(grep -o '<release version="[^"]*"' "$prefix/share/metainfo/$app_id.metainfo.xml" |
  head -n 1 | cut -d'"' -f2)
[ "$newest" = "$version" ] ||
  fail "the metadata's newest release is $newest, the build is $version: add a release entry"

# --- 3. The Debian package -----------------------------------------------------------------
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >/dev/null
deb=$(ls "$work/package"/dashwatch_*.deb)
[ "$(basename "$deb")" = "dashwatch_${version}_$(dpkg --print-architecture).deb" ] ||
  fail "unexpected package file name $(basename "$deb")"
dpkg-deb -I "$deb" >/dev/null
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = dashwatch ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@]+@[^\>]+\>$ ]] || fail "Maintainer is '$(field Maintainer)'"
depends=$(field Depends)
# Found by dpkg-shlibdeps (the libraries it links) and named by hand (what it loads or uses).
for needed in libqt6widgets6 libsdl2-mixer-2.0-0 libcurl4 libsimdjson14 libspeechd2 qt6-qpa-plugins \
  qt6-translations-l10n fonts-ipafont-gothic fonts-dejavu-core; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
[ "$(field Recommends)" = "speech-dispatcher, speech-dispatcher-espeak-ng" ] ||
  fail "Recommends is '$(field Recommends)'"
# The package holds what the install rules install, under /usr, and the licence.
diff <(expected_files | sed 's|^|./usr/|' | sort) \
  <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort) ||
  fail "the package's files differ from the installed ones"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/dashwatch/copyright | grep -q 'License: Expat' ||
  fail "the package carries no licence"
# The plugin for the Windows game under Proton is a Windows library (PE, "MZ" first).
mkdir "$work/unpacked"
dpkg-deb --fsys-tarfile "$deb" | tar -x -C "$work/unpacked" ./usr/lib/dashwatch/dashwatch-telemetry.dll
[ "$(head -c 2 "$work/unpacked/usr/lib/dashwatch/dashwatch-telemetry.dll")" = MZ ] ||
  fail "the package's dashwatch-telemetry.dll is no Windows library"
echo "check-install: $(basename "$deb"): Depends: $depends"

# --- 4. The installed program run by an ordinary user -------------------------------------
id "$user" >/dev/null 2>&1 || useradd --create-home --shell /usr/sbin/nologin "$user"
home=$work/home
mkdir -p "$home"
chown "$user:" "$home"
if runuser -u "$user" -- test -w "$prefix/bin"; then fail "$user can write $prefix/bin"; fi

xtool=$build/bin/dashwatch-xtool
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(cat "$work/display")

# Started as a desktop launcher starts it: in the user's home, which has no data/ folder.
# As the ordinary user unless RUN_AS names another (root).
run_as_user() {
  local program=$1 audio=$2
  (cd "$home" && exec runuser -u "${RUN_AS:-$user}" -- env -i HOME="$home" PATH=/usr/bin:/bin \
    DISPLAY="$display" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" "$program") \
    >"$work/output" 2>&1 &
  dashboard=$!
  pids+=("$dashboard")
}
wait_for_window() {
  window=$(DISPLAY=$display "$xtool" wait-window Dashwatch 20000) ||
    fail "no window: $(cat "$work/output")"
}
close_and_wait() {
  DISPLAY=$display "$xtool" close "$window"
  local code=0
  wait "$dashboard" || code=$?
  [ "$code" = 0 ] || fail "Dashwatch ended with $code: $(cat "$work/output")"
}
click() { DISPLAY=$display xdotool mousemove --sync --window "$window" "$1" "$2" click 1; }
sounding() { [ -s "$1" ] && [ "$(head -c 4000000 "$1" | tr -d '\000' | head -c 64 | wc -c)" -ge 64 ]; }

audio=$home/installed.raw
run_as_user "$prefix/bin/Dashwatch" "$audio"
wait_for_window
config=$home/.config/Dashwatch/Dashwatch.ini
[ -f "$config" ] || fail "no settings file in the user's configuration folder: $(cat "$work/output")"
sounding "$audio" && fail "sound before the sound test"
click $((416 + 66 / 2)) $((108 + 22 / 2)) # ▲設定: fold the panel out
# The sound test lies below the folded-in window: click it once the window has grown.
for _ in $(seq 100); do
  height=$(DISPLAY=$display xwininfo -id "$window" | awk '/Height:/ {print $2}' || true)
  height=${height:-0}
  [ "$height" -gt 400 ] && break
  sleep 0.1
done
[ "$height" -gt 400 ] || fail "the settings panel did not fold out"
click $((8 + 350 + 113 / 2)) $((144 + 250 + 25 / 2)) # 再生テスト: the sound test
for _ in $(seq 100); do sounding "$audio" && break; sleep 0.1; done
sounding "$audio" || fail "the sound test was not heard"
close_and_wait
[ ! -e "$prefix/bin/Dashwatch.ini" ] || fail "settings written beside the installed program"
grep -q '^SEVolume=100' "$config" && grep -q '^Revision=1' "$config" ||
  fail "the settings were not saved at close: $(cat "$config")"
[ "$(stat -c %U "$config")" = "$user" ] || fail "$config is not the user's"
echo "check-install: installed copy as $user: window shown, sound test heard, settings in ~/.config/Dashwatch"

# A portable copy in the user's own folder keeps its settings beside itself, as always.
portable=$home/portable
runuser -u "$user" -- mkdir "$portable"
runuser -u "$user" -- cp "$prefix/bin/Dashwatch" "$portable/"
rm -f "$config"
run_as_user "$portable/Dashwatch" "$home/portable.raw"
wait_for_window
close_and_wait
[ -f "$portable/Dashwatch.ini" ] || fail "the portable copy wrote no settings beside itself"
[ ! -e "$config" ] || fail "the portable copy wrote settings to the user's folder"
echo "check-install: portable copy as $user: settings beside the executable"

# The installed copy run by someone who can write its folder (root, as an administrator
# would): its settings still go to that user's folder, and nothing is written beside it.
home=$work/root-home
mkdir -p "$home"
RUN_AS=root run_as_user "$prefix/bin/Dashwatch" "$home/root.raw"
wait_for_window
close_and_wait
[ -f "$home/.config/Dashwatch/Dashwatch.ini" ] || fail "the installed copy run as root saved no settings in its user's folder"
[ -z "$(find "$prefix" -name 'Dashwatch.ini*')" ] || fail "the installed copy run as root wrote beside itself"
echo "check-install: installed copy as root: settings in ~/.config/Dashwatch, none beside the program"
