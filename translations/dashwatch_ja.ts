<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AnnouncementOutput</name>
    <message>
        <source>Bouyomi-chan port %1 is not a port number</source>
        <translation>棒読みちゃんのポート番号「%1」は正しくありません</translation>
    </message>
</context>
<context>
    <name>AnnouncementWorker</name>
    <message>
        <source>Replaced by a newer limit</source>
        <translation>新しい制限速度に置き換えられました</translation>
    </message>
    <message>
        <source>Too much advice waiting: the oldest was dropped</source>
        <translation>待機中の案内が多すぎるため、最も古いものを破棄しました</translation>
    </message>
    <message>
        <source>Not said within 10 s: dropped</source>
        <translation>10秒以内に読み上げられなかったため破棄しました</translation>
    </message>
    <message>
        <source>The voice stopped before the end of the text</source>
        <translation>テキストの途中で音声が止まりました</translation>
    </message>
    <message>
        <source>The voice did not tell when the text ended</source>
        <translation>音声がテキストの終わりを通知しませんでした</translation>
    </message>
</context>
<context>
    <name>BouyomiChanVoice</name>
    <message>
        <source>Bouyomi-chan not reached at %1: %2</source>
        <translation>棒読みちゃんに接続できません（%1）: %2</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>応答がありません</translation>
    </message>
    <message>
        <source>the text was not taken</source>
        <translation>テキストが受け取られませんでした</translation>
    </message>
</context>
<context>
    <name>CoDriverTexts</name>
    <message>
        <source>Rest stop due now</source>
        <translation>休憩の時間です</translation>
    </message>
    <message>
        <source>Next rest stop in %1 of game time</source>
        <translation>次の休憩までゲーム内時間で%1</translation>
    </message>
    <message>
        <source>About %1 of real time</source>
        <translation>実時間で約%1</translation>
    </message>
    <message>
        <source>Fuel range %1 at the average consumption</source>
        <translation>平均燃費での航続距離 %1</translation>
    </message>
    <message>
        <source>Fuel range more than %1 at the average consumption</source>
        <translation>平均燃費での航続距離 %1超</translation>
    </message>
    <message>
        <source>%1 to the destination</source>
        <translation>目的地まで %1</translation>
    </message>
    <message>
        <source>More than %1 to the destination</source>
        <translation>目的地まで %1超</translation>
    </message>
    <message>
        <source>The fuel will not reach the destination</source>
        <translation>燃料が目的地まで持ちません</translation>
    </message>
    <message>
        <source>The telemetry server answers, but the game is not running</source>
        <translation>テレメトリサーバーは応答していますが、ゲームが起動していません</translation>
    </message>
    <message>
        <source>The game is paused</source>
        <translation>ゲームは一時停止中です</translation>
    </message>
    <message>
        <source>The game&apos;s low-fuel warning is on</source>
        <translation>ゲームの燃料警告が点灯しています</translation>
    </message>
    <message>
        <source>Delivery late by %1</source>
        <translation>配達は%1遅れます</translation>
    </message>
    <message>
        <source>Delivery on time, %1 to spare</source>
        <translation>配達は間に合います（余裕 %1）</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1時間%2分</translation>
    </message>
    <message>
        <source>%1 mi</source>
        <translation>%1 mi</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>status panel 48 px wide: the game is not running</comment>
        <translation>未起動</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>status panel 48 px wide</comment>
        <translation>ポーズ</translation>
    </message>
    <message>
        <source>The game is not running</source>
        <translation>ゲームが起動していません</translation>
    </message>
</context>
<context>
    <name>DashboardStatusBar</name>
    <message>
        <source>Fuel / tank capacity (US gallons)</source>
        <translation>燃料 ／ タンク容量（米ガロン）</translation>
    </message>
    <message>
        <source>Fuel / tank capacity (litres)</source>
        <translation>燃料 ／ タンク容量（リットル）</translation>
    </message>
    <message>
        <source>Odometer (miles)</source>
        <translation>走行距離（マイル）</translation>
    </message>
    <message>
        <source>Odometer (km)</source>
        <translation>走行距離（km）</translation>
    </message>
