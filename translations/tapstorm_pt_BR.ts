<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ChildLock</name>
    <message>
        <source>Child lock is on</source>
        <translation>Bloqueio infantil ativado</translation>
    </message>
    <message>
        <source>Lock paused</source>
        <translation>Bloqueio pausado</translation>
    </message>
    <message>
        <source>child lock paused: the compositor took its shortcuts back; asking again</source>
        <translation>bloqueio infantil pausado: o compositor retomou seus atalhos; pedindo de novo</translation>
    </message>
    <message>
        <source>child lock: the compositor holds back its shortcuts again</source>
        <translation>bloqueio infantil: o compositor voltou a segurar seus atalhos</translation>
    </message>
    <message>
        <source>this desktop cannot hold back its key combinations.</source>
        <translation>este ambiente de trabalho não consegue segurar suas combinações de teclas.</translation>
    </message>
    <message>
        <source>the desktop took its key combinations back; asking again.</source>
        <translation>o ambiente de trabalho retomou suas combinações de teclas; pedindo de novo.</translation>
    </message>
    <message>
        <source>the desktop has not agreed to hold back its key combinations.</source>
        <translation>o ambiente de trabalho não concordou em segurar suas combinações de teclas.</translation>
    </message>
    <message>
        <source>the desktop has not let the toy hold the keyboard yet.</source>
        <translation>o ambiente de trabalho ainda não deixou o teclado com o brinquedo.</translation>
    </message>
    <message>
        <source>the toy runs in the desktop&apos;s compatibility mode, where it cannot hold back the desktop&apos;s key combinations.</source>
        <translation>o brinquedo roda no modo de compatibilidade do ambiente de trabalho, onde não consegue segurar as combinações de teclas dele.</translation>
    </message>
    <message>
        <source>this display cannot keep the keyboard to one window.</source>
        <translation>esta tela não consegue manter o teclado em uma só janela.</translation>
    </message>
    <message>
        <source>The screen may blank when nobody touches the keyboard or mouse.</source>
        <translation>A tela pode apagar quando ninguém toca no teclado ou no mouse.</translation>
    </message>
    <message>
        <source>child lock: the keyboard is not locked: %1</source>
        <translation>bloqueio infantil: o teclado não está bloqueado: %1</translation>
    </message>
    <message>
        <source>another program holds the keyboard or mouse; trying again.</source>
        <translation>outro programa está com o teclado ou o mouse; tentando de novo.</translation>
    </message>
    <message>
        <source>the lock window is not on the screen yet.</source>
        <translation>a janela de bloqueio ainda não está na tela.</translation>
    </message>
    <message>
        <source>the display did not answer.</source>
        <translation>a tela não respondeu.</translation>
    </message>
    <message>
        <source>no system bus</source>
        <translation>sem barramento do sistema</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>sem barramento de sessão</translation>
    </message>
    <message>
        <source>the system bus does not answer</source>
        <translation>o barramento do sistema não responde</translation>
    </message>
    <message>
        <source>the session bus does not answer</source>
        <translation>o barramento de sessão não responde</translation>
    </message>
    <message>
        <source>cannot connect to the system bus: %1</source>
        <translation>não foi possível conectar ao barramento do sistema: %1</translation>
    </message>
    <message>
        <source>cannot connect to the session bus: %1</source>
        <translation>não foi possível conectar ao barramento de sessão: %1</translation>
    </message>
    <message>
        <source>child lock: in its own session: the keyboard is closed, console switching included</source>
        <translation>bloqueio infantil: na própria sessão: o teclado está bloqueado, inclusive a troca de console</translation>
    </message>
    <message>
        <source>child lock: the screen may blank: nothing on the session bus keeps it on</source>
        <translation>bloqueio infantil: a tela pode apagar: nada no barramento de sessão a mantém ligada</translation>
    </message>
    <message>
        <source>child lock: the power and sleep keys are not closed: %1</source>
        <translation>bloqueio infantil: as teclas de energia e suspensão não estão bloqueadas: %1</translation>
    </message>
    <message>
        <source>logind did not answer</source>
        <translation>o logind não respondeu</translation>
    </message>
    <message>
        <source>no logind on the system bus</source>
        <translation>nenhum logind no barramento do sistema</translation>
    </message>
    <message>
        <source>logind refused: %1</source>
        <translation>o logind recusou: %1</translation>
    </message>
    <message>
        <source>logind sent no lock</source>
        <translation>o logind não enviou nenhuma trava</translation>
    </message>
    <message>
        <source>The power and sleep keys are closed.</source>
        <translation>As teclas de energia e suspensão estão bloqueadas.</translation>
    </message>
    <message>
        <source>The power and sleep keys still work: %1.</source>
        <translation>As teclas de energia e suspensão ainda funcionam: %1.</translation>
    </message>
    <message>
        <source>Keep holding to leave</source>
        <translation>Continue segurando para sair</translation>
    </message>
    <message>
        <source>child lock: the keyboard is locked now.</source>
        <translation>bloqueio infantil: o teclado agora está bloqueado.</translation>
    </message>
    <message>
        <source>Options on: %1.</source>
        <translation>Opções ativadas: %1.</translation>
    </message>
    <message>
        <source>Sounds are off.</source>
        <translation>Os sons estão desligados.</translation>
    </message>
    <message>
        <source>Child lock is on. To leave, hold Ctrl+Alt+Shift+P for %1 seconds.</source>
        <translation>O bloqueio infantil está ativado. Para sair, segure Ctrl+Alt+Shift+P por %1 segundos.</translation>
    </message>
    <message>
        <source>Still open: Alt+Print Screen with certain letters can restart the computer.</source>
        <translation>Continua funcionando: Alt+Print Screen com certas letras pode reiniciar o computador.</translation>
    </message>
    <message>
        <source>Every other key belongs to the toy: this login session has no key combinations of its own, and Ctrl+Alt+F1 to F12 do not switch to another screen.</source>
        <translation>Todas as outras teclas são do brinquedo: esta sessão não tem combinações de teclas próprias, e Ctrl+Alt+F1 a F12 não trocam para outra tela.</translation>
    </message>
    <message>
        <source>Still open: Ctrl+Alt+F1 to F12 switch to another screen, Alt+Print Screen with certain letters can restart the computer, and the Windows key with Escape gives the desktop its key combinations back.</source>
        <translation>Continuam funcionando: Ctrl+Alt+F1 a F12 trocam para outra tela, Alt+Print Screen com certas letras pode reiniciar o computador, e a tecla Windows com Esc devolve à área de trabalho suas combinações de teclas.</translation>
    </message>
    <message>
        <source>Still open: Ctrl+Alt+F1 to F12 switch to another screen, and Alt+Print Screen with certain letters can restart the computer.</source>
        <translation>Continuam funcionando: Ctrl+Alt+F1 a F12 trocam para outra tela, e Alt+Print Screen com certas letras pode reiniciar o computador.</translation>
    </message>
    <message>
        <source>The desktop&apos;s key combinations (Alt+Tab, Alt+F4, the Windows key) are held back.</source>
        <translation>As combinações de teclas da área de trabalho (Alt+Tab, Alt+F4, tecla Windows) estão bloqueadas.</translation>
    </message>
    <message>
        <source>The keyboard is NOT locked: %1 Alt+Tab, Alt+F4 and the Windows key still reach the desktop.</source>
        <translation>O teclado NÃO está bloqueado: %1 Alt+Tab, Alt+F4 e a tecla Windows ainda chegam à área de trabalho.</translation>
    </message>
    <message>
        <source>child lock: other screens may stay uncovered: running through Xwayland</source>
        <translation>bloqueio infantil: outras telas podem ficar descobertas: executando pelo Xwayland</translation>
    </message>
    <message>
        <source>Other screens may stay uncovered: in its compatibility mode, the desktop may put every lock window on one screen.</source>
        <translation>Outras telas podem ficar descobertas: no modo de compatibilidade, o ambiente de trabalho pode pôr todas as janelas de bloqueio em uma só tela.</translation>
    </message>
    <message>
        <source>grabs are turned off (by -nograb, QT_XCB_NO_GRAB_SERVER or a debugger).</source>
        <translation>as capturas estão desativadas (por -nograb, QT_XCB_NO_GRAB_SERVER ou um depurador).</translation>
    </message>
    <message>
        <source>Sounds are off: the toy stopped unexpectedly.</source>
        <translation>Os sons estão desligados: o brinquedo parou inesperadamente.</translation>
    </message>
    <message>
        <source>Show the Key Pressed</source>
        <translation>Mostrar a tecla pressionada</translation>
    </message>
    <message>
        <source>Speak Letters and Digits</source>
        <translation>Falar letras e números</translation>
    </message>
    <message>
        <source>Draw When the Mouse Moves</source>
        <translation>Desenhar ao mover o mouse</translation>
    </message>
    <message>
        <source>Clear the Screen Every %1 Shapes</source>
        <translation>Limpar a tela a cada %1 formas</translation>
    </message>
    <message>
        <source>Bold Colours and Shapes</source>
        <translation>Cores e formas vivas</translation>
    </message>
    <message>
        <source>Quiet Sounds</source>
        <translation>Sons baixos</translation>
    </message>
    <message>
        <source>Loud Sounds</source>
        <translation>Sons altos</translation>
    </message>
    <message>
        <source>Play Time of 10 Minutes</source>
        <translation>Tempo de brincadeira de 10 minutos</translation>
    </message>
    <message>
        <source>Play Time of 20 Minutes</source>
        <translation>Tempo de brincadeira de 20 minutos</translation>
    </message>
    <message>
        <source>Bedtime</source>
        <translation>Hora de dormir</translation>
    </message>
    <message>
        <source>Fade Old Shapes</source>
        <translation>Esmaecer formas antigas</translation>
    </message>
    <message>
        <source>Play Time of 30 Minutes</source>
        <translation>Tempo de brincadeira de 30 minutos</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [OPTION]... [--] [FILE]
