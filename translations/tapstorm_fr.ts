<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ChildLock</name>
    <message>
        <source>Child lock is on</source>
        <translation>Verrouillage enfants activé</translation>
    </message>
    <message>
        <source>Lock paused</source>
        <translation>Verrouillage suspendu</translation>
    </message>
    <message>
        <source>child lock paused: the compositor took its shortcuts back; asking again</source>
        <translation>verrouillage enfants suspendu&#xa0;: le compositeur a repris ses raccourcis&#xa0;; nouvelle demande en cours</translation>
    </message>
    <message>
        <source>child lock: the compositor holds back its shortcuts again</source>
        <translation>verrouillage enfants&#xa0;: le compositeur bloque de nouveau ses raccourcis</translation>
    </message>
    <message>
        <source>this desktop cannot hold back its key combinations.</source>
        <translation>ce bureau ne peut pas bloquer ses combinaisons de touches.</translation>
    </message>
    <message>
        <source>the desktop took its key combinations back; asking again.</source>
        <translation>le bureau a repris ses combinaisons de touches&#xa0;; nouvelle demande en cours.</translation>
    </message>
    <message>
        <source>the desktop has not agreed to hold back its key combinations.</source>
        <translation>le bureau n’a pas accepté de bloquer ses combinaisons de touches.</translation>
    </message>
    <message>
        <source>the desktop has not let the toy hold the keyboard yet.</source>
        <translation>le bureau n’a pas encore laissé le clavier au jouet.</translation>
    </message>
    <message>
        <source>the toy runs in the desktop&apos;s compatibility mode, where it cannot hold back the desktop&apos;s key combinations.</source>
        <translation>le jouet tourne dans le mode de compatibilité du bureau, où il ne peut pas bloquer les combinaisons de touches du bureau.</translation>
    </message>
    <message>
        <source>this display cannot keep the keyboard to one window.</source>
        <translation>cet affichage ne peut pas réserver le clavier à une seule fenêtre.</translation>
    </message>
    <message>
        <source>The screen may blank when nobody touches the keyboard or mouse.</source>
        <translation>L’écran peut se mettre en veille si personne ne touche le clavier ou la souris.</translation>
    </message>
    <message>
        <source>child lock: the keyboard is not locked: %1</source>
        <translation>verrouillage enfants&#xa0;: le clavier n’est pas verrouillé&#xa0;: %1</translation>
    </message>
    <message>
        <source>another program holds the keyboard or mouse; trying again.</source>
        <translation>un autre programme détient le clavier ou la souris&#xa0;; nouvel essai en cours.</translation>
    </message>
    <message>
        <source>the lock window is not on the screen yet.</source>
        <translation>la fenêtre de verrouillage n’est pas encore à l’écran.</translation>
    </message>
    <message>
        <source>the display did not answer.</source>
        <translation>l’affichage n’a pas répondu.</translation>
    </message>
    <message>
        <source>no system bus</source>
        <translation>pas de bus système</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>pas de bus de session</translation>
    </message>
    <message>
        <source>the system bus does not answer</source>
        <translation>le bus système ne répond pas</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>le bus de session ne répond pas</translation>
    </message>
    <message>
        <source>cannot connect to the system bus: %1</source>
        <translation>connexion impossible au bus système&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot connect to the session bus: %1</source>
        <translation>connexion impossible au bus de session&#xa0;: %1</translation>
    </message>
    <message>
        <source>child lock: in its own session: the keyboard is closed, console switching included</source>
        <translation>verrouillage enfants : dans sa propre session : le clavier est bloqué, changement de console compris</translation>
    </message>
    <message>
        <source>child lock: the screen may blank: nothing on the session bus keeps it on</source>
        <translation>verrouillage enfants&#xa0;: l’écran peut se mettre en veille&#xa0;: rien sur le bus de session ne le garde allumé</translation>
    </message>
    <message>
        <source>child lock: the power and sleep keys are not closed: %1</source>
        <translation>verrouillage enfants : les touches d’alimentation et de mise en veille ne sont pas bloquées : %1</translation>
    </message>
    <message>
        <source>logind did not answer</source>
        <translation>logind n’a pas répondu</translation>
    </message>
    <message>
        <source>no logind on the system bus</source>
        <translation>pas de logind sur le bus système</translation>
    </message>
    <message>
        <source>logind refused: %1</source>
        <translation>logind a refusé&#xa0;: %1</translation>
    </message>
    <message>
        <source>logind sent no lock</source>
        <translation>logind n’a envoyé aucun verrou</translation>
    </message>
    <message>
        <source>The power and sleep keys are closed.</source>
        <translation>Les touches d’alimentation et de mise en veille sont bloquées.</translation>
    </message>
    <message>
        <source>The power and sleep keys still work: %1.</source>
        <translation>Les touches d’alimentation et de mise en veille fonctionnent toujours&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Keep holding to leave</source>
        <translation>Maintenez les touches pour quitter</translation>
    </message>
    <message>
        <source>child lock: the keyboard is locked now.</source>
        <translation>verrouillage enfants&#xa0;: le clavier est maintenant verrouillé.</translation>
    </message>
    <message>
        <source>Options on: %1.</source>
        <translation>Options activées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Sounds are off.</source>
        <translation>Les sons sont désactivés.</translation>
    </message>
    <message>
        <source>Child lock is on. To leave, hold Ctrl+Alt+Shift+P for %1 seconds.</source>
        <translation>Le verrouillage enfants est activé. Pour le quitter, maintenez Ctrl+Alt+Maj+P enfoncées pendant %1 secondes.</translation>
    </message>
    <message>
        <source>Still open: Alt+Print Screen with certain letters can restart the computer.</source>
        <translation>Reste active : Alt+Impr. écran avec certaines lettres, qui peut redémarrer l’ordinateur.</translation>
    </message>
    <message>
        <source>Every other key belongs to the toy: this login session has no key combinations of its own, and Ctrl+Alt+F1 to F12 do not switch to another screen.</source>
        <translation>Toutes les autres touches appartiennent au jouet : cette session n’a aucune combinaison de touches à elle, et Ctrl+Alt+F1 à F12 ne passent pas à un autre écran.</translation>
    </message>
    <message>
        <source>Still open: Ctrl+Alt+F1 to F12 switch to another screen, Alt+Print Screen with certain letters can restart the computer, and the Windows key with Escape gives the desktop its key combinations back.</source>
        <translation>Restent actives : Ctrl+Alt+F1 à F12, qui passent à un autre écran, Alt+Impr. écran avec certaines lettres, qui peut redémarrer l’ordinateur, et la touche Windows avec Échap, qui rend au bureau ses combinaisons de touches.</translation>
    </message>
    <message>
        <source>Still open: Ctrl+Alt+F1 to F12 switch to another screen, and Alt+Print Screen with certain letters can restart the computer.</source>
        <translation>Restent actives : Ctrl+Alt+F1 à F12, qui passent à un autre écran, et Alt+Impr. écran avec certaines lettres, qui peut redémarrer l’ordinateur.</translation>
    </message>
    <message>
        <source>The desktop&apos;s key combinations (Alt+Tab, Alt+F4, the Windows key) are held back.</source>
        <translation>Les combinaisons de touches du bureau (Alt+Tab, Alt+F4, touche Windows) sont bloquées.</translation>
    </message>
    <message>
        <source>The keyboard is NOT locked: %1 Alt+Tab, Alt+F4 and the Windows key still reach the desktop.</source>
        <translation>Le clavier n’est PAS verrouillé : %1 Alt+Tab, Alt+F4 et la touche Windows atteignent toujours le bureau.</translation>
    </message>
    <message>
        <source>child lock: other screens may stay uncovered: running through Xwayland</source>
        <translation>verrouillage enfants&#xa0;: d’autres écrans peuvent rester découverts&#xa0;: le programme passe par Xwayland</translation>
    </message>
    <message>
        <source>Other screens may stay uncovered: in its compatibility mode, the desktop may put every lock window on one screen.</source>
        <translation>D’autres écrans peuvent rester découverts&#xa0;: dans son mode de compatibilité, le bureau peut placer toutes les fenêtres de verrouillage sur un seul écran.</translation>
    </message>
    <message>
        <source>grabs are turned off (by -nograb, QT_XCB_NO_GRAB_SERVER or a debugger).</source>
        <translation>les captures sont désactivées (par -nograb, QT_XCB_NO_GRAB_SERVER ou un débogueur).</translation>
    </message>
    <message>
        <source>Sounds are off: the toy stopped unexpectedly.</source>
        <translation>Les sons sont désactivés&#xa0;: le jouet s’est arrêté de façon inattendue.</translation>
    </message>
    <message>
        <source>Show the Key Pressed</source>
        <translation>Afficher la touche enfoncée</translation>
    </message>
    <message>
        <source>Speak Letters and Digits</source>
        <translation>Prononcer les lettres et les chiffres</translation>
    </message>
    <message>
        <source>Draw When the Mouse Moves</source>
        <translation>Dessiner quand la souris bouge</translation>
    </message>
    <message>
        <source>Clear the Screen Every %1 Shapes</source>
        <translation>Effacer l’écran toutes les %1 formes</translation>
    </message>
    <message>
        <source>Bold Colours and Shapes</source>
        <translation>Couleurs et formes vives</translation>
    </message>
    <message>
        <source>Quiet Sounds</source>
        <translation>Sons doux</translation>
    </message>
    <message>
        <source>Loud Sounds</source>
        <translation>Sons forts</translation>
    </message>
    <message>
        <source>Play Time of 10 Minutes</source>
        <translation>Temps de jeu de 10 minutes</translation>
    </message>
    <message>
        <source>Play Time of 20 Minutes</source>
        <translation>Temps de jeu de 20 minutes</translation>
    </message>
    <message>
        <source>Bedtime</source>
        <translation>Heure du coucher</translation>
    </message>
    <message>
        <source>Fade Old Shapes</source>
        <translation>Estomper les anciennes formes</translation>
    </message>
    <message>
        <source>Play Time of 30 Minutes</source>
        <translation>Temps de jeu de 30 minutes</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [OPTION]... [--] [FILE]
