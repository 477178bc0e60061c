<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>TFGame</name>
    <message>
        <source>© 2026 [VESTRIN]. All rights reserved.</source>
        <translation>© 2026 [VESTRIN]. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Player 2&apos;s name in a one-player game; short, it sits under a 75-pixel picture.</extracomment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>The turn line under the grid; %1 is a player&apos;s name or the computer&apos;s.</extracomment>
        <translation>%1 ist am Zug</translation>
    </message>
    <message>
        <source>Congratulations, %1 is the winner of this game</source>
        <extracomment>%1 is the winning player&apos;s name.</extracomment>
        <translation>Glückwunsch, %1 hat dieses Spiel gewonnen</translation>
    </message>
    <message>
        <source>Unlucky, the computer beat you this time</source>
        <translation>Pech, diesmal hat der Computer gewonnen</translation>
    </message>
    <message>
        <source>Unlucky, the game is a draw</source>
        <translation>Pech, das Spiel endet unentschieden</translation>
    </message>
    <message>
        <source>Game Draw</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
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
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>1 Player Game</source>
        <translation>1 Spieler</translation>
    </message>
    <message>
        <source>2 Player Game</source>
        <translation>2 Spieler</translation>
    </message>
    <message>
        <source>Player Name :</source>
        <translation>Spielername:</translation>
    </message>
    <message>
        <source>Player 1 Name :</source>
        <translation>Name Spieler 1:</translation>
    </message>
    <message>
        <source>Player 2 Name :</source>
        <translation>Name Spieler 2:</translation>
    </message>
    <message>
        <source>Game Style :</source>
        <translation>Bildmotive:</translation>
    </message>
    <message>
        <source>Naughts &amp; Crosses</source>
        <translation>Kreise &amp; Kreuze</translation>
    </message>
    <message>
        <source>Porsche &amp; Ferrari</source>
        <translation>Porsche &amp; Ferrari</translation>
    </message>
    <message>
        <source>Chalk &amp; Cheese</source>
        <translation>Kreide &amp; Käse</translation>
    </message>
    <message>
        <source>Dungeons &amp; Dragons</source>
        <translation>Verliese &amp; Drachen</translation>
    </message>
    <message>
        <source>Death &amp; Angels</source>
        <translation>Tod &amp; Engel</translation>
    </message>
    <message>
        <source>Males &amp; Females</source>
        <translation>Männer &amp; Frauen</translation>
    </message>
    <message>
        <source>Bat &amp; Ball</source>
        <translation>Schläger &amp; Ball</translation>
    </message>
    <message>
        <source>Ghosts &amp; Witches</source>
        <translation>Geister &amp; Hexen</translation>
    </message>
    <message>
        <source>Plane &amp; Helicopter</source>
        <translation>Flugzeug &amp; Helikopter</translation>
    </message>
    <message>
        <source>Satan &amp; Jesus</source>
        <translation>Satan &amp; Jesus</translation>
    </message>
    <message>
        <source>Cat &amp; Mouse</source>
        <translation>Katz &amp; Maus</translation>
    </message>
    <message>
        <source>Cats &amp; Dogs</source>
        <translation>Katzen &amp; Hunde</translation>
    </message>
    <message>
        <source>Naughts</source>
        <translation>Kreise</translation>
    </message>
    <message>
        <source>Crosses</source>
        <translation>Kreuze</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the computer&apos;s name. Please choose another name for Player 1.</source>
        <extracomment>%1 is the computer&apos;s name.</extracomment>
        <translation>Den Namen „%1“ trägt schon der Computer. Bitte wähle einen anderen Namen für Spieler 1.</translation>
    </message>
    <message>
        <source>The two players need different names.</source>
        <translation>Die beiden Spieler brauchen verschiedene Namen.</translation>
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
        <translation>Kreide</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>Käse</translation>
    </message>
    <message>
        <source>Dungeons</source>
        <translation>Verliese</translation>
    </message>
    <message>
        <source>Dragons</source>
        <translation>Drachen</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Tod</translation>
    </message>
    <message>
        <source>Angel</source>
        <translation>Engel</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Mann</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Frau</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>Schläger</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Ball</translation>
    </message>
    <message>
        <source>Ghosts</source>
        <translation>Geister</translation>
    </message>
    <message>
        <source>Witches</source>
        <translation>Hexen</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Flugzeuge</translation>
    </message>
    <message>
        <source>Helicopters</source>
        <translation>Helikopter</translation>
    </message>
    <message>
        <source>Satan</source>
        <translation>Satan</translation>
    </message>
    <message>
        <source>Jesus</source>
        <translation>Jesus</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Katze</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Cats</source>
        <translation>Katzen</translation>
    </message>
    <message>
        <source>Dogs</source>
        <translation>Hunde</translation>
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
        <translation>Glückwunsch</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
</TS>
