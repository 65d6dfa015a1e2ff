<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AnnouncementOutput</name>
    <message>
        <source>Bouyomi-chan port %1 is not a port number</source>
        <translation>%1 não é um número de porta válido para o Bouyomi-chan</translation>
    </message>
</context>
<context>
    <name>AnnouncementWorker</name>
    <message>
        <source>Replaced by a newer limit</source>
        <translation>Substituído por um limite mais recente</translation>
    </message>
    <message>
        <source>Too much advice waiting: the oldest was dropped</source>
        <translation>Avisos demais aguardando: o mais antigo foi descartado</translation>
    </message>
    <message>
        <source>Not said within 10 s: dropped</source>
        <translation>Não dito em 10 s: descartado</translation>
    </message>
    <message>
        <source>The voice stopped before the end of the text</source>
        <translation>A voz parou antes do fim do texto</translation>
    </message>
    <message>
        <source>The voice did not tell when the text ended</source>
        <translation>A voz não informou quando o texto terminou</translation>
    </message>
</context>
<context>
    <name>BouyomiChanVoice</name>
    <message>
        <source>Bouyomi-chan not reached at %1: %2</source>
        <translation>O Bouyomi-chan não responde em %1: %2</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sem resposta</translation>
    </message>
    <message>
        <source>the text was not taken</source>
        <translation>o texto não foi aceito</translation>
    </message>
</context>
<context>
    <name>CoDriverTexts</name>
    <message>
        <source>Rest stop due now</source>
        <translation>Descanso pendente agora</translation>
    </message>
    <message>
        <source>Next rest stop in %1 of game time</source>
        <translation>Próximo descanso em %1 de tempo de jogo</translation>
    </message>
    <message>
        <source>About %1 of real time</source>
        <translation>Cerca de %1 de tempo real</translation>
    </message>
    <message>
        <source>Fuel range %1 at the average consumption</source>
        <translation>Autonomia de %1 com o consumo médio</translation>
    </message>
    <message>
        <source>Fuel range more than %1 at the average consumption</source>
        <translation>Autonomia de mais de %1 com o consumo médio</translation>
    </message>
    <message>
        <source>%1 to the destination</source>
        <translation>%1 até o destino</translation>
    </message>
    <message>
        <source>More than %1 to the destination</source>
        <translation>Mais de %1 até o destino</translation>
    </message>
    <message>
        <source>The fuel will not reach the destination</source>
        <translation>O combustível não chega até o destino</translation>
    </message>
    <message>
        <source>The telemetry server answers, but the game is not running</source>
        <translation>O servidor de telemetria responde, mas o jogo não está aberto</translation>
    </message>
    <message>
        <source>The game is paused</source>
        <translation>O jogo está pausado</translation>
    </message>
    <message>
        <source>The game&apos;s low-fuel warning is on</source>
        <translation>O aviso de pouco combustível do jogo está aceso</translation>
    </message>
    <message>
        <source>Delivery late by %1</source>
        <translation>Entrega atrasada em %1</translation>
    </message>
    <message>
        <source>Delivery on time, %1 to spare</source>
        <translation>Entrega no prazo, com %1 de folga</translation>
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
        <translation>Parado</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>status panel 48 px wide</comment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>The game is not running</source>
        <translation>O jogo não está em execução</translation>
    </message>
</context>
<context>
    <name>DashboardStatusBar</name>
    <message>
        <source>Fuel / tank capacity (US gallons)</source>
        <translation>Combustível / capacidade do tanque (galões americanos)</translation>
    </message>
    <message>
        <source>Fuel / tank capacity (litres)</source>
        <translation>Combustível / capacidade do tanque (litros)</translation>
    </message>
    <message>
        <source>Odometer (miles)</source>
        <translation>Hodômetro (milhas)</translation>
    </message>
    <message>
        <source>Odometer (km)</source>
        <translation>Hodômetro (km)</translation>
    </message>
