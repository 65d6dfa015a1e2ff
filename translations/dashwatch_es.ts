<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AnnouncementOutput</name>
    <message>
        <source>Bouyomi-chan port %1 is not a port number</source>
        <translation>%1 no es un número de puerto válido para Bouyomi-chan</translation>
    </message>
</context>
<context>
    <name>AnnouncementWorker</name>
    <message>
        <source>Replaced by a newer limit</source>
        <translation>Sustituido por un límite más reciente</translation>
    </message>
    <message>
        <source>Too much advice waiting: the oldest was dropped</source>
        <translation>Demasiados avisos en espera: se descartó el más antiguo</translation>
    </message>
    <message>
        <source>Not said within 10 s: dropped</source>
        <translation>No dicho en 10 s: descartado</translation>
    </message>
    <message>
        <source>The voice stopped before the end of the text</source>
        <translation>La voz se detuvo antes del final del texto</translation>
    </message>
    <message>
        <source>The voice did not tell when the text ended</source>
        <translation>La voz no indicó cuándo terminó el texto</translation>
    </message>
</context>
<context>
    <name>BouyomiChanVoice</name>
    <message>
        <source>Bouyomi-chan not reached at %1: %2</source>
        <translation>Bouyomi-chan no responde en %1: %2</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>the text was not taken</source>
        <translation>el texto no fue aceptado</translation>
    </message>
</context>
<context>
    <name>CoDriverTexts</name>
    <message>
        <source>Rest stop due now</source>
        <translation>Descanso pendiente ya</translation>
    </message>
    <message>
        <source>Next rest stop in %1 of game time</source>
        <translation>Próximo descanso en %1 de tiempo de juego</translation>
    </message>
    <message>
        <source>About %1 of real time</source>
        <translation>Unos %1 de tiempo real</translation>
    </message>
    <message>
        <source>Fuel range %1 at the average consumption</source>
        <translation>Autonomía de %1 con el consumo medio</translation>
    </message>
    <message>
        <source>Fuel range more than %1 at the average consumption</source>
        <translation>Autonomía de más de %1 con el consumo medio</translation>
    </message>
    <message>
        <source>%1 to the destination</source>
        <translation>%1 hasta el destino</translation>
    </message>
    <message>
        <source>More than %1 to the destination</source>
        <translation>Más de %1 hasta el destino</translation>
    </message>
    <message>
        <source>The fuel will not reach the destination</source>
        <translation>El combustible no alcanza hasta el destino</translation>
    </message>
    <message>
        <source>The telemetry server answers, but the game is not running</source>
        <translation>El servidor de telemetría responde, pero el juego no está en marcha</translation>
    </message>
    <message>
        <source>The game is paused</source>
        <translation>El juego está en pausa</translation>
    </message>
    <message>
        <source>The game&apos;s low-fuel warning is on</source>
        <translation>El aviso de combustible bajo del juego está encendido</translation>
    </message>
    <message>
        <source>Delivery late by %1</source>
        <translation>Entrega con %1 de retraso</translation>
    </message>
    <message>
        <source>Delivery on time, %1 to spare</source>
        <translation>Entrega a tiempo, con %1 de margen</translation>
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
        <translation>Cerrado</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>status panel 48 px wide</comment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>The game is not running</source>
        <translation>El juego no está en marcha</translation>
    </message>
</context>
<context>
    <name>DashboardStatusBar</name>
    <message>
        <source>Fuel / tank capacity (US gallons)</source>
        <translation>Combustible / capacidad del depósito (galones EE. UU.)</translation>
    </message>
    <message>
        <source>Fuel / tank capacity (litres)</source>
        <translation>Combustible / capacidad del depósito (litros)</translation>
    </message>
    <message>
        <source>Odometer (miles)</source>
        <translation>Distancia total (millas)</translation>
    </message>
    <message>
        <source>Odometer (km)</source>
        <translation>Distancia total (km)</translation>
    </message>
