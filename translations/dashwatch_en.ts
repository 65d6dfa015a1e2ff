<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AnnouncementOutput</name>
    <message>
        <source>Bouyomi-chan port %1 is not a port number</source>
        <translation>Bouyomi-chan port %1 is not a port number</translation>
    </message>
</context>
<context>
    <name>AnnouncementWorker</name>
    <message>
        <source>Replaced by a newer limit</source>
        <translation>Replaced by a newer limit</translation>
    </message>
    <message>
        <source>Too much advice waiting: the oldest was dropped</source>
        <translation>Too much advice waiting: the oldest was dropped</translation>
    </message>
    <message>
        <source>Not said within 10 s: dropped</source>
        <translation>Not said within 10 s: dropped</translation>
    </message>
    <message>
        <source>The voice stopped before the end of the text</source>
        <translation>The voice stopped before the end of the text</translation>
    </message>
    <message>
        <source>The voice did not tell when the text ended</source>
        <translation>The voice did not tell when the text ended</translation>
    </message>
</context>
<context>
    <name>BouyomiChanVoice</name>
    <message>
        <source>Bouyomi-chan not reached at %1: %2</source>
        <translation>Bouyomi-chan not reached at %1: %2</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>the text was not taken</source>
        <translation>the text was not taken</translation>
    </message>
</context>
<context>
    <name>CoDriverTexts</name>
    <message>
        <source>Rest stop due now</source>
        <translation>Rest stop due now</translation>
    </message>
    <message>
        <source>Next rest stop in %1 of game time</source>
        <translation>Next rest stop in %1 of game time</translation>
    </message>
    <message>
        <source>About %1 of real time</source>
        <translation>About %1 of real time</translation>
    </message>
    <message>
        <source>Fuel range %1 at the average consumption</source>
        <translation>Fuel range %1 at the average consumption</translation>
    </message>
    <message>
        <source>Fuel range more than %1 at the average consumption</source>
        <translation>Fuel range more than %1 at the average consumption</translation>
    </message>
    <message>
        <source>%1 to the destination</source>
        <translation>%1 to the destination</translation>
    </message>
    <message>
        <source>More than %1 to the destination</source>
        <translation>More than %1 to the destination</translation>
    </message>
    <message>
        <source>The fuel will not reach the destination</source>
        <translation>The fuel will not reach the destination</translation>
    </message>
    <message>
        <source>The telemetry server answers, but the game is not running</source>
        <translation>The telemetry server answers, but the game is not running</translation>
    </message>
    <message>
        <source>The game is paused</source>
        <translation>The game is paused</translation>
    </message>
    <message>
        <source>The game&apos;s low-fuel warning is on</source>
        <translation>The game&apos;s low-fuel warning is on</translation>
    </message>
    <message>
        <source>Delivery late by %1</source>
        <translation>Delivery late by %1</translation>
    </message>
    <message>
        <source>Delivery on time, %1 to spare</source>
        <translation>Delivery on time, %1 to spare</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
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
        <translation>Offline</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>status panel 48 px wide</comment>
        <translation>Paused</translation>
    </message>
    <message>
        <source>The game is not running</source>
        <translation>The game is not running</translation>
    </message>
</context>
<context>
    <name>DashboardStatusBar</name>
    <message>
        <source>Fuel / tank capacity (US gallons)</source>
        <translation>Fuel / tank capacity (US gallons)</translation>
    </message>
    <message>
        <source>Fuel / tank capacity (litres)</source>
        <translation>Fuel / tank capacity (litres)</translation>
    </message>
    <message>
        <source>Odometer (miles)</source>
        <translation>Odometer (miles)</translation>
    </message>
    <message>
        <source>Odometer (km)</source>
        <translation>Odometer (km)</translation>
    </message>
