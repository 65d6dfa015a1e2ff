<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AnnouncementOutput</name>
    <message>
        <source>Bouyomi-chan port %1 is not a port number</source>
        <translation>%1 nie jest numerem portu Bouyomi-chan</translation>
    </message>
</context>
<context>
    <name>AnnouncementWorker</name>
    <message>
        <source>Replaced by a newer limit</source>
        <translation>Zastąpione nowszym ograniczeniem</translation>
    </message>
    <message>
        <source>Too much advice waiting: the oldest was dropped</source>
        <translation>Za dużo czekających wskazówek: odrzucono najstarszą</translation>
    </message>
    <message>
        <source>Not said within 10 s: dropped</source>
        <translation>Nie powiedziano w ciągu 10 s: odrzucono</translation>
    </message>
    <message>
        <source>The voice stopped before the end of the text</source>
        <translation>Głos urwał się przed końcem tekstu</translation>
    </message>
    <message>
        <source>The voice did not tell when the text ended</source>
        <translation>Głos nie zgłosił końca tekstu</translation>
    </message>
</context>
<context>
    <name>BouyomiChanVoice</name>
    <message>
        <source>Bouyomi-chan not reached at %1: %2</source>
        <translation>Bouyomi-chan nie odpowiada pod adresem %1: %2</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>brak odpowiedzi</translation>
    </message>
    <message>
        <source>the text was not taken</source>
        <translation>tekst nie został przyjęty</translation>
    </message>
</context>
<context>
    <name>CoDriverTexts</name>
    <message>
        <source>Rest stop due now</source>
        <translation>Odpoczynek wymagany teraz</translation>
    </message>
    <message>
        <source>Next rest stop in %1 of game time</source>
        <translation>Następny odpoczynek za %1 czasu gry</translation>
    </message>
    <message>
        <source>About %1 of real time</source>
        <translation>Około %1 czasu rzeczywistego</translation>
    </message>
    <message>
        <source>Fuel range %1 at the average consumption</source>
        <translation>Zasięg %1 przy średnim spalaniu</translation>
    </message>
    <message>
        <source>Fuel range more than %1 at the average consumption</source>
        <translation>Zasięg ponad %1 przy średnim spalaniu</translation>
    </message>
    <message>
        <source>%1 to the destination</source>
        <translation>%1 do celu</translation>
    </message>
    <message>
        <source>More than %1 to the destination</source>
        <translation>Ponad %1 do celu</translation>
    </message>
    <message>
        <source>The fuel will not reach the destination</source>
        <translation>Paliwa nie wystarczy do celu</translation>
    </message>
    <message>
        <source>The telemetry server answers, but the game is not running</source>
        <translation>Serwer telemetrii odpowiada, ale gra nie jest uruchomiona</translation>
    </message>
    <message>
        <source>The game is paused</source>
        <translation>Gra jest wstrzymana</translation>
    </message>
    <message>
        <source>The game&apos;s low-fuel warning is on</source>
        <translation>Kontrolka rezerwy paliwa w grze świeci</translation>
    </message>
    <message>
        <source>Delivery late by %1</source>
        <translation>Dostawa spóźniona o %1</translation>
    </message>
    <message>
        <source>Delivery on time, %1 to spare</source>
        <translation>Dostawa na czas, %1 zapasu</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 godz. %2 min</translation>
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
        <translation>Bez gry</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>status panel 48 px wide</comment>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>The game is not running</source>
        <translation>Gra nie jest uruchomiona</translation>
    </message>
</context>
<context>
    <name>DashboardStatusBar</name>
    <message>
        <source>Fuel / tank capacity (US gallons)</source>
        <translation>Paliwo / pojemność zbiornika (galony USA)</translation>
    </message>
    <message>
        <source>Fuel / tank capacity (litres)</source>
        <translation>Paliwo / pojemność zbiornika (litry)</translation>
    </message>
    <message>
        <source>Odometer (miles)</source>
        <translation>Licznik przebiegu (mile)</translation>
    </message>
    <message>
        <source>Odometer (km)</source>
        <translation>Licznik przebiegu (km)</translation>
    </message>
