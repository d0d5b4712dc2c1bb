<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ChildLock</name>
    <message>
        <source>Child lock is on</source>
        <translation>Kindersicherung ist aktiv</translation>
    </message>
    <message>
        <source>Lock paused</source>
        <translation>Sperre angehalten</translation>
    </message>
    <message>
        <source>child lock paused: the compositor took its shortcuts back; asking again</source>
        <translation>Kindersicherung angehalten: Der Compositor hat seine Tastenkürzel zurückgenommen; erneute Anfrage</translation>
    </message>
    <message>
        <source>child lock: the compositor holds back its shortcuts again</source>
        <translation>Kindersicherung: Der Compositor hält seine Tastenkürzel wieder zurück</translation>
    </message>
    <message>
        <source>this desktop cannot hold back its key combinations.</source>
        <translation>diese Arbeitsumgebung kann ihre Tastenkombinationen nicht zurückhalten.</translation>
    </message>
    <message>
        <source>the desktop took its key combinations back; asking again.</source>
        <translation>die Arbeitsumgebung hat ihre Tastenkombinationen zurückgenommen; erneute Anfrage läuft.</translation>
    </message>
    <message>
        <source>the desktop has not agreed to hold back its key combinations.</source>
        <translation>die Arbeitsumgebung hat nicht zugestimmt, ihre Tastenkombinationen zurückzuhalten.</translation>
    </message>
    <message>
        <source>the desktop has not let the toy hold the keyboard yet.</source>
        <translation>die Arbeitsumgebung hat dem Spielzeug die Tastatur noch nicht überlassen.</translation>
    </message>
    <message>
        <source>the toy runs in the desktop&apos;s compatibility mode, where it cannot hold back the desktop&apos;s key combinations.</source>
        <translation>das Spielzeug läuft im Kompatibilitätsmodus der Arbeitsumgebung und kann deren Tastenkombinationen dort nicht zurückhalten.</translation>
    </message>
    <message>
        <source>this display cannot keep the keyboard to one window.</source>
        <translation>diese Anzeige kann die Tastatur nicht an ein Fenster binden.</translation>
    </message>
    <message>
        <source>The screen may blank when nobody touches the keyboard or mouse.</source>
        <translation>Der Bildschirm kann sich abschalten, wenn niemand Tastatur oder Maus berührt.</translation>
    </message>
    <message>
        <source>child lock: the keyboard is not locked: %1</source>
        <translation>Kindersicherung: Die Tastatur ist nicht gesperrt: %1</translation>
    </message>
    <message>
        <source>another program holds the keyboard or mouse; trying again.</source>
        <translation>ein anderes Programm belegt Tastatur oder Maus; neuer Versuch folgt.</translation>
    </message>
    <message>
        <source>the lock window is not on the screen yet.</source>
        <translation>das Sperrfenster ist noch nicht auf dem Bildschirm.</translation>
    </message>
    <message>
        <source>the display did not answer.</source>
        <translation>die Anzeige hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>no system bus</source>
        <translation>kein Systembus</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>kein Sitzungsbus</translation>
    </message>
    <message>
        <source>the system bus does not answer</source>
        <translation>der Systembus antwortet nicht</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>der Sitzungsbus antwortet nicht</translation>
    </message>
    <message>
        <source>cannot connect to the system bus: %1</source>
        <translation>keine Verbindung zum Systembus: %1</translation>
    </message>
    <message>
        <source>cannot connect to the session bus: %1</source>
        <translation>keine Verbindung zum Sitzungsbus: %1</translation>
    </message>
    <message>
        <source>child lock: in its own session: the keyboard is closed, console switching included</source>
        <translation>Kindersicherung: in eigener Sitzung: Die Tastatur ist gesperrt, der Konsolenwechsel eingeschlossen</translation>
    </message>
    <message>
        <source>child lock: the screen may blank: nothing on the session bus keeps it on</source>
        <translation>Kindersicherung: Der Bildschirm kann sich abschalten: Nichts auf dem Sitzungsbus hält ihn eingeschaltet</translation>
    </message>
    <message>
        <source>child lock: the power and sleep keys are not closed: %1</source>
        <translation>Kindersicherung: Die Ein/Aus- und Standby-Tasten sind nicht gesperrt: %1</translation>
    </message>
    <message>
        <source>logind did not answer</source>
        <translation>logind hat nicht geantwortet</translation>
    </message>
    <message>
        <source>no logind on the system bus</source>
        <translation>kein logind auf dem Systembus</translation>
    </message>
    <message>
        <source>logind refused: %1</source>
        <translation>logind hat abgelehnt: %1</translation>
    </message>
    <message>
        <source>logind sent no lock</source>
        <translation>logind hat keine Sperre geliefert</translation>
    </message>
    <message>
        <source>The power and sleep keys are closed.</source>
        <translation>Die Ein/Aus- und Standby-Tasten sind gesperrt.</translation>
    </message>
    <message>
        <source>The power and sleep keys still work: %1.</source>
        <translation>Die Ein/Aus- und Standby-Tasten funktionieren weiterhin: %1.</translation>
    </message>
    <message>
        <source>Keep holding to leave</source>
        <translation>Zum Verlassen weiter gedrückt halten</translation>
    </message>
    <message>
        <source>child lock: the keyboard is locked now.</source>
        <translation>Kindersicherung: Die Tastatur ist jetzt gesperrt.</translation>
    </message>
    <message>
        <source>Options on: %1.</source>
        <translation>Eingeschaltete Optionen: %1.</translation>
    </message>
    <message>
        <source>Sounds are off.</source>
        <translation>Die Klänge sind ausgeschaltet.</translation>
    </message>
    <message>
        <source>Child lock is on. To leave, hold Ctrl+Alt+Shift+P for %1 seconds.</source>
        <translation>Die Kindersicherung ist aktiv. Zum Verlassen Strg+Alt+Umschalt+P %1 Sekunden lang gedrückt halten.</translation>
    </message>
    <message>
        <source>Still open: Alt+Print Screen with certain letters can restart the computer.</source>
        <translation>Weiterhin offen: Alt+Druck mit bestimmten Buchstaben kann den Computer neu starten.</translation>
    </message>
    <message>
        <source>Every other key belongs to the toy: this login session has no key combinations of its own, and Ctrl+Alt+F1 to F12 do not switch to another screen.</source>
        <translation>Alle anderen Tasten gehören dem Spielzeug: Diese Anmeldesitzung hat keine eigenen Tastenkombinationen, und Strg+Alt+F1 bis F12 wechseln nicht zu einem anderen Bildschirm.</translation>
    </message>
    <message>
        <source>Still open: Ctrl+Alt+F1 to F12 switch to another screen, Alt+Print Screen with certain letters can restart the computer, and the Windows key with Escape gives the desktop its key combinations back.</source>
        <translation>Weiterhin offen: Strg+Alt+F1 bis F12 wechseln zu einem anderen Bildschirm, Alt+Druck mit bestimmten Buchstaben kann den Computer neu starten, und die Windows-Taste mit Esc gibt der Arbeitsumgebung ihre Tastenkombinationen zurück.</translation>
    </message>
    <message>
        <source>Still open: Ctrl+Alt+F1 to F12 switch to another screen, and Alt+Print Screen with certain letters can restart the computer.</source>
        <translation>Weiterhin offen: Strg+Alt+F1 bis F12 wechseln zu einem anderen Bildschirm, und Alt+Druck mit bestimmten Buchstaben kann den Computer neu starten.</translation>
    </message>
    <message>
        <source>The desktop&apos;s key combinations (Alt+Tab, Alt+F4, the Windows key) are held back.</source>
        <translation>Die Tastenkombinationen der Arbeitsumgebung (Alt+Tab, Alt+F4, Windows-Taste) sind gesperrt.</translation>
    </message>
    <message>
        <source>The keyboard is NOT locked: %1 Alt+Tab, Alt+F4 and the Windows key still reach the desktop.</source>
        <translation>Die Tastatur ist NICHT gesperrt: %1 Alt+Tab, Alt+F4 und die Windows-Taste erreichen weiterhin die Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>child lock: other screens may stay uncovered: running through Xwayland</source>
        <translation>Kindersicherung: Andere Bildschirme bleiben womöglich unbedeckt: Das Programm läuft über Xwayland</translation>
    </message>
    <message>
        <source>Other screens may stay uncovered: in its compatibility mode, the desktop may put every lock window on one screen.</source>
        <translation>Andere Bildschirme bleiben womöglich unbedeckt: Im Kompatibilitätsmodus kann die Arbeitsumgebung alle Sperrfenster auf einen Bildschirm legen.</translation>
    </message>
    <message>
        <source>grabs are turned off (by -nograb, QT_XCB_NO_GRAB_SERVER or a debugger).</source>
        <translation>exklusive Belegung ist abgeschaltet (durch -nograb, QT_XCB_NO_GRAB_SERVER oder einen Debugger).</translation>
    </message>
    <message>
        <source>Sounds are off: the toy stopped unexpectedly.</source>
        <translation>Die Klänge sind ausgeschaltet: Das Spielzeug wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>Show the Key Pressed</source>
        <translation>Gedrückte Taste anzeigen</translation>
    </message>
    <message>
        <source>Speak Letters and Digits</source>
        <translation>Buchstaben und Ziffern vorlesen</translation>
    </message>
    <message>
        <source>Draw When the Mouse Moves</source>
        <translation>Beim Bewegen der Maus malen</translation>
    </message>
    <message>
        <source>Clear the Screen Every %1 Shapes</source>
        <translation>Bildschirm nach je %1 Formen leeren</translation>
    </message>
    <message>
        <source>Bold Colours and Shapes</source>
        <translation>Kräftige Farben und Formen</translation>
    </message>
    <message>
        <source>Quiet Sounds</source>
        <translation>Leise Klänge</translation>
    </message>
    <message>
        <source>Loud Sounds</source>
        <translation>Laute Klänge</translation>
    </message>
    <message>
        <source>Play Time of 10 Minutes</source>
        <translation>Spielzeit von 10 Minuten</translation>
    </message>
    <message>
        <source>Play Time of 20 Minutes</source>
        <translation>Spielzeit von 20 Minuten</translation>
    </message>
    <message>
        <source>Bedtime</source>
        <translation>Schlafenszeit</translation>
    </message>
    <message>
        <source>Fade Old Shapes</source>
        <translation>Alte Formen verblassen lassen</translation>
    </message>
    <message>
        <source>Play Time of 30 Minutes</source>
        <translation>Spielzeit von 30 Minuten</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [OPTION]... [--] [FILE]
