<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AnnouncementOutput</name>
    <message>
        <source>Bouyomi-chan port %1 is not a port number</source>
        <translation>Порт Bouyomi-chan %1 не является номером порта</translation>
    </message>
</context>
<context>
    <name>AnnouncementWorker</name>
    <message>
        <source>Replaced by a newer limit</source>
        <translation>Заменено более новым ограничением</translation>
    </message>
    <message>
        <source>Too much advice waiting: the oldest was dropped</source>
        <translation>Слишком много подсказок в очереди: самая старая отброшена</translation>
    </message>
    <message>
        <source>Not said within 10 s: dropped</source>
        <translation>Не произнесено за 10 с: отброшено</translation>
    </message>
    <message>
        <source>The voice stopped before the end of the text</source>
        <translation>Голос остановился до конца текста</translation>
    </message>
    <message>
        <source>The voice did not tell when the text ended</source>
        <translation>Голос не сообщил об окончании текста</translation>
    </message>
</context>
<context>
    <name>BouyomiChanVoice</name>
    <message>
        <source>Bouyomi-chan not reached at %1: %2</source>
        <translation>Bouyomi-chan недоступен по адресу %1: %2</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>нет ответа</translation>
    </message>
    <message>
        <source>the text was not taken</source>
        <translation>текст не был принят</translation>
    </message>
</context>
<context>
    <name>CoDriverTexts</name>
    <message>
        <source>Rest stop due now</source>
        <translation>Пора отдохнуть</translation>
    </message>
    <message>
        <source>Next rest stop in %1 of game time</source>
        <translation>Следующий отдых через %1 игрового времени</translation>
    </message>
    <message>
        <source>About %1 of real time</source>
        <translation>Около %1 реального времени</translation>
    </message>
    <message>
        <source>Fuel range %1 at the average consumption</source>
        <translation>Запас хода %1 при среднем расходе</translation>
    </message>
    <message>
        <source>Fuel range more than %1 at the average consumption</source>
        <translation>Запас хода более %1 при среднем расходе</translation>
    </message>
    <message>
        <source>%1 to the destination</source>
        <translation>%1 до места назначения</translation>
    </message>
    <message>
        <source>More than %1 to the destination</source>
        <translation>Более %1 до места назначения</translation>
    </message>
    <message>
        <source>The fuel will not reach the destination</source>
        <translation>Топлива не хватит до места назначения</translation>
    </message>
    <message>
        <source>The telemetry server answers, but the game is not running</source>
        <translation>Сервер телеметрии отвечает, но игра не запущена</translation>
    </message>
    <message>
        <source>The game is paused</source>
        <translation>Игра на паузе</translation>
    </message>
    <message>
        <source>The game&apos;s low-fuel warning is on</source>
        <translation>В игре горит предупреждение о низком уровне топлива</translation>
    </message>
    <message>
        <source>Delivery late by %1</source>
        <translation>Доставка опаздывает на %1</translation>
    </message>
    <message>
        <source>Delivery on time, %1 to spare</source>
        <translation>Доставка вовремя, запас %1</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>%1 mi</source>
        <translation>%1 mi</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 км</translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>status panel 48 px wide: the game is not running</comment>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>status panel 48 px wide</comment>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>The game is not running</source>
        <translation>Игра не запущена</translation>
    </message>
</context>
<context>
    <name>DashboardStatusBar</name>
    <message>
        <source>Fuel / tank capacity (US gallons)</source>
        <translation>Топливо / объём бака (галлоны США)</translation>
    </message>
    <message>
        <source>Fuel / tank capacity (litres)</source>
        <translation>Топливо / объём бака (литры)</translation>
    </message>
    <message>
        <source>Odometer (miles)</source>
        <translation>Одометр (мили)</translation>
    </message>
    <message>
        <source>Odometer (km)</source>
        <translation>Одометр (км)</translation>
    </message>