</context>
<context>
    <name>DashboardWindow</name>
    <message>
        <source>Memory allocation failed. This tool cannot start.</source>
        <translation>メモリ確保に失敗しました。本ツールは起動できません。</translation>
    </message>
    <message>
        <source>Dashwatch - Active</source>
        <translation>Dashwatch - Active</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Dashwatch</source>
        <translation>Dashwatch</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>▲Settings</source>
        <translation>▲設定</translation>
    </message>
    <message>
        <source>▼Settings</source>
        <translation>▼設定</translation>
    </message>
    <message>
        <source>Settings screen on/off</source>
        <translation>設定画面のオン･オフ</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>環境設定…</translation>
    </message>
    <message>
        <source>Press Stop first to open the settings</source>
        <translation>設定を開くには、先に「停止」を押してください</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Euro Truck Simulator 2</source>
        <translation>Euro Truck Simulator 2</translation>
    </message>
    <message>
        <source>American Truck Simulator</source>
        <translation>American Truck Simulator</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Linux and Windows builds</source>
        <translation>Linux 版と Windows 版</translation>
    </message>
    <message>
        <source>Linux build</source>
        <translation>Linux 版</translation>
    </message>
    <message>
        <source>Windows build</source>
        <translation>Windows 版</translation>
    </message>
    <message>
        <source>plugin not installed</source>
        <translation>プラグイン未インストール</translation>
    </message>
    <message>
        <source>plugin %1 installed</source>
        <translation>プラグイン %1 インストール済み</translation>
    </message>
    <message>
        <source>plugin %1 installed, %2 to update to</source>
        <translation>プラグイン %1 インストール済み、%2 に更新できます</translation>
    </message>
    <message>
        <source>plugin %1 installed, newer than this Dashwatch&apos;s</source>
        <translation>プラグイン %1 インストール済み（この Dashwatch のものより新しい）</translation>
    </message>
    <message>
        <source>another file has the plugin&apos;s name</source>
        <translation>プラグインと同じ名前の別のファイルがあります</translation>
    </message>
    <message>
        <source>the plugin&apos;s file cannot be read</source>
        <translation>プラグインのファイルを読み取れません</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Choose the game&apos;s folder…</source>
        <translation>ゲームのフォルダーを選択…</translation>
    </message>
    <message>
        <source>The game&apos;s folder</source>
        <translation>ゲームのフォルダー</translation>
    </message>
    <message>
        <source>No game found in the Steam libraries.</source>
        <translation>Steam ライブラリにゲームが見つかりません。</translation>
    </message>
    <message>
        <source>Neither game is in %1.</source>
        <translation>%1 にはどちらのゲームもありません。</translation>
    </message>
    <message>
        <source>Plugin %1 installed.</source>
        <translation>プラグイン %1 をインストールしました。</translation>
    </message>
    <message>
        <source>Plugin updated from %1 to %2.</source>
        <translation>プラグインを %1 から %2 に更新しました。</translation>
    </message>
    <message>
        <source>Plugin %1 was already installed.</source>
        <translation>プラグイン %1 は既にインストールされています。</translation>
    </message>
    <message>
        <source>A newer plugin (%1) is installed: left as it is.</source>
        <translation>より新しいプラグイン（%1）がインストールされているため、そのままにしました。</translation>
    </message>
    <message>
        <source>Another file has the plugin&apos;s name: left as it is.</source>
        <translation>プラグインと同じ名前の別のファイルがあるため、そのままにしました。</translation>
    </message>
    <message>
        <source>Plugin removed.</source>
        <translation>プラグインを削除しました。</translation>
    </message>
    <message>
        <source>No plugin to remove.</source>
        <translation>削除するプラグインはありません。</translation>
    </message>
    <message>
        <source>Dashwatch may not write to the game&apos;s plugins folder (%1).</source>
        <translation>Dashwatch にはゲームのプラグインフォルダーへの書き込み権限がありません（%1）。</translation>
    </message>
    <message>
        <source>The game is running and holds the plugin: close it and try again.</source>
        <translation>ゲームが起動中でプラグインを使用しています。ゲームを終了してからやり直してください。</translation>
    </message>
    <message>
        <source>This copy of Dashwatch does not carry the plugin %1.</source>
        <translation>この Dashwatch にはプラグイン %1 が含まれていません。</translation>
    </message>
    <message>
        <source>The plugin could not be written (%1).</source>
        <translation>プラグインを書き込めませんでした（%1）。</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>ファイルを置き換えますか？</translation>
    </message>
    <message>
        <source>%1 is not Dashwatch&apos;s plugin. Replace it with Dashwatch&apos;s plugin?</source>
        <translation>%1 は Dashwatch のプラグインではありません。Dashwatch のプラグインで置き換えますか？</translation>
    </message>
    <message>
        <source>%1 has Dashwatch&apos;s plugin %2; this Dashwatch brings %3: update it in Preferences.</source>
        <translation>%1 の Dashwatch プラグインは %2 です。この Dashwatch には %3 が含まれています。環境設定で更新してください。</translation>
    </message>
    <message>
        <source>The file in the plugin&apos;s place cannot be read (%1): left as it is.</source>
        <translation>プラグインの場所にあるファイルを読み取れないため、そのままにしました（%1）。</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, in that language: &quot;Deutsch&quot;, &quot;Français&quot;.</extracomment>
        <translation>日本語</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Dashwatch preferences</source>
        <translation>Dashwatch の環境設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Metric (km/h, km, l)</source>
        <translation>メートル法（km/h）</translation>
    </message>
    <message>
        <source>Speak with the system&apos;s voice</source>
        <translation>システムの音声で読み上げる</translation>
    </message>
    <message>
        <source>UK (mph, mi, l)</source>
        <translation>ヤード・ポンド法（mph、リットル）</translation>
    </message>
    <message>
        <source>US (mph, mi, gal)</source>
        <translation>ヤード・ポンド法（mph、米ガロン）</translation>
    </message>
    <message>
        <source>Co-driver: shown, and said by the voice chosen</source>
        <translation>コ・ドライバー（表示と、選んだ声での読み上げ）</translation>
    </message>
    <message>
        <source>Time to the next rest stop</source>
        <translation>次の休憩までの時間</translation>
    </message>
    <message>
        <source>Fuel range</source>
        <translation>航続距離</translation>
    </message>
    <message>
        <source>Delivery deadline</source>
        <translation>配達期限</translation>
    </message>