</context>
<context>
    <name>DashboardWindow</name>
    <message>
        <source>Memory allocation failed. This tool cannot start.</source>
        <translation>Nie udało się przydzielić pamięci. Program nie może się uruchomić.</translation>
    </message>
    <message>
        <source>Dashwatch - Active</source>
        <translation>Dashwatch - Aktywny</translation>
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
        <translation>▲Opcje</translation>
    </message>
    <message>
        <source>▼Settings</source>
        <translation>▼Opcje</translation>
    </message>
    <message>
        <source>Settings screen on/off</source>
        <translation>Pokaż/ukryj ustawienia</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferencje…</translation>
    </message>
    <message>
        <source>Press Stop first to open the settings</source>
        <translation>Najpierw naciśnij Stop, aby otworzyć opcje</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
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
        <translation>Wersje dla Linuksa i Windows</translation>
    </message>
    <message>
        <source>Linux build</source>
        <translation>Wersja dla Linuksa</translation>
    </message>
    <message>
        <source>Windows build</source>
        <translation>Wersja dla Windows</translation>
    </message>
    <message>
        <source>plugin not installed</source>
        <translation>wtyczka nie jest zainstalowana</translation>
    </message>
    <message>
        <source>plugin %1 installed</source>
        <translation>wtyczka %1 zainstalowana</translation>
    </message>
    <message>
        <source>plugin %1 installed, %2 to update to</source>
        <translation>wtyczka %1 zainstalowana, dostępna aktualizacja do %2</translation>
    </message>
    <message>
        <source>plugin %1 installed, newer than this Dashwatch&apos;s</source>
        <translation>wtyczka %1 zainstalowana, nowsza niż ta z tego Dashwatch</translation>
    </message>
    <message>
        <source>another file has the plugin&apos;s name</source>
        <translation>inny plik ma nazwę wtyczki</translation>
    </message>
    <message>
        <source>the plugin&apos;s file cannot be read</source>
        <translation>nie można odczytać pliku wtyczki</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Choose the game&apos;s folder…</source>
        <translation>Wybierz folder gry…</translation>
    </message>
    <message>
        <source>The game&apos;s folder</source>
        <translation>Folder gry</translation>
    </message>
    <message>
        <source>No game found in the Steam libraries.</source>
        <translation>Nie znaleziono gry w bibliotekach Steam.</translation>
    </message>
    <message>
        <source>Neither game is in %1.</source>
        <translation>W %1 nie ma żadnej z gier.</translation>
    </message>
    <message>
        <source>Plugin %1 installed.</source>
        <translation>Zainstalowano wtyczkę %1.</translation>
    </message>
    <message>
        <source>Plugin updated from %1 to %2.</source>
        <translation>Zaktualizowano wtyczkę z %1 do %2.</translation>
    </message>
    <message>
        <source>Plugin %1 was already installed.</source>
        <translation>Wtyczka %1 była już zainstalowana.</translation>
    </message>
    <message>
        <source>A newer plugin (%1) is installed: left as it is.</source>
        <translation>Zainstalowana jest nowsza wtyczka (%1): pozostawiono ją bez zmian.</translation>
    </message>
    <message>
        <source>Another file has the plugin&apos;s name: left as it is.</source>
        <translation>Inny plik ma nazwę wtyczki: pozostawiono go bez zmian.</translation>
    </message>
    <message>
        <source>Plugin removed.</source>
        <translation>Usunięto wtyczkę.</translation>
    </message>
    <message>
        <source>No plugin to remove.</source>
        <translation>Brak wtyczki do usunięcia.</translation>
    </message>
    <message>
        <source>Dashwatch may not write to the game&apos;s plugins folder (%1).</source>
        <translation>Dashwatch nie może zapisywać w folderze wtyczek gry (%1).</translation>
    </message>
    <message>
        <source>The game is running and holds the plugin: close it and try again.</source>
        <translation>Gra jest uruchomiona i używa wtyczki: zamknij ją i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>This copy of Dashwatch does not carry the plugin %1.</source>
        <translation>Ta kopia Dashwatch nie zawiera wtyczki %1.</translation>
    </message>
    <message>
        <source>The plugin could not be written (%1).</source>
        <translation>Nie udało się zapisać wtyczki (%1).</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>Zastąpić plik?</translation>
    </message>
    <message>
        <source>%1 is not Dashwatch&apos;s plugin. Replace it with Dashwatch&apos;s plugin?</source>
        <translation>%1 nie jest wtyczką Dashwatch. Zastąpić go wtyczką Dashwatch?</translation>
    </message>
    <message>
        <source>%1 has Dashwatch&apos;s plugin %2; this Dashwatch brings %3: update it in Preferences.</source>
        <translation>%1 ma wtyczkę Dashwatch %2; ten Dashwatch zawiera %3: zaktualizuj ją w Preferencjach.</translation>
    </message>
    <message>
        <source>The file in the plugin&apos;s place cannot be read (%1): left as it is.</source>
        <translation>Nie można odczytać pliku w miejscu wtyczki (%1): pozostawiono go bez zmian.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, in that language: &quot;Deutsch&quot;, &quot;Français&quot;.</extracomment>
        <translation>Polski</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Dashwatch preferences</source>
        <translation>Preferencje programu Dashwatch</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>Metric (km/h, km, l)</source>
        <translation>Metryczne (km/h, km, l)</translation>
    </message>
    <message>
        <source>Speak with the system&apos;s voice</source>
        <translation>Odczytuj głosem systemowym</translation>
    </message>
    <message>
        <source>UK (mph, mi, l)</source>
        <translation>Brytyjskie (mph, mi, l)</translation>
    </message>
    <message>
        <source>US (mph, mi, gal)</source>
        <translation>Amerykańskie (mph, mi, gal)</translation>
    </message>
    <message>
        <source>Co-driver: shown, and said by the voice chosen</source>
        <translation>Pilot: pokazywany i odczytywany wybranym głosem</translation>
    </message>
    <message>
        <source>Time to the next rest stop</source>
        <translation>Czas do następnego odpoczynku</translation>
    </message>
    <message>
        <source>Fuel range</source>
        <translation>Zasięg</translation>
    </message>
    <message>
        <source>Delivery deadline</source>
        <translation>Termin dostawy</translation>
    </message>
