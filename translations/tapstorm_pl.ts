<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ChildLock</name>
    <message>
        <source>Child lock is on</source>
        <translation>Blokada dziecięca jest włączona</translation>
    </message>
    <message>
        <source>Lock paused</source>
        <translation>Blokada wstrzymana</translation>
    </message>
    <message>
        <source>child lock paused: the compositor took its shortcuts back; asking again</source>
        <translation>blokada dziecięca wstrzymana: kompozytor odebrał swoje skróty; ponowna prośba</translation>
    </message>
    <message>
        <source>child lock: the compositor holds back its shortcuts again</source>
        <translation>blokada dziecięca: kompozytor znów wstrzymuje swoje skróty</translation>
    </message>
    <message>
        <source>this desktop cannot hold back its key combinations.</source>
        <translation>ten pulpit nie potrafi wstrzymać swoich kombinacji klawiszy.</translation>
    </message>
    <message>
        <source>the desktop took its key combinations back; asking again.</source>
        <translation>pulpit odebrał swoje kombinacje klawiszy; trwa ponowna prośba.</translation>
    </message>
    <message>
        <source>the desktop has not agreed to hold back its key combinations.</source>
        <translation>pulpit nie zgodził się wstrzymać swoich kombinacji klawiszy.</translation>
    </message>
    <message>
        <source>the desktop has not let the toy hold the keyboard yet.</source>
        <translation>pulpit nie oddał jeszcze klawiatury zabawce.</translation>
    </message>
    <message>
        <source>the toy runs in the desktop&apos;s compatibility mode, where it cannot hold back the desktop&apos;s key combinations.</source>
        <translation>zabawka działa w trybie zgodności pulpitu, w którym nie może wstrzymać kombinacji klawiszy pulpitu.</translation>
    </message>
    <message>
        <source>this display cannot keep the keyboard to one window.</source>
        <translation>ten ekran nie potrafi przypisać klawiatury do jednego okna.</translation>
    </message>
    <message>
        <source>The screen may blank when nobody touches the keyboard or mouse.</source>
        <translation>Ekran może zgasnąć, gdy nikt nie dotyka klawiatury ani myszy.</translation>
    </message>
    <message>
        <source>child lock: the keyboard is not locked: %1</source>
        <translation>blokada dziecięca: klawiatura nie jest zablokowana: %1</translation>
    </message>
    <message>
        <source>another program holds the keyboard or mouse; trying again.</source>
        <translation>inny program trzyma klawiaturę lub mysz; trwa ponowna próba.</translation>
    </message>
    <message>
        <source>the lock window is not on the screen yet.</source>
        <translation>okno blokady nie jest jeszcze na ekranie.</translation>
    </message>
    <message>
        <source>the display did not answer.</source>
        <translation>ekran nie odpowiedział.</translation>
    </message>
    <message>
        <source>no system bus</source>
        <translation>brak magistrali systemowej</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>brak magistrali sesji</translation>
    </message>
    <message>
        <source>the system bus does not answer</source>
        <translation>magistrala systemowa nie odpowiada</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>magistrala sesji nie odpowiada</translation>
    </message>
    <message>
        <source>cannot connect to the system bus: %1</source>
        <translation>nie można połączyć się z magistralą systemową: %1</translation>
    </message>
    <message>
        <source>cannot connect to the session bus: %1</source>
        <translation>nie można połączyć się z magistralą sesji: %1</translation>
    </message>
    <message>
        <source>child lock: in its own session: the keyboard is closed, console switching included</source>
        <translation>blokada dziecięca: we własnej sesji: klawiatura jest zablokowana, łącznie z przełączaniem konsol</translation>
    </message>
    <message>
        <source>child lock: the screen may blank: nothing on the session bus keeps it on</source>
        <translation>blokada dziecięca: ekran może zgasnąć: nic na magistrali sesji nie utrzymuje go włączonym</translation>
    </message>
    <message>
        <source>child lock: the power and sleep keys are not closed: %1</source>
        <translation>blokada dziecięca: klawisze zasilania i usypiania nie są zablokowane: %1</translation>
    </message>
    <message>
        <source>logind did not answer</source>
        <translation>logind nie odpowiedział</translation>
    </message>
    <message>
        <source>no logind on the system bus</source>
        <translation>brak logind na magistrali systemowej</translation>
    </message>
    <message>
        <source>logind refused: %1</source>
        <translation>logind odmówił: %1</translation>
    </message>
    <message>
        <source>logind sent no lock</source>
        <translation>logind nie przysłał blokady</translation>
    </message>
    <message>
        <source>The power and sleep keys are closed.</source>
        <translation>Klawisze zasilania i usypiania są zablokowane.</translation>
    </message>
    <message>
        <source>The power and sleep keys still work: %1.</source>
        <translation>Klawisze zasilania i usypiania nadal działają: %1.</translation>
    </message>
    <message>
        <source>Keep holding to leave</source>
        <translation>Trzymaj dalej, aby wyjść</translation>
    </message>
    <message>
        <source>child lock: the keyboard is locked now.</source>
        <translation>blokada dziecięca: klawiatura jest teraz zablokowana.</translation>
    </message>
    <message>
        <source>Options on: %1.</source>
        <translation>Włączone opcje: %1.</translation>
    </message>
    <message>
        <source>Sounds are off.</source>
        <translation>Dźwięki są wyłączone.</translation>
    </message>
    <message>
        <source>Child lock is on. To leave, hold Ctrl+Alt+Shift+P for %1 seconds.</source>
        <translation>Blokada dziecięca jest włączona. Aby wyjść, przytrzymaj Ctrl+Alt+Shift+P przez %1 sekundy.</translation>
    </message>
    <message>
        <source>Still open: Alt+Print Screen with certain letters can restart the computer.</source>
        <translation>Nadal działa: Alt+Print Screen z niektórymi literami może ponownie uruchomić komputer.</translation>
    </message>
    <message>
        <source>Every other key belongs to the toy: this login session has no key combinations of its own, and Ctrl+Alt+F1 to F12 do not switch to another screen.</source>
        <translation>Wszystkie pozostałe klawisze należą do zabawki: ta sesja nie ma własnych skrótów klawiszowych, a Ctrl+Alt+F1 do F12 nie przełączają na inny ekran.</translation>
    </message>
    <message>
        <source>Still open: Ctrl+Alt+F1 to F12 switch to another screen, Alt+Print Screen with certain letters can restart the computer, and the Windows key with Escape gives the desktop its key combinations back.</source>
        <translation>Nadal działają: Ctrl+Alt+F1 do F12 przełączają na inny ekran, Alt+Print Screen z niektórymi literami może ponownie uruchomić komputer, a klawisz Windows z Esc oddaje pulpitowi jego skróty klawiszowe.</translation>
    </message>
    <message>
        <source>Still open: Ctrl+Alt+F1 to F12 switch to another screen, and Alt+Print Screen with certain letters can restart the computer.</source>
        <translation>Nadal działają: Ctrl+Alt+F1 do F12 przełączają na inny ekran, a Alt+Print Screen z niektórymi literami może ponownie uruchomić komputer.</translation>
    </message>
    <message>
        <source>The desktop&apos;s key combinations (Alt+Tab, Alt+F4, the Windows key) are held back.</source>
        <translation>Skróty klawiszowe pulpitu (Alt+Tab, Alt+F4, klawisz Windows) są zablokowane.</translation>
    </message>
    <message>
        <source>The keyboard is NOT locked: %1 Alt+Tab, Alt+F4 and the Windows key still reach the desktop.</source>
        <translation>Klawiatura NIE jest zablokowana: %1 Alt+Tab, Alt+F4 i klawisz Windows nadal docierają do pulpitu.</translation>
    </message>
    <message>
        <source>child lock: other screens may stay uncovered: running through Xwayland</source>
        <translation>blokada dziecięca: inne ekrany mogą pozostać odkryte: program działa przez Xwayland</translation>
    </message>
    <message>
        <source>Other screens may stay uncovered: in its compatibility mode, the desktop may put every lock window on one screen.</source>
        <translation>Inne ekrany mogą pozostać odkryte: w trybie zgodności pulpit może umieścić wszystkie okna blokady na jednym ekranie.</translation>
    </message>
    <message>
        <source>grabs are turned off (by -nograb, QT_XCB_NO_GRAB_SERVER or a debugger).</source>
        <translation>przechwytywanie jest wyłączone (przez -nograb, QT_XCB_NO_GRAB_SERVER lub debuger).</translation>
    </message>
    <message>
        <source>Sounds are off: the toy stopped unexpectedly.</source>
        <translation>Dźwięki są wyłączone: zabawka nieoczekiwanie się zamknęła.</translation>
    </message>
    <message>
        <source>Show the Key Pressed</source>
        <translation>Pokazuj naciśnięty klawisz</translation>
    </message>
    <message>
        <source>Speak Letters and Digits</source>
        <translation>Wymawiaj litery i cyfry</translation>
    </message>
    <message>
        <source>Draw When the Mouse Moves</source>
        <translation>Rysuj przy ruchu myszy</translation>
    </message>
    <message>
        <source>Clear the Screen Every %1 Shapes</source>
        <translation>Czyść ekran po każdych %1 kształtach</translation>
    </message>
    <message>
        <source>Bold Colours and Shapes</source>
        <translation>Wyraziste kolory i kształty</translation>
    </message>
    <message>
        <source>Quiet Sounds</source>
        <translation>Ciche dźwięki</translation>
    </message>
    <message>
        <source>Loud Sounds</source>
        <translation>Głośne dźwięki</translation>
    </message>
    <message>
        <source>Play Time of 10 Minutes</source>
        <translation>Czas zabawy: 10 minut</translation>
    </message>
    <message>
        <source>Play Time of 20 Minutes</source>
        <translation>Czas zabawy: 20 minut</translation>
    </message>
    <message>
        <source>Bedtime</source>
        <translation>Pora snu</translation>
    </message>
    <message>
        <source>Fade Old Shapes</source>
        <translation>Wygaszaj stare kształty</translation>
    </message>
    <message>
        <source>Play Time of 30 Minutes</source>
        <translation>Czas zabawy: 30 minut</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [OPTION]... [--] [FILE]
