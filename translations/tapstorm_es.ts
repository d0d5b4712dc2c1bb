<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ChildLock</name>
    <message>
        <source>Child lock is on</source>
        <translation>El bloqueo infantil está activado</translation>
    </message>
    <message>
        <source>Lock paused</source>
        <translation>Bloqueo en pausa</translation>
    </message>
    <message>
        <source>child lock paused: the compositor took its shortcuts back; asking again</source>
        <translation>bloqueo infantil en pausa: el compositor recuperó sus atajos; se vuelve a solicitar</translation>
    </message>
    <message>
        <source>child lock: the compositor holds back its shortcuts again</source>
        <translation>bloqueo infantil: el compositor vuelve a retener sus atajos</translation>
    </message>
    <message>
        <source>this desktop cannot hold back its key combinations.</source>
        <translation>este escritorio no puede retener sus combinaciones de teclas.</translation>
    </message>
    <message>
        <source>the desktop took its key combinations back; asking again.</source>
        <translation>el escritorio recuperó sus combinaciones de teclas; se vuelve a solicitar.</translation>
    </message>
    <message>
        <source>the desktop has not agreed to hold back its key combinations.</source>
        <translation>el escritorio no ha aceptado retener sus combinaciones de teclas.</translation>
    </message>
    <message>
        <source>the desktop has not let the toy hold the keyboard yet.</source>
        <translation>el escritorio todavía no ha dejado el teclado al juguete.</translation>
    </message>
    <message>
        <source>the toy runs in the desktop&apos;s compatibility mode, where it cannot hold back the desktop&apos;s key combinations.</source>
        <translation>el juguete funciona en el modo de compatibilidad del escritorio, donde no puede retener las combinaciones de teclas del escritorio.</translation>
    </message>
    <message>
        <source>this display cannot keep the keyboard to one window.</source>
        <translation>esta pantalla no puede reservar el teclado para una sola ventana.</translation>
    </message>
    <message>
        <source>The screen may blank when nobody touches the keyboard or mouse.</source>
        <translation>La pantalla puede apagarse si nadie toca el teclado o el ratón.</translation>
    </message>
    <message>
        <source>child lock: the keyboard is not locked: %1</source>
        <translation>bloqueo infantil: el teclado no está bloqueado: %1</translation>
    </message>
    <message>
        <source>another program holds the keyboard or mouse; trying again.</source>
        <translation>otro programa tiene el teclado o el ratón; se volverá a intentar.</translation>
    </message>
    <message>
        <source>the lock window is not on the screen yet.</source>
        <translation>la ventana de bloqueo aún no está en la pantalla.</translation>
    </message>
    <message>
        <source>the display did not answer.</source>
        <translation>la pantalla no respondió.</translation>
    </message>
    <message>
        <source>no system bus</source>
        <translation>no hay bus del sistema</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>no hay bus de sesión</translation>
    </message>
    <message>
        <source>the system bus does not answer</source>
        <translation>el bus del sistema no responde</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>el bus de sesión no responde</translation>
    </message>
    <message>
        <source>cannot connect to the system bus: %1</source>
        <translation>no se puede conectar al bus del sistema: %1</translation>
    </message>
    <message>
        <source>cannot connect to the session bus: %1</source>
        <translation>no se puede conectar al bus de sesión: %1</translation>
    </message>
    <message>
        <source>child lock: in its own session: the keyboard is closed, console switching included</source>
        <translation>bloqueo infantil: en su propia sesión: el teclado está bloqueado, incluido el cambio de consola</translation>
    </message>
    <message>
        <source>child lock: the screen may blank: nothing on the session bus keeps it on</source>
        <translation>bloqueo infantil: la pantalla puede apagarse: nada en el bus de sesión la mantiene encendida</translation>
    </message>
    <message>
        <source>child lock: the power and sleep keys are not closed: %1</source>
        <translation>bloqueo infantil: las teclas de encendido y suspensión no están bloqueadas: %1</translation>
    </message>
    <message>
        <source>logind did not answer</source>
        <translation>logind no respondió</translation>
    </message>
    <message>
        <source>no logind on the system bus</source>
        <translation>no hay logind en el bus del sistema</translation>
    </message>
    <message>
        <source>logind refused: %1</source>
        <translation>logind se negó: %1</translation>
    </message>
    <message>
        <source>logind sent no lock</source>
        <translation>logind no envió ningún bloqueo</translation>
    </message>
    <message>
        <source>The power and sleep keys are closed.</source>
        <translation>Las teclas de encendido y suspensión están bloqueadas.</translation>
    </message>
    <message>
        <source>The power and sleep keys still work: %1.</source>
        <translation>Las teclas de encendido y suspensión siguen funcionando: %1.</translation>
    </message>
    <message>
        <source>Keep holding to leave</source>
        <translation>Mantenga pulsado para salir</translation>
    </message>
    <message>
        <source>child lock: the keyboard is locked now.</source>
        <translation>bloqueo infantil: el teclado ya está bloqueado.</translation>
    </message>
    <message>
        <source>Options on: %1.</source>
        <translation>Opciones activadas: %1.</translation>
    </message>
    <message>
        <source>Sounds are off.</source>
        <translation>Los sonidos están desactivados.</translation>
    </message>
    <message>
        <source>Child lock is on. To leave, hold Ctrl+Alt+Shift+P for %1 seconds.</source>
        <translation>El bloqueo infantil está activado. Para salir, mantenga pulsadas Ctrl+Alt+Mayús+P durante %1 segundos.</translation>
    </message>
    <message>
        <source>Still open: Alt+Print Screen with certain letters can restart the computer.</source>
        <translation>Sigue activa: Alt+Impr Pant con ciertas letras puede reiniciar el ordenador.</translation>
    </message>
    <message>
        <source>Every other key belongs to the toy: this login session has no key combinations of its own, and Ctrl+Alt+F1 to F12 do not switch to another screen.</source>
        <translation>Todas las demás teclas son del juguete: esta sesión no tiene combinaciones de teclas propias, y Ctrl+Alt+F1 a F12 no cambian a otra pantalla.</translation>
    </message>
    <message>
        <source>Still open: Ctrl+Alt+F1 to F12 switch to another screen, Alt+Print Screen with certain letters can restart the computer, and the Windows key with Escape gives the desktop its key combinations back.</source>
        <translation>Siguen activas: Ctrl+Alt+F1 a F12 cambian a otra pantalla, Alt+Impr Pant con ciertas letras puede reiniciar el ordenador, y la tecla Windows con Esc devuelve al escritorio sus combinaciones de teclas.</translation>
    </message>
    <message>
        <source>Still open: Ctrl+Alt+F1 to F12 switch to another screen, and Alt+Print Screen with certain letters can restart the computer.</source>
        <translation>Siguen activas: Ctrl+Alt+F1 a F12 cambian a otra pantalla, y Alt+Impr Pant con ciertas letras puede reiniciar el ordenador.</translation>
    </message>
    <message>
        <source>The desktop&apos;s key combinations (Alt+Tab, Alt+F4, the Windows key) are held back.</source>
        <translation>Las combinaciones de teclas del escritorio (Alt+Tab, Alt+F4, tecla Windows) están bloqueadas.</translation>
    </message>
    <message>
        <source>The keyboard is NOT locked: %1 Alt+Tab, Alt+F4 and the Windows key still reach the desktop.</source>
        <translation>El teclado NO está bloqueado: %1 Alt+Tab, Alt+F4 y la tecla Windows siguen llegando al escritorio.</translation>
    </message>
    <message>
        <source>child lock: other screens may stay uncovered: running through Xwayland</source>
        <translation>bloqueo infantil: puede que otras pantallas queden sin cubrir: se ejecuta a través de Xwayland</translation>
    </message>
    <message>
        <source>Other screens may stay uncovered: in its compatibility mode, the desktop may put every lock window on one screen.</source>
        <translation>Puede que otras pantallas queden sin cubrir: en su modo de compatibilidad, el escritorio puede poner todas las ventanas de bloqueo en una sola pantalla.</translation>
    </message>
    <message>
        <source>grabs are turned off (by -nograb, QT_XCB_NO_GRAB_SERVER or a debugger).</source>
        <translation>las capturas están desactivadas (por -nograb, QT_XCB_NO_GRAB_SERVER o un depurador).</translation>
    </message>
    <message>
        <source>Sounds are off: the toy stopped unexpectedly.</source>
        <translation>Los sonidos están desactivados: el juguete se cerró inesperadamente.</translation>
    </message>
    <message>
        <source>Show the Key Pressed</source>
        <translation>Mostrar la tecla pulsada</translation>
    </message>
    <message>
        <source>Speak Letters and Digits</source>
        <translation>Pronunciar letras y números</translation>
    </message>
    <message>
        <source>Draw When the Mouse Moves</source>
        <translation>Dibujar al mover el ratón</translation>
    </message>
    <message>
        <source>Clear the Screen Every %1 Shapes</source>
        <translation>Borrar la pantalla cada %1 formas</translation>
    </message>
    <message>
        <source>Bold Colours and Shapes</source>
        <translation>Colores y formas vivos</translation>
    </message>
    <message>
        <source>Quiet Sounds</source>
        <translation>Sonidos bajos</translation>
    </message>
    <message>
        <source>Loud Sounds</source>
        <translation>Sonidos altos</translation>
    </message>
    <message>
        <source>Play Time of 10 Minutes</source>
        <translation>Tiempo de juego de 10 minutos</translation>
    </message>
    <message>
        <source>Play Time of 20 Minutes</source>
        <translation>Tiempo de juego de 20 minutos</translation>
    </message>
    <message>
        <source>Bedtime</source>
        <translation>Hora de dormir</translation>
    </message>
    <message>
        <source>Fade Old Shapes</source>
        <translation>Desvanecer las formas antiguas</translation>
    </message>
    <message>
        <source>Play Time of 30 Minutes</source>
        <translation>Tiempo de juego de 30 minutos</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [OPTION]... [--] [FILE]