</context>
<context>
    <name>ProgramTexts</name>
    <message>
        <source>Server Connected</source>
        <translation>Serwer połączony</translation>
    </message>
    <message>
        <source>Server not found</source>
        <translation>Brak serwera</translation>
    </message>
    <message>
        <source>The sound data is too large.
Quit this program, then increase the buffer size
in Dashwatch.ini with a text editor.</source>
        <translation>Dane dźwięku są za duże.
Zamknij program i zwiększ rozmiar bufora
w pliku Dashwatch.ini w edytorze tekstu.</translation>
    </message>
    <message>
        <source>timed out after 1 s while connecting</source>
        <translation>przekroczono czas 1 s podczas łączenia</translation>
    </message>
    <message>
        <source>timed out after 2 s</source>
        <translation>przekroczono czas 2 s</translation>
    </message>
    <message>
        <source>body over 4 MiB</source>
        <translation>odpowiedź większa niż 4 MiB</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>połączenie odrzucone</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>nie znaleziono hosta</translation>
    </message>
    <message>
        <source>malformed URL</source>
        <translation>nieprawidłowy URL</translation>
    </message>
    <message>
        <source>unsupported protocol</source>
        <translation>nieobsługiwany protokół</translation>
    </message>
    <message>
        <source>empty reply</source>
        <translation>pusta odpowiedź</translation>
    </message>
    <message>
        <source>Downhill</source>
        <translation>Zjazd</translation>
    </message>
    <message>
        <source>Uphill</source>
        <translation>Podjazd</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Płasko</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a floating-point number</source>
        <translation>&apos;%1&apos; nie jest liczbą zmiennoprzecinkową</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an integer</source>
        <translation>&apos;%1&apos; nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>The telemetry has no &apos;%1&apos;</source>
        <translation>W telemetrii brak &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no &apos;%2&apos;</source>
        <translation>W &apos;%1&apos; brak &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an object</source>
        <translation>&apos;%1&apos; nie jest obiektem</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>status HTTP %1</translation>
    </message>
    <message>
        <source>no body (HTTP status %1)</source>
        <translation>brak treści (status HTTP %1)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>The cruise control readout when it is off; at most 4 narrow letters fit</extracomment>
        <translation>wył.</translation>
    </message>
</context>
<context>
    <name>ReadoutsPanel</name>
    <message>
        <source>Speed (mph)</source>
        <translation>Prędkość (mph)</translation>
    </message>
    <message>
        <source>Speed (km/h)</source>
        <translation>Prędkość (km/h)</translation>
    </message>
    <message>
        <source>Truck speed / speed limit</source>
        <translation>Prędkość ciężarówki / ograniczenie</translation>
    </message>
    <message>
        <source>Cruise control set speed</source>
        <translation>Prędkość tempomatu</translation>
    </message>
