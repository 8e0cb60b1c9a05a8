<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>AboutPicture</name>
        <message>
            <source>made by</source>
            <translation>créé par</translation>
        </message>
        <message>
            <source>the Brelko team</source>
            <translation>l'équipe Brelko</translation>
        </message>
    </context>
    <context>
        <name>GameMenu</name>
        <message>
            <source>Game menu</source>
            <translation>Menu du jeu</translation>
        </message>
    </context>
    <context>
        <name>KeySettingsDialog</name>
        <message>
            <source>Click a name, then press its key</source>
            <translation>Cliquez un nom, puis sa touche</translation>
        </message>
        <message>
            <source>that key</source>
            <translation>cette touche</translation>
        </message>
    </context>
    <context>
        <name>QSettingsTextStore</name>
        <message>
            <source>its lock file cannot be made</source>
            <translation>son fichier de verrou ne peut pas être créé</translation>
        </message>
        <message>
            <source>it is larger than 1 MiB</source>
            <translation>il dépasse 1 Mio</translation>
        </message>
        <message>
            <source>it is not a regular file</source>
            <translation>ce n'est pas un fichier ordinaire</translation>
        </message>
        <message>
            <source>The settings cannot be saved in %1: %2. They are kept in memory while the program runs.</source>
            <translation>Les réglages ne peuvent pas être enregistrés dans %1 : %2. Ils restent en mémoire tant que le programme tourne.</translation>
        </message>
        <message>
            <source>something other than a lock file stands in its lock's place</source>
            <translation>autre chose occupe la place de son fichier de verrou</translation>
        </message>
        <message>
            <source>another copy of the program holds its lock</source>
            <translation>une autre copie du programme détient son verrou</translation>
        </message>
        <message>
            <source>it was replaced by something else</source>
            <translation>il a été remplacé par autre chose</translation>
        </message>
        <message>
            <source>it cannot be read</source>
            <translation>il ne peut pas être lu</translation>
        </message>
    </context>
    <context>
        <name>QtDesktop</name>
        <message>
            <source>The desktop has no program to open this file:

%1</source>
            <translation>Le bureau n'a aucun programme pour ouvrir ce fichier :

%1</translation>
        </message>
        <message>
            <source>The desktop has no program to open this address:

%1</source>
            <translation>Le bureau n'a aucun programme pour ouvrir cette adresse :

