<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AnnouncementOutput</name>
    <message>
        <source>Bouyomi-chan port %1 is not a port number</source>
        <translation>%1 n&apos;est pas un numéro de port valide pour Bouyomi-chan</translation>
    </message>
</context>
<context>
    <name>AnnouncementWorker</name>
    <message>
        <source>Replaced by a newer limit</source>
        <translation>Remplacée par une limite plus récente</translation>
    </message>
    <message>
        <source>Too much advice waiting: the oldest was dropped</source>
        <translation>Trop de conseils en attente : le plus ancien a été abandonné</translation>
    </message>
    <message>
        <source>Not said within 10 s: dropped</source>
        <translation>Non dit en 10 s : abandonné</translation>
    </message>
    <message>
        <source>The voice stopped before the end of the text</source>
        <translation>La voix s’est arrêtée avant la fin du texte</translation>
    </message>
    <message>
        <source>The voice did not tell when the text ended</source>
        <translation>La voix n’a pas signalé la fin du texte</translation>
    </message>
</context>
<context>
    <name>BouyomiChanVoice</name>
    <message>
        <source>Bouyomi-chan not reached at %1: %2</source>
        <translation>Impossible de joindre Bouyomi-chan sur %1 : %2</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>the text was not taken</source>
        <translation>le texte n&apos;a pas été accepté</translation>
    </message>
</context>
<context>
    <name>CoDriverTexts</name>
    <message>
        <source>Rest stop due now</source>
        <translation>Repos à prendre maintenant</translation>
    </message>
    <message>
        <source>Next rest stop in %1 of game time</source>
        <translation>Prochain repos dans %1 de temps de jeu</translation>
    </message>
    <message>
        <source>About %1 of real time</source>
        <translation>Environ %1 en temps réel</translation>
    </message>
    <message>
        <source>Fuel range %1 at the average consumption</source>
        <translation>Autonomie de %1 à la consommation moyenne</translation>
    </message>
    <message>
        <source>Fuel range more than %1 at the average consumption</source>
        <translation>Autonomie de plus de %1 à la consommation moyenne</translation>
    </message>
    <message>
        <source>%1 to the destination</source>
        <translation>%1 jusqu&apos;à destination</translation>
    </message>
    <message>
        <source>More than %1 to the destination</source>
        <translation>Plus de %1 jusqu&apos;à destination</translation>
    </message>
    <message>
        <source>The fuel will not reach the destination</source>
        <translation>Le carburant ne suffira pas jusqu&apos;à destination</translation>
    </message>
    <message>
        <source>The telemetry server answers, but the game is not running</source>
        <translation>Le serveur de télémétrie répond, mais le jeu n&apos;est pas lancé</translation>
    </message>
    <message>
        <source>The game is paused</source>
        <translation>Le jeu est en pause</translation>
    </message>
    <message>
        <source>The game&apos;s low-fuel warning is on</source>
        <translation>L&apos;alerte de carburant du jeu est allumée</translation>
    </message>
    <message>
        <source>Delivery late by %1</source>
        <translation>Livraison en retard de %1</translation>
    </message>
    <message>
        <source>Delivery on time, %1 to spare</source>
        <translation>Livraison à l&apos;heure, %1 d&apos;avance</translation>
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
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>status panel 48 px wide</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>The game is not running</source>
        <translation>Le jeu n&apos;est pas lancé</translation>
    </message>
</context>
<context>
    <name>DashboardStatusBar</name>
    <message>
        <source>Fuel / tank capacity (US gallons)</source>
        <translation>Carburant / capacité du réservoir (gallons US)</translation>
    </message>
    <message>
        <source>Fuel / tank capacity (litres)</source>
        <translation>Carburant / capacité du réservoir (litres)</translation>
    </message>
    <message>
        <source>Odometer (miles)</source>
        <translation>Distance totale (miles)</translation>
    </message>
    <message>
        <source>Odometer (km)</source>
        <translation>Distance totale (km)</translation>
    </message>
