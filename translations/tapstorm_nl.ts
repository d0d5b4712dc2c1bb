<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ChildLock</name>
    <message>
        <source>Child lock is on</source>
        <translation>Kinderslot staat aan</translation>
    </message>
    <message>
        <source>Lock paused</source>
        <translation>Slot gepauzeerd</translation>
    </message>
    <message>
        <source>child lock paused: the compositor took its shortcuts back; asking again</source>
        <translation>kinderslot gepauzeerd: de compositor heeft zijn sneltoetsen teruggenomen; er wordt opnieuw gevraagd</translation>
    </message>
    <message>
        <source>child lock: the compositor holds back its shortcuts again</source>
        <translation>kinderslot: de compositor houdt zijn sneltoetsen weer tegen</translation>
    </message>
    <message>
        <source>this desktop cannot hold back its key combinations.</source>
        <translation>deze desktop kan zijn toetscombinaties niet tegenhouden.</translation>
    </message>
    <message>
        <source>the desktop took its key combinations back; asking again.</source>
        <translation>de desktop heeft zijn toetscombinaties teruggenomen; er wordt opnieuw gevraagd.</translation>
    </message>
    <message>
        <source>the desktop has not agreed to hold back its key combinations.</source>
        <translation>de desktop heeft niet ingestemd met het tegenhouden van zijn toetscombinaties.</translation>
    </message>
    <message>
        <source>the desktop has not let the toy hold the keyboard yet.</source>
        <translation>de desktop heeft het toetsenbord nog niet aan het speelgoed gegeven.</translation>
    </message>
    <message>
        <source>the toy runs in the desktop&apos;s compatibility mode, where it cannot hold back the desktop&apos;s key combinations.</source>
        <translation>het speelgoed draait in de compatibiliteitsmodus van de desktop, waarin het de toetscombinaties van de desktop niet kan tegenhouden.</translation>
    </message>
    <message>
        <source>this display cannot keep the keyboard to one window.</source>
        <translation>dit beeldscherm kan het toetsenbord niet aan één venster binden.</translation>
    </message>
    <message>
        <source>The screen may blank when nobody touches the keyboard or mouse.</source>
        <translation>Het scherm kan uitgaan als niemand het toetsenbord of de muis aanraakt.</translation>
    </message>
    <message>
        <source>child lock: the keyboard is not locked: %1</source>
        <translation>kinderslot: het toetsenbord is niet vergrendeld: %1</translation>
    </message>
    <message>
        <source>another program holds the keyboard or mouse; trying again.</source>
        <translation>een ander programma houdt het toetsenbord of de muis vast; er wordt opnieuw geprobeerd.</translation>
    </message>
    <message>
        <source>the lock window is not on the screen yet.</source>
        <translation>het vergrendelvenster staat nog niet op het scherm.</translation>
    </message>
    <message>
        <source>the display did not answer.</source>
        <translation>het beeldscherm heeft niet geantwoord.</translation>
    </message>
    <message>
        <source>no system bus</source>
        <translation>geen systeembus</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>geen sessiebus</translation>
    </message>
    <message>
        <source>the system bus does not answer</source>
        <translation>de systeembus antwoordt niet</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>de sessiebus antwoordt niet</translation>
    </message>
    <message>
        <source>cannot connect to the system bus: %1</source>
        <translation>kan geen verbinding maken met de systeembus: %1</translation>
    </message>
    <message>
        <source>cannot connect to the session bus: %1</source>
        <translation>kan geen verbinding maken met de sessiebus: %1</translation>
    </message>
    <message>
        <source>child lock: in its own session: the keyboard is closed, console switching included</source>
        <translation>kinderslot: in een eigen sessie: het toetsenbord is geblokkeerd, console wisselen inbegrepen</translation>
    </message>
    <message>
        <source>child lock: the screen may blank: nothing on the session bus keeps it on</source>
        <translation>kinderslot: het scherm kan uitgaan: niets op de sessiebus houdt het aan</translation>
    </message>
    <message>
        <source>child lock: the power and sleep keys are not closed: %1</source>
        <translation>kinderslot: de aan/uit- en slaaptoetsen zijn niet geblokkeerd: %1</translation>
    </message>
    <message>
        <source>logind did not answer</source>
        <translation>logind heeft niet geantwoord</translation>
    </message>
    <message>
        <source>no logind on the system bus</source>
        <translation>geen logind op de systeembus</translation>
    </message>
    <message>
        <source>logind refused: %1</source>
        <translation>logind weigerde: %1</translation>
    </message>
    <message>
        <source>logind sent no lock</source>
        <translation>logind stuurde geen vergrendeling</translation>
    </message>
    <message>
        <source>The power and sleep keys are closed.</source>
        <translation>De aan/uit- en slaaptoetsen zijn geblokkeerd.</translation>
    </message>
    <message>
        <source>The power and sleep keys still work: %1.</source>
        <translation>De aan/uit- en slaaptoetsen werken nog steeds: %1.</translation>
    </message>
    <message>
        <source>Keep holding to leave</source>
        <translation>Blijf vasthouden om het slot te verlaten</translation>
    </message>
    <message>
        <source>child lock: the keyboard is locked now.</source>
        <translation>kinderslot: het toetsenbord is nu vergrendeld.</translation>
    </message>
    <message>
        <source>Options on: %1.</source>
        <translation>Ingeschakelde opties: %1.</translation>
    </message>
    <message>
        <source>Sounds are off.</source>
        <translation>Geluiden staan uit.</translation>
    </message>
    <message>
        <source>Child lock is on. To leave, hold Ctrl+Alt+Shift+P for %1 seconds.</source>
        <translation>Het kinderslot staat aan. Houd Ctrl+Alt+Shift+P %1 seconden ingedrukt om het te verlaten.</translation>
    </message>
    <message>
        <source>Still open: Alt+Print Screen with certain letters can restart the computer.</source>
        <translation>Nog steeds actief: Alt+Print Screen met bepaalde letters kan de computer herstarten.</translation>
    </message>
    <message>
        <source>Every other key belongs to the toy: this login session has no key combinations of its own, and Ctrl+Alt+F1 to F12 do not switch to another screen.</source>
        <translation>Alle andere toetsen zijn van het speelgoed: deze sessie heeft geen eigen toetscombinaties, en Ctrl+Alt+F1 tot en met F12 schakelen niet naar een ander scherm.</translation>
    </message>
    <message>
        <source>Still open: Ctrl+Alt+F1 to F12 switch to another screen, Alt+Print Screen with certain letters can restart the computer, and the Windows key with Escape gives the desktop its key combinations back.</source>
        <translation>Nog steeds actief: Ctrl+Alt+F1 tot en met F12 schakelen naar een ander scherm, Alt+Print Screen met bepaalde letters kan de computer herstarten, en de Windows-toets met Esc geeft het bureaublad zijn toetscombinaties terug.</translation>
    </message>
    <message>
        <source>Still open: Ctrl+Alt+F1 to F12 switch to another screen, and Alt+Print Screen with certain letters can restart the computer.</source>
        <translation>Nog steeds actief: Ctrl+Alt+F1 tot en met F12 schakelen naar een ander scherm, en Alt+Print Screen met bepaalde letters kan de computer herstarten.</translation>
    </message>
    <message>
        <source>The desktop&apos;s key combinations (Alt+Tab, Alt+F4, the Windows key) are held back.</source>
        <translation>De toetscombinaties van het bureaublad (Alt+Tab, Alt+F4, Windows-toets) worden tegengehouden.</translation>
    </message>
    <message>
        <source>The keyboard is NOT locked: %1 Alt+Tab, Alt+F4 and the Windows key still reach the desktop.</source>
        <translation>Het toetsenbord is NIET vergrendeld: %1 Alt+Tab, Alt+F4 en de Windows-toets bereiken het bureaublad nog steeds.</translation>
    </message>
    <message>
        <source>child lock: other screens may stay uncovered: running through Xwayland</source>
        <translation>kinderslot: andere schermen blijven mogelijk onbedekt: het programma draait via Xwayland</translation>
    </message>
    <message>
        <source>Other screens may stay uncovered: in its compatibility mode, the desktop may put every lock window on one screen.</source>
        <translation>Andere schermen blijven mogelijk onbedekt: in de compatibiliteitsmodus kan de desktop alle vergrendelvensters op één scherm zetten.</translation>
    </message>
    <message>
        <source>grabs are turned off (by -nograb, QT_XCB_NO_GRAB_SERVER or a debugger).</source>
        <translation>exclusieve toekenning is uitgeschakeld (door -nograb, QT_XCB_NO_GRAB_SERVER of een debugger).</translation>
    </message>
    <message>
        <source>Sounds are off: the toy stopped unexpectedly.</source>
        <translation>Geluiden staan uit: het speelgoed stopte onverwacht.</translation>
    </message>
    <message>
        <source>Show the Key Pressed</source>
        <translation>Ingedrukte toets tonen</translation>
    </message>
    <message>
        <source>Speak Letters and Digits</source>
        <translation>Letters en cijfers uitspreken</translation>
    </message>
    <message>
        <source>Draw When the Mouse Moves</source>
        <translation>Tekenen als de muis beweegt</translation>
    </message>
    <message>
        <source>Clear the Screen Every %1 Shapes</source>
        <translation>Scherm leegmaken na elke %1 vormen</translation>
    </message>
    <message>
        <source>Bold Colours and Shapes</source>
        <translation>Krachtige kleuren en vormen</translation>
    </message>
    <message>
        <source>Quiet Sounds</source>
        <translation>Zachte geluiden</translation>
    </message>
    <message>
        <source>Loud Sounds</source>
        <translation>Harde geluiden</translation>
    </message>
    <message>
        <source>Play Time of 10 Minutes</source>
        <translation>Speeltijd van 10 minuten</translation>
    </message>
    <message>
        <source>Play Time of 20 Minutes</source>
        <translation>Speeltijd van 20 minuten</translation>
    </message>
    <message>
        <source>Bedtime</source>
        <translation>Bedtijd</translation>
    </message>
    <message>
        <source>Fade Old Shapes</source>
        <translation>Oude vormen laten vervagen</translation>
    </message>
    <message>
        <source>Play Time of 30 Minutes</source>
        <translation>Speeltijd van 30 minuten</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [OPTION]... [--] [FILE]