</source>
        <translation>Uso: %1 [OPCIÓN]... [--] [ARCHIVO]
</translation>
    </message>
    <message>
        <source>%1: unrecognized option &apos;%2&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: opción no reconocida «%2»
Pruebe «%1 --help» para más información.
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1: error de escritura
</translation>
    </message>
    <message>
        <source>A keyboard-and-mouse toy: every key or click draws a shape and plays a sound
from a &quot;sounds&quot; folder (see the manual page for where it is looked for).
FILE is opened as the document (nothing is read from it).

</source>
        <translation>Un juguete de teclado y ratón: cada tecla o clic dibuja una forma y reproduce
un sonido de una carpeta «sounds» (la página de manual dice dónde se busca).
ARCHIVO se abre como documento (no se lee nada de él).

</translation>
    </message>
    <message>
        <source>start with the child lock on; to leave, hold Ctrl+Alt+Shift+P for %1 seconds. Every screen is covered, every key and click draws, and the desktop&apos;s key combinations are held back where the desktop allows it; the lock&apos;s start note says which keys still work.</source>
        <translation>empieza con el bloqueo infantil activado; para salir, mantenga pulsadas Ctrl+Alt+Mayús+P durante %1&#xa0;segundos. Todas las pantallas quedan cubiertas, cada tecla o clic dibuja, y las combinaciones de teclas del escritorio quedan bloqueadas donde el escritorio lo permite; el aviso inicial del bloqueo indica qué teclas siguen activas.</translation>
    </message>
    <message>
        <source>a letter or digit key draws its own character</source>
        <translation>una tecla de letra o número dibuja su propio carácter</translation>
    </message>
    <message>
        <source>say the name of every letter and digit drawn</source>
        <translation>pronuncia el nombre de cada letra y número dibujado</translation>
    </message>
    <message>
        <source>play no sound at all</source>
        <translation>no reproduce ningún sonido</translation>
    </message>
    <message>
        <source>moving the mouse draws, as a click does</source>
        <translation>mover el ratón dibuja, como un clic</translation>
    </message>
    <message>
        <source>wipe the screen after every N shapes</source>
        <translation>borra la pantalla cada N formas</translation>
    </message>
    <message>
        <source>These options are for this run only; the Options menu sets them for good.</source>
        <translation>Estas opciones solo valen para esta ejecución; el menú «Opciones» las fija de forma permanente.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>muestra esta ayuda y termina</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>muestra la versión y termina</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value: a whole number from %3 to %4