</context>
<context>
    <name>DashboardWindow</name>
    <message>
        <source>Memory allocation failed. This tool cannot start.</source>
        <translation>Échec de l&apos;allocation mémoire. Le programme ne peut pas démarrer.</translation>
    </message>
    <message>
        <source>Dashwatch - Active</source>
        <translation>Dashwatch - Actif</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Dashwatch</source>
        <translation>Dashwatch</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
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
        <translation>Afficher/masquer les réglages</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>Press Stop first to open the settings</source>
        <translation>Cliquez d’abord sur Arrêter pour ouvrir les options</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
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
        <translation>Versions Linux et Windows</translation>
    </message>
    <message>
        <source>Linux build</source>
        <translation>Version Linux</translation>
    </message>
    <message>
        <source>Windows build</source>
        <translation>Version Windows</translation>
    </message>
    <message>
        <source>plugin not installed</source>
        <translation>plugin non installé</translation>
    </message>
    <message>
        <source>plugin %1 installed</source>
        <translation>plugin %1 installé</translation>
    </message>
    <message>
        <source>plugin %1 installed, %2 to update to</source>
        <translation>plugin %1 installé, mise à jour %2 disponible</translation>
    </message>
    <message>
        <source>plugin %1 installed, newer than this Dashwatch&apos;s</source>
        <translation>plugin %1 installé, plus récent que celui de ce Dashwatch</translation>
    </message>
    <message>
        <source>another file has the plugin&apos;s name</source>
        <translation>un autre fichier porte le nom du plugin</translation>
    </message>
    <message>
        <source>the plugin&apos;s file cannot be read</source>
        <translation>le fichier du plugin est illisible</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Choose the game&apos;s folder…</source>
        <translation>Choisir le dossier du jeu…</translation>
    </message>
    <message>
        <source>The game&apos;s folder</source>
        <translation>Dossier du jeu</translation>
    </message>
    <message>
        <source>No game found in the Steam libraries.</source>
        <translation>Aucun jeu trouvé dans les bibliothèques Steam.</translation>
    </message>
    <message>
        <source>Neither game is in %1.</source>
        <translation>Aucun des deux jeux ne se trouve dans %1.</translation>
    </message>
    <message>
        <source>Plugin %1 installed.</source>
        <translation>Plugin %1 installé.</translation>
    </message>
    <message>
        <source>Plugin updated from %1 to %2.</source>
        <translation>Plugin mis à jour de %1 vers %2.</translation>
    </message>
    <message>
        <source>Plugin %1 was already installed.</source>
        <translation>Le plugin %1 était déjà installé.</translation>
    </message>
    <message>
        <source>A newer plugin (%1) is installed: left as it is.</source>
        <translation>Un plugin plus récent (%1) est installé : laissé tel quel.</translation>
    </message>
    <message>
        <source>Another file has the plugin&apos;s name: left as it is.</source>
        <translation>Un autre fichier porte le nom du plugin : laissé tel quel.</translation>
    </message>
    <message>
        <source>Plugin removed.</source>
        <translation>Plugin supprimé.</translation>
    </message>
    <message>
        <source>No plugin to remove.</source>
        <translation>Aucun plugin à supprimer.</translation>
    </message>
    <message>
        <source>Dashwatch may not write to the game&apos;s plugins folder (%1).</source>
        <translation>Dashwatch n&apos;a pas le droit d&apos;écrire dans le dossier des plugins du jeu (%1).</translation>
    </message>
    <message>
        <source>The game is running and holds the plugin: close it and try again.</source>
        <translation>Le jeu est lancé et utilise le plugin : fermez-le et réessayez.</translation>
    </message>
    <message>
        <source>This copy of Dashwatch does not carry the plugin %1.</source>
        <translation>Cette copie de Dashwatch ne contient pas le plugin %1.</translation>
    </message>
    <message>
        <source>The plugin could not be written (%1).</source>
        <translation>Le plugin n&apos;a pas pu être écrit (%1).</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>Remplacer le fichier ?</translation>
    </message>
    <message>
        <source>%1 is not Dashwatch&apos;s plugin. Replace it with Dashwatch&apos;s plugin?</source>
        <translation>%1 n&apos;est pas le plugin de Dashwatch. Le remplacer par le plugin de Dashwatch ?</translation>
    </message>
    <message>
        <source>%1 has Dashwatch&apos;s plugin %2; this Dashwatch brings %3: update it in Preferences.</source>
        <translation>%1 a le plugin Dashwatch %2 ; ce Dashwatch apporte la %3 : mettez-le à jour dans les Préférences.</translation>
    </message>
    <message>
        <source>The file in the plugin&apos;s place cannot be read (%1): left as it is.</source>
        <translation>Le fichier à la place du plugin est illisible (%1) : laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, in that language: &quot;Deutsch&quot;, &quot;Français&quot;.</extracomment>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Dashwatch preferences</source>
        <translation>Préférences de Dashwatch</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Metric (km/h, km, l)</source>
        <translation>Métrique (km/h, km, l)</translation>
    </message>
    <message>
        <source>Speak with the system&apos;s voice</source>
        <translation>Annoncer avec la voix du système</translation>
    </message>
    <message>
        <source>UK (mph, mi, l)</source>
        <translation>Britannique (mph, mi, l)</translation>
    </message>
    <message>
        <source>US (mph, mi, gal)</source>
        <translation>Américain (mph, mi, gal)</translation>
    </message>
    <message>
        <source>Co-driver: shown, and said by the voice chosen</source>
        <translation>Copilote : affiché et annoncé par la voix choisie</translation>
    </message>
    <message>
        <source>Time to the next rest stop</source>
        <translation>Temps jusqu&apos;au prochain repos</translation>
    </message>
    <message>
        <source>Fuel range</source>
        <translation>Autonomie</translation>
    </message>
    <message>
        <source>Delivery deadline</source>
        <translation>Délai de livraison</translation>
    </message>