</source>
        <translation>Utilisation&#xa0;: %1 [OPTION]... [--] [FICHIER]
</translation>
    </message>
    <message>
        <source>%1: unrecognized option &apos;%2&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1&#xa0;: option non reconnue «&#xa0;%2&#xa0;»
Saisissez «&#xa0;%1 --help&#xa0;» pour plus d’informations.
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1&#xa0;: erreur d’écriture
</translation>
    </message>
    <message>
        <source>A keyboard-and-mouse toy: every key or click draws a shape and plays a sound
from a &quot;sounds&quot; folder (see the manual page for where it is looked for).
FILE is opened as the document (nothing is read from it).

</source>
        <translation>Un jouet pour clavier et souris&#xa0;: chaque touche ou clic dessine une forme et
joue un son d’un dossier «&#xa0;sounds&#xa0;» (la page de manuel dit où il est cherché).
FICHIER est ouvert comme document (rien n’y est lu).

</translation>
    </message>
    <message>
        <source>start with the child lock on; to leave, hold Ctrl+Alt+Shift+P for %1 seconds. Every screen is covered, every key and click draws, and the desktop&apos;s key combinations are held back where the desktop allows it; the lock&apos;s start note says which keys still work.</source>
        <translation>démarrer avec le verrouillage enfants activé&#xa0;; pour le quitter, maintenir Ctrl+Alt+Maj+P enfoncées pendant %1&#xa0;secondes. Chaque écran est couvert, chaque touche ou clic dessine, et les combinaisons de touches du bureau sont bloquées là où le bureau le permet&#xa0;; la note de démarrage du verrouillage indique les touches qui restent actives.</translation>
    </message>
    <message>
        <source>a letter or digit key draws its own character</source>
        <translation>une touche de lettre ou de chiffre dessine son caractère</translation>
    </message>
    <message>
        <source>say the name of every letter and digit drawn</source>
        <translation>prononcer chaque lettre et chaque chiffre dessinés</translation>
    </message>
    <message>
        <source>play no sound at all</source>
        <translation>ne jouer aucun son</translation>
    </message>
    <message>
        <source>moving the mouse draws, as a click does</source>
        <translation>déplacer la souris dessine, comme un clic</translation>
    </message>
    <message>
        <source>wipe the screen after every N shapes</source>
        <translation>effacer l’écran toutes les N formes</translation>
    </message>
    <message>
        <source>These options are for this run only; the Options menu sets them for good.</source>
        <translation>Ces options ne valent que pour ce lancement&#xa0;; le menu «&#xa0;Options&#xa0;» les règle durablement.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value: a whole number from %3 to %4
