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
        <source>the compositor does not offer to hold back its shortcuts.</source>
        <translation>o compositor não oferece segurar seus atalhos.</translation>
    </message>
    <message>
        <source>the compositor took its shortcuts back; asking again.</source>
        <translation>o compositor retomou seus atalhos; pedindo de novo.</translation>
    </message>
    <message>
        <source>the compositor has not agreed to hold back its shortcuts.</source>
        <translation>o compositor não concordou em segurar seus atalhos.</translation>
    </message>
    <message>
        <source>the keyboard grab has not been granted.</source>
        <translation>a captura do teclado não foi concedida.</translation>
    </message>
    <message>
        <source>running through Xwayland, which cannot stop the compositor&apos;s shortcuts.</source>
        <translation>executando pelo Xwayland, que não consegue impedir os atalhos do compositor.</translation>
    </message>
    <message>
        <source>this display cannot keep the keyboard to one window.</source>
        <translation>esta tela não consegue manter o teclado em uma só janela.</translation>
    </message>
    <message>
        <source>Always open: Ctrl+Alt+F1 to F12 (switch consoles) and the kernel&apos;s SysRq keys; GNOME&apos;s Super+Escape gives the desktop its shortcuts back.</source>
        <translation>Sempre abertos: Ctrl+Alt+F1 a F12 (trocar de console) e as teclas SysRq do kernel; no GNOME, Super+Esc devolve os atalhos à área de trabalho.</translation>
    </message>
    <message>
        <source>Always open: Ctrl+Alt+F1 to F12 (switch consoles) and the kernel&apos;s SysRq keys.</source>
        <translation>Sempre abertos: Ctrl+Alt+F1 a F12 (trocar de console) e as teclas SysRq do kernel.</translation>
    </message>
    <message>
        <source>The desktop&apos;s shortcuts (Alt+Tab, Alt+F4, Super) are closed.</source>
        <translation>Os atalhos da área de trabalho (Alt+Tab, Alt+F4, Super) estão fechados.</translation>
    </message>
    <message>
        <source>The keyboard is NOT locked: %1 Alt+Tab, Alt+F4 and Super still reach the desktop.</source>
        <translation>O teclado NÃO está bloqueado: %1 Alt+Tab, Alt+F4 e Super ainda chegam à área de trabalho.</translation>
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
        <source>another program holds the keyboard or pointer; trying again.</source>
        <translation>outro programa está com o teclado ou o ponteiro; tentando de novo.</translation>
    </message>
    <message>
        <source>the lock window is not on the screen yet.</source>
        <translation>a janela de bloqueio ainda não está na tela.</translation>
    </message>
    <message>
        <source>grabs are turned off (QT_XCB_NO_GRAB_SERVER).</source>
        <translation>as capturas estão desativadas (QT_XCB_NO_GRAB_SERVER).</translation>
    </message>
    <message>
        <source>the X server did not answer.</source>
        <translation>o servidor X não respondeu.</translation>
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
        <translation>bloqueio infantil: na própria sessão: o teclado está fechado, inclusive a troca de console</translation>
    </message>
    <message>
        <source>child lock: the screen may blank: nothing on the session bus keeps it on</source>
        <translation>bloqueio infantil: a tela pode apagar: nada no barramento de sessão a mantém ligada</translation>
    </message>
    <message>
        <source>child lock: the power and sleep keys are not closed: %1</source>
        <translation>bloqueio infantil: as teclas de energia e suspensão não estão fechadas: %1</translation>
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
        <source>Always open: the kernel&apos;s SysRq keys.</source>
        <translation>Sempre abertas: as teclas SysRq do kernel.</translation>
    </message>
    <message>
        <source>The keyboard is closed: this session has no shortcuts, and switching consoles (Ctrl+Alt+F1 to F12) is off.</source>
        <translation>O teclado está fechado: esta sessão não tem atalhos, e a troca de console (Ctrl+Alt+F1 a F12) está desligada.</translation>
    </message>
    <message>
        <source>The power and sleep keys are closed.</source>
        <translation>As teclas de energia e suspensão estão fechadas.</translation>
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
        <source>Sounds are off: the toy stopped unexpectedly.</source>
        <translation>Os sons estão desligados: o brinquedo parou inesperadamente.</translation>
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
        <source>  -h, --help        show this help and exit
</source>
        <translation>  -h, --help        mostra esta ajuda e sai
</translation>
    </message>
    <message>
        <source>      --version     show the version and exit
</source>
        <translation>      --version     mostra a versão e sai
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
        <source>      --show-key    a letter or digit key draws its own character
</source>
        <translation>      --show-key    uma tecla de letra ou número desenha o próprio caractere
</translation>
    </message>
    <message>
        <source>      --speak       say the name of every letter and digit drawn
</source>
        <translation>      --speak       fala o nome de cada letra e número desenhado
</translation>
    </message>
    <message>
        <source>      --silent      play no sound at all
</source>
        <translation>      --silent      não toca nenhum som
</translation>
    </message>
    <message>
        <source>      --draw-on-move  moving the mouse draws, as a click does
</source>
        <translation>      --draw-on-move  mover o mouse desenha, como um clique
</translation>
    </message>
    <message>
        <source>      --clear-every N  wipe the screen after every N shapes
</source>
        <translation>      --clear-every N  limpa a tela a cada N formas
</translation>
    </message>
    <message>
        <source>                    These five are for this run only; the Options menu
                    sets them for good.
</source>
        <translation>                    Estas cinco valem só para esta execução; o menu &quot;Opções&quot;
                    as define de forma permanente.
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
        <source>      --child-lock  start with the child lock on; to leave, hold Ctrl+Alt+Shift+P for %2 seconds
                    Every screen is covered and every key and click draws. On X11
                    the keyboard and mouse are grabbed, so the desktop&apos;s shortcuts
                    do nothing. Always open: Ctrl+Alt+F1-F12 and the kernel&apos;s
                    SysRq keys, and GNOME&apos;s Super+Escape on Wayland; the lock&apos;s
                    start screen says what else is open. The power and sleep keys
                    are closed through logind where the session allows it; the
                    start screen says whether they are.
</source>
        <translation>      --child-lock  inicia com o bloqueio infantil ativado; para sair, segure
                    Ctrl+Alt+Shift+P por %2 segundos
                    Todas as telas são cobertas e cada tecla ou clique desenha.
                    No X11 o teclado e o mouse são capturados, então os atalhos
                    da área de trabalho não fazem nada. Sempre abertos:
                    Ctrl+Alt+F1-F12 e as teclas SysRq do kernel, e o Super+Esc
                    do GNOME no Wayland; a tela inicial do bloqueio diz o que
                    mais fica aberto. As teclas de energia e suspensão são
                    fechadas pelo logind onde a sessão permite; a tela inicial
                    diz se estão.
</translation>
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