</source>
        <translation>Uso: %1 [OPÇÃO]... [--] [ARQUIVO]
</translation>
    </message>
    <message>
        <source>%1: unrecognized option &apos;%2&apos;
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: opção não reconhecida &quot;%2&quot;
Tente &quot;%1 --help&quot; para mais informações.
</translation>
    </message>
    <message>
        <source>%1: write error
</source>
        <translation>%1: erro de escrita
</translation>
    </message>
    <message>
        <source>A keyboard-and-mouse toy: every key or click draws a shape and plays a sound
from a &quot;sounds&quot; folder (see the manual page for where it is looked for).
FILE is opened as the document (nothing is read from it).

</source>
        <translation>Um brinquedo de teclado e mouse: cada tecla ou clique desenha uma forma e toca
um som de uma pasta &quot;sounds&quot; (a página de manual diz onde ela é procurada).
ARQUIVO é aberto como documento (nada é lido dele).

</translation>
    </message>
    <message>
        <source>start with the child lock on; to leave, hold Ctrl+Alt+Shift+P for %1 seconds. Every screen is covered, every key and click draws, and the desktop&apos;s key combinations are held back where the desktop allows it; the lock&apos;s start note says which keys still work.</source>
        <translation>inicia com o bloqueio infantil ativado; para sair, segure Ctrl+Alt+Shift+P por %1&#xa0;segundos. Todas as telas são cobertas, cada tecla ou clique desenha, e as combinações de teclas da área de trabalho são bloqueadas onde a área de trabalho permite; o aviso inicial do bloqueio diz quais teclas continuam funcionando.</translation>
    </message>
    <message>
        <source>a letter or digit key draws its own character</source>
        <translation>uma tecla de letra ou número desenha o próprio caractere</translation>
    </message>
    <message>
        <source>say the name of every letter and digit drawn</source>
        <translation>fala o nome de cada letra e número desenhado</translation>
    </message>
    <message>
        <source>play no sound at all</source>
        <translation>não toca nenhum som</translation>
    </message>
    <message>
        <source>moving the mouse draws, as a click does</source>
        <translation>mover o mouse desenha, como um clique</translation>
    </message>
    <message>
        <source>wipe the screen after every N shapes</source>
        <translation>limpa a tela a cada N formas</translation>
    </message>
    <message>
        <source>These options are for this run only; the Options menu sets them for good.</source>
        <translation>Estas opções valem só para esta execução; o menu &quot;Opções&quot; as define de forma permanente.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>mostra esta ajuda e sai</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostra a versão e sai</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value: a whole number from %3 to %4
