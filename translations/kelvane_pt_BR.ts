<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>TFGame</name>
    <message>
        <source>© 2026 [VESTRIN]. All rights reserved.</source>
        <translation>© 2026 [VESTRIN]. Direitos reservados.</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Player 2&apos;s name in a one-player game; short, it sits under a 75-pixel picture.</extracomment>
        <translation>Computador</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>The turn line under the grid; %1 is a player&apos;s name or the computer&apos;s.</extracomment>
        <translation>Vez de %1</translation>
    </message>
    <message>
        <source>Congratulations, %1 is the winner of this game</source>
        <extracomment>%1 is the winning player&apos;s name.</extracomment>
        <translation>Parabéns, %1 venceu esta partida</translation>
    </message>
    <message>
        <source>Unlucky, the computer beat you this time</source>
        <translation>Que pena, desta vez o computador venceu</translation>
    </message>
    <message>
        <source>Unlucky, the game is a draw</source>
        <translation>Que pena, a partida terminou empatada</translation>
    </message>
    <message>
        <source>Game Draw</source>
        <translation>Empate</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A grid cell for screen readers: the cell (&quot;B2&quot;) and its content (&quot;Crosses&quot;, &quot;empty&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two sentences read out one after the other by a screen reader.</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>TFMain</name>
    <message>
        <source>Player 1</source>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jogador 2</translation>
    </message>
    <message>
        <source>1 Player Game</source>
        <translation>1 jogador</translation>
    </message>
    <message>
        <source>2 Player Game</source>
        <translation>2 jogadores</translation>
    </message>
    <message>
        <source>Player Name :</source>
        <translation>Nome do jogador:</translation>
    </message>
    <message>
        <source>Player 1 Name :</source>
        <translation>Nome do jogador 1:</translation>
    </message>
    <message>
        <source>Player 2 Name :</source>
        <translation>Nome do jogador 2:</translation>
    </message>
    <message>
        <source>Game Style :</source>
        <translation>Estilo das peças:</translation>
    </message>
    <message>
        <source>Naughts &amp; Crosses</source>
        <translation>Círculos e xis</translation>
    </message>
    <message>
        <source>Porsche &amp; Ferrari</source>
        <translation>Porsche e Ferrari</translation>
    </message>
    <message>
        <source>Chalk &amp; Cheese</source>
        <translation>Giz e queijo</translation>
    </message>
    <message>
        <source>Dungeons &amp; Dragons</source>
        <translation>Masmorras e dragões</translation>
    </message>
    <message>
        <source>Death &amp; Angels</source>
        <translation>Morte e anjos</translation>
    </message>
    <message>
        <source>Males &amp; Females</source>
        <translation>Homens e mulheres</translation>
    </message>
    <message>
        <source>Bat &amp; Ball</source>
        <translation>Raquete e bola</translation>
    </message>
    <message>
        <source>Ghosts &amp; Witches</source>
        <translation>Fantasmas e bruxas</translation>
    </message>
    <message>
        <source>Plane &amp; Helicopter</source>
        <translation>Avião e helicóptero</translation>
    </message>
    <message>
        <source>Satan &amp; Jesus</source>
        <translation>Satanás e Jesus</translation>
    </message>
    <message>
        <source>Cat &amp; Mouse</source>
        <translation>Gato e rato</translation>
    </message>
    <message>
        <source>Cats &amp; Dogs</source>
        <translation>Gatos e cães</translation>
    </message>
    <message>
        <source>Naughts</source>
        <translation>Círculos</translation>
    </message>
    <message>
        <source>Crosses</source>
        <translation>Xis</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the computer&apos;s name. Please choose another name for Player 1.</source>
        <extracomment>%1 is the computer&apos;s name.</extracomment>
        <translation>O nome “%1” é reservado para o computador. Escolha outro nome para o jogador 1.</translation>
    </message>
    <message>
        <source>The two players need different names.</source>
        <translation>Os dois jogadores precisam de nomes diferentes.</translation>
    </message>
    <message>
        <source>Porsche</source>
        <translation>Porsche</translation>
    </message>
    <message>
        <source>Ferrari</source>
        <translation>Ferrari</translation>
    </message>
    <message>
        <source>Chalk</source>
        <translation>Giz</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>Queijo</translation>
    </message>
    <message>
        <source>Dungeons</source>
        <translation>Masmorras</translation>
    </message>
    <message>
        <source>Dragons</source>
        <translation>Dragões</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Morte</translation>
    </message>
    <message>
        <source>Angel</source>
        <translation>Anjo</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Homem</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Mulher</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>Raquete</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Bola</translation>
    </message>
    <message>
        <source>Ghosts</source>
        <translation>Fantasmas</translation>
    </message>
    <message>
        <source>Witches</source>
        <translation>Bruxas</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Aviões</translation>
    </message>
    <message>
        <source>Helicopters</source>
        <translation>Helicóptero</translation>
    </message>
    <message>
        <source>Satan</source>
        <translation>Satanás</translation>
    </message>
    <message>
        <source>Jesus</source>
        <translation>Jesus</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Gato</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Rato</translation>
    </message>
    <message>
        <source>Cats</source>
        <translation>Gatos</translation>
    </message>
    <message>
        <source>Dogs</source>
        <translation>Cães</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A piece picture for screen readers: the player&apos;s name and the piece, &quot;Ann: Naughts&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TFWin</name>
    <message>
        <source>Congratulations</source>
        <translation>Parabéns</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Jogar de novo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
</TS>