</context>
<context>
    <name>ProgramTexts</name>
    <message>
        <source>Server Connected</source>
        <translation>Server Connected</translation>
    </message>
    <message>
        <source>Server not found</source>
        <translation>Server not found</translation>
    </message>
    <message>
        <source>The sound data is too large.
Quit this program, then increase the buffer size
in Dashwatch.ini with a text editor.</source>
        <translation>SEデータのサイズオーバーです。
本ソフトを終了させてからテキストエディタで
Dashwatch.iniのバッファサイズを増やして下さい。</translation>
    </message>
    <message>
        <source>timed out after 1 s while connecting</source>
        <translation>接続中に 1 秒でタイムアウトしました</translation>
    </message>
    <message>
        <source>timed out after 2 s</source>
        <translation>2 秒でタイムアウトしました</translation>
    </message>
    <message>
        <source>body over 4 MiB</source>
        <translation>本文が 4 MiB を超えています</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>接続を拒否されました</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>ホストが見つかりません</translation>
    </message>
    <message>
        <source>malformed URL</source>
        <translation>URL が正しくありません</translation>
    </message>
    <message>
        <source>unsupported protocol</source>
        <translation>対応していないプロトコルです</translation>
    </message>
    <message>
        <source>empty reply</source>
        <translation>空の応答です</translation>
    </message>
    <message>
        <source>Downhill</source>
        <translation>下り坂</translation>
    </message>
    <message>
        <source>Uphill</source>
        <translation>上り坂</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>平坦</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a floating-point number</source>
        <translation>&apos;%1&apos; は浮動小数点数ではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an integer</source>
        <translation>&apos;%1&apos; は整数ではありません</translation>
    </message>
    <message>
        <source>The telemetry has no &apos;%1&apos;</source>
        <translation>テレメトリに &apos;%1&apos; がありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no &apos;%2&apos;</source>
        <translation>&apos;%1&apos; に &apos;%2&apos; がありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an object</source>
        <translation>&apos;%1&apos; がオブジェクトではありません</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP ステータス %1</translation>
    </message>
    <message>
        <source>no body (HTTP status %1)</source>
        <translation>本文がありません（HTTP ステータス %1）</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>The cruise control readout when it is off; at most 4 narrow letters fit</extracomment>
        <translation>off</translation>
    </message>