</source>
        <translation>Aufruf: %1 [OPTION]... [--] [DATEI]
</translation>
    </message>
    <message>
        <source>%1: unrecognized option &apos;%2&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: Unbekannte Option „%2“
„%1 --help“ liefert weitere Informationen.
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1: Schreibfehler
</translation>
    </message>
    <message>
        <source>A keyboard-and-mouse toy: every key or click draws a shape and plays a sound
from a &quot;sounds&quot; folder (see the manual page for where it is looked for).
FILE is opened as the document (nothing is read from it).

</source>
        <translation>Ein Tastatur- und Mausspielzeug: Jede Taste und jeder Klick malt eine Form und
spielt einen Klang aus einem Ordner „sounds“ (wo er gesucht wird, sagt die
Handbuchseite).
DATEI wird als Dokument geöffnet (es wird nichts daraus gelesen).

</translation>
    </message>
    <message>
        <source>start with the child lock on; to leave, hold Ctrl+Alt+Shift+P for %1 seconds. Every screen is covered, every key and click draws, and the desktop&apos;s key combinations are held back where the desktop allows it; the lock&apos;s start note says which keys still work.</source>
        <translation>mit aktiver Kindersicherung starten; zum Verlassen Strg+Alt+Umschalt+P %1&#xa0;Sekunden lang gedrückt halten. Jeder Bildschirm wird bedeckt, jede Taste und jeder Klick malt, und die Tastenkombinationen der Arbeitsumgebung werden zurückgehalten, soweit sie es erlaubt; der Starthinweis der Sperre sagt, welche Tasten weiterhin wirken.</translation>
    </message>
    <message>
        <source>a letter or digit key draws its own character</source>
        <translation>eine Buchstaben- oder Zifferntaste malt ihr eigenes Zeichen</translation>
    </message>
    <message>
        <source>say the name of every letter and digit drawn</source>
        <translation>jeden gemalten Buchstaben und jede gemalte Ziffer vorlesen</translation>
    </message>
    <message>
        <source>play no sound at all</source>
        <translation>überhaupt keine Klänge abspielen</translation>
    </message>
    <message>
        <source>moving the mouse draws, as a click does</source>
        <translation>auch das Bewegen der Maus malt, wie ein Klick</translation>
    </message>
    <message>
        <source>wipe the screen after every N shapes</source>
        <translation>den Bildschirm nach je N Formen leeren</translation>
    </message>
    <message>
        <source>These options are for this run only; the Options menu sets them for good.</source>
        <translation>Diese Optionen gelten nur für diesen Start; das Menü „Optionen“ stellt sie dauerhaft ein.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>Versionsinformation anzeigen und beenden</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value: a whole number from %3 to %4