</context>
<context>
    <name>ProgramTexts</name>
    <message>
        <source>Server Connected</source>
        <translation>Serveur connecté</translation>
    </message>
    <message>
        <source>Server not found</source>
        <translation>Pas de serveur</translation>
    </message>
    <message>
        <source>The sound data is too large.
Quit this program, then increase the buffer size
in Dashwatch.ini with a text editor.</source>
        <translation>Les données sonores sont trop volumineuses.
Quittez ce programme, puis augmentez la taille du tampon
dans Dashwatch.ini avec un éditeur de texte.</translation>
    </message>
    <message>
        <source>timed out after 1 s while connecting</source>
        <translation>délai dépassé après 1 s pendant la connexion</translation>
    </message>
    <message>
        <source>timed out after 2 s</source>
        <translation>délai dépassé après 2 s</translation>
    </message>
    <message>
        <source>body over 4 MiB</source>
        <translation>réponse de plus de 4 Mio</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>connexion refusée</translation>
    </message>
    <message>
        <source>host not found</source>
        <translation>hôte introuvable</translation>
    </message>
    <message>
        <source>malformed URL</source>
        <translation>URL incorrecte</translation>
    </message>
    <message>
        <source>unsupported protocol</source>
        <translation>protocole non pris en charge</translation>
    </message>
    <message>
        <source>empty reply</source>
        <translation>réponse vide</translation>
    </message>
    <message>
        <source>Downhill</source>
        <translation>Descente</translation>
    </message>
    <message>
        <source>Uphill</source>
        <translation>Montée</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plat</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a floating-point number</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre à virgule flottante</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an integer</source>
        <translation>&apos;%1&apos; n&apos;est pas un entier</translation>
    </message>
    <message>
        <source>The telemetry has no &apos;%1&apos;</source>
        <translation>La télémétrie n&apos;a pas de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no &apos;%2&apos;</source>
        <translation>&apos;%1&apos; n&apos;a pas de &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an object</source>
        <translation>&apos;%1&apos; n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>statut HTTP %1</translation>
    </message>
    <message>
        <source>no body (HTTP status %1)</source>
        <translation>pas de contenu (statut HTTP %1)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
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
        <translation>Vitesse (mph)</translation>
    </message>
    <message>
        <source>Speed (km/h)</source>
        <translation>Vitesse (km/h)</translation>
    </message>
    <message>
        <source>Truck speed / speed limit</source>
        <translation>Vitesse du camion / limite de vitesse</translation>
    </message>
    <message>
        <source>Cruise control set speed</source>
        <translation>Vitesse du régulateur</translation>
    </message>