</context>
<context>
    <name>DashboardWindow</name>
    <message>
        <source>Memory allocation failed. This tool cannot start.</source>
        <translation>Falha ao alocar memória. O programa não pode iniciar.</translation>
    </message>
    <message>
        <source>Dashwatch - Active</source>
        <translation>Dashwatch - Ativo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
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
        <translation>Mostrar/ocultar os ajustes</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferências…</translation>
    </message>
    <message>
        <source>Press Stop first to open the settings</source>
        <translation>Clique em Parar antes de abrir os ajustes</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Game</source>
        <translation>Jogo</translation>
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
        <translation>Versões Linux e Windows</translation>
    </message>
    <message>
        <source>Linux build</source>
        <translation>Versão Linux</translation>
    </message>
    <message>
        <source>Windows build</source>
        <translation>Versão Windows</translation>
    </message>
    <message>
        <source>plugin not installed</source>
        <translation>plugin não instalado</translation>
    </message>
    <message>
        <source>plugin %1 installed</source>
        <translation>plugin %1 instalado</translation>
    </message>
    <message>
        <source>plugin %1 installed, %2 to update to</source>
        <translation>plugin %1 instalado, atualização para %2 disponível</translation>
    </message>
    <message>
        <source>plugin %1 installed, newer than this Dashwatch&apos;s</source>
        <translation>plugin %1 instalado, mais recente que o deste Dashwatch</translation>
    </message>
    <message>
        <source>another file has the plugin&apos;s name</source>
        <translation>outro arquivo tem o nome do plugin</translation>
    </message>
    <message>
        <source>the plugin&apos;s file cannot be read</source>
        <translation>não é possível ler o arquivo do plugin</translation>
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
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Choose the game&apos;s folder…</source>
        <translation>Escolher a pasta do jogo…</translation>
    </message>
    <message>
        <source>The game&apos;s folder</source>
        <translation>Pasta do jogo</translation>
    </message>
    <message>
        <source>No game found in the Steam libraries.</source>
        <translation>Nenhum jogo encontrado nas bibliotecas da Steam.</translation>
    </message>
    <message>
        <source>Neither game is in %1.</source>
        <translation>Nenhum dos dois jogos está em %1.</translation>
    </message>
    <message>
        <source>Plugin %1 installed.</source>
        <translation>Plugin %1 instalado.</translation>
    </message>
    <message>
        <source>Plugin updated from %1 to %2.</source>
        <translation>Plugin atualizado de %1 para %2.</translation>
    </message>
    <message>
        <source>Plugin %1 was already installed.</source>
        <translation>O plugin %1 já estava instalado.</translation>
    </message>
    <message>
        <source>A newer plugin (%1) is installed: left as it is.</source>
        <translation>Um plugin mais recente (%1) está instalado: mantido como está.</translation>
    </message>
    <message>
        <source>Another file has the plugin&apos;s name: left as it is.</source>
        <translation>Outro arquivo tem o nome do plugin: mantido como está.</translation>
    </message>
    <message>
        <source>Plugin removed.</source>
        <translation>Plugin removido.</translation>
    </message>
    <message>
        <source>No plugin to remove.</source>
        <translation>Nenhum plugin para remover.</translation>
    </message>
    <message>
        <source>Dashwatch may not write to the game&apos;s plugins folder (%1).</source>
        <translation>O Dashwatch não pode gravar na pasta de plugins do jogo (%1).</translation>
    </message>
    <message>
        <source>The game is running and holds the plugin: close it and try again.</source>
        <translation>O jogo está em execução e usa o plugin: feche-o e tente novamente.</translation>
    </message>
    <message>
        <source>This copy of Dashwatch does not carry the plugin %1.</source>
        <translation>Esta cópia do Dashwatch não inclui o plugin %1.</translation>
    </message>
    <message>
        <source>The plugin could not be written (%1).</source>
        <translation>Não foi possível gravar o plugin (%1).</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>Substituir o arquivo?</translation>
    </message>
    <message>
        <source>%1 is not Dashwatch&apos;s plugin. Replace it with Dashwatch&apos;s plugin?</source>
        <translation>%1 não é o plugin do Dashwatch. Substituí-lo pelo plugin do Dashwatch?</translation>
    </message>
    <message>
        <source>%1 has Dashwatch&apos;s plugin %2; this Dashwatch brings %3: update it in Preferences.</source>
        <translation>%1 tem o plugin do Dashwatch %2; este Dashwatch traz a %3: atualize-o em Preferências.</translation>
    </message>
    <message>
        <source>The file in the plugin&apos;s place cannot be read (%1): left as it is.</source>
        <translation>Não é possível ler o arquivo no lugar do plugin (%1): mantido como está.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, in that language: &quot;Deutsch&quot;, &quot;Français&quot;.</extracomment>
        <translation>Português (Brasil)</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Dashwatch preferences</source>
        <translation>Preferências do Dashwatch</translation>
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
        <translation>Anunciar com a voz do sistema</translation>
    </message>
    <message>
        <source>UK (mph, mi, l)</source>
        <translation>Britânico (mph, mi, l)</translation>
    </message>
    <message>
        <source>US (mph, mi, gal)</source>
        <translation>Americano (mph, mi, gal)</translation>
    </message>
    <message>
        <source>Co-driver: shown, and said by the voice chosen</source>
        <translation>Copiloto: exibido e falado pela voz escolhida</translation>
    </message>
    <message>
        <source>Time to the next rest stop</source>
        <translation>Tempo até o próximo descanso</translation>
    </message>
    <message>
        <source>Fuel range</source>
        <translation>Autonomia</translation>
    </message>
    <message>
        <source>Delivery deadline</source>
        <translation>Prazo de entrega</translation>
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
        <translation>Sem servidor</translation>
    </message>
    <message>
        <source>The sound data is too large.
