<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ChildLock</name>
    <message>
        <source>Child lock is on</source>
        <translation>Il blocco bambini è attivo</translation>
    </message>
    <message>
        <source>Lock paused</source>
        <translation>Blocco sospeso</translation>
    </message>
    <message>
        <source>child lock paused: the compositor took its shortcuts back; asking again</source>
        <translation>blocco bambini sospeso: il compositor ha ripreso le sue scorciatoie; nuova richiesta in corso</translation>
    </message>
    <message>
        <source>child lock: the compositor holds back its shortcuts again</source>
        <translation>blocco bambini: il compositor trattiene di nuovo le sue scorciatoie</translation>
    </message>
    <message>
        <source>this desktop cannot hold back its key combinations.</source>
        <translation>questo desktop non può trattenere le sue combinazioni di tasti.</translation>
    </message>
    <message>
        <source>the desktop took its key combinations back; asking again.</source>
        <translation>il desktop ha ripreso le sue combinazioni di tasti; nuova richiesta in corso.</translation>
    </message>
    <message>
        <source>the desktop has not agreed to hold back its key combinations.</source>
        <translation>il desktop non ha accettato di trattenere le sue combinazioni di tasti.</translation>
    </message>
    <message>
        <source>the desktop has not let the toy hold the keyboard yet.</source>
        <translation>il desktop non ha ancora lasciato la tastiera al gioco.</translation>
    </message>
    <message>
        <source>the toy runs in the desktop&apos;s compatibility mode, where it cannot hold back the desktop&apos;s key combinations.</source>
        <translation>il gioco gira nella modalità di compatibilità del desktop, dove non può trattenere le combinazioni di tasti del desktop.</translation>
    </message>
    <message>
        <source>this display cannot keep the keyboard to one window.</source>
        <translation>questo schermo non può riservare la tastiera a una sola finestra.</translation>
    </message>
    <message>
        <source>The screen may blank when nobody touches the keyboard or mouse.</source>
        <translation>Lo schermo potrebbe spegnersi se nessuno tocca la tastiera o il mouse.</translation>
    </message>
    <message>
        <source>child lock: the keyboard is not locked: %1</source>
        <translation>blocco bambini: la tastiera non è bloccata: %1</translation>
    </message>
    <message>
        <source>another program holds the keyboard or mouse; trying again.</source>
        <translation>un altro programma tiene la tastiera o il mouse; nuovo tentativo in corso.</translation>
    </message>
    <message>
        <source>the lock window is not on the screen yet.</source>
        <translation>la finestra di blocco non è ancora sullo schermo.</translation>
    </message>
    <message>
        <source>the display did not answer.</source>
        <translation>lo schermo non ha risposto.</translation>
    </message>
    <message>
        <source>no system bus</source>
        <translation>nessun bus di sistema</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>nessun bus di sessione</translation>
    </message>
    <message>
        <source>the system bus does not answer</source>
        <translation>il bus di sistema non risponde</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>il bus di sessione non risponde</translation>
    </message>
    <message>
        <source>cannot connect to the system bus: %1</source>
        <translation>impossibile connettersi al bus di sistema: %1</translation>
    </message>
    <message>
        <source>cannot connect to the session bus: %1</source>
        <translation>impossibile connettersi al bus di sessione: %1</translation>
    </message>
    <message>
        <source>child lock: in its own session: the keyboard is closed, console switching included</source>
        <translation>blocco bambini: nella propria sessione: la tastiera è bloccata, cambio di console compreso</translation>
    </message>
    <message>
        <source>child lock: the screen may blank: nothing on the session bus keeps it on</source>
        <translation>blocco bambini: lo schermo potrebbe spegnersi: niente sul bus di sessione lo tiene acceso</translation>
    </message>
    <message>
        <source>child lock: the power and sleep keys are not closed: %1</source>
        <translation>blocco bambini: i tasti di accensione e sospensione non sono bloccati: %1</translation>
    </message>
    <message>
        <source>logind did not answer</source>
        <translation>logind non ha risposto</translation>
    </message>
    <message>
        <source>no logind on the system bus</source>
        <translation>nessun logind sul bus di sistema</translation>
    </message>
    <message>
        <source>logind refused: %1</source>
        <translation>logind ha rifiutato: %1</translation>
    </message>
    <message>
        <source>logind sent no lock</source>
        <translation>logind non ha inviato alcun blocco</translation>
    </message>
    <message>
        <source>The power and sleep keys are closed.</source>
        <translation>I tasti di accensione e sospensione sono bloccati.</translation>
    </message>
    <message>
        <source>The power and sleep keys still work: %1.</source>
        <translation>I tasti di accensione e sospensione funzionano ancora: %1.</translation>
    </message>
    <message>
        <source>Keep holding to leave</source>
        <translation>Continuare a tenere premuto per uscire</translation>
    </message>
    <message>
        <source>child lock: the keyboard is locked now.</source>
        <translation>blocco bambini: ora la tastiera è bloccata.</translation>
    </message>
    <message>
        <source>Options on: %1.</source>
        <translation>Opzioni attive: %1.</translation>
    </message>
    <message>
        <source>Sounds are off.</source>
        <translation>I suoni sono disattivati.</translation>
    </message>
    <message>
        <source>Child lock is on. To leave, hold Ctrl+Alt+Shift+P for %1 seconds.</source>
        <translation>Il blocco bambini è attivo. Per uscire, tenere premuti Ctrl+Alt+Maiusc+P per %1 secondi.</translation>
    </message>
    <message>
        <source>Still open: Alt+Print Screen with certain letters can restart the computer.</source>
        <translation>Resta attivo: Alt+Stamp con certe lettere, che può riavviare il computer.</translation>
    </message>
    <message>
        <source>Every other key belongs to the toy: this login session has no key combinations of its own, and Ctrl+Alt+F1 to F12 do not switch to another screen.</source>
        <translation>Tutti gli altri tasti sono del giocattolo: questa sessione non ha combinazioni di tasti proprie, e i tasti da Ctrl+Alt+F1 a Ctrl+Alt+F12 non passano a un altro schermo.</translation>
    </message>
    <message>
        <source>Still open: Ctrl+Alt+F1 to F12 switch to another screen, Alt+Print Screen with certain letters can restart the computer, and the Windows key with Escape gives the desktop its key combinations back.</source>
        <translation>Restano attivi: i tasti da Ctrl+Alt+F1 a Ctrl+Alt+F12, che passano a un altro schermo; Alt+Stamp con certe lettere, che può riavviare il computer; e il tasto Windows con Esc, che restituisce al desktop le sue combinazioni di tasti.</translation>
    </message>
    <message>
        <source>Still open: Ctrl+Alt+F1 to F12 switch to another screen, and Alt+Print Screen with certain letters can restart the computer.</source>
        <translation>Restano attivi: i tasti da Ctrl+Alt+F1 a Ctrl+Alt+F12, che passano a un altro schermo, e Alt+Stamp con certe lettere, che può riavviare il computer.</translation>
    </message>
    <message>
        <source>The desktop&apos;s key combinations (Alt+Tab, Alt+F4, the Windows key) are held back.</source>
        <translation>Le combinazioni di tasti del desktop (Alt+Tab, Alt+F4, tasto Windows) sono bloccate.</translation>
    </message>
    <message>
        <source>The keyboard is NOT locked: %1 Alt+Tab, Alt+F4 and the Windows key still reach the desktop.</source>
        <translation>La tastiera NON è bloccata: %1 Alt+Tab, Alt+F4 e il tasto Windows raggiungono ancora il desktop.</translation>
    </message>
    <message>
        <source>child lock: other screens may stay uncovered: running through Xwayland</source>
        <translation>blocco bambini: altri schermi potrebbero restare scoperti: il programma passa per Xwayland</translation>
    </message>
    <message>
        <source>Other screens may stay uncovered: in its compatibility mode, the desktop may put every lock window on one screen.</source>
        <translation>Altri schermi potrebbero restare scoperti: nella sua modalità di compatibilità, il desktop può mettere tutte le finestre di blocco su un solo schermo.</translation>
    </message>
    <message>
        <source>grabs are turned off (by -nograb, QT_XCB_NO_GRAB_SERVER or a debugger).</source>
        <translation>le catture sono disattivate (da -nograb, QT_XCB_NO_GRAB_SERVER o un debugger).</translation>
    </message>
    <message>
        <source>Sounds are off: the toy stopped unexpectedly.</source>
        <translation>I suoni sono disattivati: il giocattolo si è chiuso in modo imprevisto.</translation>
    </message>
    <message>
        <source>Show the Key Pressed</source>
        <translation>Mostra il tasto premuto</translation>
    </message>
    <message>
        <source>Speak Letters and Digits</source>
        <translation>Pronuncia lettere e cifre</translation>
    </message>
    <message>
        <source>Draw When the Mouse Moves</source>
        <translation>Disegna quando il mouse si muove</translation>
    </message>
    <message>
        <source>Clear the Screen Every %1 Shapes</source>
        <translation>Cancella lo schermo ogni %1 forme</translation>
    </message>
    <message>
        <source>Bold Colours and Shapes</source>
        <translation>Colori e forme vivaci</translation>
    </message>
    <message>
        <source>Quiet Sounds</source>
        <translation>Suoni bassi</translation>
    </message>
    <message>
        <source>Loud Sounds</source>
        <translation>Suoni alti</translation>
    </message>
    <message>
        <source>Play Time of 10 Minutes</source>
        <translation>Tempo di gioco di 10 minuti</translation>
    </message>
    <message>
        <source>Play Time of 20 Minutes</source>
        <translation>Tempo di gioco di 20 minuti</translation>
    </message>
    <message>
        <source>Bedtime</source>
        <translation>Ora della nanna</translation>
    </message>
    <message>
        <source>Fade Old Shapes</source>
        <translation>Sfuma le forme vecchie</translation>
    </message>
    <message>
        <source>Play Time of 30 Minutes</source>
        <translation>Tempo di gioco di 30 minuti</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [OPTION]... [--] [FILE]