%1</translation>
        </message>
    </context>
    <context>
        <name>Screenshot</name>
        <message>
            <source>cannot make the folder %1</source>
            <translation>impossible de créer le dossier %1</translation>
        </message>
        <message>
            <source>no free file name in %1</source>
            <translation>aucun nom de fichier libre dans %1</translation>
        </message>
    </context>
    <context>
        <name>SplashArtwork</name>
        <message>
            <source>Play</source>
            <translation>Jouer</translation>
        </message>
        <message>
            <source>Donate</source>
            <translation>Un don</translation>
        </message>
        <message>
            <source>keep it going</source>
            <translation>pour la suite</translation>
        </message>
    </context>
    <context>
        <name>brelko::AboutDialog</name>
        <message>
            <source>About the author...</source>
            <translation>À propos de l'auteur...</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nom :</translation>
        </message>
        <message>
            <source>The Brelko team</source>
            <translation>L'équipe Brelko</translation>
        </message>
        <message>
            <source>Birthplace:</source>
            <translation>Né à :</translation>
        </message>
        <message>
            <source>The internet</source>
            <translation>Internet</translation>
        </message>
        <message>
            <source>Birth date:</source>
            <translation>Né le :</translation>
        </message>
        <message>
            <source>December 2026</source>
            <translation>Décembre 2026</translation>
        </message>
        <message>
            <source>Occupation:</source>
            <translation>Métier :</translation>
        </message>
        <message>
            <source>Simulator makers</source>
            <translation>Créateurs de simulateurs</translation>
        </message>
        <message>
            <source>Hobby:</source>
            <translation>Loisir :</translation>
        </message>
        <message>
            <source>LCD handhelds</source>
            <translation>Jeux LCD</translation>
        </message>
        <message>
            <source>Website:</source>
            <translation>Site web :</translation>
        </message>
        <message>
            <source>Email:</source>
            <translation>Courriel :</translation>
        </message>
    </context>
    <context>
        <name>brelko::ContextMenu</name>
        <message>
            <source>About...</source>
            <translation>À propos...</translation>
        </message>
        <message>
            <source>View 'Readme.txt'</source>
            <translation>Afficher 'Readme.txt'</translation>
        </message>
        <message>
            <source>View 'Whatsnew.txt'</source>
            <translation>Afficher 'Whatsnew.txt'</translation>
        </message>
        <message>
            <source>View manual</source>
            <translation>Afficher le manuel</translation>
        </message>
        <message>
            <source>Edit configuration file</source>
            <translation>Modifier le fichier de configuration</translation>
        </message>
        <message>
            <source>Key settings</source>
            <translation>Configuration des touches</translation>
        </message>
        <message>
            <source>Reset Hiscores</source>
            <translation>Effacer les meilleurs scores</translation>
        </message>
        <message>
            <source>Display in fullscreen mode</source>
            <translation>Afficher en plein écran</translation>
        </message>
        <message>
            <source>Display splash screen at startup</source>
            <translation>Afficher l'écran d'accueil au démarrage</translation>
        </message>
        <message>
            <source>Pause when in the background</source>
            <translation>Mettre en pause en arrière-plan</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>Show notices</source>
            <translation>Afficher les notifications</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>Capture d'écran</translation>
        </message>
        <message>
            <source>High scores</source>
            <translation>Meilleurs scores</translation>
        </message>
        <message>
            <source>Screenshot not saved: %1</source>
            <translation>Capture d'écran non enregistrée : %1</translation>
        </message>
        <message>
            <source>Screenshot saved: %1</source>
            <translation>Capture d'écran enregistrée : %1</translation>
        </message>
        <message>
            <source>Resume game</source>
            <translation>Reprendre la partie</translation>
        </message>
    </context>
    <context>
        <name>brelko::DisplayMenu</name>
        <message>
            <source>Display</source>
            <translation>Affichage</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>Lisse</translation>
        </message>
        <message>
            <source>Sharp</source>
            <translation>Net</translation>
        </message>
    </context>
    <context>
        <name>brelko::GameMenu</name>
        <message>
            <source>Smaller</source>
            <translation>Plus petit</translation>
        </message>
        <message>
            <source>Larger</source>
            <translation>Plus grand</translation>
        </message>
    </context>
    <context>
        <name>brelko::HighScoresDialog</name>
        <message>
            <source>High scores</source>
            <translation>Meilleurs scores</translation>
        </message>
        <message>
            <source>Game A</source>
            <translation>Game A</translation>
        </message>
        <message>
            <source>Game B</source>
            <translation>Game B</translation>
        </message>
        <message>
            <source>%1 best score</source>
            <translation>Meilleur score %1</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
    </context>
    <context>
        <name>brelko::KeySettingsDialog</name>
        <message>
            <source>Key settings</source>
            <translation>Configuration des touches</translation>
        </message>
        <message>
            <source>Main operations</source>
            <translation>Fonctions</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>Déplacements</translation>
        </message>
        <message>
            <source>click, then press the key for this button</source>
            <translation>cliquez, puis appuyez sur la touche de ce bouton</translation>
        </message>
        <message>
            <source>- ACCEPT -</source>
            <translation>- OK -</translation>
        </message>
        <message>
            <source>Defaults</source>
            <translation>Par défaut</translation>
        </message>
        <message>
            <source>Press the key for %1</source>
            <translation>Appuyez sur la touche pour %1</translation>
        </message>
        <message>
            <source>Not choosable: %1</source>
            <translation>Non disponible : %1</translation>
        </message>
        <message>
            <source>%1 key</source>
            <translation>Touche %1</translation>
        </message>
    </context>
    <context>
        <name>brelko::LcdAccessible</name>
        <message>
            <source>The handheld's LCD</source>
            <translation>L'écran LCD de la console</translation>
        </message>
    </context>
    <context>
        <name>brelko::LcdLookRows</name>
        <message>
            <source>Unlit segments</source>
            <translation>Segments éteints</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Aucun</translation>
        </message>
        <message>
            <source>Faint</source>
            <translation>Légers</translation>
        </message>
        <message>
            <source>Visible</source>
            <translation>Visibles</translation>
        </message>
        <message>
            <source>Segment shadow</source>
            <translation>Ombre des segments</translation>
        </message>
        <message>
            <source>Segment fade</source>
            <translation>Fondu des segments</translation>
        </message>
    </context>
    <context>
        <name>brelko::ManualWindow</name>
        <message>
            <source>Manual</source>
            <translation>Manuel</translation>
        </message>
        <message>
            <source>Previous page</source>
            <translation>Page précédente</translation>
        </message>
        <message>
            <source>Next page</source>
            <translation>Page suivante</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Page %1 of %2</source>
            <translation>Page %1 sur %2</translation>
        </message>
    </context>
    <context>
        <name>brelko::SizeMenu</name>
        <message>
            <source>Size</source>
            <translation>Taille</translation>
        </message>
        <message>
            <source>Fit the screen</source>
            <translation>Ajuster à l'écran</translation>
        </message>
        <message>
            <source>%1 %</source>
            <translation>%1 %</translation>
        </message>
        <message>
            <source>Larger</source>
            <translation>Plus grand</translation>
        </message>
        <message>
            <source>Smaller</source>
            <translation>Plus petit</translation>
        </message>
        <message>
            <source>Default size</source>
            <translation>Taille par défaut</translation>
        </message>
        <message>
            <source>Start where last left</source>
            <translation>Démarrer à la dernière position</translation>
        </message>
    </context>
    <context>
        <name>brelko::SoundMenu</name>
        <message>
            <source>Sound</source>
            <translation>Son</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>Muet</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>%1 %</source>
            <translation>%1 %</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>Sortie</translation>
        </message>
    </context>
    <context>
        <name>brelko::SplashDialog</name>
        <message>
            <source>About this game...</source>
            <translation>À propos de ce jeu...</translation>
        </message>
        <message>
            <source>website:</source>
            <translation>site :</translation>
        </message>
        <message>
            <source>email:</source>
            <translation>courriel :</translation>
        </message>
        <message>
            <source>Select sound driver:</source>
            <translation>Pilote de son :</translation>
        </message>
        <message>
            <source>please select sound driver first</source>
            <translation>choisissez d'abord un pilote de son</translation>
        </message>
        <message>
            <source>Display this splash screen at startup</source>
            <translation>Afficher cet écran au démarrage</translation>
        </message>
        <message>
            <source>Version %1 * Final *</source>
            <translation>Version %1 * Finale *</translation>
        </message>
        <message>
            <source>Made by the Brelko team * Released 24 December 2026</source>
            <translation>Par l'équipe Brelko * Sortie le 24 décembre 2026</translation>
        </message>
        <message>
            <source>Sound driver</source>
            <translation>Pilote audio</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Jouer</translation>
        </message>
        <message>
            <source>Donate</source>
            <translation>Un don</translation>
        </message>
    </context>
    <context>
        <name>brelko::WindowNotices</name>
        <message>
            <source>Paused - press any button to go on</source>
            <translation>Pause - appuyez sur un bouton pour continuer</translation>
        </message>
        <message>
            <source>High scores reset - &lt;u&gt;Undo&lt;/u&gt;</source>
            <translation>Meilleurs scores effacés - &lt;u&gt;Annuler&lt;/u&gt;</translation>
        </message>
        <message>
            <source>Sound muted</source>
            <translation>Son coupé</translation>
        </message>
        <message>
            <source>Sound on</source>
            <translation>Son activé</translation>
        </message>
        <message>
            <source>Volume %1 %</source>
            <translation>Volume %1 %</translation>
        </message>
        <message>
            <source>Size Fit</source>
            <translation>Taille : ajustée</translation>
        </message>
        <message>
            <source>Size %1 %</source>
            <translation>Taille %1 %</translation>
        </message>
        <message>
            <source>Press Pause to resume the game you left</source>
            <translation>Appuyez sur Pause pour reprendre la partie quittée</translation>
        </message>
    </context>
    <context>
        <name>brelko</name>
        <message>
            <source>Fit</source>
            <translation>Ajusté</translation>
        </message>
        <message>
            <source>Game A</source>
            <translation>Game A</translation>
        </message>
        <message>
            <source>Game B</source>
            <translation>Game B</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Time</translation>
        </message>
        <message>
            <source>NW (upper-left)</source>
            <translation>NW (haut gauche)</translation>
        </message>
        <message>
            <source>NE (upper-right)</source>
            <translation>NE (haut droite)</translation>
        </message>
        <message>
            <source>SW (lower-left)</source>
            <translation>SW (bas gauche)</translation>
        </message>
        <message>
            <source>SE (lower-right)</source>
            <translation>SE (bas droite)</translation>
        </message>
        <message>
            <source>&lt;ALT&gt;</source>
            <translation>&lt;ALT&gt;</translation>
        </message>
        <message>
            <source>&lt;CTRL&gt;</source>
            <translation>&lt;CTRL&gt;</translation>
        </message>
        <message>
            <source>&lt;SHIFT&gt;</source>
            <translation>&lt;MAJ&gt;</translation>
        </message>
        <message>
            <source>&lt;SPACEBAR&gt;</source>
            <translation>&lt;ESPACE&gt;</translation>
        </message>
        <message>
            <source>All segments lit</source>
            <translation>Tous les segments allumés</translation>
        </message>
        <message>
            <source>TIME 1</source>
            <translation>TIME 1</translation>
        </message>
        <message>
            <source>TIME 2</source>
            <translation>TIME 2</translation>
        </message>
        <message>
            <source>Alarm</source>
            <translation>Alarme</translation>
        </message>
        <message>
            <source>Chronograph</source>
            <translation>Chronomètre</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <translation>%1, %2</translation>
        </message>
        <message>
            <source>month %1, day %2</source>
            <translation>mois %1, jour %2</translation>
        </message>
        <message>
            <source>%1 AM</source>
            <translation>%1 AM</translation>
        </message>
        <message>
            <source>%1 PM</source>
            <translation>%1 PM</translation>
        </message>
        <message>
            <source>%1 paused</source>
            <translation>%1 en pause</translation>
        </message>
        <message>
            <source>%1, high score %2</source>
            <translation>%1, meilleur score %2</translation>
        </message>
        <message>
            <source>%1, score %2, %3</source>
            <translation>%1, score %2, %3</translation>
        </message>
        <message>
            <source>1 miss</source>
            <translation>1 raté</translation>
        </message>
        <message>
            <source>%1 misses</source>
            <translation>%1 ratés</translation>
        </message>
        <message>
            <source>%1 over, score %2</source>
            <translation>%1 terminé, score %2</translation>
        </message>
        <message>
            <source>Configuration file (Config.ini) not found. Please reinstall the game.</source>
            <translation>Fichier de configuration (Config.ini) introuvable. Veuillez réinstaller le jeu.</translation>
        </message>
        <message>
            <source>'alt' key</source>
            <translation>la touche 'Alt'</translation>
        </message>
        <message>
            <source>'ctrl' key</source>
            <translation>la touche 'Ctrl'</translation>
        </message>
        <message>
            <source>'shift' key</source>
            <translation>la touche 'Maj'</translation>
        </message>
        <message>
            <source>'spacebar'</source>
            <translation>la barre d'espace</translation>
        </message>
        <message>
            <source>click or press %1 to start game A (hold to view highscore)</source>
            <translation>cliquez ou appuyez sur %1 pour lancer le jeu A (maintenez pour voir le meilleur score)</translation>
        </message>
        <message>
            <source>click or press %1 to start game B (hold to view highscore)</source>
            <translation>cliquez ou appuyez sur %1 pour lancer le jeu B (maintenez pour voir le meilleur score)</translation>
        </message>
        <message>
            <source>click or press %1 to switch mode</source>
            <translation>cliquez ou appuyez sur %1 pour changer de mode</translation>
        </message>
        <message>
            <source>button disabled</source>
            <translation>bouton désactivé</translation>
        </message>
        <message>
            <source>click or press %1 or arrow keys</source>
            <translation>cliquez ou appuyez sur %1 ou les flèches</translation>
        </message>
        <message>
            <source>Desktop sound server</source>
            <translation>Serveur son du bureau</translation>
        </message>
        <message>
            <source>(no sound)</source>
            <translation>(sans son)</translation>
        </message>
        <message>
            <source>Sound folder unproperly installed. Please reinstall the game.</source>
            <translation>Le dossier Sound est mal installé. Veuillez réinstaller le jeu.</translation>
        </message>
    </context>
    <context>
        <name>page</name>
        <message>
            <source>This browser does not let the page keep its settings and best scores: its storage for this site is switched off or full. The game plays, but what it would keep is forgotten when the page closes.</source>
            <translation>Ce navigateur ne laisse pas la page garder ses réglages et ses meilleurs scores : son stockage pour ce site est désactivé ou plein. Le jeu fonctionne, mais ce qu'il garderait est oublié à la fermeture de la page.</translation>
        </message>
        <message>
            <source>Paused - press any button to go on</source>
            <translation>Pause - appuyez sur un bouton pour continuer</translation>
        </message>
        <message>
            <source>Sound muted</source>
            <translation>Son coupé</translation>
        </message>
        <message>
            <source>Sound on</source>
            <translation>Son activé</translation>
        </message>
        <message>
            <source>Volume %1 %</source>
            <translation>Volume %1 %</translation>
        </message>
        <message>
            <source>Screenshot saved: %1</source>
            <translation>Capture d'écran enregistrée : %1</translation>
        </message>
        <message>
            <source>The page could not read the skin's Config.ini from its server. Check the skin's address, then reload the page.</source>
            <translation>La page n'a pas pu lire le Config.ini du skin sur son serveur. Vérifiez l'adresse du skin, puis rechargez la page.</translation>
        </message>
        <message>
            <source>The page could not fetch the skin's sounds from its server. Reload the page to try again, or choose "(no sound)" to play silently.</source>
            <translation>La page n'a pas pu récupérer les sons du skin sur son serveur. Rechargez la page pour réessayer, ou choisissez « (sans son) » pour jouer en silence.</translation>
        </message>
        <message>
            <source>Version %1 * Final *</source>
            <translation>Version %1 * Finale *</translation>
        </message>
        <message>
            <source>please select sound driver first</source>
            <translation>choisissez d'abord un pilote de son</translation>
        </message>
        <message>
            <source>About this game...</source>
            <translation>À propos de ce jeu...</translation>
        </message>
        <message>
            <source>Made by the Brelko team * Released 24 December 2026</source>
            <translation>Par l'équipe Brelko * Sortie le 24 décembre 2026</translation>
        </message>
        <message>
            <source>website:</source>
            <translation>site :</translation>
        </message>
        <message>
            <source>email:</source>
            <translation>courriel :</translation>
        </message>
        <message>
            <source>Select sound driver:</source>
            <translation>Pilote de son :</translation>
        </message>
        <message>
            <source>(no sound)</source>
            <translation>(sans son)</translation>
        </message>
        <message>
            <source>Choose a sound output first</source>
            <translation>Choisissez d'abord une sortie son</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Jouer</translation>
        </message>
        <message>
            <source>❤ Donate</source>
            <translation>❤ Un don</translation>
        </message>
        <message>
            <source>keep it going</source>
            <translation>pour la suite</translation>
        </message>
        <message>
            <source>Display this splash screen at startup</source>
            <translation>Afficher cet écran au démarrage</translation>
        </message>
        <message>
            <source>About...</source>
            <translation>À propos...</translation>
        </message>
        <message>
            <source>View 'Readme.txt'</source>
            <translation>Afficher 'Readme.txt'</translation>
        </message>
        <message>
            <source>View 'Whatsnew.txt'</source>
            <translation>Afficher 'Whatsnew.txt'</translation>
        </message>
        <message>
            <source>View manual</source>
            <translation>Afficher le manuel</translation>
        </message>
        <message>
            <source>Key settings</source>
            <translation>Configuration des touches</translation>
        </message>
        <message>
            <source>Reset Hiscores</source>
            <translation>Effacer les meilleurs scores</translation>
        </message>
        <message>
            <source>Display in fullscreen mode</source>
            <translation>Afficher en plein écran</translation>
        </message>
        <message>
            <source>Display splash screen at startup</source>
            <translation>Afficher l'écran d'accueil au démarrage</translation>
        </message>
        <message>
            <source>Pause when in the background</source>
            <translation>Mettre en pause en arrière-plan</translation>
        </message>
        <message>
            <source>Show notices</source>
            <translation>Afficher les notifications</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>Capture d'écran</translation>
        </message>
        <message>
            <source>High scores</source>
            <translation>Meilleurs scores</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>Son</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Affichage</translation>
        </message>
        <message>
            <source>Unlit segments</source>
            <translation>Segments éteints</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Aucun</translation>
        </message>
        <message>
            <source>Faint</source>
            <translation>Légers</translation>
        </message>
        <message>
            <source>Visible</source>
            <translation>Visibles</translation>
        </message>
        <message>
            <source>Segment shadow</source>
            <translation>Ombre des segments</translation>
        </message>
        <message>
            <source>Segment fade</source>
            <translation>Fondu des segments</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>Muet</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>Sortie</translation>
        </message>
        <message>
            <source>Main operations</source>
            <translation>Fonctions</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>Déplacements</translation>
        </message>
        <message>
            <source>- ACCEPT -</source>
            <translation>- OK -</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>Manuel</translation>
        </message>
        <message>
            <source>About the author...</source>
            <translation>À propos de l'auteur...</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nom :</translation>
        </message>
        <message>
            <source>The Brelko team</source>
            <translation>L'équipe Brelko</translation>
        </message>
        <message>
            <source>Birthplace:</source>
            <translation>Né à :</translation>
        </message>
        <message>
            <source>The internet</source>
            <translation>Internet</translation>
        </message>
        <message>
            <source>Birth date:</source>
            <translation>Né le :</translation>
        </message>
        <message>
            <source>December 2026</source>
            <translation>Décembre 2026</translation>
        </message>
        <message>
            <source>Occupation:</source>
            <translation>Métier :</translation>
        </message>
        <message>
            <source>Simulator makers</source>
            <translation>Créateurs de simulateurs</translation>
        </message>
        <message>
            <source>Hobby:</source>
            <translation>Loisir :</translation>
        </message>
        <message>
            <source>LCD handhelds</source>
            <translation>Jeux LCD</translation>
        </message>
        <message>
            <source>Website:</source>
            <translation>Site web :</translation>
        </message>
        <message>
            <source>Email:</source>
            <translation>Courriel :</translation>
        </message>
        <message>
            <source>Game A</source>
            <translation>Game A</translation>
        </message>
        <message>
            <source>Game B</source>
            <translation>Game B</translation>
        </message>
        <message>
            <source>Brelko</source>
            <translation>Brelko</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Brelko has ended.</source>
            <translation>Brelko est terminé.</translation>
        </message>
        <message>
            <source>Start it again</source>
            <translation>Le relancer</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Previous page</source>
            <translation>Page précédente</translation>
        </message>
        <message>
            <source>Next page</source>
            <translation>Page suivante</translation>
        </message>
    </context>
</TS>