</context>
<context>
    <name>DashboardWindow</name>
    <message>
        <source>Memory allocation failed. This tool cannot start.</source>
        <translation>No se pudo reservar memoria. El programa no puede iniciarse.</translation>
    </message>
    <message>
        <source>Dashwatch - Active</source>
        <translation>Dashwatch - Activo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Dashwatch</source>
        <translation>Dashwatch</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>▲Settings</source>
        <translation>▲Ajustes</translation>
    </message>
    <message>
        <source>▼Settings</source>
        <translation>▼Ajustes</translation>
    </message>
    <message>
        <source>Settings screen on/off</source>
        <translation>Mostrar/ocultar los ajustes</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>Press Stop first to open the settings</source>
        <translation>Pulse Detener primero para abrir los ajustes</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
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
        <translation>Versiones Linux y Windows</translation>
    </message>
    <message>
        <source>Linux build</source>
        <translation>Versión Linux</translation>
    </message>
    <message>
        <source>Windows build</source>
        <translation>Versión Windows</translation>
    </message>
    <message>
        <source>plugin not installed</source>
        <translation>plugin no instalado</translation>
    </message>
    <message>
        <source>plugin %1 installed</source>
        <translation>plugin %1 instalado</translation>
    </message>
    <message>
        <source>plugin %1 installed, %2 to update to</source>
        <translation>plugin %1 instalado, actualización a %2 disponible</translation>
    </message>
    <message>
        <source>plugin %1 installed, newer than this Dashwatch&apos;s</source>
        <translation>plugin %1 instalado, más reciente que el de este Dashwatch</translation>
    </message>
    <message>
        <source>another file has the plugin&apos;s name</source>
        <translation>otro archivo tiene el nombre del plugin</translation>
    </message>
    <message>
        <source>the plugin&apos;s file cannot be read</source>
        <translation>no se puede leer el archivo del plugin</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Choose the game&apos;s folder…</source>
        <translation>Elegir la carpeta del juego…</translation>
    </message>
    <message>
        <source>The game&apos;s folder</source>
        <translation>Carpeta del juego</translation>
    </message>
    <message>
        <source>No game found in the Steam libraries.</source>
        <translation>No se encontró ningún juego en las bibliotecas de Steam.</translation>
    </message>
    <message>
        <source>Neither game is in %1.</source>
        <translation>Ninguno de los dos juegos está en %1.</translation>
    </message>
    <message>
        <source>Plugin %1 installed.</source>
        <translation>Plugin %1 instalado.</translation>
    </message>
    <message>
        <source>Plugin updated from %1 to %2.</source>
        <translation>Plugin actualizado de %1 a %2.</translation>
    </message>
    <message>
        <source>Plugin %1 was already installed.</source>
        <translation>El plugin %1 ya estaba instalado.</translation>
    </message>
    <message>
        <source>A newer plugin (%1) is installed: left as it is.</source>
        <translation>Hay un plugin más reciente (%1) instalado: se deja como está.</translation>
    </message>
    <message>
        <source>Another file has the plugin&apos;s name: left as it is.</source>
        <translation>Otro archivo tiene el nombre del plugin: se deja como está.</translation>
    </message>
    <message>
        <source>Plugin removed.</source>
        <translation>Plugin quitado.</translation>
    </message>
    <message>
        <source>No plugin to remove.</source>
        <translation>No hay ningún plugin que quitar.</translation>
    </message>
    <message>
        <source>Dashwatch may not write to the game&apos;s plugins folder (%1).</source>
        <translation>Dashwatch no puede escribir en la carpeta de plugins del juego (%1).</translation>
    </message>
    <message>
        <source>The game is running and holds the plugin: close it and try again.</source>
        <translation>El juego está en marcha y usa el plugin: ciérrelo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>This copy of Dashwatch does not carry the plugin %1.</source>
        <translation>Esta copia de Dashwatch no incluye el plugin %1.</translation>
    </message>
    <message>
        <source>The plugin could not be written (%1).</source>
        <translation>No se pudo escribir el plugin (%1).</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>¿Reemplazar el archivo?</translation>
    </message>
    <message>
        <source>%1 is not Dashwatch&apos;s plugin. Replace it with Dashwatch&apos;s plugin?</source>
        <translation>%1 no es el plugin de Dashwatch. ¿Reemplazarlo por el plugin de Dashwatch?</translation>
    </message>
    <message>
        <source>%1 has Dashwatch&apos;s plugin %2; this Dashwatch brings %3: update it in Preferences.</source>
        <translation>%1 tiene el plugin de Dashwatch %2; este Dashwatch trae la %3: actualícelo en Preferencias.</translation>
    </message>
    <message>
        <source>The file in the plugin&apos;s place cannot be read (%1): left as it is.</source>
        <translation>No se puede leer el archivo en el lugar del plugin (%1): se deja como está.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, in that language: &quot;Deutsch&quot;, &quot;Français&quot;.</extracomment>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Dashwatch preferences</source>
        <translation>Preferencias de Dashwatch</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Metric (km/h, km, l)</source>
        <translation>Métrico (km/h, km, l)</translation>
    </message>
    <message>
        <source>Speak with the system&apos;s voice</source>
        <translation>Anunciar con la voz del sistema</translation>
    </message>
    <message>
        <source>UK (mph, mi, l)</source>
        <translation>Británico (mph, mi, l)</translation>
    </message>
    <message>
        <source>US (mph, mi, gal)</source>
        <translation>Estadounidense (mph, mi, gal)</translation>
    </message>
    <message>
        <source>Co-driver: shown, and said by the voice chosen</source>
        <translation>Copiloto: se muestra y lo dice la voz elegida</translation>
    </message>
    <message>
        <source>Time to the next rest stop</source>
        <translation>Tiempo hasta el próximo descanso</translation>
    </message>
    <message>
        <source>Fuel range</source>
        <translation>Autonomía</translation>
    </message>
    <message>
        <source>Delivery deadline</source>
        <translation>Plazo de entrega</translation>
    </message>
