<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>TFGame</name>
    <message>
        <source>© 2026 [VESTRIN]. All rights reserved.</source>
        <translation>© 2026 [VESTRIN]. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Player 2&apos;s name in a one-player game; short, it sits under a 75-pixel picture.</extracomment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>The turn line under the grid; %1 is a player&apos;s name or the computer&apos;s.</extracomment>
        <translation>Tocca a %1</translation>
    </message>
    <message>
        <source>Congratulations, %1 is the winner of this game</source>
        <extracomment>%1 is the winning player&apos;s name.</extracomment>
        <translation>Complimenti, %1 ha vinto questa partita</translation>
    </message>
    <message>
        <source>Unlucky, the computer beat you this time</source>
        <translation>Peccato, questa volta ha vinto il computer</translation>
    </message>
    <message>
        <source>Unlucky, the game is a draw</source>
        <translation>Peccato, la partita finisce in parità</translation>
    </message>
    <message>
        <source>Game Draw</source>
        <translation>Pareggio</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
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
        <translation>Giocatore 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Giocatore 2</translation>
    </message>
    <message>
        <source>1 Player Game</source>
        <translation>1 giocatore</translation>
    </message>
    <message>
        <source>2 Player Game</source>
        <translation>2 giocatori</translation>
    </message>
    <message>
        <source>Player Name :</source>
        <translation>Nome del giocatore:</translation>
    </message>
    <message>
        <source>Player 1 Name :</source>
        <translation>Nome giocatore 1:</translation>
    </message>
    <message>
        <source>Player 2 Name :</source>
        <translation>Nome giocatore 2:</translation>
    </message>
    <message>
        <source>Game Style :</source>
        <translation>Stile pedine:</translation>
    </message>
    <message>
        <source>Naughts &amp; Crosses</source>
        <translation>Cerchi e croci</translation>
    </message>
    <message>
        <source>Porsche &amp; Ferrari</source>
        <translation>Porsche e Ferrari</translation>
    </message>
    <message>
        <source>Chalk &amp; Cheese</source>
        <translation>Gesso e formaggio</translation>
    </message>
    <message>
        <source>Dungeons &amp; Dragons</source>
        <translation>Segrete e draghi</translation>
    </message>
    <message>
        <source>Death &amp; Angels</source>
        <translation>Morte e angeli</translation>
    </message>
    <message>
        <source>Males &amp; Females</source>
        <translation>Uomini e donne</translation>
    </message>
    <message>
        <source>Bat &amp; Ball</source>
        <translation>Racchetta e pallina</translation>
    </message>
    <message>
        <source>Ghosts &amp; Witches</source>
        <translation>Fantasmi e streghe</translation>
    </message>
    <message>
        <source>Plane &amp; Helicopter</source>
        <translation>Aereo ed elicottero</translation>
    </message>
    <message>
        <source>Satan &amp; Jesus</source>
        <translation>Satana e Gesù</translation>
    </message>
    <message>
        <source>Cat &amp; Mouse</source>
        <translation>Gatto e topo</translation>
    </message>
    <message>
        <source>Cats &amp; Dogs</source>
        <translation>Gatti e cani</translation>
    </message>
    <message>
        <source>Naughts</source>
        <translation>Cerchi</translation>
    </message>
    <message>
        <source>Crosses</source>
        <translation>Croci</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the computer&apos;s name. Please choose another name for Player 1.</source>
        <extracomment>%1 is the computer&apos;s name.</extracomment>
        <translation>Il nome «%1» è riservato al computer. Scegli un altro nome per il giocatore 1.</translation>
    </message>
    <message>
        <source>The two players need different names.</source>
        <translation>I due giocatori devono avere nomi diversi.</translation>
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
        <translation>Gesso</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>Formaggio</translation>
    </message>
    <message>
        <source>Dungeons</source>
        <translation>Segrete</translation>
    </message>
    <message>
        <source>Dragons</source>
        <translation>Draghi</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Morte</translation>
    </message>
    <message>
        <source>Angel</source>
        <translation>Angelo</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Uomo</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Donna</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>Racchetta</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Pallina</translation>
    </message>
    <message>
        <source>Ghosts</source>
        <translation>Fantasmi</translation>
    </message>
    <message>
        <source>Witches</source>
        <translation>Streghe</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Aerei</translation>
    </message>
    <message>
        <source>Helicopters</source>
        <translation>Elicotteri</translation>
    </message>
    <message>
        <source>Satan</source>
        <translation>Satana</translation>
    </message>
    <message>
        <source>Jesus</source>
        <translation>Gesù</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Gatto</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>Cats</source>
        <translation>Gatti</translation>
    </message>
    <message>
        <source>Dogs</source>
        <translation>Cani</translation>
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
        <translation>Complimenti</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Rigioca</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
</context>
</TS>