Quit this program, then increase the buffer size
in Dashwatch.ini with a text editor.</source>
        <translation>Os dados de som são grandes demais.
Feche este programa e aumente o tamanho do buffer
em Dashwatch.ini com um editor de texto.</translation>
    </message>
    <message>
        <source>timed out after 1 s while connecting</source>
        <translation>tempo esgotado após 1 s ao conectar</translation>
    </message>
    <message>
        <source>timed out after 2 s</source>
        <translation>tempo esgotado após 2 s</translation>
    </message>
    <message>
        <source>body over 4 MiB</source>
        <translation>resposta maior que 4 MiB</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>conexão recusada</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>host não encontrado</translation>
    </message>
    <message>
        <source>malformed URL</source>
        <translation>URL incorreta</translation>
    </message>
    <message>
        <source>unsupported protocol</source>
        <translation>protocolo não suportado</translation>
    </message>
    <message>
        <source>empty reply</source>
        <translation>resposta vazia</translation>
    </message>
    <message>
        <source>Downhill</source>
        <translation>Descida</translation>
    </message>
    <message>
        <source>Uphill</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a floating-point number</source>
        <translation>&apos;%1&apos; não é um número de ponto flutuante</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an integer</source>
        <translation>&apos;%1&apos; não é um número inteiro</translation>
    </message>
    <message>
        <source>The telemetry has no &apos;%1&apos;</source>
        <translation>A telemetria não tem &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no &apos;%2&apos;</source>
        <translation>&apos;%1&apos; não tem &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an object</source>
        <translation>&apos;%1&apos; não é um objeto</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>status HTTP %1</translation>
    </message>
    <message>
        <source>no body (HTTP status %1)</source>
        <translation>sem conteúdo (status HTTP %1)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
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
        <translation>Velocidade (mph)</translation>
    </message>
    <message>
        <source>Speed (km/h)</source>
        <translation>Velocidade (km/h)</translation>
    </message>
    <message>
        <source>Truck speed / speed limit</source>
        <translation>Velocidade do caminhão / limite</translation>
    </message>
    <message>
        <source>Cruise control set speed</source>
        <translation>Piloto automático</translation>
    </message>