</source>
        <translation>Użycie: %1 [OPCJA]... [--] [PLIK]
</translation>
    </message>
    <message>
        <source>%1: unrecognized option &apos;%2&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: nierozpoznana opcja „%2”
Polecenie „%1 --help” wyświetli więcej informacji.
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1: błąd zapisu
</translation>
    </message>
    <message>
        <source>A keyboard-and-mouse toy: every key or click draws a shape and plays a sound
from a &quot;sounds&quot; folder (see the manual page for where it is looked for).
FILE is opened as the document (nothing is read from it).

</source>
        <translation>Zabawka dla klawiatury i myszy: każdy klawisz i kliknięcie rysuje kształt
i odtwarza dźwięk z katalogu „sounds” (gdzie jest szukany, mówi strona
podręcznika).
PLIK jest otwierany jako dokument (nic nie jest z niego czytane).

</translation>
    </message>
    <message>
        <source>start with the child lock on; to leave, hold Ctrl+Alt+Shift+P for %1 seconds. Every screen is covered, every key and click draws, and the desktop&apos;s key combinations are held back where the desktop allows it; the lock&apos;s start note says which keys still work.</source>
        <translation>uruchamia z włączoną blokadą dziecięcą; aby wyjść, przytrzymaj Ctrl+Alt+Shift+P przez %1&#xa0;sekundy. Każdy ekran jest zakryty, każdy klawisz i&#xa0;kliknięcie rysuje, a&#xa0;skróty klawiszowe pulpitu są blokowane, jeśli pulpit na to pozwala; komunikat startowy blokady mówi, które klawisze nadal działają.</translation>
    </message>
    <message>
        <source>a letter or digit key draws its own character</source>
        <translation>klawisz litery lub cyfry rysuje własny znak</translation>
    </message>
    <message>
        <source>say the name of every letter and digit drawn</source>
        <translation>wymawia nazwę każdej narysowanej litery i cyfry</translation>
    </message>
    <message>
        <source>play no sound at all</source>
        <translation>nie odtwarza żadnych dźwięków</translation>
    </message>
    <message>
        <source>moving the mouse draws, as a click does</source>
        <translation>ruch myszy rysuje, tak jak kliknięcie</translation>
    </message>
    <message>
        <source>wipe the screen after every N shapes</source>
        <translation>czyści ekran po każdych N kształtach</translation>
    </message>
    <message>
        <source>These options are for this run only; the Options menu sets them for good.</source>
        <translation>Te opcje działają tylko przy tym uruchomieniu; menu „Opcje” ustawia je na stałe.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>wyświetla tę pomoc i kończy działanie</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>wyświetla wersję i kończy działanie</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value: a whole number from %3 to %4