</context>
<context>
    <name>DashboardWindow</name>
    <message>
        <source>Memory allocation failed. This tool cannot start.</source>
        <translation>Не удалось выделить память. Программа не может запуститься.</translation>
    </message>
    <message>
        <source>Dashwatch - Active</source>
        <translation>Dashwatch - Активно</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Dashwatch</source>
        <translation>Dashwatch</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>▲Settings</source>
        <translation>▲Опции</translation>
    </message>
    <message>
        <source>▼Settings</source>
        <translation>▼Опции</translation>
    </message>
    <message>
        <source>Settings screen on/off</source>
        <translation>Показать/скрыть настройки</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Параметры…</translation>
    </message>
    <message>
        <source>Press Stop first to open the settings</source>
        <translation>Сначала нажмите «Стоп», чтобы открыть опции</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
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
        <translation>Версии для Linux и Windows</translation>
    </message>
    <message>
        <source>Linux build</source>
        <translation>Версия для Linux</translation>
    </message>
    <message>
        <source>Windows build</source>
        <translation>Версия для Windows</translation>
    </message>
    <message>
        <source>plugin not installed</source>
        <translation>плагин не установлен</translation>
    </message>
    <message>
        <source>plugin %1 installed</source>
        <translation>плагин %1 установлен</translation>
    </message>
    <message>
        <source>plugin %1 installed, %2 to update to</source>
        <translation>плагин %1 установлен, доступно обновление до %2</translation>
    </message>
    <message>
        <source>plugin %1 installed, newer than this Dashwatch&apos;s</source>
        <translation>плагин %1 установлен, новее, чем у этого Dashwatch</translation>
    </message>
    <message>
        <source>another file has the plugin&apos;s name</source>
        <translation>другой файл носит имя плагина</translation>
    </message>
    <message>
        <source>the plugin&apos;s file cannot be read</source>
        <translation>файл плагина не читается</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Choose the game&apos;s folder…</source>
        <translation>Выбрать папку игры…</translation>
    </message>
    <message>
        <source>The game&apos;s folder</source>
        <translation>Папка игры</translation>
    </message>
    <message>
        <source>No game found in the Steam libraries.</source>
        <translation>В библиотеках Steam не найдено ни одной игры.</translation>
    </message>
    <message>
        <source>Neither game is in %1.</source>
        <translation>В %1 нет ни одной из игр.</translation>
    </message>
    <message>
        <source>Plugin %1 installed.</source>
        <translation>Плагин %1 установлен.</translation>
    </message>
    <message>
        <source>Plugin updated from %1 to %2.</source>
        <translation>Плагин обновлён с %1 до %2.</translation>
    </message>
    <message>
        <source>Plugin %1 was already installed.</source>
        <translation>Плагин %1 уже был установлен.</translation>
    </message>
    <message>
        <source>A newer plugin (%1) is installed: left as it is.</source>
        <translation>Установлен более новый плагин (%1): оставлен как есть.</translation>
    </message>
    <message>
        <source>Another file has the plugin&apos;s name: left as it is.</source>
        <translation>Другой файл носит имя плагина: оставлен как есть.</translation>
    </message>
    <message>
        <source>Plugin removed.</source>
        <translation>Плагин удалён.</translation>
    </message>
    <message>
        <source>No plugin to remove.</source>
        <translation>Нет плагина для удаления.</translation>
    </message>
    <message>
        <source>Dashwatch may not write to the game&apos;s plugins folder (%1).</source>
        <translation>Dashwatch не может записывать в папку плагинов игры (%1).</translation>
    </message>
    <message>
        <source>The game is running and holds the plugin: close it and try again.</source>
        <translation>Игра запущена и держит плагин: закройте её и попробуйте снова.</translation>
    </message>
    <message>
        <source>This copy of Dashwatch does not carry the plugin %1.</source>
        <translation>Эта копия Dashwatch не содержит плагин %1.</translation>
    </message>
    <message>
        <source>The plugin could not be written (%1).</source>
        <translation>Не удалось записать плагин (%1).</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>Заменить файл?</translation>
    </message>
    <message>
        <source>%1 is not Dashwatch&apos;s plugin. Replace it with Dashwatch&apos;s plugin?</source>
        <translation>%1 — не плагин Dashwatch. Заменить его плагином Dashwatch?</translation>
    </message>
    <message>
        <source>%1 has Dashwatch&apos;s plugin %2; this Dashwatch brings %3: update it in Preferences.</source>
        <translation>В %1 установлен плагин Dashwatch %2; этот Dashwatch содержит %3: обновите его в параметрах.</translation>
    </message>
    <message>
        <source>The file in the plugin&apos;s place cannot be read (%1): left as it is.</source>
        <translation>Файл на месте плагина не читается (%1): оставлен как есть.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, in that language: &quot;Deutsch&quot;, &quot;Français&quot;.</extracomment>
        <translation>Русский</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Dashwatch preferences</source>
        <translation>Параметры Dashwatch</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Metric (km/h, km, l)</source>
        <translation>Метрические (км/ч, км, л)</translation>
    </message>
    <message>
        <source>Speak with the system&apos;s voice</source>
        <translation>Озвучивать системным голосом</translation>
    </message>
    <message>
        <source>UK (mph, mi, l)</source>
        <translation>Британские (mph, мили, л)</translation>
    </message>
    <message>
        <source>US (mph, mi, gal)</source>
        <translation>Американские (mph, мили, гал.)</translation>
    </message>
    <message>
        <source>Co-driver: shown, and said by the voice chosen</source>
        <translation>Штурман: показ и озвучивание выбранным голосом</translation>
    </message>
    <message>
        <source>Time to the next rest stop</source>
        <translation>Время до следующего отдыха</translation>
    </message>
    <message>
        <source>Fuel range</source>
        <translation>Запас хода</translation>
    </message>
    <message>
        <source>Delivery deadline</source>
        <translation>Срок доставки</translation>
    </message>
