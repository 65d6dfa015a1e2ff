<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AnnouncementOutput</name>
    <message>
        <source>Bouyomi-chan port %1 is not a port number</source>
        <translation>Bouyomi-chan-Port %1 ist keine Portnummer</translation>
    </message>
</context>
<context>
    <name>AnnouncementWorker</name>
    <message>
        <source>Replaced by a newer limit</source>
        <translation>Durch ein neueres Tempolimit ersetzt</translation>
    </message>
    <message>
        <source>Too much advice waiting: the oldest was dropped</source>
        <translation>Zu viele Hinweise warten: der älteste wurde verworfen</translation>
    </message>
    <message>
        <source>Not said within 10 s: dropped</source>
        <translation>Nicht binnen 10 s gesagt: verworfen</translation>
    </message>
    <message>
        <source>The voice stopped before the end of the text</source>
        <translation>Die Stimme brach vor dem Ende des Textes ab</translation>
    </message>
    <message>
        <source>The voice did not tell when the text ended</source>
        <translation>Die Stimme meldete das Ende des Textes nicht</translation>
    </message>
</context>
<context>
    <name>BouyomiChanVoice</name>
    <message>
        <source>Bouyomi-chan not reached at %1: %2</source>
        <translation>Bouyomi-chan unter %1 nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>the text was not taken</source>
        <translation>der Text wurde nicht angenommen</translation>
    </message>
</context>
<context>
    <name>CoDriverTexts</name>
    <message>
        <source>Rest stop due now</source>
        <translation>Rast jetzt fällig</translation>
    </message>
    <message>
        <source>Next rest stop in %1 of game time</source>
        <translation>Nächste Rast in %1 Spielzeit</translation>
    </message>
    <message>
        <source>About %1 of real time</source>
        <translation>Etwa %1 Echtzeit</translation>
    </message>
    <message>
        <source>Fuel range %1 at the average consumption</source>
        <translation>Reichweite %1 beim Durchschnittsverbrauch</translation>
    </message>
    <message>
        <source>Fuel range more than %1 at the average consumption</source>
        <translation>Reichweite über %1 beim Durchschnittsverbrauch</translation>
    </message>
    <message>
        <source>%1 to the destination</source>
        <translation>%1 bis zum Ziel</translation>
    </message>
    <message>
        <source>More than %1 to the destination</source>
        <translation>Mehr als %1 bis zum Ziel</translation>
    </message>
    <message>
        <source>The fuel will not reach the destination</source>
        <translation>Der Kraftstoff reicht nicht bis zum Ziel</translation>
    </message>
    <message>
        <source>The telemetry server answers, but the game is not running</source>
        <translation>Der Telemetrie-Server antwortet, aber das Spiel läuft nicht</translation>
    </message>
    <message>
        <source>The game is paused</source>
        <translation>Das Spiel ist pausiert</translation>
    </message>
    <message>
        <source>The game&apos;s low-fuel warning is on</source>
        <translation>Die Kraftstoffwarnung des Spiels leuchtet</translation>
    </message>
    <message>
        <source>Delivery late by %1</source>
        <translation>Lieferung um %1 verspätet</translation>
    </message>
    <message>
        <source>Delivery on time, %1 to spare</source>
        <translation>Lieferung pünktlich, %1 Puffer</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 Std. %2 Min.</translation>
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
        <translation>Pause</translation>
    </message>
    <message>
        <source>The game is not running</source>
        <translation>Das Spiel läuft nicht</translation>
    </message>
</context>
<context>
    <name>DashboardStatusBar</name>
    <message>
        <source>Fuel / tank capacity (US gallons)</source>
        <translation>Kraftstoff / Tankinhalt (US-Gallonen)</translation>
    </message>
    <message>
        <source>Fuel / tank capacity (litres)</source>
        <translation>Kraftstoff / Tankinhalt (Liter)</translation>
    </message>
    <message>
        <source>Odometer (miles)</source>
        <translation>Gesamtstrecke (Meilen)</translation>
    </message>
    <message>
        <source>Odometer (km)</source>
        <translation>Gesamtstrecke (km)</translation>
    </message>