</source>
        <translation>%1&#xa0;: l’option «&#xa0;%2&#xa0;» demande une valeur&#xa0;: un nombre entier de %3 à %4
</translation>
    </message>
    <message>
        <source>%1: invalid value &apos;%2&apos; for option &apos;%3&apos;: give a whole number from %4 to %5
</source>
        <translation>%1&#xa0;: valeur «&#xa0;%2&#xa0;» non valide pour l’option «&#xa0;%3&#xa0;»&#xa0;: donnez un nombre entier de %4 à %5
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Saisissez «&#xa0;%1 --help&#xa0;» pour plus d’informations.
</translation>
    </message>
    <message>
        <source>draw no faint colours and no thin slivers</source>
        <translation>ni couleurs pâles ni formes trop fines</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value: one of %3
</source>
        <translation>%1&#xa0;: l’option «&#xa0;%2&#xa0;» demande une valeur parmi %3
</translation>
    </message>
    <message>
        <source>%1: invalid value &apos;%2&apos; for option &apos;%3&apos;: give one of %4
</source>
        <translation>%1&#xa0;: valeur «&#xa0;%2&#xa0;» non valide pour l’option «&#xa0;%3&#xa0;»&#xa0;: donnez une valeur parmi %4
</translation>
    </message>
    <message>
        <source>how loud every sound plays: quiet, normal (as always) or loud</source>
        <translation>le volume de tous les sons&#xa0;: quiet (doux), normal (comme toujours) ou loud (fort)</translation>
    </message>
    <message>
        <source>a night-blue background, dim colours, sounds 12 dB quieter</source>
        <translation>un fond bleu nuit, des couleurs atténuées, des sons 12 dB plus doux</translation>
    </message>
    <message>
        <source>every shape fades into the background within about 15 seconds</source>
        <translation>chaque forme s’estompe dans le fond en 15 secondes environ</translation>
    </message>
    <message>
        <source>end play after 10, 20 or 30 minutes: the screen fades and a soft tone sounds; none (as always) never ends it</source>
        <translation>arrêter le jeu après 10, 20 ou 30 minutes : l’écran s’estompe et un son doux retentit ; none (comme toujours) ne l’arrête jamais</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Tapstorm Version 1.0</source>
        <translation>Tapstorm version 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tapstorm</source>
        <translation>À propos de Tapstorm</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nouveau	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Ouvrir…	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Enregistrer	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>Child &amp;Lock</source>
        <translation>&amp;Verrouillage enfants</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Co&amp;uper	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copier	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>C&amp;oller	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;About Tapstorm...</source>
        <translation>À &amp;propos de Tapstorm…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Show the &amp;Key Pressed</source>
        <translation>Afficher la &amp;touche enfoncée</translation>
    </message>
    <message>
        <source>&amp;Speak Letters and Digits</source>
        <translation>&amp;Prononcer les lettres et les chiffres</translation>
    </message>
    <message>
        <source>Play &amp;Sounds</source>
        <translation>&amp;Jouer les sons</translation>
    </message>
    <message>
        <source>&amp;Draw When the Mouse Moves</source>
        <translation>&amp;Dessiner quand la souris bouge</translation>
    </message>
    <message>
        <source>&amp;Clear the Screen Every 30 Shapes</source>
        <translation>&amp;Effacer l’écran toutes les 30 formes</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Clear the Screen Every %1 Shapes</source>
        <translation>&amp;Effacer l’écran toutes les %1 formes</translation>
    </message>
    <message>
        <source>&amp;Bold Colours and Shapes</source>
        <translation>&amp;Couleurs et formes vives</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <translation>&amp;Doux</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Loud</source>
        <translation>&amp;Fort</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volume</translation>
    </message>
    <message>
        <source>&amp;No Limit</source>
        <translation>&amp;Sans limite</translation>
    </message>
    <message>
        <source>&amp;10 Minutes</source>
        <translation>&amp;10 minutes</translation>
    </message>
    <message>
        <source>&amp;20 Minutes</source>
        <translation>&amp;20 minutes</translation>
    </message>
    <message>
        <source>&amp;30 Minutes</source>
        <translation>&amp;30 minutes</translation>
    </message>
    <message>
        <source>Bed&amp;time</source>
        <translation>&amp;Heure du coucher</translation>
    </message>
    <message>
        <source>&amp;Fade Old Shapes</source>
        <translation>Estomper les &amp;anciennes formes</translation>
    </message>
    <message>
        <source>&amp;Play Time</source>
        <translation>Te&amp;mps de jeu</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Impossible d’ouvrir le document.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Impossible d’enregistrer le document.</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Impossible de créer un document vide.</translation>
    </message>
    <message>
        <source>A required resource was unavailable.</source>
        <translation>Une ressource nécessaire n’était pas disponible.</translation>
    </message>
    <message>
        <source>The command could not be carried out.</source>
        <translation>La commande n’a pas pu être exécutée.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Une erreur inattendue s’est produite lors de l’accès à %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 contient un chemin non valide.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>Impossible d’ouvrir %1&#xa0;: trop de fichiers sont ouverts.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>L’accès à %1 a été refusé.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Une violation de partage s’est produite lors de l’accès à %1.</translation>
    </message>
    <message>
        <source>The disk is full, so %1 could not be written.</source>
        <translation>Le disque est plein&#xa0;: impossible d’écrire %1.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Start a new picture