</source>
        <translation>Gebruik: %1 [OPTIE]... [--] [BESTAND]
</translation>
    </message>
    <message>
        <source>%1: unrecognized option &apos;%2&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: onbekende optie ‘%2’
Typ ‘%1 --help’ voor meer informatie.
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1: schrijffout
</translation>
    </message>
    <message>
        <source>A keyboard-and-mouse toy: every key or click draws a shape and plays a sound
from a &quot;sounds&quot; folder (see the manual page for where it is looked for).
FILE is opened as the document (nothing is read from it).

</source>
        <translation>Speelgoed voor toetsenbord en muis: elke toets of klik tekent een vorm en
speelt een geluid uit een map ‘sounds’ (de handleiding zegt waar die wordt
gezocht).
BESTAND wordt als document geopend (er wordt niets uit gelezen).

</translation>
    </message>
    <message>
        <source>start with the child lock on; to leave, hold Ctrl+Alt+Shift+P for %1 seconds. Every screen is covered, every key and click draws, and the desktop&apos;s key combinations are held back where the desktop allows it; the lock&apos;s start note says which keys still work.</source>
        <translation>met het kinderslot aan starten; houd Ctrl+Alt+Shift+P %1&#xa0;seconden ingedrukt om het te verlaten. Elk scherm wordt bedekt, elke toets en klik tekent, en de toetscombinaties van het bureaublad worden tegengehouden waar het bureaublad dat toestaat; de startmelding van het slot vertelt welke toetsen nog werken.</translation>
    </message>
    <message>
        <source>a letter or digit key draws its own character</source>
        <translation>een letter- of cijfertoets tekent zijn eigen teken</translation>
    </message>
    <message>
        <source>say the name of every letter and digit drawn</source>
        <translation>de naam van elke getekende letter en elk cijfer uitspreken</translation>
    </message>
    <message>
        <source>play no sound at all</source>
        <translation>helemaal geen geluid afspelen</translation>
    </message>
    <message>
        <source>moving the mouse draws, as a click does</source>
        <translation>de muis bewegen tekent, net als een klik</translation>
    </message>
    <message>
        <source>wipe the screen after every N shapes</source>
        <translation>het scherm leegmaken na elke N vormen</translation>
    </message>
    <message>
        <source>These options are for this run only; the Options menu sets them for good.</source>
        <translation>Deze opties gelden alleen voor deze keer; het menu ‘Opties’ stelt ze blijvend in.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>deze hulp tonen en afsluiten</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>de versie tonen en afsluiten</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value: a whole number from %3 to %4
