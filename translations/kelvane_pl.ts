<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>W&amp;ytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>TFGame</name>
    <message>
        <source>© 2026 [VESTRIN]. All rights reserved.</source>
        <translation>© 2026 [VESTRIN]. Prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Player 2&apos;s name in a one-player game; short, it sits under a 75-pixel picture.</extracomment>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>The turn line under the grid; %1 is a player&apos;s name or the computer&apos;s.</extracomment>
        <translation>Teraz gra %1</translation>
    </message>
    <message>
        <source>Congratulations, %1 is the winner of this game</source>
        <extracomment>%1 is the winning player&apos;s name.</extracomment>
        <translation>Gratulacje! Tę grę wygrywa %1</translation>
    </message>
    <message>
        <source>Unlucky, the computer beat you this time</source>
        <translation>Pech, tym razem wygrał komputer</translation>
    </message>
    <message>
        <source>Unlucky, the game is a draw</source>
        <translation>Pech, gra kończy się remisem</translation>
    </message>
    <message>
        <source>Game Draw</source>
        <translation>Remis</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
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
        <translation>Gracz 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Gracz 2</translation>
    </message>
    <message>
        <source>1 Player Game</source>
        <translation>1 gracz</translation>
    </message>
    <message>
        <source>2 Player Game</source>
        <translation>2 graczy</translation>
    </message>
    <message>
        <source>Player Name :</source>
        <translation>Imię gracza:</translation>
    </message>
    <message>
        <source>Player 1 Name :</source>
        <translation>Imię gracza 1:</translation>
    </message>
    <message>
        <source>Player 2 Name :</source>
        <translation>Imię gracza 2:</translation>
    </message>
    <message>
        <source>Game Style :</source>
        <translation>Obrazki:</translation>
    </message>
    <message>
        <source>Naughts &amp; Crosses</source>
        <translation>Kółka i krzyżyki</translation>
    </message>
    <message>
        <source>Porsche &amp; Ferrari</source>
        <translation>Porsche i Ferrari</translation>
    </message>
    <message>
        <source>Chalk &amp; Cheese</source>
        <translation>Kreda i ser</translation>
    </message>
    <message>
        <source>Dungeons &amp; Dragons</source>
        <translation>Lochy i smoki</translation>
    </message>
    <message>
        <source>Death &amp; Angels</source>
        <translation>Śmierć i anioły</translation>
    </message>
    <message>
        <source>Males &amp; Females</source>
        <translation>Panowie i panie</translation>
    </message>
    <message>
        <source>Bat &amp; Ball</source>
        <translation>Rakieta i piłka</translation>
    </message>
    <message>
        <source>Ghosts &amp; Witches</source>
        <translation>Duchy i wiedźmy</translation>
    </message>
    <message>
        <source>Plane &amp; Helicopter</source>
        <translation>Samolot i helikopter</translation>
    </message>
    <message>
        <source>Satan &amp; Jesus</source>
        <translation>Szatan i Jezus</translation>
    </message>
    <message>
        <source>Cat &amp; Mouse</source>
        <translation>Kot i mysz</translation>
    </message>
    <message>
        <source>Cats &amp; Dogs</source>
        <translation>Koty i psy</translation>
    </message>
    <message>
        <source>Naughts</source>
        <translation>Kółka</translation>
    </message>
    <message>
        <source>Crosses</source>
        <translation>Krzyżyki</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Rozpocznij</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the computer&apos;s name. Please choose another name for Player 1.</source>
        <extracomment>%1 is the computer&apos;s name.</extracomment>
        <translation>Imię „%1” jest zarezerwowane dla komputera. Wybierz inne imię dla gracza 1.</translation>
    </message>
    <message>
        <source>The two players need different names.</source>
        <translation>Gracze muszą mieć różne imiona.</translation>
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
        <translation>Kreda</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>Ser</translation>
    </message>
    <message>
        <source>Dungeons</source>
        <translation>Lochy</translation>
    </message>
    <message>
        <source>Dragons</source>
        <translation>Smoki</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Śmierć</translation>
    </message>
    <message>
        <source>Angel</source>
        <translation>Anioł</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Pani</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>Rakieta</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Piłka</translation>
    </message>
    <message>
        <source>Ghosts</source>
        <translation>Duchy</translation>
    </message>
    <message>
        <source>Witches</source>
        <translation>Wiedźmy</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Samoloty</translation>
    </message>
    <message>
        <source>Helicopters</source>
        <translation>Helikoptery</translation>
    </message>
    <message>
        <source>Satan</source>
        <translation>Szatan</translation>
    </message>
    <message>
        <source>Jesus</source>
        <translation>Jezus</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Kot</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>Cats</source>
        <translation>Koty</translation>
    </message>
    <message>
        <source>Dogs</source>
        <translation>Psy</translation>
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
        <translation>Gratulacje</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Jeszcze raz</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
</context>
</TS>