</source>
        <translation>%1: Option „%2“ braucht einen Wert: eine ganze Zahl von %3 bis %4
</translation>
    </message>
    <message>
        <source>%1: invalid value &apos;%2&apos; for option &apos;%3&apos;: give a whole number from %4 to %5
</source>
        <translation>%1: Ungültiger Wert „%2“ für Option „%3“: erlaubt ist eine ganze Zahl von %4 bis %5
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>„%1 --help“ liefert weitere Informationen.
</translation>
    </message>
    <message>
        <source>draw no faint colours and no thin slivers</source>
        <translation>keine blassen Farben und keine dünnen Streifen</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value: one of %3
</source>
        <translation>%1: Option „%2“ braucht einen Wert: einen von %3
</translation>
    </message>
    <message>
        <source>%1: invalid value &apos;%2&apos; for option &apos;%3&apos;: give one of %4
</source>
        <translation>%1: Ungültiger Wert „%2“ für Option „%3“: erlaubt ist einer von %4
</translation>
    </message>
    <message>
        <source>how loud every sound plays: quiet, normal (as always) or loud</source>
        <translation>wie laut alle Klänge spielen: quiet (leise), normal (wie immer) oder loud (laut)</translation>
    </message>
    <message>
        <source>a night-blue background, dim colours, sounds 12 dB quieter</source>
        <translation>ein nachtblauer Hintergrund, gedämpfte Farben, Klänge 12 dB leiser</translation>
    </message>
    <message>
        <source>every shape fades into the background within about 15 seconds</source>
        <translation>jede Form verblasst in etwa 15 Sekunden im Hintergrund</translation>
    </message>
    <message>
        <source>end play after 10, 20 or 30 minutes: the screen fades and a soft tone sounds; none (as always) never ends it</source>
        <translation>das Spiel nach 10, 20 oder 30 Minuten beenden: der Bildschirm verblasst und ein sanfter Ton erklingt; none (wie immer) beendet es nie</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Tapstorm Version 1.0</source>
        <translation>Tapstorm Version 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tapstorm</source>
        <translation>Über Tapstorm</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Strg+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen…	Strg+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Strg+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Child &amp;Lock</source>
        <translation>&amp;Kindersicherung</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Strg+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Strg+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Strg+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Einfügen	Strg+V</translation>
    </message>
    <message>
        <source>&amp;About Tapstorm...</source>
        <translation>Ü&amp;ber Tapstorm…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Show the &amp;Key Pressed</source>
        <translation>Gedrückte &amp;Taste anzeigen</translation>
    </message>
    <message>
        <source>&amp;Speak Letters and Digits</source>
        <translation>Buchstaben und Ziffern &amp;vorlesen</translation>
    </message>
    <message>
        <source>Play &amp;Sounds</source>
        <translation>&amp;Klänge abspielen</translation>
    </message>
    <message>
        <source>&amp;Draw When the Mouse Moves</source>
        <translation>Beim Bewegen der Maus &amp;malen</translation>
    </message>
    <message>
        <source>&amp;Clear the Screen Every 30 Shapes</source>
        <translation>Bildschirm nach je 30 Formen &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Clear the Screen Every %1 Shapes</source>
        <translation>Bildschirm nach je %1 Formen &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Bold Colours and Shapes</source>
        <translation>Kräftige &amp;Farben und Formen</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <translation>L&amp;eise</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Loud</source>
        <translation>&amp;Laut</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>L&amp;autstärke</translation>
    </message>
    <message>
        <source>&amp;No Limit</source>
        <translation>&amp;Keine Grenze</translation>
    </message>
    <message>
        <source>&amp;10 Minutes</source>
        <translation>&amp;10 Minuten</translation>
    </message>
    <message>
        <source>&amp;20 Minutes</source>
        <translation>&amp;20 Minuten</translation>
    </message>
    <message>
        <source>&amp;30 Minutes</source>
        <translation>&amp;30 Minuten</translation>
    </message>
    <message>
        <source>Bed&amp;time</source>
        <translation>&amp;Schlafenszeit</translation>
    </message>
    <message>
        <source>&amp;Fade Old Shapes</source>
        <translation>Alte Formen ver&amp;blassen lassen</translation>
    </message>
    <message>
        <source>&amp;Play Time</source>
        <translation>Spiel&amp;zeit</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Das Dokument konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Das Dokument konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Es konnte kein leeres Dokument angelegt werden.</translation>
    </message>
    <message>
        <source>A required resource was unavailable.</source>
        <translation>Eine benötigte Ressource war nicht verfügbar.</translation>
    </message>
    <message>
        <source>The command could not be carried out.</source>
        <translation>Der Befehl konnte nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 enthält einen ungültigen Pfad.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>%1 konnte nicht geöffnet werden, weil zu viele Dateien geöffnet sind.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Der Zugriff auf %1 wurde verweigert.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist eine Freigabeverletzung aufgetreten.</translation>
    </message>
    <message>
        <source>The disk is full, so %1 could not be written.</source>
        <translation>Der Datenträger ist voll, daher konnte %1 nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Start a new picture
