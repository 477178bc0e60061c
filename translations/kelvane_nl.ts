<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Opnieuw</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
</context>
<context>
    <name>TFGame</name>
    <message>
        <source>© 2026 [VESTRIN]. All rights reserved.</source>
        <translation>© 2026 [VESTRIN]. Rechten voorbehouden.</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Player 2&apos;s name in a one-player game; short, it sits under a 75-pixel picture.</extracomment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>The turn line under the grid; %1 is a player&apos;s name or the computer&apos;s.</extracomment>
        <translation>%1 is aan de beurt</translation>
    </message>
    <message>
        <source>Congratulations, %1 is the winner of this game</source>
        <extracomment>%1 is the winning player&apos;s name.</extracomment>
        <translation>Gefeliciteerd, %1 heeft dit spel gewonnen</translation>
    </message>
    <message>
        <source>Unlucky, the computer beat you this time</source>
        <translation>Jammer, deze keer heeft de computer gewonnen</translation>
    </message>
    <message>
        <source>Unlucky, the game is a draw</source>
        <translation>Jammer, het is gelijkspel</translation>
    </message>
    <message>
        <source>Game Draw</source>
        <translation>Gelijkspel</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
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
        <translation>Speler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Speler 2</translation>
    </message>
    <message>
        <source>1 Player Game</source>
        <translation>1 speler</translation>
    </message>
    <message>
        <source>2 Player Game</source>
        <translation>2 spelers</translation>
    </message>
    <message>
        <source>Player Name :</source>
        <translation>Naam speler:</translation>
    </message>
    <message>
        <source>Player 1 Name :</source>
        <translation>Naam speler 1:</translation>
    </message>
    <message>
        <source>Player 2 Name :</source>
        <translation>Naam speler 2:</translation>
    </message>
    <message>
        <source>Game Style :</source>
        <translation>Plaatjes:</translation>
    </message>
    <message>
        <source>Naughts &amp; Crosses</source>
        <translation>Rondjes en kruisjes</translation>
    </message>
    <message>
        <source>Porsche &amp; Ferrari</source>
        <translation>Porsche en Ferrari</translation>
    </message>
    <message>
        <source>Chalk &amp; Cheese</source>
        <translation>Krijt en kaas</translation>
    </message>
    <message>
        <source>Dungeons &amp; Dragons</source>
        <translation>Kerkers en draken</translation>
    </message>
    <message>
        <source>Death &amp; Angels</source>
        <translation>Dood en engelen</translation>
    </message>
    <message>
        <source>Males &amp; Females</source>
        <translation>Mannen en vrouwen</translation>
    </message>
    <message>
        <source>Bat &amp; Ball</source>
        <translation>Racket en bal</translation>
    </message>
    <message>
        <source>Ghosts &amp; Witches</source>
        <translation>Spoken en heksen</translation>
    </message>
    <message>
        <source>Plane &amp; Helicopter</source>
        <translation>Vliegtuig en helikopter</translation>
    </message>
    <message>
        <source>Satan &amp; Jesus</source>
        <translation>Satan en Jezus</translation>
    </message>
    <message>
        <source>Cat &amp; Mouse</source>
        <translation>Kat en muis</translation>
    </message>
    <message>
        <source>Cats &amp; Dogs</source>
        <translation>Katten en honden</translation>
    </message>
    <message>
        <source>Naughts</source>
        <translation>Rondjes</translation>
    </message>
    <message>
        <source>Crosses</source>
        <translation>Kruisjes</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Start spel</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the computer&apos;s name. Please choose another name for Player 1.</source>
        <extracomment>%1 is the computer&apos;s name.</extracomment>
        <translation>De naam ‘%1’ is voor de computer. Kies een andere naam voor speler 1.</translation>
    </message>
    <message>
        <source>The two players need different names.</source>
        <translation>De twee spelers hebben verschillende namen nodig.</translation>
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
        <translation>Krijt</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>Kaas</translation>
    </message>
    <message>
        <source>Dungeons</source>
        <translation>Kerkers</translation>
    </message>
    <message>
        <source>Dragons</source>
        <translation>Draken</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Dood</translation>
    </message>
    <message>
        <source>Angel</source>
        <translation>Engel</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Vrouw</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>Racket</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source>Ghosts</source>
        <translation>Spoken</translation>
    </message>
    <message>
        <source>Witches</source>
        <translation>Heksen</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Vliegtuigen</translation>
    </message>
    <message>
        <source>Helicopters</source>
        <translation>Helikopters</translation>
    </message>
    <message>
        <source>Satan</source>
        <translation>Satan</translation>
    </message>
    <message>
        <source>Jesus</source>
        <translation>Jezus</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Kat</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Muis</translation>
    </message>
    <message>
        <source>Cats</source>
        <translation>Katten</translation>
    </message>
    <message>
        <source>Dogs</source>
        <translation>Honden</translation>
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
        <translation>Gefeliciteerd</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
</TS>