</context>
<context>
    <name>DashboardWindow</name>
    <message>
        <source>Memory allocation failed. This tool cannot start.</source>
        <translation>Memory allocation failed. This tool cannot start.</translation>
    </message>
    <message>
        <source>Dashwatch - Active</source>
        <translation>Dashwatch - Active</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Dashwatch</source>
        <translation>Dashwatch</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>▲Settings</source>
        <translation>▲Options</translation>
    </message>
    <message>
        <source>▼Settings</source>
        <translation>▼Options</translation>
    </message>
    <message>
        <source>Settings screen on/off</source>
        <translation>Show or hide the options</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferences…</translation>
    </message>
    <message>
        <source>Press Stop first to open the settings</source>
        <translation>Press Stop first to open the options</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Game</source>
        <translation>Game</translation>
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
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Linux and Windows builds</source>
        <translation>Linux and Windows builds</translation>
    </message>
    <message>
        <source>Linux build</source>
        <translation>Linux build</translation>
    </message>
    <message>
        <source>Windows build</source>
        <translation>Windows build</translation>
    </message>
    <message>
        <source>plugin not installed</source>
        <translation>plugin not installed</translation>
    </message>
    <message>
        <source>plugin %1 installed</source>
        <translation>plugin %1 installed</translation>
    </message>
    <message>
        <source>plugin %1 installed, %2 to update to</source>
        <translation>plugin %1 installed, %2 to update to</translation>
    </message>
    <message>
        <source>plugin %1 installed, newer than this Dashwatch&apos;s</source>
        <translation>plugin %1 installed, newer than this Dashwatch&apos;s</translation>
    </message>
    <message>
        <source>another file has the plugin&apos;s name</source>
        <translation>another file has the plugin&apos;s name</translation>
    </message>
    <message>
        <source>the plugin&apos;s file cannot be read</source>
        <translation>the plugin&apos;s file cannot be read</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Choose the game&apos;s folder…</source>
        <translation>Choose the game&apos;s folder…</translation>
    </message>
    <message>
        <source>The game&apos;s folder</source>
        <translation>The game&apos;s folder</translation>
    </message>
    <message>
        <source>No game found in the Steam libraries.</source>
        <translation>No game found in the Steam libraries.</translation>
    </message>
    <message>
        <source>Neither game is in %1.</source>
        <translation>Neither game is in %1.</translation>
    </message>
    <message>
        <source>Plugin %1 installed.</source>
        <translation>Plugin %1 installed.</translation>
    </message>
    <message>
        <source>Plugin updated from %1 to %2.</source>
        <translation>Plugin updated from %1 to %2.</translation>
    </message>
    <message>
        <source>Plugin %1 was already installed.</source>
        <translation>Plugin %1 was already installed.</translation>
    </message>
    <message>
        <source>A newer plugin (%1) is installed: left as it is.</source>
        <translation>A newer plugin (%1) is installed: left as it is.</translation>
    </message>
    <message>
        <source>Another file has the plugin&apos;s name: left as it is.</source>
        <translation>Another file has the plugin&apos;s name: left as it is.</translation>
    </message>
    <message>
        <source>Plugin removed.</source>
        <translation>Plugin removed.</translation>
    </message>
    <message>
        <source>No plugin to remove.</source>
        <translation>No plugin to remove.</translation>
    </message>
    <message>
        <source>Dashwatch may not write to the game&apos;s plugins folder (%1).</source>
        <translation>Dashwatch may not write to the game&apos;s plugins folder (%1).</translation>
    </message>
    <message>
        <source>The game is running and holds the plugin: close it and try again.</source>
        <translation>The game is running and holds the plugin: close it and try again.</translation>
    </message>
    <message>
        <source>This copy of Dashwatch does not carry the plugin %1.</source>
        <translation>This copy of Dashwatch does not carry the plugin %1.</translation>
    </message>
    <message>
        <source>The plugin could not be written (%1).</source>
        <translation>The plugin could not be written (%1).</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>Replace the file?</translation>
    </message>
    <message>
        <source>%1 is not Dashwatch&apos;s plugin. Replace it with Dashwatch&apos;s plugin?</source>
        <translation>%1 is not Dashwatch&apos;s plugin. Replace it with Dashwatch&apos;s plugin?</translation>
    </message>
    <message>
        <source>%1 has Dashwatch&apos;s plugin %2; this Dashwatch brings %3: update it in Preferences.</source>
        <translation>%1 has Dashwatch&apos;s plugin %2; this Dashwatch brings %3: update it in Preferences.</translation>
    </message>
    <message>
        <source>The file in the plugin&apos;s place cannot be read (%1): left as it is.</source>
        <translation>The file in the plugin&apos;s place cannot be read (%1): left as it is.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, in that language: &quot;Deutsch&quot;, &quot;Français&quot;.</extracomment>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Dashwatch preferences</source>
        <translation>Dashwatch preferences</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Metric (km/h, km, l)</source>
        <translation>Metric (km/h, km, litres)</translation>
    </message>
    <message>
        <source>Speak with the system&apos;s voice</source>
        <translation>Speak with the system&apos;s voice</translation>
    </message>
    <message>
        <source>UK (mph, mi, l)</source>
        <translation>UK (mph, miles, litres)</translation>
    </message>
    <message>
        <source>US (mph, mi, gal)</source>
        <translation>US (mph, miles, US gal)</translation>
    </message>
    <message>
        <source>Co-driver: shown, and said by the voice chosen</source>
        <translation>Co-driver: shown, and said by the voice chosen</translation>
    </message>
    <message>
        <source>Time to the next rest stop</source>
        <translation>Time to the next rest stop</translation>
    </message>
    <message>
        <source>Fuel range</source>
        <translation>Fuel range</translation>
    </message>
    <message>
        <source>Delivery deadline</source>
        <translation>Delivery deadline</translation>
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
        <translation>The sound data is too large.