</context>
<context>
    <name>ProgramTexts</name>
    <message>
        <source>Server Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Server not found</source>
        <translation>Нет сервера</translation>
    </message>
    <message>
        <source>The sound data is too large.
Quit this program, then increase the buffer size
in Dashwatch.ini with a text editor.</source>
        <translation>Звуковые данные слишком велики.
Закройте программу и увеличьте размер буфера
в Dashwatch.ini в текстовом редакторе.</translation>
    </message>
    <message>
        <source>timed out after 1 s while connecting</source>
        <translation>тайм-аут 1 с при подключении</translation>
    </message>
    <message>
        <source>timed out after 2 s</source>
        <translation>тайм-аут 2 с</translation>
    </message>
    <message>
        <source>body over 4 MiB</source>
        <translation>ответ больше 4 МиБ</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>в соединении отказано</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>узел не найден</translation>
    </message>
    <message>
        <source>malformed URL</source>
        <translation>неверный URL</translation>
    </message>
    <message>
        <source>unsupported protocol</source>
        <translation>протокол не поддерживается</translation>
    </message>
    <message>
        <source>empty reply</source>
        <translation>пустой ответ</translation>
    </message>
    <message>
        <source>Downhill</source>
        <translation>Спуск</translation>
    </message>
    <message>
        <source>Uphill</source>
        <translation>Подъём</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Ровно</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a floating-point number</source>
        <translation>&apos;%1&apos; не является числом с плавающей точкой</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an integer</source>
        <translation>&apos;%1&apos; не является целым числом</translation>
    </message>
    <message>
        <source>The telemetry has no &apos;%1&apos;</source>
        <translation>В телеметрии нет &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no &apos;%2&apos;</source>
        <translation>В &apos;%1&apos; нет &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an object</source>
        <translation>&apos;%1&apos; не является объектом</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>статус HTTP %1</translation>
    </message>
    <message>
        <source>no body (HTTP status %1)</source>
        <translation>нет данных (статус HTTP %1)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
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
        <source>Speed (mph)</source>
        <translation>Скорость (mph)</translation>
    </message>
    <message>
        <source>Speed (km/h)</source>
        <translation>Скорость (км/ч)</translation>
    </message>
    <message>
        <source>Truck speed / speed limit</source>
        <translation>Скорость грузовика / ограничение</translation>
    </message>
    <message>
        <source>Cruise control set speed</source>
        <translation>Скорость круиз-контроля</translation>
    </message>