</context>
<context>
    <name>DashboardWindow</name>
    <message>
        <source>Memory allocation failed. This tool cannot start.</source>
        <translation>Speicher konnte nicht reserviert werden. Das Programm kann nicht starten.</translation>
    </message>
    <message>
        <source>Dashwatch - Active</source>
        <translation>Dashwatch - Aktiv</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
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
        <translation>▲Setup</translation>
    </message>
    <message>
        <source>▼Settings</source>
        <translation>▼Setup</translation>
    </message>
    <message>
        <source>Settings screen on/off</source>
        <translation>Einstellungen ein-/ausblenden</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Optionen…</translation>
    </message>
    <message>
        <source>Press Stop first to open the settings</source>
        <translation>Zuerst „Stopp“ drücken, um das Setup zu öffnen</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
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
        <translation>Linux- und Windows-Version</translation>
    </message>
    <message>
        <source>Linux build</source>
        <translation>Linux-Version</translation>
    </message>
    <message>
        <source>Windows build</source>
        <translation>Windows-Version</translation>
    </message>
    <message>
        <source>plugin not installed</source>
        <translation>Plugin nicht installiert</translation>
    </message>
    <message>
        <source>plugin %1 installed</source>
        <translation>Plugin %1 installiert</translation>
    </message>
    <message>
        <source>plugin %1 installed, %2 to update to</source>
        <translation>Plugin %1 installiert, Update auf %2 verfügbar</translation>
    </message>
    <message>
        <source>plugin %1 installed, newer than this Dashwatch&apos;s</source>
        <translation>Plugin %1 installiert, neuer als das dieses Dashwatch</translation>
    </message>
    <message>
        <source>another file has the plugin&apos;s name</source>
        <translation>eine andere Datei trägt den Namen des Plugins</translation>
    </message>
    <message>
        <source>the plugin&apos;s file cannot be read</source>
        <translation>die Datei des Plugins ist nicht lesbar</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Choose the game&apos;s folder…</source>
        <translation>Spielordner wählen…</translation>
    </message>
    <message>
        <source>The game&apos;s folder</source>
        <translation>Spielordner</translation>
    </message>
    <message>
        <source>No game found in the Steam libraries.</source>
        <translation>Kein Spiel in den Steam-Bibliotheken gefunden.</translation>
    </message>
    <message>
        <source>Neither game is in %1.</source>
        <translation>In %1 ist keines der beiden Spiele.</translation>
    </message>
    <message>
        <source>Plugin %1 installed.</source>
        <translation>Plugin %1 installiert.</translation>
    </message>
    <message>
        <source>Plugin updated from %1 to %2.</source>
        <translation>Plugin von %1 auf %2 aktualisiert.</translation>
    </message>
    <message>
        <source>Plugin %1 was already installed.</source>
        <translation>Plugin %1 war bereits installiert.</translation>
    </message>
    <message>
        <source>A newer plugin (%1) is installed: left as it is.</source>
        <translation>Ein neueres Plugin (%1) ist installiert: unverändert gelassen.</translation>
    </message>
    <message>
        <source>Another file has the plugin&apos;s name: left as it is.</source>
        <translation>Eine andere Datei trägt den Namen des Plugins: unverändert gelassen.</translation>
    </message>
    <message>
        <source>Plugin removed.</source>
        <translation>Plugin entfernt.</translation>
    </message>
    <message>
        <source>No plugin to remove.</source>
        <translation>Kein Plugin zu entfernen.</translation>
    </message>
    <message>
        <source>Dashwatch may not write to the game&apos;s plugins folder (%1).</source>
        <translation>Dashwatch darf nicht in den Plugin-Ordner des Spiels schreiben (%1).</translation>
    </message>
    <message>
        <source>The game is running and holds the plugin: close it and try again.</source>
        <translation>Das Spiel läuft und verwendet das Plugin: beenden Sie es und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>This copy of Dashwatch does not carry the plugin %1.</source>
        <translation>Dieses Dashwatch enthält das Plugin %1 nicht.</translation>
    </message>
    <message>
        <source>The plugin could not be written (%1).</source>
        <translation>Das Plugin konnte nicht geschrieben werden (%1).</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1 is not Dashwatch&apos;s plugin. Replace it with Dashwatch&apos;s plugin?</source>
        <translation>%1 ist nicht das Plugin von Dashwatch. Durch das Plugin von Dashwatch ersetzen?</translation>
    </message>
    <message>
        <source>%1 has Dashwatch&apos;s plugin %2; this Dashwatch brings %3: update it in Preferences.</source>
        <translation>%1 hat das Dashwatch-Plugin %2; dieses Dashwatch bringt %3 mit: in den Optionen aktualisieren.</translation>
    </message>
    <message>
        <source>The file in the plugin&apos;s place cannot be read (%1): left as it is.</source>
        <translation>Die Datei am Platz des Plugins ist nicht lesbar (%1): unverändert gelassen.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, in that language: &quot;Deutsch&quot;, &quot;Français&quot;.</extracomment>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Dashwatch preferences</source>
        <translation>Dashwatch-Optionen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Metric (km/h, km, l)</source>
        <translation>Metrisch (km/h, km, l)</translation>
    </message>
    <message>
        <source>Speak with the system&apos;s voice</source>
        <translation>Mit der Systemstimme ansagen</translation>
    </message>
    <message>
        <source>UK (mph, mi, l)</source>
        <translation>Britisch (mph, mi, l)</translation>
    </message>
    <message>
        <source>US (mph, mi, gal)</source>
        <translation>US-amerikanisch (mph, mi, gal)</translation>
    </message>
    <message>
        <source>Co-driver: shown, and said by the voice chosen</source>
        <translation>Beifahrer: angezeigt und mit der gewählten Stimme angesagt</translation>
    </message>
    <message>
        <source>Time to the next rest stop</source>
        <translation>Zeit bis zur nächsten Rast</translation>
    </message>
    <message>
        <source>Fuel range</source>
        <translation>Reichweite</translation>
    </message>
    <message>
        <source>Delivery deadline</source>
        <translation>Liefertermin</translation>
    </message>