</source>
        <translation>%1: la opción «%2» necesita un valor: un número entero de %3 a %4
</translation>
    </message>
    <message>
        <source>%1: invalid value &apos;%2&apos; for option &apos;%3&apos;: give a whole number from %4 to %5
</source>
        <translation>%1: valor no válido «%2» para la opción «%3»: indique un número entero de %4 a %5
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Pruebe «%1 --help» para más información.
</translation>
    </message>
    <message>
        <source>draw no faint colours and no thin slivers</source>
        <translation>ni colores pálidos ni formas demasiado finas</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value: one of %3
</source>
        <translation>%1: la opción «%2» necesita un valor: uno de %3
</translation>
    </message>
    <message>
        <source>%1: invalid value &apos;%2&apos; for option &apos;%3&apos;: give one of %4
</source>
        <translation>%1: valor no válido «%2» para la opción «%3»: indique uno de %4
</translation>
    </message>
    <message>
        <source>how loud every sound plays: quiet, normal (as always) or loud</source>
        <translation>el volumen de todos los sonidos: quiet (bajo), normal (como siempre) o loud (alto)</translation>
    </message>
    <message>
        <source>a night-blue background, dim colours, sounds 12 dB quieter</source>
        <translation>un fondo azul noche, colores atenuados, sonidos 12 dB más bajos</translation>
    </message>
    <message>
        <source>every shape fades into the background within about 15 seconds</source>
        <translation>cada forma se desvanece en el fondo en unos 15 segundos</translation>
    </message>
    <message>
        <source>end play after 10, 20 or 30 minutes: the screen fades and a soft tone sounds; none (as always) never ends it</source>
        <translation>terminar el juego tras 10, 20 o 30 minutos: la pantalla se desvanece y suena un tono suave; none (como siempre) nunca lo termina</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Tapstorm Version 1.0</source>
        <translation>Tapstorm versión 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About Tapstorm</source>
        <translation>Acerca de Tapstorm</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nuevo	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Abrir…	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Guardar	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Archivo reciente</translation>
    </message>
    <message>
        <source>Child &amp;Lock</source>
        <translation>&amp;Bloqueo infantil</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Deshacer	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Cor&amp;tar	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copiar	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Pegar	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;About Tapstorm...</source>
        <translation>&amp;Acerca de Tapstorm…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Show the &amp;Key Pressed</source>
        <translation>Mostrar la &amp;tecla pulsada</translation>
    </message>
    <message>
        <source>&amp;Speak Letters and Digits</source>
        <translation>&amp;Pronunciar letras y números</translation>
    </message>
    <message>
        <source>Play &amp;Sounds</source>
        <translation>Reproducir &amp;sonidos</translation>
    </message>
    <message>
        <source>&amp;Draw When the Mouse Moves</source>
        <translation>&amp;Dibujar al mover el ratón</translation>
    </message>
    <message>
        <source>&amp;Clear the Screen Every 30 Shapes</source>
        <translation>&amp;Borrar la pantalla cada 30 formas</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Clear the Screen Every %1 Shapes</source>
        <translation>&amp;Borrar la pantalla cada %1 formas</translation>
    </message>
    <message>
        <source>&amp;Bold Colours and Shapes</source>
        <translation>&amp;Colores y formas vivos</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <translation>&amp;Bajo</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Loud</source>
        <translation>&amp;Alto</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volumen</translation>
    </message>
    <message>
        <source>&amp;No Limit</source>
        <translation>&amp;Sin límite</translation>
    </message>
    <message>
        <source>&amp;10 Minutes</source>
        <translation>&amp;10 minutos</translation>
    </message>
    <message>
        <source>&amp;20 Minutes</source>
        <translation>&amp;20 minutos</translation>
    </message>
    <message>
        <source>&amp;30 Minutes</source>
        <translation>&amp;30 minutos</translation>
    </message>
    <message>
        <source>Bed&amp;time</source>
        <translation>&amp;Hora de dormir</translation>
    </message>
    <message>
        <source>&amp;Fade Old Shapes</source>
        <translation>Desvanecer las formas &amp;antiguas</translation>
    </message>
    <message>
        <source>&amp;Play Time</source>
        <translation>Tiempo de &amp;juego</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>No se pudo abrir el documento.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>No se pudo guardar el documento.</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>No se pudo crear un documento vacío.</translation>
    </message>
    <message>
        <source>A required resource was unavailable.</source>
        <translation>Un recurso necesario no estaba disponible.</translation>
    </message>
    <message>
        <source>The command could not be carried out.</source>
        <translation>No se pudo ejecutar la orden.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Se produjo un error inesperado al acceder a %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>No se encontró %1.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 contiene una ruta no válida.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>No se pudo abrir %1 porque hay demasiados archivos abiertos.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Se denegó el acceso a %1.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Se produjo una infracción de uso compartido al acceder a %1.</translation>
    </message>
    <message>
        <source>The disk is full, so %1 could not be written.</source>
        <translation>El disco está lleno, por lo que no se pudo escribir %1.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Start a new picture