</source>
        <translation>Uso: %1 [OPZIONE]... [--] [FILE]
</translation>
    </message>
    <message>
        <source>%1: unrecognized option &apos;%2&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: opzione non riconosciuta «%2»
Usare «%1 --help» per maggiori informazioni.
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1: errore di scrittura
</translation>
    </message>
    <message>
        <source>A keyboard-and-mouse toy: every key or click draws a shape and plays a sound
from a &quot;sounds&quot; folder (see the manual page for where it is looked for).
FILE is opened as the document (nothing is read from it).

</source>
        <translation>Un giocattolo per tastiera e mouse: ogni tasto o clic disegna una forma e
riproduce un suono da una cartella «sounds» (la pagina di manuale dice dove
viene cercata).
FILE viene aperto come documento (non ne viene letto nulla).

</translation>
    </message>
    <message>
        <source>start with the child lock on; to leave, hold Ctrl+Alt+Shift+P for %1 seconds. Every screen is covered, every key and click draws, and the desktop&apos;s key combinations are held back where the desktop allows it; the lock&apos;s start note says which keys still work.</source>
        <translation>avvia con il blocco bambini attivo; per uscire, tenere premuti Ctrl+Alt+Maiusc+P per %1&#xa0;secondi. Ogni schermo viene coperto, ogni tasto o clic disegna e le combinazioni di tasti del desktop vengono bloccate dove il desktop lo consente; l’avviso iniziale del blocco indica quali tasti funzionano ancora.</translation>
    </message>
    <message>
        <source>a letter or digit key draws its own character</source>
        <translation>un tasto di lettera o cifra disegna il proprio carattere</translation>
    </message>
    <message>
        <source>say the name of every letter and digit drawn</source>
        <translation>pronuncia il nome di ogni lettera e cifra disegnata</translation>
    </message>
    <message>
        <source>play no sound at all</source>
        <translation>non riproduce alcun suono</translation>
    </message>
    <message>
        <source>moving the mouse draws, as a click does</source>
        <translation>muovere il mouse disegna, come un clic</translation>
    </message>
    <message>
        <source>wipe the screen after every N shapes</source>
        <translation>cancella lo schermo ogni N forme</translation>
    </message>
    <message>
        <source>These options are for this run only; the Options menu sets them for good.</source>
        <translation>Queste opzioni valgono solo per questa esecuzione; il menu «Opzioni» le imposta in modo permanente.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>mostra questo aiuto ed esce</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostra la versione ed esce</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value: a whole number from %3 to %4