</context>
<context>
    <name>ProgramTexts</name>
    <message>
        <source>Server Connected</source>
        <translation>Server verbunden</translation>
    </message>
    <message>
        <source>Server not found</source>
        <translation>Kein Server</translation>
    </message>
    <message>
        <source>The sound data is too large.
Quit this program, then increase the buffer size
in Dashwatch.ini with a text editor.</source>
        <translation>Die Tondaten sind zu groß.
Beenden Sie das Programm und erhöhen Sie die Puffergröße
in Dashwatch.ini mit einem Texteditor.</translation>
    </message>
    <message>
        <source>timed out after 1 s while connecting</source>
        <translation>Zeitüberschreitung nach 1 s beim Verbinden</translation>
    </message>
    <message>
        <source>timed out after 2 s</source>
        <translation>Zeitüberschreitung nach 2 s</translation>
    </message>
    <message>
        <source>body over 4 MiB</source>
        <translation>Antwort größer als 4 MiB</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>Host nicht gefunden</translation>
    </message>
    <message>
        <source>malformed URL</source>
        <translation>Ungültige URL</translation>
    </message>
    <message>
        <source>unsupported protocol</source>
        <translation>Protokoll nicht unterstützt</translation>
    </message>
    <message>
        <source>empty reply</source>
        <translation>Leere Antwort</translation>
    </message>
    <message>
        <source>Downhill</source>
        <translation>Bergab</translation>
    </message>
    <message>
        <source>Uphill</source>
        <translation>Bergauf</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Eben</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a floating-point number</source>
        <translation>&apos;%1&apos; ist keine Gleitkommazahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an integer</source>
        <translation>&apos;%1&apos; ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>The telemetry has no &apos;%1&apos;</source>
        <translation>Der Telemetrie fehlt &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no &apos;%2&apos;</source>
        <translation>&apos;%1&apos; fehlt &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an object</source>
        <translation>&apos;%1&apos; ist kein Objekt</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP-Status %1</translation>
    </message>
    <message>
        <source>no body (HTTP status %1)</source>
        <translation>Keine Antwortdaten (HTTP-Status %1)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>The cruise control readout when it is off; at most 4 narrow letters fit</extracomment>
        <translation>aus</translation>
    </message>
</context>
<context>
    <name>ReadoutsPanel</name>
    <message>
        <source>Speed (mph)</source>
        <translation>Tempo (mph)</translation>
    </message>
    <message>
        <source>Speed (km/h)</source>
        <translation>Tempo (km/h)</translation>
    </message>
    <message>
        <source>Truck speed / speed limit</source>
        <translation>Lkw-Tempo / Tempolimit</translation>
    </message>
    <message>
        <source>Cruise control set speed</source>
        <translation>Tempomat</translation>
    </message>
