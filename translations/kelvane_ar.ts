<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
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
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إ&amp;عادة</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;قص</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ل&amp;صق</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
<context>
    <name>TFGame</name>
    <message>
        <source>© 2026 [VESTRIN]. All rights reserved.</source>
        <translation>© 2026 [VESTRIN]. جميع الحقوق محفوظة.</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Player 2&apos;s name in a one-player game; short, it sits under a 75-pixel picture.</extracomment>
        <translation>الحاسوب</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>The turn line under the grid; %1 is a player&apos;s name or the computer&apos;s.</extracomment>
        <translation>دور %1</translation>
    </message>
    <message>
        <source>Congratulations, %1 is the winner of this game</source>
        <extracomment>%1 is the winning player&apos;s name.</extracomment>
        <translation>تهانينا! الفوز في هذه اللعبة من نصيب %1</translation>
    </message>
    <message>
        <source>Unlucky, the computer beat you this time</source>
        <translation>حظ أوفر، فاز الحاسوب هذه المرة</translation>
    </message>
    <message>
        <source>Unlucky, the game is a draw</source>
        <translation>حظ أوفر، انتهت اللعبة بالتعادل</translation>
    </message>
    <message>
        <source>Game Draw</source>
        <translation>تعادل</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>فارغة</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A grid cell for screen readers: the cell (&quot;B2&quot;) and its content (&quot;Crosses&quot;, &quot;empty&quot;).</extracomment>
        <translation>%1، %2</translation>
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
        <translation>اللاعب 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>اللاعب 2</translation>
    </message>
    <message>
        <source>1 Player Game</source>
        <translation>لاعب واحد</translation>
    </message>
    <message>
        <source>2 Player Game</source>
        <translation>لاعبان</translation>
    </message>
    <message>
        <source>Player Name :</source>
        <translation>اسم اللاعب:</translation>
    </message>
    <message>
        <source>Player 1 Name :</source>
        <translation>اسم اللاعب 1:</translation>
    </message>
    <message>
        <source>Player 2 Name :</source>
        <translation>اسم اللاعب 2:</translation>
    </message>
    <message>
        <source>Game Style :</source>
        <translation>صور القطع:</translation>
    </message>
    <message>
        <source>Naughts &amp; Crosses</source>
        <translation>دوائر وإكسات</translation>
    </message>
    <message>
        <source>Porsche &amp; Ferrari</source>
        <translation>بورشه وفيراري</translation>
    </message>
    <message>
        <source>Chalk &amp; Cheese</source>
        <translation>طباشير وجبن</translation>
    </message>
    <message>
        <source>Dungeons &amp; Dragons</source>
        <translation>زنزانات وتنانين</translation>
    </message>
    <message>
        <source>Death &amp; Angels</source>
        <translation>الموت والملائكة</translation>
    </message>
    <message>
        <source>Males &amp; Females</source>
        <translation>رجال ونساء</translation>
    </message>
    <message>
        <source>Bat &amp; Ball</source>
        <translation>مضرب وكرة</translation>
    </message>
    <message>
        <source>Ghosts &amp; Witches</source>
        <translation>أشباح وساحرات</translation>
    </message>
    <message>
        <source>Plane &amp; Helicopter</source>
        <translation>طائرة ومروحية</translation>
    </message>
    <message>
        <source>Satan &amp; Jesus</source>
        <translation>الشيطان ويسوع</translation>
    </message>
    <message>
        <source>Cat &amp; Mouse</source>
        <translation>قط وفأر</translation>
    </message>
    <message>
        <source>Cats &amp; Dogs</source>
        <translation>قطط وكلاب</translation>
    </message>
    <message>
        <source>Naughts</source>
        <translation>دوائر</translation>
    </message>
    <message>
        <source>Crosses</source>
        <translation>إكسات</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>ابدأ اللعبة</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the computer&apos;s name. Please choose another name for Player 1.</source>
        <extracomment>%1 is the computer&apos;s name.</extracomment>
        <translation>الاسم «%1» محجوز للحاسوب. يُرجى اختيار اسم آخر للاعب 1.</translation>
    </message>
    <message>
        <source>The two players need different names.</source>
        <translation>يجب أن يكون للاعبَين اسمان مختلفان.</translation>
    </message>
    <message>
        <source>Porsche</source>
        <translation>بورشه</translation>
    </message>
    <message>
        <source>Ferrari</source>
        <translation>فيراري</translation>
    </message>
    <message>
        <source>Chalk</source>
        <translation>طباشير</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>جبن</translation>
    </message>
    <message>
        <source>Dungeons</source>
        <translation>زنزانات</translation>
    </message>
    <message>
        <source>Dragons</source>
        <translation>تنانين</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>الموت</translation>
    </message>
    <message>
        <source>Angel</source>
        <translation>ملاك</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>رجل</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>امرأة</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>مضرب</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>كرة</translation>
    </message>
    <message>
        <source>Ghosts</source>
        <translation>أشباح</translation>
    </message>
    <message>
        <source>Witches</source>
        <translation>ساحرات</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>طائرات</translation>
    </message>
    <message>
        <source>Helicopters</source>
        <translation>مروحيات</translation>
    </message>
    <message>
        <source>Satan</source>
        <translation>الشيطان</translation>
    </message>
    <message>
        <source>Jesus</source>
        <translation>يسوع</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>قط</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>فأر</translation>
    </message>
    <message>
        <source>Cats</source>
        <translation>قطط</translation>
    </message>
    <message>
        <source>Dogs</source>
        <translation>كلاب</translation>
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
        <translation>تهانينا</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>العب مجددًا</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
</context>
</TS>
