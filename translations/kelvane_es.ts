<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>TFGame</name>
    <message>
        <source>© 2026 [VESTRIN]. All rights reserved.</source>
        <translation>© 2026 [VESTRIN]. Derechos reservados.</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Player 2&apos;s name in a one-player game; short, it sits under a 75-pixel picture.</extracomment>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>The turn line under the grid; %1 is a player&apos;s name or the computer&apos;s.</extracomment>
        <translation>Turno de %1</translation>
    </message>
    <message>
        <source>Congratulations, %1 is the winner of this game</source>
        <extracomment>%1 is the winning player&apos;s name.</extracomment>
        <translation>¡Felicidades! %1 ha ganado esta partida</translation>
    </message>
    <message>
        <source>Unlucky, the computer beat you this time</source>
        <translation>Mala suerte, esta vez ha ganado la máquina</translation>
    </message>
    <message>
        <source>Unlucky, the game is a draw</source>
        <translation>Mala suerte, la partida termina en empate</translation>
    </message>
    <message>
        <source>Game Draw</source>
        <translation>Empate</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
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
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>1 Player Game</source>
        <translation>1 jugador</translation>
    </message>
    <message>
        <source>2 Player Game</source>
        <translation>2 jugadores</translation>
    </message>
    <message>
        <source>Player Name :</source>
        <translation>Nombre del jugador:</translation>
    </message>
    <message>
        <source>Player 1 Name :</source>
        <translation>Nombre del jugador 1:</translation>
    </message>
    <message>
        <source>Player 2 Name :</source>
        <translation>Nombre del jugador 2:</translation>
    </message>
    <message>
        <source>Game Style :</source>
        <translation>Estilo de fichas:</translation>
    </message>
    <message>
        <source>Naughts &amp; Crosses</source>
        <translation>Círculos y cruces</translation>
    </message>
    <message>
        <source>Porsche &amp; Ferrari</source>
        <translation>Porsche y Ferrari</translation>
    </message>
    <message>
        <source>Chalk &amp; Cheese</source>
        <translation>Tiza y queso</translation>
    </message>
    <message>
        <source>Dungeons &amp; Dragons</source>
        <translation>Mazmorras y dragones</translation>
    </message>
    <message>
        <source>Death &amp; Angels</source>
        <translation>Muerte y ángeles</translation>
    </message>
    <message>
        <source>Males &amp; Females</source>
        <translation>Hombres y mujeres</translation>
    </message>
    <message>
        <source>Bat &amp; Ball</source>
        <translation>Raqueta y pelota</translation>
    </message>
    <message>
        <source>Ghosts &amp; Witches</source>
        <translation>Fantasmas y brujas</translation>
    </message>
    <message>
        <source>Plane &amp; Helicopter</source>
        <translation>Avión y helicóptero</translation>
    </message>
    <message>
        <source>Satan &amp; Jesus</source>
        <translation>Satanás y Jesús</translation>
    </message>
    <message>
        <source>Cat &amp; Mouse</source>
        <translation>Gato y ratón</translation>
    </message>
    <message>
        <source>Cats &amp; Dogs</source>
        <translation>Gatos y perros</translation>
    </message>
    <message>
        <source>Naughts</source>
        <translation>Círculos</translation>
    </message>
    <message>
        <source>Crosses</source>
        <translation>Cruces</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the computer&apos;s name. Please choose another name for Player 1.</source>
        <extracomment>%1 is the computer&apos;s name.</extracomment>
        <translation>El nombre «%1» está reservado para la máquina. Elige otro nombre para el jugador 1.</translation>
    </message>
    <message>
        <source>The two players need different names.</source>
        <translation>Los dos jugadores necesitan nombres distintos.</translation>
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
        <translation>Tiza</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>Queso</translation>
    </message>
    <message>
        <source>Dungeons</source>
        <translation>Mazmorras</translation>
    </message>
    <message>
        <source>Dragons</source>
        <translation>Dragones</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Muerte</translation>
    </message>
    <message>
        <source>Angel</source>
        <translation>Ángel</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>Raqueta</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Pelota</translation>
    </message>
    <message>
        <source>Ghosts</source>
        <translation>Fantasmas</translation>
    </message>
    <message>
        <source>Witches</source>
        <translation>Brujas</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Aviones</translation>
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
        <translation>Jesús</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Gato</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Cats</source>
        <translation>Gatos</translation>
    </message>
    <message>
        <source>Dogs</source>
        <translation>Perros</translation>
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
        <translation>¡Felicidades!</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Otra vez</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
</TS>