</source>
        <translation>%1: l’opzione «%2» richiede un valore: un numero intero da %3 a %4
</translation>
    </message>
    <message>
        <source>%1: invalid value &apos;%2&apos; for option &apos;%3&apos;: give a whole number from %4 to %5
</source>
        <translation>%1: valore «%2» non valido per l’opzione «%3»: indicare un numero intero da %4 a %5
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Usare «%1 --help» per maggiori informazioni.
</translation>
    </message>
    <message>
        <source>draw no faint colours and no thin slivers</source>
        <translation>niente colori tenui né forme troppo sottili</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value: one of %3
</source>
        <translation>%1: l’opzione «%2» richiede un valore: uno tra %3
</translation>
    </message>
    <message>
        <source>%1: invalid value &apos;%2&apos; for option &apos;%3&apos;: give one of %4
</source>
        <translation>%1: valore «%2» non valido per l’opzione «%3»: indicare uno tra %4
</translation>
    </message>
    <message>
        <source>how loud every sound plays: quiet, normal (as always) or loud</source>
        <translation>il volume di tutti i suoni: quiet (basso), normal (come sempre) o loud (alto)</translation>
    </message>
    <message>
        <source>a night-blue background, dim colours, sounds 12 dB quieter</source>
        <translation>uno sfondo blu notte, colori attenuati, suoni più bassi di 12 dB</translation>
    </message>
    <message>
        <source>every shape fades into the background within about 15 seconds</source>
        <translation>ogni forma sfuma nello sfondo in circa 15 secondi</translation>
    </message>
    <message>
        <source>end play after 10, 20 or 30 minutes: the screen fades and a soft tone sounds; none (as always) never ends it</source>
        <translation>termina il gioco dopo 10, 20 o 30 minuti: lo schermo sfuma e suona un tono dolce; none (come sempre) non lo termina mai</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Tapstorm Version 1.0</source>
        <translation>Tapstorm versione 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tapstorm</source>
        <translation>Informazioni su Tapstorm</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nuovo	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Apri…	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Salva	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;come…</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>File recente</translation>
    </message>
    <message>
        <source>Child &amp;Lock</source>
        <translation>&amp;Blocco bambini</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annulla	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Taglia	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copia	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Incolla	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;About Tapstorm...</source>
        <translation>&amp;Informazioni su Tapstorm…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Show the &amp;Key Pressed</source>
        <translation>Mostra il &amp;tasto premuto</translation>
    </message>
    <message>
        <source>&amp;Speak Letters and Digits</source>
        <translation>&amp;Pronuncia lettere e cifre</translation>
    </message>
    <message>
        <source>Play &amp;Sounds</source>
        <translation>Riproduci i &amp;suoni</translation>
    </message>
    <message>
        <source>&amp;Draw When the Mouse Moves</source>
        <translation>&amp;Disegna quando il mouse si muove</translation>
    </message>
    <message>
        <source>&amp;Clear the Screen Every 30 Shapes</source>
        <translation>&amp;Cancella lo schermo ogni 30 forme</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Clear the Screen Every %1 Shapes</source>
        <translation>&amp;Cancella lo schermo ogni %1 forme</translation>
    </message>
    <message>
        <source>&amp;Bold Colours and Shapes</source>
        <translation>Colori e &amp;forme vivaci</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <translation>&amp;Basso</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Loud</source>
        <translation>&amp;Alto</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volume</translation>
    </message>
    <message>
        <source>&amp;No Limit</source>
        <translation>&amp;Nessun limite</translation>
    </message>
    <message>
        <source>&amp;10 Minutes</source>
        <translation>&amp;10 minuti</translation>
    </message>
    <message>
        <source>&amp;20 Minutes</source>
        <translation>&amp;20 minuti</translation>
    </message>
    <message>
        <source>&amp;30 Minutes</source>
        <translation>&amp;30 minuti</translation>
    </message>
    <message>
        <source>Bed&amp;time</source>
        <translation>&amp;Ora della nanna</translation>
    </message>
    <message>
        <source>&amp;Fade Old Shapes</source>
        <translation>Sf&amp;uma le forme vecchie</translation>
    </message>
    <message>
        <source>&amp;Play Time</source>
        <translation>Tempo di &amp;gioco</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva come</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Salvare le modifiche a %1?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Impossibile aprire il documento.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Impossibile salvare il documento.</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Impossibile creare un documento vuoto.</translation>
    </message>
    <message>
        <source>A required resource was unavailable.</source>
        <translation>Una risorsa necessaria non era disponibile.</translation>
    </message>
    <message>
        <source>The command could not be carried out.</source>
        <translation>Impossibile eseguire il comando.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Si è verificato un errore imprevisto durante l&apos;accesso a %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 non è stato trovato.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 contiene un percorso non valido.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>Impossibile aprire %1: ci sono troppi file aperti.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Accesso a %1 negato.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Si è verificata una violazione di condivisione durante l&apos;accesso a %1.</translation>
    </message>
    <message>
        <source>The disk is full, so %1 could not be written.</source>
        <translation>Il disco è pieno, impossibile scrivere %1.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 è una cartella, non un file.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 non è un file normale.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Start a new picture
