<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>TFGame</name>
    <message>
        <source>© 2026 [VESTRIN]. All rights reserved.</source>
        <translation>© 2026 [VESTRIN]。保留所有权利。</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Player 2&apos;s name in a one-player game; short, it sits under a 75-pixel picture.</extracomment>
        <translation>电脑</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>The turn line under the grid; %1 is a player&apos;s name or the computer&apos;s.</extracomment>
        <translation>轮到%1了</translation>
    </message>
    <message>
        <source>Congratulations, %1 is the winner of this game</source>
        <extracomment>%1 is the winning player&apos;s name.</extracomment>
        <translation>恭喜！%1赢得了本局</translation>
    </message>
    <message>
        <source>Unlucky, the computer beat you this time</source>
        <translation>很遗憾，这次电脑赢了</translation>
    </message>
    <message>
        <source>Unlucky, the game is a draw</source>
        <translation>很遗憾，本局是平局</translation>
    </message>
    <message>
        <source>Game Draw</source>
        <translation>平局</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A grid cell for screen readers: the cell (&quot;B2&quot;) and its content (&quot;Crosses&quot;, &quot;empty&quot;).</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two sentences read out one after the other by a screen reader.</extracomment>
        <translation>%1。%2</translation>
    </message>
</context>
<context>
    <name>TFMain</name>
    <message>
        <source>Player 1</source>
        <translation>玩家1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>玩家2</translation>
    </message>
    <message>
        <source>1 Player Game</source>
        <translation>单人游戏</translation>
    </message>
    <message>
        <source>2 Player Game</source>
        <translation>双人游戏</translation>
    </message>
    <message>
        <source>Player Name :</source>
        <translation>玩家名字：</translation>
    </message>
    <message>
        <source>Player 1 Name :</source>
        <translation>玩家1名字：</translation>
    </message>
    <message>
        <source>Player 2 Name :</source>
        <translation>玩家2名字：</translation>
    </message>
    <message>
        <source>Game Style :</source>
        <translation>棋子图案：</translation>
    </message>
    <message>
        <source>Naughts &amp; Crosses</source>
        <translation>圈与叉</translation>
    </message>
    <message>
        <source>Porsche &amp; Ferrari</source>
        <translation>保时捷与法拉利</translation>
    </message>
    <message>
        <source>Chalk &amp; Cheese</source>
        <translation>粉笔与奶酪</translation>
    </message>
    <message>
        <source>Dungeons &amp; Dragons</source>
        <translation>地下城与龙</translation>
    </message>
    <message>
        <source>Death &amp; Angels</source>
        <translation>死神与天使</translation>
    </message>
    <message>
        <source>Males &amp; Females</source>
        <translation>男性与女性</translation>
    </message>
    <message>
        <source>Bat &amp; Ball</source>
        <translation>球拍与球</translation>
    </message>
    <message>
        <source>Ghosts &amp; Witches</source>
        <translation>幽灵与女巫</translation>
    </message>
    <message>
        <source>Plane &amp; Helicopter</source>
        <translation>飞机与直升机</translation>
    </message>
    <message>
        <source>Satan &amp; Jesus</source>
        <translation>撒旦与耶稣</translation>
    </message>
    <message>
        <source>Cat &amp; Mouse</source>
        <translation>猫与老鼠</translation>
    </message>
    <message>
        <source>Cats &amp; Dogs</source>
        <translation>猫与狗</translation>
    </message>
    <message>
        <source>Naughts</source>
        <translation>圈</translation>
    </message>
    <message>
        <source>Crosses</source>
        <translation>叉</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>开始游戏</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the computer&apos;s name. Please choose another name for Player 1.</source>
        <extracomment>%1 is the computer&apos;s name.</extracomment>
        <translation>“%1”是电脑的名字。请为玩家1另选一个名字。</translation>
    </message>
    <message>
        <source>The two players need different names.</source>
        <translation>两位玩家的名字不能相同。</translation>
    </message>
    <message>
        <source>Porsche</source>
        <translation>保时捷</translation>
    </message>
    <message>
        <source>Ferrari</source>
        <translation>法拉利</translation>
    </message>
    <message>
        <source>Chalk</source>
        <translation>粉笔</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>奶酪</translation>
    </message>
    <message>
        <source>Dungeons</source>
        <translation>地下城</translation>
    </message>
    <message>
        <source>Dragons</source>
        <translation>龙</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>死神</translation>
    </message>
    <message>
        <source>Angel</source>
        <translation>天使</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男性</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女性</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>球拍</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>球</translation>
    </message>
    <message>
        <source>Ghosts</source>
        <translation>幽灵</translation>
    </message>
    <message>
        <source>Witches</source>
        <translation>女巫</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>飞机</translation>
    </message>
    <message>
        <source>Helicopters</source>
        <translation>直升机</translation>
    </message>
    <message>
        <source>Satan</source>
        <translation>撒旦</translation>
    </message>
    <message>
        <source>Jesus</source>
        <translation>耶稣</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>猫</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>老鼠</translation>
    </message>
    <message>
        <source>Cats</source>
        <translation>猫</translation>
    </message>
    <message>
        <source>Dogs</source>
        <translation>狗</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A piece picture for screen readers: the player&apos;s name and the piece, &quot;Ann: Naughts&quot;.</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>TFWin</name>
    <message>
        <source>Congratulations</source>
        <translation>恭喜</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>再玩一次</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
</TS>
