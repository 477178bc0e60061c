<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>В&amp;ставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>TFGame</name>
    <message>
        <source>© 2026 [VESTRIN]. All rights reserved.</source>
        <translation>© 2026 [VESTRIN]. Все права защищены.</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Player 2&apos;s name in a one-player game; short, it sits under a 75-pixel picture.</extracomment>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>The turn line under the grid; %1 is a player&apos;s name or the computer&apos;s.</extracomment>
        <translation>Ходит %1</translation>
    </message>
    <message>
        <source>Congratulations, %1 is the winner of this game</source>
        <extracomment>%1 is the winning player&apos;s name.</extracomment>
        <translation>Поздравляем! В этой игре побеждает %1</translation>
    </message>
    <message>
        <source>Unlucky, the computer beat you this time</source>
        <translation>Не повезло, на этот раз победил компьютер</translation>
    </message>
    <message>
        <source>Unlucky, the game is a draw</source>
        <translation>Не повезло, игра закончилась вничью</translation>
    </message>
    <message>
        <source>Game Draw</source>
        <translation>Ничья</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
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
        <translation>Игрок 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Игрок 2</translation>
    </message>
    <message>
        <source>1 Player Game</source>
        <translation>1 игрок</translation>
    </message>
    <message>
        <source>2 Player Game</source>
        <translation>2 игрока</translation>
    </message>
    <message>
        <source>Player Name :</source>
        <translation>Имя игрока:</translation>
    </message>
    <message>
        <source>Player 1 Name :</source>
        <translation>Имя игрока 1:</translation>
    </message>
    <message>
        <source>Player 2 Name :</source>
        <translation>Имя игрока 2:</translation>
    </message>
    <message>
        <source>Game Style :</source>
        <translation>Набор фигур:</translation>
    </message>
    <message>
        <source>Naughts &amp; Crosses</source>
        <translation>Нолики и крестики</translation>
    </message>
    <message>
        <source>Porsche &amp; Ferrari</source>
        <translation>Порше и Феррари</translation>
    </message>
    <message>
        <source>Chalk &amp; Cheese</source>
        <translation>Мел и сыр</translation>
    </message>
    <message>
        <source>Dungeons &amp; Dragons</source>
        <translation>Темницы и драконы</translation>
    </message>
    <message>
        <source>Death &amp; Angels</source>
        <translation>Смерть и ангелы</translation>
    </message>
    <message>
        <source>Males &amp; Females</source>
        <translation>Мужчины и женщины</translation>
    </message>
    <message>
        <source>Bat &amp; Ball</source>
        <translation>Ракетка и мяч</translation>
    </message>
    <message>
        <source>Ghosts &amp; Witches</source>
        <translation>Призраки и ведьмы</translation>
    </message>
    <message>
        <source>Plane &amp; Helicopter</source>
        <translation>Самолёт и вертолёт</translation>
    </message>
    <message>
        <source>Satan &amp; Jesus</source>
        <translation>Сатана и Иисус</translation>
    </message>
    <message>
        <source>Cat &amp; Mouse</source>
        <translation>Кошка и мышка</translation>
    </message>
    <message>
        <source>Cats &amp; Dogs</source>
        <translation>Кошки и собаки</translation>
    </message>
    <message>
        <source>Naughts</source>
        <translation>Нолики</translation>
    </message>
    <message>
        <source>Crosses</source>
        <translation>Крестики</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Начать игру</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the computer&apos;s name. Please choose another name for Player 1.</source>
        <extracomment>%1 is the computer&apos;s name.</extracomment>
        <translation>Имя «%1» занято компьютером. Выберите другое имя для игрока 1.</translation>
    </message>
    <message>
        <source>The two players need different names.</source>
        <translation>У игроков должны быть разные имена.</translation>
    </message>
    <message>
        <source>Porsche</source>
        <translation>Порше</translation>
    </message>
    <message>
        <source>Ferrari</source>
        <translation>Феррари</translation>
    </message>
    <message>
        <source>Chalk</source>
        <translation>Мел</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>Сыр</translation>
    </message>
    <message>
        <source>Dungeons</source>
        <translation>Темницы</translation>
    </message>
    <message>
        <source>Dragons</source>
        <translation>Драконы</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Смерть</translation>
    </message>
    <message>
        <source>Angel</source>
        <translation>Ангел</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мужчина</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женщина</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>Ракетка</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Мяч</translation>
    </message>
    <message>
        <source>Ghosts</source>
        <translation>Призраки</translation>
    </message>
    <message>
        <source>Witches</source>
        <translation>Ведьмы</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Самолёты</translation>
    </message>
    <message>
        <source>Helicopters</source>
        <translation>Вертолёты</translation>
    </message>
    <message>
        <source>Satan</source>
        <translation>Сатана</translation>
    </message>
    <message>
        <source>Jesus</source>
        <translation>Иисус</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Кошка</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Мышка</translation>
    </message>
    <message>
        <source>Cats</source>
        <translation>Кошки</translation>
    </message>
    <message>
        <source>Dogs</source>
        <translation>Собаки</translation>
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
        <translation>Поздравляем</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Ещё раз</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
</context>
</TS>