</context>
<context>
    <name>SettingsMessages</name>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;</source>
        <translation>Impossible de lire le fichier de réglages « %1 »</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (writing is not allowed)</source>
        <translation>Impossible d&apos;écrire le fichier de réglages « %1 » (écriture interdite)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (no file can be created in its folder)</source>
        <translation>Impossible d&apos;écrire le fichier de réglages « %1 » (impossible de créer un fichier dans son dossier)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (the write failed; the previous file is unchanged)</source>
        <translation>Impossible d&apos;écrire le fichier de réglages « %1 » (échec de l&apos;écriture ; l&apos;ancien fichier est inchangé)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot; (the write failed part-way)</source>
        <translation>Impossible d&apos;écrire le fichier de réglages « %1 » (échec en cours d&apos;écriture)</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: it is not valid UTF-8 (byte %2). Save it as UTF-8, or delete it to start with the defaults</source>
        <translation>Impossible de lire le fichier de réglages « %1 » : UTF-8 non valide (octet %2). Enregistrez-le en UTF-8, ou supprimez-le pour repartir des réglages par défaut</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Telemetry server address</source>
        <translation>Adresse du serveur de télémétrie</translation>
    </message>
    <message>
        <source>Telemetry server port</source>
        <translation>Port du serveur</translation>
    </message>
    <message>
        <source>Also use Bouyomi-chan (on this PC only)</source>
        <translation>Utiliser aussi Bouyomi-chan (sur ce PC uniquement)</translation>
    </message>
    <message>
        <source>Bouyomi-chan port</source>
        <translation>Port de Bouyomi-chan</translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation>Volume des sons</translation>
    </message>
    <message>
        <source>Play test</source>
        <translation>Tester le son</translation>
    </message>
    <message>
        <source>Sound the over-speed alarm</source>
        <translation>Alarme de survitesse</translation>
    </message>
    <message>
        <source>This sound&apos;s volume is fixed</source>
        <translation>Le volume de ce son est fixe</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Voice test</source>
        <translation>Tester la voix</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <source>Speed limit %1</source>
        <comment>mph</comment>
        <translation>Limite de vitesse %1</translation>
    </message>
    <message>
        <source>Speed limit %1</source>
        <comment>km/h</comment>
        <translation>Limite de vitesse %1</translation>
    </message>
    <message>
        <source>Speed limit ended</source>
        <translation>Fin de limitation de vitesse</translation>
    </message>
    <message>
        <source>Speed limit %1</source>
        <comment>mph, system voice</comment>
        <translation>Limite de vitesse %1</translation>
    </message>
    <message>
        <source>Speed limit %1</source>
        <comment>km/h, system voice</comment>
        <translation>Limite de vitesse %1</translation>
    </message>
    <message>
        <source>Speed limit ended</source>
        <comment>system voice</comment>
        <translation>Fin de limitation de vitesse</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>system voice</comment>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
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
        <translation>Carburant pour %1 miles, encore %2 miles</translation>
    </message>
    <message>
        <source>Fuel for %1 miles, %2 miles to go</source>
        <translation>Carburant pour %1 miles, encore %2 miles</translation>
    </message>
    <message>
        <source>Fuel for %1 km, %2 km to go</source>
        <comment>system voice</comment>
        <translation>Carburant pour %1 kilomètres, encore %2 kilomètres</translation>
    </message>
    <message>
        <source>Fuel for %1 km, %2 km to go</source>
        <translation>Carburant pour %1 kilomètres, encore %2 kilomètres</translation>
    </message>
    <message>
        <source>Low fuel</source>
        <comment>system voice</comment>
        <translation>Carburant bas</translation>
    </message>
    <message>
        <source>Low fuel</source>
        <translation>Carburant bas</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 miles</source>
        <comment>system voice</comment>
        <translation>Carburant bas, autonomie de %1 miles</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 miles</source>
        <translation>Carburant bas, autonomie de %1 miles</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 km</source>
        <comment>system voice</comment>
        <translation>Carburant bas, autonomie de %1 kilomètres</translation>
    </message>
    <message>
        <source>Low fuel, fuel for %1 km</source>
        <translation>Carburant bas, autonomie de %1 kilomètres</translation>
    </message>
    <message>
        <source>Rest stop in %1</source>
        <comment>system voice</comment>
        <translation>Repos dans %1</translation>
    </message>
    <message>
        <source>Rest stop in %1</source>
        <translation>Repos dans %1</translation>
    </message>
    <message>
        <source>Time for a rest stop</source>
        <comment>system voice</comment>
        <translation>C&apos;est l&apos;heure du repos</translation>
    </message>
    <message>
        <source>Time for a rest stop</source>
        <translation>C&apos;est l&apos;heure du repos</translation>
    </message>
    <message>
        <source>Delivery late by %1</source>
        <comment>system voice</comment>
        <translation>Livraison en retard de %1</translation>
    </message>
    <message>
        <source>Delivery late by %1</source>
        <translation>Livraison en retard de %1</translation>
    </message>
</context>
<context>
    <name>SystemVoice</name>
    <message>
        <source>System voice not reached: %1</source>
        <translation>Voix du système indisponible : %1</translation>
    </message>
    <message>
        <source>no voice is installed</source>
        <translation>aucune voix n&apos;est installée</translation>
    </message>
    <message>
        <source>the voice refused the text</source>
        <translation>la voix a refusé le texte</translation>
    </message>
    <message>
        <source>speech-dispatcher refused the text</source>
        <translation>speech-dispatcher a refusé le texte</translation>
    </message>
    <message>
        <source>No voice installed: install speech-dispatcher-espeak-ng</source>
        <translation>Aucune voix installée : installez speech-dispatcher-espeak-ng</translation>
    </message>
    <message>
        <source>speech-dispatcher does not answer</source>
        <translation>speech-dispatcher ne répond pas</translation>
    </message>
</context>
</TS>