</context>
<context>
    <name>SettingsMessages</name>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;</source>
        <translation>Не удаётся прочитать файл настроек «%1»</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (writing is not allowed)</source>
        <translation>Не удаётся записать файл настроек «%1» (запись запрещена)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (no file can be created in its folder)</source>
        <translation>Не удаётся записать файл настроек «%1» (в его папке нельзя создать файл)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (the write failed; the previous file is unchanged)</source>
        <translation>Не удаётся записать файл настроек «%1» (ошибка записи; прежний файл не изменён)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (the write failed part-way)</source>
        <translation>Не удаётся записать файл настроек «%1» (запись прервана на середине)</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: it is not valid UTF-8 (byte %2). Save it as UTF-8, or delete it to start with the defaults</source>
        <translation>Не удаётся прочитать файл настроек «%1»: неверная кодировка UTF-8 (байт %2). Сохраните его в UTF-8 или удалите, чтобы начать с настроек по умолчанию</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Telemetry server address</source>
        <translation>Адрес сервера телеметрии</translation>
    </message>
    <message>
        <source>Telemetry server port</source>
        <translation>Порт сервера</translation>
    </message>
    <message>
        <source>Also use Bouyomi-chan (on this PC only)</source>
        <translation>Включить Bouyomi-chan (только на этом ПК)</translation>
    </message>
    <message>
        <source>Bouyomi-chan port</source>
        <translation>Порт Bouyomi-chan</translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation>Громкость звуков</translation>
    </message>
    <message>
        <source>Play test</source>
        <translation>Тест звука</translation>
    </message>
    <message>
        <source>Sound the over-speed alarm</source>
        <translation>Сигнал превышения скорости</translation>
    </message>
    <message>
        <source>This sound&apos;s volume is fixed</source>
        <translation>Громкость этого звука постоянна</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Voice test</source>
        <translation>Тест голоса</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <source>Speed limit %1</source>
        <comment>mph</comment>
        <translation>Ограничение скорости %1</translation>
    </message>
    <message>
        <source>Speed limit %1</source>
        <comment>km/h</comment>
        <translation>Ограничение скорости %1</translation>
    </message>
    <message>
        <source>Speed limit ended</source>
        <translation>Конец ограничения скорости</translation>
    </message>
    <message>
        <source>Speed limit %1</source>
        <comment>mph, system voice</comment>
        <translation>Ограничение скорости %1</translation>
    </message>
    <message>
        <source>Speed limit %1</source>
        <comment>km/h, system voice</comment>
        <translation>Ограничение скорости %1</translation>
    </message>
    <message>
        <source>Speed limit ended</source>
        <comment>system voice</comment>
        <translation>Конец ограничения скорости</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>system voice</comment>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>system voice</comment>
        <translation>
            <numerusform>%n минуту</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n минуту</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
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
        <translation>Топлива на %1 миль, осталось %2 миль</translation>
    </message>
    <message>
        <source>Fuel for %1 miles, %2 miles to go</source>
        <translation>Топлива на %1 миль, осталось %2 миль</translation>
    </message>
    <message>
        <source>Fuel for %1 km, %2 km to go</source>
        <comment>system voice</comment>
        <translation>Топлива на %1 км, осталось %2 км</translation>
    </message>
    <message>
        <source>Fuel for %1 km, %2 km to go</source>
        <translation>Топлива на %1 км, осталось %2 км</translation>
    </message>
    <message>
        <source>Low fuel</source>
        <comment>system voice</comment>
        <translation>Мало топлива</translation>
    </message>
    <message>
        <source>Low fuel</source>
        <translation>Мало топлива</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 miles</source>
        <comment>system voice</comment>
        <translation>Мало топлива, хватит на %1 миль</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 miles</source>
        <translation>Мало топлива, хватит на %1 миль</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 km</source>
        <comment>system voice</comment>
        <translation>Мало топлива, хватит на %1 км</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 km</source>
        <translation>Мало топлива, хватит на %1 км</translation>
    </message>
    <message>
        <source>Rest stop in %1</source>
        <comment>system voice</comment>
        <translation>Отдых через %1</translation>
    </message>
    <message>
        <source>Rest stop in %1</source>
        <translation>Отдых через %1</translation>
    </message>
    <message>
        <source>Time for a rest stop</source>
        <comment>system voice</comment>
        <translation>Пора отдохнуть</translation>
    </message>
    <message>
        <source>Time for a rest stop</source>
        <translation>Пора отдохнуть</translation>
    </message>
    <message>
        <source>Delivery late by %1</source>
        <comment>system voice</comment>
        <translation>Доставка опаздывает на %1</translation>
    </message>
    <message>
        <source>Delivery late by %1</source>
        <translation>Доставка опаздывает на %1</translation>
    </message>
</context>
<context>
    <name>SystemVoice</name>
    <message>
        <source>System voice not reached: %1</source>
        <translation>Системный голос недоступен: %1</translation>
    </message>
    <message>
        <source>no voice is installed</source>
        <translation>не установлен ни один голос</translation>
    </message>
    <message>
        <source>the voice refused the text</source>
        <translation>голос отклонил текст</translation>
    </message>
    <message>
        <source>speech-dispatcher refused the text</source>
        <translation>speech-dispatcher отклонил текст</translation>
    </message>
    <message>
        <source>No voice installed: install speech-dispatcher-espeak-ng</source>
        <translation>Нет голоса: установите speech-dispatcher-espeak-ng</translation>
    </message>
    <message>
        <source>speech-dispatcher does not answer</source>
        <translation>speech-dispatcher не отвечает</translation>
    </message>
</context>
</TS>