</source>
        <translation>%1: a opção &quot;%2&quot; precisa de um valor: um número inteiro de %3 a %4
</translation>
    </message>
    <message>
        <source>%1: invalid value &apos;%2&apos; for option &apos;%3&apos;: give a whole number from %4 to %5
</source>
        <translation>%1: valor inválido &quot;%2&quot; para a opção &quot;%3&quot;: informe um número inteiro de %4 a %5
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Tente &quot;%1 --help&quot; para mais informações.
</translation>
    </message>
    <message>
        <source>draw no faint colours and no thin slivers</source>
        <translation>nada de cores apagadas nem formas finas demais</translation>
    </message>
    <message>
        <source>%1: option &apos;%2&apos; needs a value: one of %3
</source>
        <translation>%1: a opção &quot;%2&quot; precisa de um valor: um de %3
</translation>
    </message>
    <message>
        <source>%1: invalid value &apos;%2&apos; for option &apos;%3&apos;: give one of %4
</source>
        <translation>%1: valor inválido &quot;%2&quot; para a opção &quot;%3&quot;: informe um de %4
</translation>
    </message>
    <message>
        <source>how loud every sound plays: quiet, normal (as always) or loud</source>
        <translation>o volume de todos os sons: quiet (baixo), normal (como sempre) ou loud (alto)</translation>
    </message>
    <message>
        <source>a night-blue background, dim colours, sounds 12 dB quieter</source>
        <translation>um fundo azul-noite, cores atenuadas, sons 12 dB mais baixos</translation>
    </message>
    <message>
        <source>every shape fades into the background within about 15 seconds</source>
        <translation>cada forma se esmaece no fundo em cerca de 15 segundos</translation>
    </message>
    <message>
        <source>end play after 10, 20 or 30 minutes: the screen fades and a soft tone sounds; none (as always) never ends it</source>
        <translation>encerrar a brincadeira após 10, 20 ou 30 minutos: a tela esmaece e soa um tom suave; none (como sempre) nunca a encerra</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Tapstorm Version 1.0</source>
        <translation>Tapstorm versão 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tapstorm</source>
        <translation>Sobre o Tapstorm</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Novo	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Abrir…	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Salvar	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar &amp;como…</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Arquivo recente</translation>
    </message>
    <message>
        <source>Child &amp;Lock</source>
        <translation>&amp;Bloqueio infantil</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Desfazer	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Recor&amp;tar	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copiar	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>Co&amp;lar	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;About Tapstorm...</source>
        <translation>&amp;Sobre o Tapstorm…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Show the &amp;Key Pressed</source>
        <translation>Mostrar a &amp;tecla pressionada</translation>
    </message>
    <message>
        <source>&amp;Speak Letters and Digits</source>
        <translation>&amp;Falar letras e números</translation>
    </message>
    <message>
        <source>Play &amp;Sounds</source>
        <translation>Tocar &amp;sons</translation>
    </message>
    <message>
        <source>&amp;Draw When the Mouse Moves</source>
        <translation>&amp;Desenhar ao mover o mouse</translation>
    </message>
    <message>
        <source>&amp;Clear the Screen Every 30 Shapes</source>
        <translation>&amp;Limpar a tela a cada 30 formas</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Clear the Screen Every %1 Shapes</source>
        <translation>&amp;Limpar a tela a cada %1 formas</translation>
    </message>
    <message>
        <source>&amp;Bold Colours and Shapes</source>
        <translation>&amp;Cores e formas vivas</translation>
    </message>
    <message>
        <source>&amp;Quiet</source>
        <translation>&amp;Baixo</translation>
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
        <translation>&amp;Volume</translation>
    </message>
    <message>
        <source>&amp;No Limit</source>
        <translation>&amp;Sem limite</translation>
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
        <translation>&amp;Esmaecer formas antigas</translation>
    </message>
    <message>
        <source>&amp;Play Time</source>
        <translation>Tempo de &amp;brincadeira</translation>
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
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Salvar as alterações em %1?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Não foi possível abrir o documento.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Não foi possível salvar o documento.</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Não foi possível criar um documento vazio.</translation>
    </message>
    <message>
        <source>A required resource was unavailable.</source>
        <translation>Um recurso necessário não estava disponível.</translation>
    </message>
    <message>
        <source>The command could not be carried out.</source>
        <translation>Não foi possível executar o comando.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Ocorreu um erro inesperado ao acessar %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 não foi encontrado.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 contém um caminho inválido.</translation>
    </message>
    <message>
        <source>%1 could not be opened because there are too many open files.</source>
        <translation>Não foi possível abrir %1 porque há arquivos abertos demais.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>O acesso a %1 foi negado.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Ocorreu uma violação de compartilhamento ao acessar %1.</translation>
    </message>
    <message>
        <source>The disk is full, so %1 could not be written.</source>
        <translation>O disco está cheio, então não foi possível gravar %1.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 é uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Start a new picture
