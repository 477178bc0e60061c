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
        <extracomment>Under the grid, at most 224 pixels, before the maker&apos;s link &quot;[VESTRIN]&quot; (a name: never translated). In a right-to-left language, start with a word of your language so the line reads right to left.</extracomment>
        <translation>© 2026 [VESTRIN]. Direitos reservados.</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Player 2&apos;s name in a one-player game: under 75-pixel pictures (at most 75 pixels), in the turn line, and spoken. A player may not take it as a name.</extracomment>
        <translation>Computador</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>The turn line under the grid, 229 pixels, also spoken after each move; %1 is a player&apos;s name or the computer&apos;s.</extracomment>
        <translation>Vez de %1</translation>
    </message>
    <message>
        <source>Congratulations, %1 is the winner of this game</source>
        <extracomment>The result window&apos;s line after a win, 321 pixels, spoken; %1 is the winning player&apos;s name.</extracomment>
        <translation>Parabéns, %1 venceu esta partida</translation>
    </message>
    <message>
        <source>Unlucky, the computer beat you this time</source>
        <extracomment>The result window&apos;s line when the computer wins, 321 pixels, spoken.</extracomment>
        <translation>Que pena, desta vez o computador venceu</translation>
    </message>
    <message>
        <source>Unlucky, the game is a draw</source>
        <extracomment>The result window&apos;s line after a draw (a full grid, no line), 321 pixels, spoken.</extracomment>
        <translation>Que pena, a partida terminou empatada</translation>
    </message>
    <message>
        <source>Game Draw</source>
        <extracomment>The result window&apos;s caption after a draw.</extracomment>
        <translation>Empate</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>Spoken by screen readers as an empty cell&apos;s content, &quot;B2, empty&quot;; never shown.</extracomment>
        <translation>vazia</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A grid cell for screen readers, never shown: the cell&apos;s name (%1, &quot;B2&quot;, not translated) and its content (%2, &quot;Crosses&quot; or &quot;empty&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two sentences read out one after the other by a screen reader (a move, then whose turn it is); never shown.</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>TFMain</name>
    <message>
        <source>Player 1</source>
        <extracomment>Player 1&apos;s default name, in the 145-pixel name boxes; also shown under the 75-pixel preview and in the game window, and spoken as the player&apos;s name.</extracomment>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <extracomment>Player 2&apos;s default name in a two-player game, in the 145-pixel name box; also shown under the 75-pixel preview and in the game window.</extracomment>
        <translation>Jogador 2</translation>
    </message>
    <message>
        <source>1 Player Game</source>
        <extracomment>Radio button: a game against the computer. About 75 pixels for the text.</extracomment>
        <translation>1 jogador</translation>
    </message>
    <message>
        <source>2 Player Game</source>
        <extracomment>Radio button: two players sharing the mouse. About 75 pixels for the text.</extracomment>
        <translation>2 jogadores</translation>
    </message>
    <message>
        <source>Player Name :</source>
        <extracomment>Caption before the player&apos;s name box, at most 127 pixels; screen readers read it as the box&apos;s name. Use your language&apos;s spacing before the colon.</extracomment>
        <translation>Nome do jogador:</translation>
    </message>
    <message>
        <source>Player 1 Name :</source>
        <extracomment>Caption before Player 1&apos;s name box, at most 127 pixels; screen readers read it as the box&apos;s name.</extracomment>
        <translation>Nome do jogador 1:</translation>
    </message>
    <message>
        <source>Player 2 Name :</source>
        <extracomment>Caption before Player 2&apos;s name box, at most 127 pixels; screen readers read it as the box&apos;s name.</extracomment>
        <translation>Nome do jogador 2:</translation>
    </message>
    <message>
        <source>Game Style :</source>
        <extracomment>Caption of the style list, at most 143 pixels: the list chooses the pictures the two sides play with (not a way of playing). Screen readers read it as the list&apos;s name.</extracomment>
        <translation>Estilo das peças:</translation>
    </message>
    <message>
        <source>Naughts &amp; Crosses</source>
        <extracomment>A picture style in the 145-pixel style list (about 120 pixels of text): the pair of pictures the two sides play with.</extracomment>
        <translation>Círculos e xis</translation>
    </message>
    <message>
        <source>Porsche &amp; Ferrari</source>
        <extracomment>A picture style in the 145-pixel style list (about 120 pixels of text): the pair of pictures the two sides play with.</extracomment>
        <translation>Porsche e Ferrari</translation>
    </message>
    <message>
        <source>Chalk &amp; Cheese</source>
        <extracomment>A picture style in the 145-pixel style list (about 120 pixels of text): the pair of pictures the two sides play with.</extracomment>
        <translation>Giz e queijo</translation>
    </message>
    <message>
        <source>Dungeons &amp; Dragons</source>
        <extracomment>A picture style in the 145-pixel style list (about 120 pixels of text): the pair of pictures the two sides play with.</extracomment>
        <translation>Masmorras e dragões</translation>
    </message>
    <message>
        <source>Death &amp; Angels</source>
        <extracomment>A picture style in the 145-pixel style list (about 120 pixels of text): the pair of pictures the two sides play with.</extracomment>
        <translation>Morte e anjos</translation>
    </message>
    <message>
        <source>Males &amp; Females</source>
        <extracomment>A picture style in the 145-pixel style list (about 120 pixels of text): the pair of pictures the two sides play with.</extracomment>
        <translation>Homens e mulheres</translation>
    </message>
    <message>
        <source>Bat &amp; Ball</source>
        <extracomment>A picture style in the 145-pixel style list (about 120 pixels of text): the pair of pictures the two sides play with.</extracomment>
        <translation>Raquete e bola</translation>
    </message>
    <message>
        <source>Ghosts &amp; Witches</source>
        <extracomment>A picture style in the 145-pixel style list (about 120 pixels of text): the pair of pictures the two sides play with.</extracomment>
        <translation>Fantasmas e bruxas</translation>
    </message>
    <message>
        <source>Plane &amp; Helicopter</source>
        <extracomment>A picture style in the 145-pixel style list (about 120 pixels of text): the pair of pictures the two sides play with.</extracomment>
        <translation>Avião e helicóptero</translation>
    </message>
    <message>
        <source>Satan &amp; Jesus</source>
        <extracomment>A picture style in the 145-pixel style list (about 120 pixels of text): the pair of pictures the two sides play with.</extracomment>
        <translation>Satanás e Jesus</translation>
    </message>
    <message>
        <source>Cat &amp; Mouse</source>
        <extracomment>A picture style in the 145-pixel style list (about 120 pixels of text): the pair of pictures the two sides play with.</extracomment>
        <translation>Gato e rato</translation>
    </message>
    <message>
        <source>Cats &amp; Dogs</source>
        <extracomment>A picture style in the 145-pixel style list (about 120 pixels of text): the pair of pictures the two sides play with.</extracomment>
        <translation>Gatos e cachorros</translation>
    </message>
    <message>
        <source>Naughts</source>
        <extracomment>A piece in the 81-pixel piece lists (about 55 pixels of text). Screen readers also say it as a cell&apos;s content (&quot;B2, Naughts&quot;) and in a preview&apos;s name (&quot;Ann: Naughts&quot;).</extracomment>
        <translation>Círculos</translation>
    </message>
    <message>
        <source>Crosses</source>
        <extracomment>A piece in the 81-pixel piece lists (about 55 pixels of text). Screen readers also say it as a cell&apos;s content (&quot;B2, Naughts&quot;) and in a preview&apos;s name (&quot;Ann: Naughts&quot;).</extracomment>
        <translation>Xis</translation>
    </message>
    <message>
        <source>Start Game</source>
        <extracomment>Button, 83 pixels wide (about 70 pixels of text): checks the names and starts the game.</extracomment>
        <translation>Começar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the computer&apos;s name. Please choose another name for Player 1.</source>
        <extracomment>Message box when Player 1 takes the computer&apos;s name; %1 is the computer&apos;s name (the translation of &quot;Computer&quot;).</extracomment>
        <translation>O nome “%1” é reservado para o computador. Escolha outro nome para o jogador 1.</translation>
    </message>
    <message>
        <source>The two players need different names.</source>
        <extracomment>Message box when both players have the same name.</extracomment>
        <translation>Os dois jogadores precisam de nomes diferentes.</translation>
    </message>
    <message>
        <source>Porsche</source>
        <extracomment>The first piece of &quot;Porsche &amp; Ferrari&quot;: 81-pixel list, spoken as &quot;B2, Porsche&quot;.</extracomment>
        <translation>Porsche</translation>
    </message>
    <message>
        <source>Ferrari</source>
        <extracomment>The second piece of &quot;Porsche &amp; Ferrari&quot;: 81-pixel list, spoken as &quot;B2, Ferrari&quot;.</extracomment>
        <translation>Ferrari</translation>
    </message>
    <message>
        <source>Chalk</source>
        <extracomment>The first piece of &quot;Chalk &amp; Cheese&quot;: 81-pixel list, spoken as &quot;B2, Chalk&quot;.</extracomment>
        <translation>Giz</translation>
    </message>
    <message>
        <source>Cheese</source>
        <extracomment>The second piece of &quot;Chalk &amp; Cheese&quot;: 81-pixel list, spoken as &quot;B2, Cheese&quot;.</extracomment>
        <translation>Queijo</translation>
    </message>
    <message>
        <source>Dungeons</source>
        <extracomment>The first piece of &quot;Dungeons &amp; Dragons&quot;: 81-pixel list, spoken as &quot;B2, Dungeons&quot;.</extracomment>
        <translation>Masmorras</translation>
    </message>
    <message>
        <source>Dragons</source>
        <extracomment>The second piece of &quot;Dungeons &amp; Dragons&quot;: 81-pixel list, spoken as &quot;B2, Dragons&quot;.</extracomment>
        <translation>Dragões</translation>
    </message>
    <message>
        <source>Death</source>
        <extracomment>The first piece of &quot;Death &amp; Angels&quot;: 81-pixel list, spoken as &quot;B2, Death&quot;.</extracomment>
        <translation>Morte</translation>
    </message>
    <message>
        <source>Angel</source>
        <extracomment>The second piece of &quot;Death &amp; Angels&quot;: 81-pixel list, spoken as &quot;B2, Angel&quot;.</extracomment>
        <translation>Anjo</translation>
    </message>
    <message>
        <source>Male</source>
        <extracomment>The first piece of &quot;Males &amp; Females&quot;: 81-pixel list, spoken as &quot;B2, Male&quot;.</extracomment>
        <translation>Homem</translation>
    </message>
    <message>
        <source>Female</source>
        <extracomment>The second piece of &quot;Males &amp; Females&quot;: 81-pixel list, spoken as &quot;B2, Female&quot;.</extracomment>
        <translation>Mulher</translation>
    </message>
    <message>
        <source>Bat</source>
        <extracomment>The first piece of &quot;Bat &amp; Ball&quot;: 81-pixel list, spoken as &quot;B2, Bat&quot;.</extracomment>
        <translation>Raquete</translation>
    </message>
    <message>
        <source>Ball</source>
        <extracomment>The second piece of &quot;Bat &amp; Ball&quot;: 81-pixel list, spoken as &quot;B2, Ball&quot;.</extracomment>
        <translation>Bola</translation>
    </message>
    <message>
        <source>Ghosts</source>
        <extracomment>The first piece of &quot;Ghosts &amp; Witches&quot;: 81-pixel list, spoken as &quot;B2, Ghosts&quot;.</extracomment>
        <translation>Fantasmas</translation>
    </message>
    <message>
        <source>Witches</source>
        <extracomment>The second piece of &quot;Ghosts &amp; Witches&quot;: 81-pixel list, spoken as &quot;B2, Witches&quot;.</extracomment>
        <translation>Bruxas</translation>
    </message>
    <message>
        <source>Planes</source>
        <extracomment>The first piece of &quot;Plane &amp; Helicopter&quot;: 81-pixel list, spoken as &quot;B2, Planes&quot;.</extracomment>
        <translation>Aviões</translation>
    </message>
    <message>
        <source>Helicopters</source>
        <extracomment>The second piece of &quot;Plane &amp; Helicopter&quot;: 81-pixel list, spoken as &quot;B2, Helicopters&quot;.</extracomment>
        <translation>Helicópteros</translation>
    </message>
    <message>
        <source>Satan</source>
        <extracomment>The first piece of &quot;Satan &amp; Jesus&quot;: 81-pixel list, spoken as &quot;B2, Satan&quot;.</extracomment>
        <translation>Satanás</translation>
    </message>
    <message>
        <source>Jesus</source>
        <extracomment>The second piece of &quot;Satan &amp; Jesus&quot;: 81-pixel list, spoken as &quot;B2, Jesus&quot;.</extracomment>
        <translation>Jesus</translation>
    </message>
    <message>
        <source>Cat</source>
        <extracomment>The first piece of &quot;Cat &amp; Mouse&quot;: 81-pixel list, spoken as &quot;B2, Cat&quot;.</extracomment>
        <translation>Gato</translation>
    </message>
    <message>
        <source>Mouse</source>
        <extracomment>The second piece of &quot;Cat &amp; Mouse&quot;: 81-pixel list, spoken as &quot;B2, Mouse&quot;.</extracomment>
        <translation>Rato</translation>
    </message>
    <message>
        <source>Cats</source>
        <extracomment>The first piece of &quot;Cats &amp; Dogs&quot;: 81-pixel list, spoken as &quot;B2, Cats&quot;.</extracomment>
        <translation>Gatos</translation>
    </message>
    <message>
        <source>Dogs</source>
        <extracomment>The second piece of &quot;Cats &amp; Dogs&quot;: 81-pixel list, spoken as &quot;B2, Dogs&quot;.</extracomment>
        <translation>Cachorros</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A preview picture&apos;s name for screen readers, never shown: the player&apos;s name (%1) and the piece (%2), &quot;Ann: Naughts&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TFWin</name>
    <message>
        <source>Congratulations</source>
        <extracomment>Caption of the result window after a win (a draw has &quot;Game Draw&quot;).</extracomment>
        <translation>Parabéns</translation>
    </message>
    <message>
        <source>Play Again</source>
        <extracomment>Button, 75 pixels wide (about 60 pixels of text): back to the setup window for another game.</extracomment>
        <translation>Jogar de novo</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button, 75 pixels wide (about 60 pixels of text): ends the program.</extracomment>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>You have quit Kelvane.</source>
        <extracomment>The browser page&apos;s line after Quit (a browser tab cannot close itself), spoken.</extracomment>
        <translation>Você saiu do Kelvane.</translation>
    </message>
    <message>
        <source>Start Again</source>
        <extracomment>The button on that page that starts the game again, from the setup window.</extracomment>
        <translation>Começar de novo</translation>
    </message>
</context>
</TS>