</context>
<context>
    <name>SettingsMessages</name>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (writing is not allowed)</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht geschrieben werden (Schreiben ist nicht erlaubt)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (no file can be created in its folder)</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht geschrieben werden (im Ordner kann keine Datei angelegt werden)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (the write failed; the previous file is unchanged)</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht geschrieben werden (Schreiben fehlgeschlagen; die bisherige Datei ist unverändert)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (the write failed part-way)</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht geschrieben werden (Schreiben mittendrin fehlgeschlagen)</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: it is not valid UTF-8 (byte %2). Save it as UTF-8, or delete it to start with the defaults</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht gelesen werden: kein gültiges UTF-8 (Byte %2). Speichern Sie sie als UTF-8 oder löschen Sie sie, um mit den Standardwerten zu starten</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Telemetry server address</source>
        <translation>Adresse des Telemetrie-Servers</translation>
    </message>
    <message>
        <source>Telemetry server port</source>
        <translation>Telemetrie-Port</translation>
    </message>
    <message>
        <source>Also use Bouyomi-chan (on this PC only)</source>
        <translation>Auch Bouyomi-chan nutzen (nur auf diesem PC)</translation>
    </message>
    <message>
        <source>Bouyomi-chan port</source>
        <translation>Bouyomi-chan-Port</translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation>Lautstärke der Töne</translation>
    </message>
    <message>
        <source>Play test</source>
        <translation>Testton</translation>
    </message>
    <message>
        <source>Sound the over-speed alarm</source>
        <translation>Warnton bei zu hohem Tempo</translation>
    </message>
    <message>
        <source>This sound&apos;s volume is fixed</source>
        <translation>Dieser Ton hat eine feste Lautstärke</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Voice test</source>
        <translation>Stimmtest</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <source>Speed limit %1</source>
        <comment>mph</comment>
        <translation>Tempolimit %1</translation>
    </message>
    <message>
        <source>Speed limit %1</source>
        <comment>km/h</comment>
        <translation>Tempolimit %1</translation>
    </message>
    <message>
        <source>Speed limit ended</source>
        <translation>Tempolimit aufgehoben</translation>
    </message>
    <message>
        <source>Speed limit %1</source>
        <comment>mph, system voice</comment>
        <translation>Tempolimit %1</translation>
    </message>
    <message>
        <source>Speed limit %1</source>
        <comment>km/h, system voice</comment>
        <translation>Tempolimit %1</translation>
    </message>
    <message>
        <source>Speed limit ended</source>
        <comment>system voice</comment>
        <translation>Tempolimit aufgehoben</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>system voice</comment>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>system voice</comment>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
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
        <translation>Kraftstoff für %1 Meilen, noch %2 Meilen</translation>
    </message>
    <message>
        <source>Fuel for %1 miles, %2 miles to go</source>
        <translation>Kraftstoff für %1 Meilen, noch %2 Meilen</translation>
    </message>
    <message>
        <source>Fuel for %1 km, %2 km to go</source>
        <comment>system voice</comment>
        <translation>Kraftstoff für %1 Kilometer, noch %2 Kilometer</translation>
    </message>
    <message>
        <source>Fuel for %1 km, %2 km to go</source>
        <translation>Kraftstoff für %1 Kilometer, noch %2 Kilometer</translation>
    </message>
    <message>
        <source>Low fuel</source>
        <comment>system voice</comment>
        <translation>Kraftstoff knapp</translation>
    </message>
    <message>
        <source>Low fuel</source>
        <translation>Kraftstoff knapp</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 miles</source>
        <comment>system voice</comment>
        <translation>Kraftstoff knapp, reicht für %1 Meilen</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 miles</source>
        <translation>Kraftstoff knapp, reicht für %1 Meilen</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 km</source>
        <comment>system voice</comment>
        <translation>Kraftstoff knapp, reicht für %1 Kilometer</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 km</source>
        <translation>Kraftstoff knapp, reicht für %1 Kilometer</translation>
    </message>
    <message>
        <source>Rest stop in %1</source>
        <comment>system voice</comment>
        <translation>Rast in %1</translation>
    </message>
    <message>
        <source>Rest stop in %1</source>
        <translation>Rast in %1</translation>
    </message>
    <message>
        <source>Time for a rest stop</source>
        <comment>system voice</comment>
        <translation>Zeit für eine Rast</translation>
    </message>
    <message>
        <source>Time for a rest stop</source>
        <translation>Zeit für eine Rast</translation>
    </message>
    <message>
        <source>Delivery late by %1</source>
        <comment>system voice</comment>
        <translation>Lieferung um %1 verspätet</translation>
    </message>
    <message>
        <source>Delivery late by %1</source>
        <translation>Lieferung um %1 verspätet</translation>
    </message>
</context>
<context>
    <name>SystemVoice</name>
    <message>
        <source>System voice not reached: %1</source>
        <translation>Systemstimme nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>no voice is installed</source>
        <translation>keine Stimme installiert</translation>
    </message>
    <message>
        <source>the voice refused the text</source>
        <translation>die Stimme hat den Text abgelehnt</translation>
    </message>
    <message>
        <source>speech-dispatcher refused the text</source>
        <translation>speech-dispatcher hat den Text abgelehnt</translation>
    </message>
    <message>
        <source>No voice installed: install speech-dispatcher-espeak-ng</source>
        <translation>Keine Stimme installiert: speech-dispatcher-espeak-ng installieren</translation>
    </message>
    <message>
        <source>speech-dispatcher does not answer</source>
        <translation>speech-dispatcher antwortet nicht</translation>
    </message>
</context>
</TS>