New</source>
        <translation>Empezar un dibujo nuevo
Nuevo</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Abrir un documento existente
Abrir</translation>
    </message>
    <message>
        <source>Close the document
Close</source>
        <translation>Cerrar el documento
Cerrar</translation>
    </message>
    <message>
        <source>Save the document
Save</source>
        <translation>Guardar el documento
Guardar</translation>
    </message>
    <message>
        <source>Save the document under a new name
Save As</source>
        <translation>Guardar el documento con un nombre nuevo
Guardar como</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Abrir este documento</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard
Copy</source>
        <translation>Copiar la selección al portapapeles
Copiar</translation>
    </message>
    <message>
        <source>Move the selection to the clipboard
Cut</source>
        <translation>Mover la selección al portapapeles
Cortar</translation>
    </message>
    <message>
        <source>Insert the clipboard contents
Paste</source>
        <translation>Insertar el contenido del portapapeles
Pegar</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Deshacer la última acción
Deshacer</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version
About</source>
        <translation>Mostrar el nombre y la versión del programa
Acerca de</translation>
    </message>
    <message>
        <source>Quit Tapstorm
Exit</source>
        <translation>Salir de Tapstorm
Salir</translation>
    </message>
    <message>
        <source>Switch to the next pane
Next Pane</source>
        <translation>Cambiar al panel siguiente
Panel siguiente</translation>
    </message>
    <message>
        <source>Switch to the previous pane
Previous Pane</source>
        <translation>Cambiar al panel anterior
Panel anterior</translation>
    </message>
</context>
</TS>