Quit this program, then increase the buffer size
in Dashwatch.ini with a text editor.</translation>
    </message>
    <message>
        <source>timed out after 1 s while connecting</source>
        <translation>timed out after 1 s while connecting</translation>
    </message>
    <message>
        <source>timed out after 2 s</source>
        <translation>timed out after 2 s</translation>
    </message>
    <message>
        <source>body over 4 MiB</source>
        <translation>body over 4 MiB</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>connection refused</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>host not found</translation>
    </message>
    <message>
        <source>malformed URL</source>
        <translation>malformed URL</translation>
    </message>
    <message>
        <source>unsupported protocol</source>
        <translation>unsupported protocol</translation>
    </message>
    <message>
        <source>empty reply</source>
        <translation>empty reply</translation>
    </message>
    <message>
        <source>Downhill</source>
        <translation>Downhill</translation>
    </message>
    <message>
        <source>Uphill</source>
        <translation>Uphill</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Flat</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a floating-point number</source>
        <translation>&apos;%1&apos; is not a floating-point number</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an integer</source>
        <translation>&apos;%1&apos; is not an integer</translation>
    </message>
    <message>
        <source>The telemetry has no &apos;%1&apos;</source>
        <translation>The telemetry has no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no &apos;%2&apos;</source>
        <translation>&apos;%1&apos; has no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an object</source>
        <translation>&apos;%1&apos; is not an object</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP status %1</translation>
    </message>
    <message>
        <source>no body (HTTP status %1)</source>
        <translation>no body (HTTP status %1)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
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
        <translation>Speed (km/h)</translation>
    </message>
    <message>
        <source>Truck speed / speed limit</source>
        <translation>Truck speed / speed limit</translation>
    </message>
    <message>
        <source>Cruise control set speed</source>
        <translation>Cruise control set speed</translation>
    </message>
    <message>
        <source>Speed (mph)</source>
        <translation>Speed (mph)</translation>
    </message>