</context>
<context>
    <name>SettingsMessages</name>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;</source>
        <translation>Nie można odczytać pliku ustawień „%1”</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (writing is not allowed)</source>
        <translation>Nie można zapisać pliku ustawień „%1” (zapis jest zabroniony)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (no file can be created in its folder)</source>
        <translation>Nie można zapisać pliku ustawień „%1” (w jego folderze nie można utworzyć pliku)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (the write failed; the previous file is unchanged)</source>
        <translation>Nie można zapisać pliku ustawień „%1” (zapis nie powiódł się; poprzedni plik jest bez zmian)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (the write failed part-way)</source>
        <translation>Nie można zapisać pliku ustawień „%1” (zapis przerwany w połowie)</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: it is not valid UTF-8 (byte %2). Save it as UTF-8, or delete it to start with the defaults</source>
        <translation>Nie można odczytać pliku ustawień „%1”: nieprawidłowe UTF-8 (bajt %2). Zapisz go w UTF-8 albo usuń, aby zacząć od ustawień domyślnych</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Telemetry server address</source>
        <translation>Adres serwera telemetrii</translation>
    </message>
    <message>
        <source>Telemetry server port</source>
        <translation>Port serwera</translation>
    </message>
    <message>
        <source>Also use Bouyomi-chan (on this PC only)</source>
        <translation>Używaj też Bouyomi-chan (tylko na tym PC)</translation>
    </message>
    <message>
        <source>Bouyomi-chan port</source>
        <translation>Port Bouyomi-chan</translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation>Głośność dźwięków</translation>
    </message>
    <message>
        <source>Play test</source>
        <translation>Test dźwięku</translation>
    </message>
    <message>
        <source>Sound the over-speed alarm</source>
        <translation>Alarm przekroczenia prędkości</translation>
    </message>
    <message>
        <source>This sound&apos;s volume is fixed</source>
        <translation>Głośność tego dźwięku jest stała</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Voice test</source>
        <translation>Test głosu</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <source>Speed limit %1</source>
        <comment>mph</comment>
        <translation>Ograniczenie prędkości %1</translation>
    </message>
    <message>
        <source>Speed limit %1</source>
        <comment>km/h</comment>
        <translation>Ograniczenie prędkości %1</translation>
    </message>
    <message>
        <source>Speed limit ended</source>
        <translation>Koniec ograniczenia prędkości</translation>
    </message>
    <message>
        <source>Speed limit %1</source>
        <comment>mph, system voice</comment>
        <translation>Ograniczenie prędkości %1</translation>
    </message>
    <message>
        <source>Speed limit %1</source>
        <comment>km/h, system voice</comment>
        <translation>Ograniczenie prędkości %1</translation>
    </message>
    <message>
        <source>Speed limit ended</source>
        <comment>system voice</comment>
        <translation>Koniec ograniczenia prędkości</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>system voice</comment>
        <translation>
            <numerusform>%n godzinę</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n godzinę</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>system voice</comment>
        <translation>
            <numerusform>%n minutę</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minutę</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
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
        <translation>Paliwa na %1 mil, do celu %2 mil</translation>
    </message>
    <message>
        <source>Fuel for %1 miles, %2 miles to go</source>
        <translation>Paliwa na %1 mil, do celu %2 mil</translation>
    </message>
    <message>
        <source>Fuel for %1 km, %2 km to go</source>
        <comment>system voice</comment>
        <translation>Paliwa na %1 km, do celu %2 km</translation>
    </message>
    <message>
        <source>Fuel for %1 km, %2 km to go</source>
        <translation>Paliwa na %1 km, do celu %2 km</translation>
    </message>
    <message>
        <source>Low fuel</source>
        <comment>system voice</comment>
        <translation>Mało paliwa</translation>
    </message>
    <message>
        <source>Low fuel</source>
        <translation>Mało paliwa</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 miles</source>
        <comment>system voice</comment>
        <translation>Mało paliwa, na %1 mil</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 miles</source>
        <translation>Mało paliwa, na %1 mil</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 km</source>
        <comment>system voice</comment>
        <translation>Mało paliwa, na %1 km</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 km</source>
        <translation>Mało paliwa, na %1 km</translation>
    </message>
    <message>
        <source>Rest stop in %1</source>
        <comment>system voice</comment>
        <translation>Odpoczynek za %1</translation>
    </message>
    <message>
        <source>Rest stop in %1</source>
        <translation>Odpoczynek za %1</translation>
    </message>
    <message>
        <source>Time for a rest stop</source>
        <comment>system voice</comment>
        <translation>Czas na odpoczynek</translation>
    </message>
    <message>
        <source>Time for a rest stop</source>
        <translation>Czas na odpoczynek</translation>
    </message>
    <message>
        <source>Delivery late by %1</source>
        <comment>system voice</comment>
        <translation>Dostawa spóźniona o %1</translation>
    </message>
    <message>
        <source>Delivery late by %1</source>
        <translation>Dostawa spóźniona o %1</translation>
    </message>
</context>
<context>
    <name>SystemVoice</name>
    <message>
        <source>System voice not reached: %1</source>
        <translation>Głos systemowy niedostępny: %1</translation>
    </message>
    <message>
        <source>no voice is installed</source>
        <translation>nie zainstalowano żadnego głosu</translation>
    </message>
    <message>
        <source>the voice refused the text</source>
        <translation>głos odrzucił tekst</translation>
    </message>
    <message>
        <source>speech-dispatcher refused the text</source>
        <translation>speech-dispatcher odrzucił tekst</translation>
    </message>
    <message>
        <source>No voice installed: install speech-dispatcher-espeak-ng</source>
        <translation>Brak głosu: zainstaluj speech-dispatcher-espeak-ng</translation>
    </message>
    <message>
        <source>speech-dispatcher does not answer</source>
        <translation>speech-dispatcher nie odpowiada</translation>
    </message>
</context>
</TS>