</source>
        <translation>%1: opcja „%2” wymaga wartości: liczby całkowitej od %3 do %4
</translation>
    </message>
    <message>
        <source>%1: invalid value &apos;%2&apos; for option &apos;%3&apos;: give a whole number from %4 to %5
</source>
        <translation>%1: nieprawidłowa wartość „%2” opcji „%3”: podaj liczbę całkowitą od %4 do %5
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Polecenie „%1 --help” wyświetli więcej informacji.
</translation>
    </message>
    <message>
        <source>draw no faint colours and no thin slivers</source>
        <translation>bez bladych kolorów i cienkich pasków</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value: one of %3
</source>
        <translation>%1: opcja „%2” wymaga wartości: jednej z %3
</translation>
    </message>
    <message>
        <source>%1: invalid value &apos;%2&apos; for option &apos;%3&apos;: give one of %4
</source>
        <translation>%1: nieprawidłowa wartość „%2” opcji „%3”: podaj jedną z %4
</translation>
    </message>
    <message>
        <source>how loud every sound plays: quiet, normal (as always) or loud</source>
        <translation>głośność wszystkich dźwięków: quiet (cicho), normal (jak zawsze) lub loud (głośno)</translation>
    </message>
    <message>
        <source>a night-blue background, dim colours, sounds 12 dB quieter</source>
        <translation>granatowe nocne tło, przygaszone kolory, dźwięki ciszej o 12 dB</translation>
    </message>
    <message>
        <source>every shape fades into the background within about 15 seconds</source>
        <translation>każdy kształt znika w tle w ciągu około 15 sekund</translation>
    </message>
    <message>
        <source>end play after 10, 20 or 30 minutes: the screen fades and a soft tone sounds; none (as always) never ends it</source>
        <translation>kończy zabawę po 10, 20 lub 30 minutach: ekran powoli blednie i rozlega się cichy dźwięk; none (jak zawsze) nigdy jej nie kończy</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Tapstorm Version 1.0</source>
        <translation>Tapstorm wersja 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tapstorm</source>
        <translation>O programie Tapstorm</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nowy	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Otwórz…	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Zapisz	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako…</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Ostatni plik</translation>
    </message>
    <message>
        <source>Child &amp;Lock</source>
        <translation>&amp;Blokada dziecięca</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Cofnij	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Wy&amp;tnij	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopiuj	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Wklej	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;About Tapstorm...</source>
        <translation>&amp;O programie Tapstorm…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Show the &amp;Key Pressed</source>
        <translation>Pokazuj &amp;naciśnięty klawisz</translation>
    </message>
    <message>
        <source>&amp;Speak Letters and Digits</source>
        <translation>&amp;Wymawiaj litery i cyfry</translation>
    </message>
    <message>
        <source>Play &amp;Sounds</source>
        <translation>Odtwarzaj &amp;dźwięki</translation>
    </message>
    <message>
        <source>&amp;Draw When the Mouse Moves</source>
        <translation>&amp;Rysuj przy ruchu myszy</translation>
    </message>
    <message>
        <source>&amp;Clear the Screen Every 30 Shapes</source>
        <translation>&amp;Czyść ekran po każdych 30 kształtach</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Clear the Screen Every %1 Shapes</source>
        <translation>&amp;Czyść ekran po każdych %1 kształtach</translation>
    </message>
    <message>
        <source>&amp;Bold Colours and Shapes</source>
        <translation>Wyraziste &amp;kolory i kształty</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <translation>&amp;Cicho</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normalnie</translation>
    </message>
    <message>
        <source>&amp;Loud</source>
        <translation>&amp;Głośno</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Głośność</translation>
    </message>
    <message>
        <source>&amp;No Limit</source>
        <translation>&amp;Bez limitu</translation>
    </message>
    <message>
        <source>&amp;10 Minutes</source>
        <translation>&amp;10 minut</translation>
    </message>
    <message>
        <source>&amp;20 Minutes</source>
        <translation>&amp;20 minut</translation>
    </message>
    <message>
        <source>&amp;30 Minutes</source>
        <translation>&amp;30 minut</translation>
    </message>
    <message>
        <source>Bed&amp;time</source>
        <translation>&amp;Pora snu</translation>
    </message>
    <message>
        <source>&amp;Fade Old Shapes</source>
        <translation>Wygaszaj &amp;stare kształty</translation>
    </message>
    <message>
        <source>&amp;Play Time</source>
        <translation>Czas &amp;zabawy</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Zapisać zmiany w %1?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Nie można otworzyć dokumentu.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Nie można zapisać dokumentu.</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Nie można utworzyć pustego dokumentu.</translation>
    </message>
    <message>
        <source>A required resource was unavailable.</source>
        <translation>Wymagany zasób był niedostępny.</translation>
    </message>
    <message>
        <source>The command could not be carried out.</source>
        <translation>Nie można wykonać polecenia.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Wystąpił nieoczekiwany błąd podczas dostępu do %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>Nie znaleziono %1.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 zawiera nieprawidłową ścieżkę.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>Nie można otworzyć %1, ponieważ otwartych jest zbyt wiele plików.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Odmówiono dostępu do %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Wystąpiło naruszenie udostępniania podczas dostępu do %1.</translation>
    </message>
    <message>
        <source>The disk is full, so %1 could not be written.</source>
        <translation>Dysk jest pełny, więc nie można zapisać %1.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 jest katalogiem, a nie plikiem.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Start a new picture