</source>
        <translation>%1: optie ‘%2’ vereist een waarde: een geheel getal van %3 tot en met %4
</translation>
    </message>
    <message>
        <source>%1: invalid value &apos;%2&apos; for option &apos;%3&apos;: give a whole number from %4 to %5
</source>
        <translation>%1: ongeldige waarde ‘%2’ voor optie ‘%3’: geef een geheel getal van %4 tot en met %5
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Typ ‘%1 --help’ voor meer informatie.
</translation>
    </message>
    <message>
        <source>draw no faint colours and no thin slivers</source>
        <translation>geen vage kleuren en geen dunne reepjes</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value: one of %3
</source>
        <translation>%1: optie ‘%2’ vereist een waarde: een van %3
</translation>
    </message>
    <message>
        <source>%1: invalid value &apos;%2&apos; for option &apos;%3&apos;: give one of %4
</source>
        <translation>%1: ongeldige waarde ‘%2’ voor optie ‘%3’: geef een van %4
</translation>
    </message>
    <message>
        <source>how loud every sound plays: quiet, normal (as always) or loud</source>
        <translation>hoe hard alle geluiden klinken: quiet (zacht), normal (zoals altijd) of loud (hard)</translation>
    </message>
    <message>
        <source>a night-blue background, dim colours, sounds 12 dB quieter</source>
        <translation>een nachtblauwe achtergrond, gedempte kleuren, geluiden 12 dB zachter</translation>
    </message>
    <message>
        <source>every shape fades into the background within about 15 seconds</source>
        <translation>elke vorm vervaagt in zo’n 15 seconden in de achtergrond</translation>
    </message>
    <message>
        <source>end play after 10, 20 or 30 minutes: the screen fades and a soft tone sounds; none (as always) never ends it</source>
        <translation>het spel na 10, 20 of 30 minuten beëindigen: het scherm vervaagt en er klinkt een zachte toon; none (zoals altijd) beëindigt het nooit</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Tapstorm Version 1.0</source>
        <translation>Tapstorm versie 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tapstorm</source>
        <translation>Over Tapstorm</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nieuw	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Openen…	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>Op&amp;slaan	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan a&amp;ls…</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Recent bestand</translation>
    </message>
    <message>
        <source>Child &amp;Lock</source>
        <translation>&amp;Kinderslot</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Ongedaan maken	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>K&amp;nippen	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopiëren	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Plakken	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;About Tapstorm...</source>
        <translation>&amp;Over Tapstorm…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Show the &amp;Key Pressed</source>
        <translation>Ingedrukte &amp;toets tonen</translation>
    </message>
    <message>
        <source>&amp;Speak Letters and Digits</source>
        <translation>Letters en cijfers &amp;uitspreken</translation>
    </message>
    <message>
        <source>Play &amp;Sounds</source>
        <translation>&amp;Geluiden afspelen</translation>
    </message>
    <message>
        <source>&amp;Draw When the Mouse Moves</source>
        <translation>Tekenen als de &amp;muis beweegt</translation>
    </message>
    <message>
        <source>&amp;Clear the Screen Every 30 Shapes</source>
        <translation>Scherm &amp;leegmaken na elke 30 vormen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Clear the Screen Every %1 Shapes</source>
        <translation>Scherm &amp;leegmaken na elke %1 vormen</translation>
    </message>
    <message>
        <source>&amp;Bold Colours and Shapes</source>
        <translation>&amp;Krachtige kleuren en vormen</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <translation>&amp;Zacht</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normaal</translation>
    </message>
    <message>
        <source>&amp;Loud</source>
        <translation>&amp;Hard</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volume</translation>
    </message>
    <message>
        <source>&amp;No Limit</source>
        <translation>&amp;Geen limiet</translation>
    </message>
    <message>
        <source>&amp;10 Minutes</source>
        <translation>&amp;10 minuten</translation>
    </message>
    <message>
        <source>&amp;20 Minutes</source>
        <translation>&amp;20 minuten</translation>
    </message>
    <message>
        <source>&amp;30 Minutes</source>
        <translation>&amp;30 minuten</translation>
    </message>
    <message>
        <source>Bed&amp;time</source>
        <translation>&amp;Bedtijd</translation>
    </message>
    <message>
        <source>&amp;Fade Old Shapes</source>
        <translation>&amp;Oude vormen laten vervagen</translation>
    </message>
    <message>
        <source>&amp;Play Time</source>
        <translation>&amp;Speeltijd</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Wijzigingen in %1 opslaan?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 bestaat al.
Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Het document kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Het document kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Er kon geen leeg document worden gemaakt.</translation>
    </message>
    <message>
        <source>A required resource was unavailable.</source>
        <translation>Een benodigde bron was niet beschikbaar.</translation>
    </message>
    <message>
        <source>The command could not be carried out.</source>
        <translation>De opdracht kon niet worden uitgevoerd.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Er is een onverwachte fout opgetreden bij de toegang tot %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 is niet gevonden.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 bevat een ongeldig pad.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>%1 kon niet worden geopend omdat er te veel bestanden open zijn.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>De toegang tot %1 is geweigerd.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Er is een deelschending opgetreden bij de toegang tot %1.</translation>
    </message>
    <message>
        <source>The disk is full, so %1 could not be written.</source>
        <translation>De schijf is vol, dus %1 kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 is een map, geen bestand.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Start a new picture
