<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;בטל</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>בצע &amp;שוב</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;גזור</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>ה&amp;עתק</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ה&amp;דבק</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחק</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>בחר הכל</translation>
    </message>
</context>
<context>
    <name>TFGame</name>
    <message>
        <source>© 2026 [VESTRIN]. All rights reserved.</source>
        <translation>© 2026 [VESTRIN]. כל הזכויות שמורות.</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Player 2&apos;s name in a one-player game; short, it sits under a 75-pixel picture.</extracomment>
        <translation>המחשב</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>The turn line under the grid; %1 is a player&apos;s name or the computer&apos;s.</extracomment>
        <translation>התור של %1</translation>
    </message>
    <message>
        <source>Congratulations, %1 is the winner of this game</source>
        <extracomment>%1 is the winning player&apos;s name.</extracomment>
        <translation>כל הכבוד! הניצחון במשחק הזה של %1</translation>
    </message>
    <message>
        <source>Unlucky, the computer beat you this time</source>
        <translation>חבל, הפעם המחשב ניצח</translation>
    </message>
    <message>
        <source>Unlucky, the game is a draw</source>
        <translation>חבל, המשחק נגמר בתיקו</translation>
    </message>
    <message>
        <source>Game Draw</source>
        <translation>תיקו</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>ריקה</translation>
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
        <translation>שחקן 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>שחקן 2</translation>
    </message>
    <message>
        <source>1 Player Game</source>
        <translation>שחקן יחיד</translation>
    </message>
    <message>
        <source>2 Player Game</source>
        <translation>שני שחקנים</translation>
    </message>
    <message>
        <source>Player Name :</source>
        <translation>שם השחקן:</translation>
    </message>
    <message>
        <source>Player 1 Name :</source>
        <translation>שם שחקן 1:</translation>
    </message>
    <message>
        <source>Player 2 Name :</source>
        <translation>שם שחקן 2:</translation>
    </message>
    <message>
        <source>Game Style :</source>
        <translation>תמונות הכלים:</translation>
    </message>
    <message>
        <source>Naughts &amp; Crosses</source>
        <translation>עיגולים ואיקסים</translation>
    </message>
    <message>
        <source>Porsche &amp; Ferrari</source>
        <translation>פורשה ופרארי</translation>
    </message>
    <message>
        <source>Chalk &amp; Cheese</source>
        <translation>גיר וגבינה</translation>
    </message>
    <message>
        <source>Dungeons &amp; Dragons</source>
        <translation>מבוכים ודרקונים</translation>
    </message>
    <message>
        <source>Death &amp; Angels</source>
        <translation>מוות ומלאכים</translation>
    </message>
    <message>
        <source>Males &amp; Females</source>
        <translation>גברים ונשים</translation>
    </message>
    <message>
        <source>Bat &amp; Ball</source>
        <translation>מחבט וכדור</translation>
    </message>
    <message>
        <source>Ghosts &amp; Witches</source>
        <translation>רוחות ומכשפות</translation>
    </message>
    <message>
        <source>Plane &amp; Helicopter</source>
        <translation>מטוס ומסוק</translation>
    </message>
    <message>
        <source>Satan &amp; Jesus</source>
        <translation>השטן וישו</translation>
    </message>
    <message>
        <source>Cat &amp; Mouse</source>
        <translation>חתול ועכבר</translation>
    </message>
    <message>
        <source>Cats &amp; Dogs</source>
        <translation>חתולים וכלבים</translation>
    </message>
    <message>
        <source>Naughts</source>
        <translation>עיגולים</translation>
    </message>
    <message>
        <source>Crosses</source>
        <translation>איקסים</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>התחל משחק</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the computer&apos;s name. Please choose another name for Player 1.</source>
        <extracomment>%1 is the computer&apos;s name.</extracomment>
        <translation>השם &quot;%1&quot; שמור למחשב. נא לבחור שם אחר לשחקן 1.</translation>
    </message>
    <message>
        <source>The two players need different names.</source>
        <translation>לשני השחקנים צריכים להיות שמות שונים.</translation>
    </message>
    <message>
        <source>Porsche</source>
        <translation>פורשה</translation>
    </message>
    <message>
        <source>Ferrari</source>
        <translation>פרארי</translation>
    </message>
    <message>
        <source>Chalk</source>
        <translation>גיר</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>גבינה</translation>
    </message>
    <message>
        <source>Dungeons</source>
        <translation>מבוכים</translation>
    </message>
    <message>
        <source>Dragons</source>
        <translation>דרקונים</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>מוות</translation>
    </message>
    <message>
        <source>Angel</source>
        <translation>מלאך</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>גבר</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>אישה</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>מחבט</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>כדור</translation>
    </message>
    <message>
        <source>Ghosts</source>
        <translation>רוחות</translation>
    </message>
    <message>
        <source>Witches</source>
        <translation>מכשפות</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>מטוסים</translation>
    </message>
    <message>
        <source>Helicopters</source>
        <translation>מסוקים</translation>
    </message>
    <message>
        <source>Satan</source>
        <translation>השטן</translation>
    </message>
    <message>
        <source>Jesus</source>
        <translation>ישו</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>חתול</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>עכבר</translation>
    </message>
    <message>
        <source>Cats</source>
        <translation>חתולים</translation>
    </message>
    <message>
        <source>Dogs</source>
        <translation>כלבים</translation>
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
        <translation>כל הכבוד</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>שחק שוב</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>יציאה</translation>
    </message>
</context>
</TS>