</context>
<context>
    <name>ProgramTexts</name>
    <message>
        <source>Server Connected</source>
        <translation>Servidor conectado</translation>
    </message>
    <message>
        <source>Server not found</source>
        <translation>Sin servidor</translation>
    </message>
    <message>
        <source>The sound data is too large.
Quit this program, then increase the buffer size
in Dashwatch.ini with a text editor.</source>
        <translation>Los datos de sonido son demasiado grandes.
Cierre este programa y aumente el tamaño del búfer
en Dashwatch.ini con un editor de texto.</translation>
    </message>
    <message>
        <source>timed out after 1 s while connecting</source>
        <translation>tiempo agotado tras 1 s al conectar</translation>
    </message>
    <message>
        <source>timed out after 2 s</source>
        <translation>tiempo agotado tras 2 s</translation>
    </message>
    <message>
        <source>body over 4 MiB</source>
        <translation>respuesta de más de 4 MiB</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>conexión rechazada</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>host no encontrado</translation>
    </message>
    <message>
        <source>malformed URL</source>
        <translation>URL incorrecta</translation>
    </message>
    <message>
        <source>unsupported protocol</source>
        <translation>protocolo no admitido</translation>
    </message>
    <message>
        <source>empty reply</source>
        <translation>respuesta vacía</translation>
    </message>
    <message>
        <source>Downhill</source>
        <translation>Bajada</translation>
    </message>
    <message>
        <source>Uphill</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Llano</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a floating-point number</source>
        <translation>&apos;%1&apos; no es un número de coma flotante</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an integer</source>
        <translation>&apos;%1&apos; no es un número entero</translation>
    </message>
    <message>
        <source>The telemetry has no &apos;%1&apos;</source>
        <translation>La telemetría no tiene &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no &apos;%2&apos;</source>
        <translation>&apos;%1&apos; no tiene &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an object</source>
        <translation>&apos;%1&apos; no es un objeto</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>estado HTTP %1</translation>
    </message>
    <message>
        <source>no body (HTTP status %1)</source>
        <translation>sin contenido (estado HTTP %1)</translation>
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
        <source>Speed (mph)</source>
        <translation>Velocidad (mph)</translation>
    </message>
    <message>
        <source>Speed (km/h)</source>
        <translation>Velocidad (km/h)</translation>
    </message>
    <message>
        <source>Truck speed / speed limit</source>
        <translation>Velocidad del camión / límite</translation>
    </message>
    <message>
        <source>Cruise control set speed</source>
        <translation>Velocidad de crucero</translation>
    </message>