New</source>
        <translation>Een nieuwe tekening beginnen
Nieuw</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Een bestaand document openen
Openen</translation>
    </message>
    <message>
        <source>Close the document
Close</source>
        <translation>Het document sluiten
Sluiten</translation>
    </message>
    <message>
        <source>Save the document
Save</source>
        <translation>Het document opslaan
Opslaan</translation>
    </message>
    <message>
        <source>Save the document under a new name
Save As</source>
        <translation>Het document onder een nieuwe naam opslaan
Opslaan als</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dit document openen</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard
Copy</source>
        <translation>De selectie naar het klembord kopiëren
Kopiëren</translation>
    </message>
    <message>
        <source>Move the selection to the clipboard
Cut</source>
        <translation>De selectie naar het klembord verplaatsen
Knippen</translation>
    </message>
    <message>
        <source>Insert the clipboard contents
Paste</source>
        <translation>De inhoud van het klembord invoegen
Plakken</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>De laatste handeling ongedaan maken
Ongedaan maken</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version
About</source>
        <translation>De naam en versie van het programma tonen
Over</translation>
    </message>
    <message>
        <source>Quit Tapstorm
Exit</source>
        <translation>Tapstorm afsluiten
Afsluiten</translation>
    </message>
    <message>
        <source>Switch to the next pane
Next Pane</source>
        <translation>Naar het volgende deelvenster gaan
Volgend deelvenster</translation>
    </message>
    <message>
        <source>Switch to the previous pane
Previous Pane</source>
        <translation>Naar het vorige deelvenster gaan
Vorig deelvenster</translation>
    </message>
</context>
</TS>
