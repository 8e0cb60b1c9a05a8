<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>AboutPicture</name>
        <message>
            <source>made by</source>
            <translation>gemacht vom</translation>
        </message>
        <message>
            <source>the Brelko team</source>
            <translation>Brelko-Team</translation>
        </message>
    </context>
    <context>
        <name>GameMenu</name>
        <message>
            <source>Game menu</source>
            <translation>Spielmenü</translation>
        </message>
    </context>
    <context>
        <name>KeySettingsDialog</name>
        <message>
            <source>Click a name, then press its key</source>
            <translation>Namen anklicken, dann Taste drücken</translation>
        </message>
        <message>
            <source>that key</source>
            <translation>diese Taste</translation>
        </message>
    </context>
    <context>
        <name>QSettingsTextStore</name>
        <message>
            <source>its lock file cannot be made</source>
            <translation>ihre Sperrdatei kann nicht angelegt werden</translation>
        </message>
        <message>
            <source>it is larger than 1 MiB</source>
            <translation>die Datei ist größer als 1 MiB</translation>
        </message>
        <message>
            <source>it is not a regular file</source>
            <translation>das ist keine reguläre Datei</translation>
        </message>
        <message>
            <source>The settings cannot be saved in %1: %2. They are kept in memory while the program runs.</source>
            <translation>Die Einstellungen können nicht in %1 gespeichert werden: %2. Sie bleiben im Speicher, solange das Programm läuft.</translation>
        </message>
        <message>
            <source>something other than a lock file stands in its lock's place</source>
            <translation>an der Stelle ihrer Sperrdatei liegt etwas anderes</translation>
        </message>
        <message>
            <source>another copy of the program holds its lock</source>
            <translation>eine andere Instanz des Programms hält ihre Sperre</translation>
        </message>
        <message>
            <source>it was replaced by something else</source>
            <translation>die Datei wurde durch etwas anderes ersetzt</translation>
        </message>
        <message>
            <source>it cannot be read</source>
            <translation>die Datei ist nicht lesbar</translation>
        </message>
    </context>
    <context>
        <name>QtDesktop</name>
        <message>
            <source>The desktop has no program to open this file:

%1</source>
            <translation>Der Desktop hat kein Programm, das diese Datei öffnet:

%1</translation>
        </message>
        <message>
            <source>The desktop has no program to open this address:

%1</source>
            <translation>Der Desktop hat kein Programm, das diese Adresse öffnet:

%1</translation>
        </message>
    </context>
    <context>
        <name>Screenshot</name>
        <message>
            <source>cannot make the folder %1</source>
            <translation>der Ordner %1 lässt sich nicht anlegen</translation>
        </message>
        <message>
            <source>no free file name in %1</source>
            <translation>kein freier Dateiname in %1</translation>
        </message>
    </context>
    <context>
        <name>SplashArtwork</name>
        <message>
            <source>Play</source>
            <translation>Spielen</translation>
        </message>
        <message>
            <source>Donate</source>
            <translation>Spenden</translation>
        </message>
        <message>
            <source>keep it going</source>
            <translation>hilft weiter</translation>
        </message>
    </context>
    <context>
        <name>brelko::AboutDialog</name>
        <message>
            <source>About the author...</source>
            <translation>Über den Autor...</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Name:</translation>
        </message>
        <message>
            <source>The Brelko team</source>
            <translation>Das Brelko-Team</translation>
        </message>
        <message>
            <source>Birthplace:</source>
            <translation>Geburtsort:</translation>
        </message>
        <message>
            <source>The internet</source>
            <translation>Das Internet</translation>
        </message>
        <message>
            <source>Birth date:</source>
            <translation>Geburtstag:</translation>
        </message>
        <message>
            <source>December 2026</source>
            <translation>Dezember 2026</translation>
        </message>
        <message>
            <source>Occupation:</source>
            <translation>Beruf:</translation>
        </message>
        <message>
            <source>Simulator makers</source>
            <translation>Simulatorbauer</translation>
        </message>
        <message>
            <source>Hobby:</source>
            <translation>Hobby:</translation>
        </message>
        <message>
            <source>LCD handhelds</source>
            <translation>LCD-Handhelds</translation>
        </message>
        <message>
            <source>Website:</source>
            <translation>Website:</translation>
        </message>
        <message>
            <source>Email:</source>
            <translation>E-Mail:</translation>
        </message>
    </context>
    <context>
        <name>brelko::ContextMenu</name>
        <message>
            <source>About...</source>
            <translation>Info...</translation>
        </message>
        <message>
            <source>View 'Readme.txt'</source>
            <translation>'Readme.txt' anzeigen</translation>
        </message>
        <message>
            <source>View 'Whatsnew.txt'</source>
            <translation>'Whatsnew.txt' anzeigen</translation>
        </message>
        <message>
            <source>View manual</source>
            <translation>Anleitung anzeigen</translation>
        </message>
        <message>
            <source>Edit configuration file</source>
            <translation>Konfigurationsdatei bearbeiten</translation>
        </message>
        <message>
            <source>Key settings</source>
            <translation>Tastenbelegung</translation>
        </message>
        <message>
            <source>Reset Hiscores</source>
            <translation>Highscores zurücksetzen</translation>
        </message>
        <message>
            <source>Display in fullscreen mode</source>
            <translation>Im Vollbildmodus anzeigen</translation>
        </message>
        <message>
            <source>Display splash screen at startup</source>
            <translation>Begrüßungsfenster beim Start zeigen</translation>
        </message>
        <message>
            <source>Pause when in the background</source>
            <translation>Im Hintergrund pausieren</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>Show notices</source>
            <translation>Hinweise zeigen</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>Bildschirmfoto</translation>
        </message>
        <message>
            <source>High scores</source>
            <translation>Highscores</translation>
        </message>
        <message>
            <source>Screenshot not saved: %1</source>
            <translation>Bildschirmfoto nicht gespeichert: %1</translation>
        </message>
        <message>
            <source>Screenshot saved: %1</source>
            <translation>Bildschirmfoto gespeichert: %1</translation>
        </message>
        <message>
            <source>Resume game</source>
            <translation>Spiel fortsetzen</translation>
        </message>
    </context>
    <context>
        <name>brelko::DisplayMenu</name>
        <message>
            <source>Display</source>
            <translation>Darstellung</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>Weich</translation>
        </message>
        <message>
            <source>Sharp</source>
            <translation>Scharf</translation>
        </message>
    </context>
    <context>
        <name>brelko::GameMenu</name>
        <message>
            <source>Smaller</source>
            <translation>Kleiner</translation>
        </message>
        <message>
            <source>Larger</source>
            <translation>Größer</translation>
        </message>
    </context>
    <context>
        <name>brelko::HighScoresDialog</name>
        <message>
            <source>High scores</source>
            <translation>Highscores</translation>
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
            <translation>Bester Punktestand %1</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>brelko::KeySettingsDialog</name>
        <message>
            <source>Key settings</source>
            <translation>Tastenbelegung</translation>
        </message>
        <message>
            <source>Main operations</source>
            <translation>Hauptfunktionen</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>Spielsteuerung</translation>
        </message>
        <message>
            <source>click, then press the key for this button</source>
            <translation>anklicken, dann die Taste für diesen Knopf drücken</translation>
        </message>
        <message>
            <source>- ACCEPT -</source>
            <translation>- OK -</translation>
        </message>
        <message>
            <source>Defaults</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>Press the key for %1</source>
            <translation>Taste für %1 drücken</translation>
        </message>
        <message>
            <source>Not choosable: %1</source>
            <translation>Nicht wählbar: %1</translation>
        </message>
        <message>
            <source>%1 key</source>
            <translation>Taste für %1</translation>
        </message>
    </context>
    <context>
        <name>brelko::LcdAccessible</name>
        <message>
            <source>The handheld's LCD</source>
            <translation>Die Anzeige des Spielgeräts</translation>
        </message>
    </context>
    <context>
        <name>brelko::LcdLookRows</name>
        <message>
            <source>Unlit segments</source>
            <translation>Unbeleuchtete Segmente</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Faint</source>
            <translation>Schwach</translation>
        </message>
        <message>
            <source>Visible</source>
            <translation>Sichtbar</translation>
        </message>
        <message>
            <source>Segment shadow</source>
            <translation>Segmentschatten</translation>
        </message>
        <message>
            <source>Segment fade</source>
            <translation>Segmente überblenden</translation>
        </message>
    </context>
    <context>
        <name>brelko::ManualWindow</name>
        <message>
            <source>Manual</source>
            <translation>Anleitung</translation>
        </message>
        <message>
            <source>Previous page</source>
            <translation>Vorige Seite</translation>
        </message>
        <message>
            <source>Next page</source>
            <translation>Nächste Seite</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Page %1 of %2</source>
            <translation>Seite %1 von %2</translation>
        </message>
    </context>
    <context>
        <name>brelko::SizeMenu</name>
        <message>
            <source>Size</source>
            <translation>Größe</translation>
        </message>
        <message>
            <source>Fit the screen</source>
            <translation>An den Bildschirm anpassen</translation>
        </message>
        <message>
            <source>%1 %</source>
            <translation>%1 %</translation>
        </message>
        <message>
            <source>Larger</source>
            <translation>Größer</translation>
        </message>
        <message>
            <source>Smaller</source>
            <translation>Kleiner</translation>
        </message>
        <message>
            <source>Default size</source>
            <translation>Standardgröße</translation>
        </message>
        <message>
            <source>Start where last left</source>
            <translation>An der letzten Stelle starten</translation>
        </message>
    </context>
    <context>
        <name>brelko::SoundMenu</name>
        <message>
            <source>Sound</source>
            <translation>Ton</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>Stumm</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Lautstärke</translation>
        </message>
        <message>
            <source>%1 %</source>
            <translation>%1 %</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>Ausgabe</translation>
        </message>
    </context>
    <context>
        <name>brelko::SplashDialog</name>
        <message>
            <source>About this game...</source>
            <translation>Über dieses Spiel...</translation>
        </message>
        <message>
            <source>website:</source>
            <translation>Website:</translation>
        </message>
        <message>
            <source>email:</source>
            <translation>E-Mail:</translation>
        </message>
        <message>
            <source>Select sound driver:</source>
            <translation>Soundtreiber:</translation>
        </message>
        <message>
            <source>please select sound driver first</source>
            <translation>bitte zuerst einen Soundtreiber wählen</translation>
        </message>
        <message>
            <source>Display this splash screen at startup</source>
            <translation>Dieses Fenster beim Start anzeigen</translation>
        </message>
        <message>
            <source>Version %1 * Final *</source>
            <translation>Version %1 * Final *</translation>
        </message>
        <message>
            <source>Made by the Brelko team * Released 24 December 2026</source>
            <translation>Vom Brelko-Team * Erschienen am 24. Dezember 2026</translation>
        </message>
        <message>
            <source>Sound driver</source>
            <translation>Soundtreiber</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Spielen</translation>
        </message>
        <message>
            <source>Donate</source>
            <translation>Spenden</translation>
        </message>
    </context>
    <context>
        <name>brelko::WindowNotices</name>
        <message>
            <source>Paused - press any button to go on</source>
            <translation>Pause - zum Weiterspielen einen Knopf drücken</translation>
        </message>
        <message>
            <source>High scores reset - &lt;u&gt;Undo&lt;/u&gt;</source>
            <translation>Highscores zurückgesetzt - &lt;u&gt;Rückgängig&lt;/u&gt;</translation>
        </message>
        <message>
            <source>Sound muted</source>
            <translation>Ton aus</translation>
        </message>
        <message>
            <source>Sound on</source>
            <translation>Ton an</translation>
        </message>
        <message>
            <source>Volume %1 %</source>
            <translation>Lautstärke %1 %</translation>
        </message>
        <message>
            <source>Size Fit</source>
            <translation>Größe: passend</translation>
        </message>
        <message>
            <source>Size %1 %</source>
            <translation>Größe %1 %</translation>
        </message>
        <message>
            <source>Press Pause to resume the game you left</source>
            <translation>Pause drücken, um das verlassene Spiel fortzusetzen</translation>
        </message>
    </context>
    <context>
        <name>brelko</name>
        <message>
            <source>Fit</source>
            <translation>Passend</translation>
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
            <translation>NW (oben links)</translation>
        </message>
        <message>
            <source>NE (upper-right)</source>
            <translation>NE (oben rechts)</translation>
        </message>
        <message>
            <source>SW (lower-left)</source>
            <translation>SW (unten links)</translation>
        </message>
        <message>
            <source>SE (lower-right)</source>
            <translation>SE (unten rechts)</translation>
        </message>
        <message>
            <source>&lt;ALT&gt;</source>
            <translation>&lt;ALT&gt;</translation>
        </message>
        <message>
            <source>&lt;CTRL&gt;</source>
            <translation>&lt;STRG&gt;</translation>
        </message>
        <message>
            <source>&lt;SHIFT&gt;</source>
            <translation>&lt;UMSCHALT&gt;</translation>
        </message>
        <message>
            <source>&lt;SPACEBAR&gt;</source>
            <translation>&lt;LEERTASTE&gt;</translation>
        </message>
        <message>
            <source>All segments lit</source>
            <translation>Alle Segmente leuchten</translation>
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
            <translation>Wecker</translation>
        </message>
        <message>
            <source>Chronograph</source>
            <translation>Stoppuhr</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <translation>%1, %2</translation>
        </message>
        <message>
            <source>month %1, day %2</source>
            <translation>Monat %1, Tag %2</translation>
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
            <translation>%1 angehalten</translation>
        </message>
        <message>
            <source>%1, high score %2</source>
            <translation>%1, Bestwert %2</translation>
        </message>
        <message>
            <source>%1, score %2, %3</source>
            <translation>%1, Punkte %2, %3</translation>
        </message>
        <message>
            <source>1 miss</source>
            <translation>1 Fehler</translation>
        </message>
        <message>
            <source>%1 misses</source>
            <translation>%1 Fehler</translation>
        </message>
        <message>
            <source>%1 over, score %2</source>
            <translation>%1 beendet, Punkte %2</translation>
        </message>
        <message>
            <source>Configuration file (Config.ini) not found. Please reinstall the game.</source>
            <translation>Konfigurationsdatei (Config.ini) nicht gefunden. Bitte installieren Sie das Spiel neu.</translation>
        </message>
        <message>
            <source>'alt' key</source>
            <translation>die Taste 'Alt'</translation>
        </message>
        <message>
            <source>'ctrl' key</source>
            <translation>die Taste 'Strg'</translation>
        </message>
        <message>
            <source>'shift' key</source>
            <translation>die Taste 'Umschalt'</translation>
        </message>
        <message>
            <source>'spacebar'</source>
            <translation>die Leertaste</translation>
        </message>
        <message>
            <source>click or press %1 to start game A (hold to view highscore)</source>
            <translation>klicken oder %1 drücken startet Spiel A (halten zeigt den Highscore)</translation>
        </message>
        <message>
            <source>click or press %1 to start game B (hold to view highscore)</source>
            <translation>klicken oder %1 drücken startet Spiel B (halten zeigt den Highscore)</translation>
        </message>
        <message>
            <source>click or press %1 to switch mode</source>
            <translation>klicken oder %1 drücken wechselt die Anzeige</translation>
        </message>
        <message>
            <source>button disabled</source>
            <translation>Knopf ohne Funktion</translation>
        </message>
        <message>
            <source>click or press %1 or arrow keys</source>
            <translation>klicken oder %1 oder die Pfeiltasten drücken</translation>
        </message>
        <message>
            <source>Desktop sound server</source>
            <translation>Desktop-Soundserver</translation>
        </message>
        <message>
            <source>(no sound)</source>
            <translation>(kein Ton)</translation>
        </message>
        <message>
            <source>Sound folder unproperly installed. Please reinstall the game.</source>
            <translation>Der Ordner Sound ist nicht richtig installiert. Bitte installieren Sie das Spiel neu.</translation>
        </message>
    </context>
    <context>
        <name>page</name>
        <message>
            <source>This browser does not let the page keep its settings and best scores: its storage for this site is switched off or full. The game plays, but what it would keep is forgotten when the page closes.</source>
            <translation>Dieser Browser lässt die Seite ihre Einstellungen und Bestwerte nicht speichern: Sein Speicher für diese Website ist ausgeschaltet oder voll. Das Spiel läuft, aber was es sich merken würde, ist beim Schließen der Seite vergessen.</translation>
        </message>
        <message>
            <source>Paused - press any button to go on</source>
            <translation>Pause - zum Weiterspielen einen Knopf drücken</translation>
        </message>
        <message>
            <source>Sound muted</source>
            <translation>Ton aus</translation>
        </message>
        <message>
            <source>Sound on</source>
            <translation>Ton an</translation>
        </message>
        <message>
            <source>Volume %1 %</source>
            <translation>Lautstärke %1 %</translation>
        </message>
        <message>
            <source>Screenshot saved: %1</source>
            <translation>Bildschirmfoto gespeichert: %1</translation>
        </message>
        <message>
            <source>The page could not read the skin's Config.ini from its server. Check the skin's address, then reload the page.</source>
            <translation>Die Seite konnte die Config.ini des Skins nicht von ihrem Server lesen. Prüfen Sie die Adresse des Skins und laden Sie die Seite dann neu.</translation>
        </message>
        <message>
            <source>The page could not fetch the skin's sounds from its server. Reload the page to try again, or choose "(no sound)" to play silently.</source>
            <translation>Die Seite konnte die Töne des Skins nicht von ihrem Server laden. Laden Sie die Seite neu, um es noch einmal zu versuchen, oder wählen Sie „(kein Ton)“, um ohne Ton zu spielen.</translation>
        </message>
        <message>
            <source>Version %1 * Final *</source>
            <translation>Version %1 * Final *</translation>
        </message>
        <message>
            <source>please select sound driver first</source>
            <translation>bitte zuerst einen Soundtreiber wählen</translation>
        </message>
        <message>
            <source>About this game...</source>
            <translation>Über dieses Spiel...</translation>
        </message>
        <message>
            <source>Made by the Brelko team * Released 24 December 2026</source>
            <translation>Vom Brelko-Team * Erschienen am 24. Dezember 2026</translation>
        </message>
        <message>
            <source>website:</source>
            <translation>Website:</translation>
        </message>
        <message>
            <source>email:</source>
            <translation>E-Mail:</translation>
        </message>
        <message>
            <source>Select sound driver:</source>
            <translation>Soundtreiber:</translation>
        </message>
        <message>
            <source>(no sound)</source>
            <translation>(kein Ton)</translation>
        </message>
        <message>
            <source>Choose a sound output first</source>
            <translation>Zuerst eine Tonausgabe wählen</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Spielen</translation>
        </message>
        <message>
            <source>❤ Donate</source>
            <translation>❤ Spenden</translation>
        </message>
        <message>
            <source>keep it going</source>
            <translation>hilft weiter</translation>
        </message>
        <message>
            <source>Display this splash screen at startup</source>
            <translation>Dieses Fenster beim Start anzeigen</translation>
        </message>
        <message>
            <source>About...</source>
            <translation>Info...</translation>
        </message>
        <message>
            <source>View 'Readme.txt'</source>
            <translation>'Readme.txt' anzeigen</translation>
        </message>
        <message>
            <source>View 'Whatsnew.txt'</source>
            <translation>'Whatsnew.txt' anzeigen</translation>
        </message>
        <message>
            <source>View manual</source>
            <translation>Anleitung anzeigen</translation>
        </message>
        <message>
            <source>Key settings</source>
            <translation>Tastenbelegung</translation>
        </message>
        <message>
            <source>Reset Hiscores</source>
            <translation>Highscores zurücksetzen</translation>
        </message>
        <message>
            <source>Display in fullscreen mode</source>
            <translation>Im Vollbildmodus anzeigen</translation>
        </message>
        <message>
            <source>Display splash screen at startup</source>
            <translation>Begrüßungsfenster beim Start zeigen</translation>
        </message>
        <message>
            <source>Pause when in the background</source>
            <translation>Im Hintergrund pausieren</translation>
        </message>
        <message>
            <source>Show notices</source>
            <translation>Hinweise zeigen</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>Bildschirmfoto</translation>
        </message>
        <message>
            <source>High scores</source>
            <translation>Highscores</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>Ton</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Darstellung</translation>
        </message>
        <message>
            <source>Unlit segments</source>
            <translation>Unbeleuchtete Segmente</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Faint</source>
            <translation>Schwach</translation>
        </message>
        <message>
            <source>Visible</source>
            <translation>Sichtbar</translation>
        </message>
        <message>
            <source>Segment shadow</source>
            <translation>Segmentschatten</translation>
        </message>
        <message>
            <source>Segment fade</source>
            <translation>Segmente überblenden</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>Stumm</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Lautstärke</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>Ausgabe</translation>
        </message>
        <message>
            <source>Main operations</source>
            <translation>Hauptfunktionen</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>Spielsteuerung</translation>
        </message>
        <message>
            <source>- ACCEPT -</source>
            <translation>- OK -</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>Anleitung</translation>
        </message>
        <message>
            <source>About the author...</source>
            <translation>Über den Autor...</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Name:</translation>
        </message>
        <message>
            <source>The Brelko team</source>
            <translation>Das Brelko-Team</translation>
        </message>
        <message>
            <source>Birthplace:</source>
            <translation>Geburtsort:</translation>
        </message>
        <message>
            <source>The internet</source>
            <translation>Das Internet</translation>
        </message>
        <message>
            <source>Birth date:</source>
            <translation>Geburtstag:</translation>
        </message>
        <message>
            <source>December 2026</source>
            <translation>Dezember 2026</translation>
        </message>
        <message>
            <source>Occupation:</source>
            <translation>Beruf:</translation>
        </message>
        <message>
            <source>Simulator makers</source>
            <translation>Simulatorbauer</translation>
        </message>
        <message>
            <source>Hobby:</source>
            <translation>Hobby:</translation>
        </message>
        <message>
            <source>LCD handhelds</source>
            <translation>LCD-Handhelds</translation>
        </message>
        <message>
            <source>Website:</source>
            <translation>Website:</translation>
        </message>
        <message>
            <source>Email:</source>
            <translation>E-Mail:</translation>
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
            <translation>Brelko wurde beendet.</translation>
        </message>
        <message>
            <source>Start it again</source>
            <translation>Neu starten</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Previous page</source>
            <translation>Vorige Seite</translation>
        </message>
        <message>
            <source>Next page</source>
            <translation>Nächste Seite</translation>
        </message>
    </context>
</TS>