New</source>
        <translation>Começar um desenho novo
Novo</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Abrir um documento existente
Abrir</translation>
    </message>
    <message>
        <source>Close the document
Close</source>
        <translation>Fechar o documento
Fechar</translation>
    </message>
    <message>
        <source>Save the document
Save</source>
        <translation>Salvar o documento
Salvar</translation>
    </message>
    <message>
        <source>Save the document under a new name
Save As</source>
        <translation>Salvar o documento com um novo nome
Salvar como</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Abrir este documento</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard
Copy</source>
        <translation>Copiar a seleção para a área de transferência
Copiar</translation>
    </message>
    <message>
        <source>Move the selection to the clipboard
Cut</source>
        <translation>Mover a seleção para a área de transferência
Recortar</translation>
    </message>
    <message>
        <source>Insert the clipboard contents
Paste</source>
        <translation>Inserir o conteúdo da área de transferência
Colar</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Desfazer a última ação
Desfazer</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version
About</source>
        <translation>Mostrar o nome e a versão do programa
Sobre</translation>
    </message>
    <message>
        <source>Quit Tapstorm
Exit</source>
        <translation>Sair do Tapstorm
Sair</translation>
    </message>
    <message>
        <source>Switch to the next pane
Next Pane</source>
        <translation>Mudar para o painel seguinte
Próximo painel</translation>
    </message>
    <message>
        <source>Switch to the previous pane
Previous Pane</source>
        <translation>Mudar para o painel anterior
Painel anterior</translation>
    </message>
</context>
</TS>