</context>
<context>
    <name>SettingsMessages</name>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;</source>
        <translation>Não é possível ler o arquivo de ajustes &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (writing is not allowed)</source>
        <translation>Não é possível gravar o arquivo de ajustes &quot;%1&quot; (a gravação não é permitida)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (no file can be created in its folder)</source>
        <translation>Não é possível gravar o arquivo de ajustes &quot;%1&quot; (não é possível criar arquivos na pasta)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (the write failed; the previous file is unchanged)</source>
        <translation>Não é possível gravar o arquivo de ajustes &quot;%1&quot; (a gravação falhou; o arquivo anterior não foi alterado)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (the write failed part-way)</source>
        <translation>Não é possível gravar o arquivo de ajustes &quot;%1&quot; (a gravação falhou no meio)</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: it is not valid UTF-8 (byte %2). Save it as UTF-8, or delete it to start with the defaults</source>
        <translation>Não é possível ler o arquivo de ajustes &quot;%1&quot;: não é UTF-8 válido (byte %2). Salve-o como UTF-8 ou apague-o para começar com os ajustes padrão</translation>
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
        <translation>Endereço do servidor de telemetria</translation>
    </message>
    <message>
        <source>Telemetry server port</source>
        <translation>Porta do servidor</translation>
    </message>
    <message>
        <source>Also use Bouyomi-chan (on this PC only)</source>
        <translation>Usar também o Bouyomi-chan (só neste PC)</translation>
    </message>
    <message>
        <source>Bouyomi-chan port</source>
        <translation>Porta do Bouyomi-chan</translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation>Volume dos sons</translation>
    </message>
    <message>
        <source>Play test</source>
        <translation>Testar som</translation>
    </message>
    <message>
        <source>Sound the over-speed alarm</source>
        <translation>Alarme de excesso de velocidade</translation>
    </message>
    <message>
        <source>This sound&apos;s volume is fixed</source>
        <translation>O volume deste som é fixo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Voice test</source>
        <translation>Testar voz</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <source>Speed limit %1</source>
        <comment>mph</comment>
        <translation>Limite de velocidade %1</translation>
    </message>
    <message>
        <source>Speed limit %1</source>
        <comment>km/h</comment>
        <translation>Limite de velocidade %1</translation>
    </message>
    <message>
        <source>Speed limit ended</source>
        <translation>Fim do limite de velocidade</translation>
    </message>
    <message>
        <source>Speed limit %1</source>
        <comment>mph, system voice</comment>
        <translation>Limite de velocidade %1</translation>
    </message>
    <message>
        <source>Speed limit %1</source>
        <comment>km/h, system voice</comment>
        <translation>Limite de velocidade %1</translation>
    </message>
    <message>
        <source>Speed limit ended</source>
        <comment>system voice</comment>
        <translation>Fim do limite de velocidade</translation>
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
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Fuel for %1 miles, %2 miles to go</source>
        <comment>system voice</comment>
        <translation>Combustível para %1 milhas, faltam %2 milhas</translation>
    </message>
    <message>
        <source>Fuel for %1 miles, %2 miles to go</source>
        <translation>Combustível para %1 milhas, faltam %2 milhas</translation>
    </message>
    <message>
        <source>Fuel for %1 km, %2 km to go</source>
        <comment>system voice</comment>
        <translation>Combustível para %1 quilômetros, faltam %2 quilômetros</translation>
    </message>
    <message>
        <source>Fuel for %1 km, %2 km to go</source>
        <translation>Combustível para %1 quilômetros, faltam %2 quilômetros</translation>
    </message>
    <message>
        <source>Low fuel</source>
        <comment>system voice</comment>
        <translation>Pouco combustível</translation>
    </message>
    <message>
        <source>Low fuel</source>
        <translation>Pouco combustível</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 miles</source>
        <comment>system voice</comment>
        <translation>Pouco combustível, para %1 milhas</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 miles</source>
        <translation>Pouco combustível, para %1 milhas</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 km</source>
        <comment>system voice</comment>
        <translation>Pouco combustível, para %1 quilômetros</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 km</source>
        <translation>Pouco combustível, para %1 quilômetros</translation>
    </message>
    <message>
        <source>Rest stop in %1</source>
        <comment>system voice</comment>
        <translation>Descanso em %1</translation>
    </message>
    <message>
        <source>Rest stop in %1</source>
        <translation>Descanso em %1</translation>
    </message>
    <message>
        <source>Time for a rest stop</source>
        <comment>system voice</comment>
        <translation>Hora de descansar</translation>
    </message>
    <message>
        <source>Time for a rest stop</source>
        <translation>Hora de descansar</translation>
    </message>
    <message>
        <source>Delivery late by %1</source>
        <comment>system voice</comment>
        <translation>Entrega atrasada em %1</translation>
    </message>
    <message>
        <source>Delivery late by %1</source>
        <translation>Entrega atrasada em %1</translation>
    </message>
</context>
<context>
    <name>SystemVoice</name>
    <message>
        <source>System voice not reached: %1</source>
        <translation>A voz do sistema não responde: %1</translation>
    </message>
    <message>
        <source>no voice is installed</source>
        <translation>nenhuma voz instalada</translation>
    </message>
    <message>
        <source>the voice refused the text</source>
        <translation>a voz recusou o texto</translation>
    </message>
    <message>
        <source>speech-dispatcher refused the text</source>
        <translation>o speech-dispatcher recusou o texto</translation>
    </message>
    <message>
        <source>No voice installed: install speech-dispatcher-espeak-ng</source>
        <translation>Nenhuma voz instalada: instale o speech-dispatcher-espeak-ng</translation>
    </message>
    <message>
        <source>speech-dispatcher does not answer</source>
        <translation>speech-dispatcher não responde</translation>
    </message>
</context>
</TS>