New</source>
        <translation>Ein neues Bild beginnen
Neu</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ein vorhandenes Dokument öffnen
Öffnen</translation>
    </message>
    <message>
        <source>Close the document
Close</source>
        <translation>Das Dokument schließen
Schließen</translation>
    </message>
    <message>
        <source>Save the document
Save</source>
        <translation>Das Dokument speichern
Speichern</translation>
    </message>
    <message>
        <source>Save the document under a new name
Save As</source>
        <translation>Das Dokument unter einem neuen Namen speichern
Speichern unter</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dieses Dokument öffnen</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard
Copy</source>
        <translation>Die Auswahl in die Zwischenablage kopieren
Kopieren</translation>
    </message>
    <message>
        <source>Move the selection to the clipboard
Cut</source>
        <translation>Die Auswahl in die Zwischenablage verschieben
Ausschneiden</translation>
    </message>
    <message>
        <source>Insert the clipboard contents
Paste</source>
        <translation>Den Inhalt der Zwischenablage einfügen
Einfügen</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Die letzte Aktion rückgängig machen
Rückgängig</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version
About</source>
        <translation>Name und Version des Programms anzeigen
Über</translation>
    </message>
    <message>
        <source>Quit Tapstorm
Exit</source>
        <translation>Tapstorm beenden
Beenden</translation>
    </message>
    <message>
        <source>Switch to the next pane
Next Pane</source>
        <translation>Zum nächsten Fensterbereich wechseln
Nächster Bereich</translation>
    </message>
    <message>
        <source>Switch to the previous pane
Previous Pane</source>
        <translation>Zum vorherigen Fensterbereich wechseln
Vorheriger Bereich</translation>
    </message>
</context>
</TS>