New</source>
        <translation>Inizia un nuovo disegno
Nuovo</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Apri un documento esistente
Apri</translation>
    </message>
    <message>
        <source>Close the document
Close</source>
        <translation>Chiudi il documento
Chiudi</translation>
    </message>
    <message>
        <source>Save the document
Save</source>
        <translation>Salva il documento
Salva</translation>
    </message>
    <message>
        <source>Save the document under a new name
Save As</source>
        <translation>Salva il documento con un nuovo nome
Salva come</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Apri questo documento</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard
Copy</source>
        <translation>Copia la selezione negli appunti
Copia</translation>
    </message>
    <message>
        <source>Move the selection to the clipboard
Cut</source>
        <translation>Sposta la selezione negli appunti
Taglia</translation>
    </message>
    <message>
        <source>Insert the clipboard contents
Paste</source>
        <translation>Inserisci il contenuto degli appunti
Incolla</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Annulla l’ultima azione
Annulla</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version
About</source>
        <translation>Mostra il nome e la versione del programma
Informazioni</translation>
    </message>
    <message>
        <source>Quit Tapstorm
Exit</source>
        <translation>Esci da Tapstorm
Esci</translation>
    </message>
    <message>
        <source>Switch to the next pane
Next Pane</source>
        <translation>Passa al riquadro successivo
Riquadro successivo</translation>
    </message>
    <message>
        <source>Switch to the previous pane
Previous Pane</source>
        <translation>Passa al riquadro precedente
Riquadro precedente</translation>
    </message>
</context>
</TS>