</context>
<context>
    <name>ReadoutsPanel</name>
    <message>
        <source>Speed (km/h)</source>
        <translation>スピード（km/h）</translation>
    </message>
    <message>
        <source>Truck speed / speed limit</source>
        <translation>トラックの速度 ／ 制限速度</translation>
    </message>
    <message>
        <source>Cruise control set speed</source>
        <translation>クルーズコントロールの設定速度</translation>
    </message>
    <message>
        <source>Speed (mph)</source>
        <translation>スピード（mph）</translation>
    </message>
</context>
<context>
    <name>SettingsMessages</name>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;</source>
        <translation>設定ファイル「%1」を読み込めません</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (writing is not allowed)</source>
        <translation>設定ファイル「%1」に書き込めません（書き込みが禁止されています）</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (no file can be created in its folder)</source>
        <translation>設定ファイル「%1」に書き込めません（フォルダーにファイルを作れません）</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (the write failed; the previous file is unchanged)</source>
        <translation>設定ファイル「%1」に書き込めません（書き込みに失敗しました。元のファイルは変更されていません）</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (the write failed part-way)</source>
        <translation>設定ファイル「%1」に書き込めません（書き込みの途中で失敗しました）</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: it is not valid UTF-8 (byte %2). Save it as UTF-8, or delete it to start with the defaults</source>
        <translation>設定ファイル「%1」は UTF-8 として正しくないため読み込めません（%2 バイト目）</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>各種設定</translation>
    </message>
    <message>
        <source>Telemetry server address</source>
        <translation>テレメトリサーバーアドレス</translation>
    </message>
    <message>
        <source>Telemetry server port</source>
        <translation>テレメトリサーバーポート番号</translation>
    </message>
    <message>
        <source>Also use Bouyomi-chan (on this PC only)</source>
        <translation>棒読みちゃんも使う （当ソフトと同じPC内限定)</translation>
    </message>
    <message>
        <source>Bouyomi-chan port</source>
        <translation>棒読みちゃんポート番号</translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation>効果音のボリューム</translation>
    </message>
    <message>
        <source>Play test</source>
        <translation>再生テスト</translation>
    </message>
    <message>
        <source>Sound the over-speed alarm</source>
        <translation>速度超過の効果音を鳴らす</translation>
    </message>
    <message>
        <source>This sound&apos;s volume is fixed</source>
        <translation>この効果音はボリューム固定です</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Voice test</source>
        <translation>音声テスト</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <source>Speed limit %1</source>
        <comment>mph</comment>
        <translation>制限速度%1マイル</translation>
    </message>
    <message>
        <source>Speed limit %1</source>
        <comment>km/h</comment>
        <translation>制限速度%1キロ</translation>
    </message>
    <message>
        <source>Speed limit ended</source>
        <translation>制限速度解除</translation>
    </message>
    <message>
        <source>Speed limit %1</source>
        <comment>mph, system voice</comment>
        <translation>せいげんそくど %1マイル</translation>
    </message>
    <message>
        <source>Speed limit %1</source>
        <comment>km/h, system voice</comment>
        <translation>せいげんそくど %1キロ</translation>
    </message>
    <message>
        <source>Speed limit ended</source>
        <comment>system voice</comment>
        <translation>せいげんそくど かいじょ</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>system voice</comment>
        <translation>
            <numerusform>%nじかん</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>system voice</comment>
        <translation>
            <numerusform>%nふん</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n分</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>hours, then minutes</comment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Fuel for %1 miles, %2 miles to go</source>
        <comment>system voice</comment>
        <translation>ねんりょうは %1マイルぶん、もくてきちまで %2マイル</translation>
    </message>
    <message>
        <source>Fuel for %1 miles, %2 miles to go</source>
        <translation>燃料は%1マイル分、目的地まで%2マイル</translation>
    </message>
    <message>
        <source>Fuel for %1 km, %2 km to go</source>
        <comment>system voice</comment>
        <translation>ねんりょうは %1キロぶん、もくてきちまで %2キロ</translation>
    </message>
    <message>
        <source>Fuel for %1 km, %2 km to go</source>
        <translation>燃料は%1キロ分、目的地まで%2キロ</translation>
    </message>
    <message>
        <source>Low fuel</source>
        <comment>system voice</comment>
        <translation>ねんりょうが すくなくなりました</translation>
    </message>
    <message>
        <source>Low fuel</source>
        <translation>燃料が少なくなりました</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 miles</source>
        <comment>system voice</comment>
        <translation>ねんりょうが すくなくなりました。のこり %1マイルぶん</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 miles</source>
        <translation>燃料が少なくなりました。残り%1マイル分</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 km</source>
        <comment>system voice</comment>
        <translation>ねんりょうが すくなくなりました。のこり %1キロぶん</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 km</source>
        <translation>燃料が少なくなりました。残り%1キロ分</translation>
    </message>
    <message>
        <source>Rest stop in %1</source>
        <comment>system voice</comment>
        <translation>きゅうけいまで あと%1</translation>
    </message>
    <message>
        <source>Rest stop in %1</source>
        <translation>休憩まであと%1</translation>
    </message>
    <message>
        <source>Time for a rest stop</source>
        <comment>system voice</comment>
        <translation>きゅうけいの じかんです</translation>
    </message>
    <message>
        <source>Time for a rest stop</source>
        <translation>休憩の時間です</translation>
    </message>
    <message>
        <source>Delivery late by %1</source>
        <comment>system voice</comment>
        <translation>はいたつが %1 おくれます</translation>
    </message>
    <message>
        <source>Delivery late by %1</source>
        <translation>配達が%1遅れます</translation>
    </message>
</context>
<context>
    <name>SystemVoice</name>
    <message>
        <source>System voice not reached: %1</source>
        <translation>システムの音声に接続できません: %1</translation>
    </message>
    <message>
        <source>no voice is installed</source>
        <translation>音声がインストールされていません</translation>
    </message>
    <message>
        <source>the voice refused the text</source>
        <translation>音声がテキストを拒否しました</translation>
    </message>
    <message>
        <source>speech-dispatcher refused the text</source>
        <translation>speech-dispatcherがテキストを拒否しました</translation>
    </message>
    <message>
        <source>No voice installed: install speech-dispatcher-espeak-ng</source>
        <translation>音声がありません: speech-dispatcher-espeak-ng を入れてください</translation>
    </message>
    <message>
        <source>speech-dispatcher does not answer</source>
        <translation>speech-dispatcher が応答しません</translation>
    </message>
</context>
</TS>