New</source>
        <translation>Commencer un nouveau dessin
Nouveau</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ouvrir un document existant
Ouvrir</translation>
    </message>
    <message>
        <source>Close the document
Close</source>
        <translation>Fermer le document
Fermer</translation>
    </message>
    <message>
        <source>Save the document
Save</source>
        <translation>Enregistrer le document
Enregistrer</translation>
    </message>
    <message>
        <source>Save the document under a new name
Save As</source>
        <translation>Enregistrer le document sous un nouveau nom
Enregistrer sous</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Ouvrir ce document</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard
Copy</source>
        <translation>Copier la sélection dans le presse-papiers
Copier</translation>
    </message>
    <message>
        <source>Move the selection to the clipboard
Cut</source>
        <translation>Déplacer la sélection dans le presse-papiers
Couper</translation>
    </message>
    <message>
        <source>Insert the clipboard contents
Paste</source>
        <translation>Insérer le contenu du presse-papiers
Coller</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Annuler la dernière action
Annuler</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version
About</source>
        <translation>Afficher le nom et la version du programme
À propos</translation>
    </message>
    <message>
        <source>Quit Tapstorm
Exit</source>
        <translation>Quitter Tapstorm
Quitter</translation>
    </message>
    <message>
        <source>Switch to the next pane
Next Pane</source>
        <translation>Passer au volet suivant
Volet suivant</translation>
    </message>
    <message>
        <source>Switch to the previous pane
Previous Pane</source>
        <translation>Passer au volet précédent
Volet précédent</translation>
    </message>
</context>
</TS>