New</source>
        <translation>Zacznij nowy obrazek
Nowy</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Otwórz istniejący dokument
Otwórz</translation>
    </message>
    <message>
        <source>Close the document
Close</source>
        <translation>Zamknij dokument
Zamknij</translation>
    </message>
    <message>
        <source>Save the document
Save</source>
        <translation>Zapisz dokument
Zapisz</translation>
    </message>
    <message>
        <source>Save the document under a new name
Save As</source>
        <translation>Zapisz dokument pod nową nazwą
Zapisz jako</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Otwórz ten dokument</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard
Copy</source>
        <translation>Skopiuj zaznaczenie do schowka
Kopiuj</translation>
    </message>
    <message>
        <source>Move the selection to the clipboard
Cut</source>
        <translation>Przenieś zaznaczenie do schowka
Wytnij</translation>
    </message>
    <message>
        <source>Insert the clipboard contents
Paste</source>
        <translation>Wstaw zawartość schowka
Wklej</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Cofnij ostatnią czynność
Cofnij</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version
About</source>
        <translation>Pokaż nazwę i wersję programu
O programie</translation>
    </message>
    <message>
        <source>Quit Tapstorm
Exit</source>
        <translation>Zakończ Tapstorm
Zakończ</translation>
    </message>
    <message>
        <source>Switch to the next pane
Next Pane</source>
        <translation>Przejdź do następnego panelu
Następny panel</translation>
    </message>
    <message>
        <source>Switch to the previous pane
Previous Pane</source>
        <translation>Przejdź do poprzedniego panelu
Poprzedni panel</translation>
    </message>
</context>
</TS>