</context>
<context>
    <name>SettingsMessages</name>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;</source>
        <translation>No se puede leer el archivo de ajustes «%1»</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (writing is not allowed)</source>
        <translation>No se puede escribir el archivo de ajustes «%1» (no se permite escribir)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (no file can be created in its folder)</source>
        <translation>No se puede escribir el archivo de ajustes «%1» (no se pueden crear archivos en su carpeta)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (the write failed; the previous file is unchanged)</source>
        <translation>No se puede escribir el archivo de ajustes «%1» (falló la escritura; el archivo anterior no ha cambiado)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (the write failed part-way)</source>
        <translation>No se puede escribir el archivo de ajustes «%1» (la escritura falló a medias)</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: it is not valid UTF-8 (byte %2). Save it as UTF-8, or delete it to start with the defaults</source>
        <translation>No se puede leer el archivo de ajustes «%1»: no es UTF-8 válido (byte %2). Guárdelo como UTF-8 o bórrelo para empezar con los ajustes predeterminados</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Telemetry server address</source>
        <translation>Dirección del servidor de telemetría</translation>
    </message>
    <message>
        <source>Telemetry server port</source>
        <translation>Puerto del servidor</translation>
    </message>
    <message>
        <source>Also use Bouyomi-chan (on this PC only)</source>
        <translation>Usar también Bouyomi-chan (solo en este PC)</translation>
    </message>
    <message>
        <source>Bouyomi-chan port</source>
        <translation>Puerto de Bouyomi-chan</translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation>Volumen de los sonidos</translation>
    </message>
    <message>
        <source>Play test</source>
        <translation>Probar sonido</translation>
    </message>
    <message>
        <source>Sound the over-speed alarm</source>
        <translation>Alarma de exceso de velocidad</translation>
    </message>
    <message>
        <source>This sound&apos;s volume is fixed</source>
        <translation>El volumen de este sonido es fijo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Voice test</source>
        <translation>Probar voz</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <source>Speed limit %1</source>
        <comment>mph</comment>
        <translation>Límite de velocidad %1</translation>
    </message>
    <message>
        <source>Speed limit %1</source>
        <comment>km/h</comment>
        <translation>Límite de velocidad %1</translation>
    </message>
    <message>
        <source>Speed limit ended</source>
        <translation>Fin del límite de velocidad</translation>
    </message>
    <message>
        <source>Speed limit %1</source>
        <comment>mph, system voice</comment>
        <translation>Límite de velocidad %1</translation>
    </message>
    <message>
        <source>Speed limit %1</source>
        <comment>km/h, system voice</comment>
        <translation>Límite de velocidad %1</translation>
    </message>
    <message>
        <source>Speed limit ended</source>
        <comment>system voice</comment>
        <translation>Fin del límite de velocidad</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>system voice</comment>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>system voice</comment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>hours, then minutes</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Fuel for %1 miles, %2 miles to go</source>
        <comment>system voice</comment>
        <translation>Combustible para %1 millas, faltan %2 millas</translation>
    </message>
    <message>
        <source>Fuel for %1 miles, %2 miles to go</source>
        <translation>Combustible para %1 millas, faltan %2 millas</translation>
    </message>
    <message>
        <source>Fuel for %1 km, %2 km to go</source>
        <comment>system voice</comment>
        <translation>Combustible para %1 kilómetros, faltan %2 kilómetros</translation>
    </message>
    <message>
        <source>Fuel for %1 km, %2 km to go</source>
        <translation>Combustible para %1 kilómetros, faltan %2 kilómetros</translation>
    </message>
    <message>
        <source>Low fuel</source>
        <comment>system voice</comment>
        <translation>Combustible bajo</translation>
    </message>
    <message>
        <source>Low fuel</source>
        <translation>Combustible bajo</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 miles</source>
        <comment>system voice</comment>
        <translation>Combustible bajo, para %1 millas</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 miles</source>
        <translation>Combustible bajo, para %1 millas</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 km</source>
        <comment>system voice</comment>
        <translation>Combustible bajo, para %1 kilómetros</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 km</source>
        <translation>Combustible bajo, para %1 kilómetros</translation>
    </message>
    <message>
        <source>Rest stop in %1</source>
        <comment>system voice</comment>
        <translation>Descanso en %1</translation>
    </message>
    <message>
        <source>Rest stop in %1</source>
        <translation>Descanso en %1</translation>
    </message>
    <message>
        <source>Time for a rest stop</source>
        <comment>system voice</comment>
        <translation>Es hora de descansar</translation>
    </message>
    <message>
        <source>Time for a rest stop</source>
        <translation>Es hora de descansar</translation>
    </message>
    <message>
        <source>Delivery late by %1</source>
        <comment>system voice</comment>
        <translation>Entrega con %1 de retraso</translation>
    </message>
    <message>
        <source>Delivery late by %1</source>
        <translation>Entrega con %1 de retraso</translation>
    </message>
</context>
<context>
    <name>SystemVoice</name>
    <message>
        <source>System voice not reached: %1</source>
        <translation>La voz del sistema no responde: %1</translation>
    </message>
    <message>
        <source>no voice is installed</source>
        <translation>no hay ninguna voz instalada</translation>
    </message>
    <message>
        <source>the voice refused the text</source>
        <translation>la voz rechazó el texto</translation>
    </message>
    <message>
        <source>speech-dispatcher refused the text</source>
        <translation>speech-dispatcher rechazó el texto</translation>
    </message>
    <message>
        <source>No voice installed: install speech-dispatcher-espeak-ng</source>
        <translation>No hay voz instalada: instale speech-dispatcher-espeak-ng</translation>
    </message>
    <message>
        <source>speech-dispatcher does not answer</source>
        <translation>speech-dispatcher no responde</translation>
    </message>
</context>
</TS>