</context>
<context>
    <name>SettingsMessages</name>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;</source>
        <translation>Cannot read the settings file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (writing is not allowed)</source>
        <translation>Cannot write the settings file &quot;%1&quot; (writing is not allowed)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (no file can be created in its folder)</source>
        <translation>Cannot write the settings file &quot;%1&quot; (no file can be created in its folder)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (the write failed; the previous file is unchanged)</source>
        <translation>Cannot write the settings file &quot;%1&quot; (the write failed; the previous file is unchanged)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (the write failed part-way)</source>
        <translation>Cannot write the settings file &quot;%1&quot; (the write failed part-way)</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: it is not valid UTF-8 (byte %2). Save it as UTF-8, or delete it to start with the defaults</source>
        <translation>Cannot read the settings file &quot;%1&quot;: it is not valid UTF-8 (byte %2). Save it as UTF-8, or delete it to start with the defaults</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Telemetry server address</source>
        <translation>Telemetry server address</translation>
    </message>
    <message>
        <source>Telemetry server port</source>
        <translation>Telemetry server port</translation>
    </message>
    <message>
        <source>Also use Bouyomi-chan (on this PC only)</source>
        <translation>Also use Bouyomi-chan (on this PC only)</translation>
    </message>
    <message>
        <source>Bouyomi-chan port</source>
        <translation>Bouyomi-chan port</translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation>Sound volume</translation>
    </message>
    <message>
        <source>Play test</source>
        <translation>Sound test</translation>
    </message>
    <message>
        <source>Sound the over-speed alarm</source>
        <translation>Sound the over-speed alarm</translation>
    </message>
    <message>
        <source>This sound&apos;s volume is fixed</source>
        <translation>This sound&apos;s volume is fixed</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Voice test</source>
        <translation>Voice test</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <source>Speed limit %1</source>
        <comment>mph</comment>
        <translation>Speed limit %1</translation>
    </message>
    <message>
        <source>Speed limit %1</source>
        <comment>km/h</comment>
        <translation>Speed limit %1</translation>
    </message>
    <message>
        <source>Speed limit ended</source>
        <translation>Speed limit ended</translation>
    </message>
    <message>
        <source>Speed limit %1</source>
        <comment>mph, system voice</comment>
        <translation>Speed limit %1</translation>
    </message>
    <message>
        <source>Speed limit %1</source>
        <comment>km/h, system voice</comment>
        <translation>Speed limit %1</translation>
    </message>
    <message>
        <source>Speed limit ended</source>
        <comment>system voice</comment>
        <translation>Speed limit ended</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>system voice</comment>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>system voice</comment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>hours, then minutes</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Fuel for %1 miles, %2 miles to go</source>
        <comment>system voice</comment>
        <translation>Fuel for %1 miles, %2 miles to go</translation>
    </message>
    <message>
        <source>Fuel for %1 miles, %2 miles to go</source>
        <translation>Fuel for %1 miles, %2 miles to go</translation>
    </message>
    <message>
        <source>Fuel for %1 km, %2 km to go</source>
        <comment>system voice</comment>
        <translation>Fuel for %1 km, %2 km to go</translation>
    </message>
    <message>
        <source>Fuel for %1 km, %2 km to go</source>
        <translation>Fuel for %1 km, %2 km to go</translation>
    </message>
    <message>
        <source>Low fuel</source>
        <comment>system voice</comment>
        <translation>Low fuel</translation>
    </message>
    <message>
        <source>Low fuel</source>
        <translation>Low fuel</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 miles</source>
        <comment>system voice</comment>
        <translation>Low fuel, fuel for %1 miles</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 miles</source>
        <translation>Low fuel, fuel for %1 miles</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 km</source>
        <comment>system voice</comment>
        <translation>Low fuel, fuel for %1 km</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 km</source>
        <translation>Low fuel, fuel for %1 km</translation>
    </message>
    <message>
        <source>Rest stop in %1</source>
        <comment>system voice</comment>
        <translation>Rest stop in %1</translation>
    </message>
    <message>
        <source>Rest stop in %1</source>
        <translation>Rest stop in %1</translation>
    </message>
    <message>
        <source>Time for a rest stop</source>
        <comment>system voice</comment>
        <translation>Time for a rest stop</translation>
    </message>
    <message>
        <source>Time for a rest stop</source>
        <translation>Time for a rest stop</translation>
    </message>
    <message>
        <source>Delivery late by %1</source>
        <comment>system voice</comment>
        <translation>Delivery late by %1</translation>
    </message>
    <message>
        <source>Delivery late by %1</source>
        <translation>Delivery late by %1</translation>
    </message>
</context>
<context>
    <name>SystemVoice</name>
    <message>
        <source>System voice not reached: %1</source>
        <translation>System voice not reached: %1</translation>
    </message>
    <message>
        <source>no voice is installed</source>
        <translation>no voice is installed</translation>
    </message>
    <message>
        <source>the voice refused the text</source>
        <translation>the voice refused the text</translation>
    </message>
    <message>
        <source>speech-dispatcher refused the text</source>
        <translation>speech-dispatcher refused the text</translation>
    </message>
    <message>
        <source>No voice installed: install speech-dispatcher-espeak-ng</source>
        <translation>No voice installed: install speech-dispatcher-espeak-ng</translation>
    </message>
    <message>
        <source>speech-dispatcher does not answer</source>
        <translation>speech-dispatcher does not answer</translation>
    </message>
</context>
</TS>
