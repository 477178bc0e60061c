<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>TFGame</name>
    <message>
        <source>© 2026 [VESTRIN]. All rights reserved.</source>
        <translation>© 2026 [VESTRIN]。無断複製を禁じます。</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Player 2&apos;s name in a one-player game; short, it sits under a 75-pixel picture.</extracomment>
        <translation>コンピュータ</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>The turn line under the grid; %1 is a player&apos;s name or the computer&apos;s.</extracomment>
        <translation>%1の番です</translation>
    </message>
    <message>
        <source>Congratulations, %1 is the winner of this game</source>
        <extracomment>%1 is the winning player&apos;s name.</extracomment>
        <translation>おめでとうございます！%1の勝ちです</translation>
    </message>
    <message>
        <source>Unlucky, the computer beat you this time</source>
        <translation>残念、今回はコンピュータの勝ちです</translation>
    </message>
    <message>
        <source>Unlucky, the game is a draw</source>
        <translation>残念、引き分けです</translation>
    </message>
    <message>
        <source>Game Draw</source>
        <translation>引き分け</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A grid cell for screen readers: the cell (&quot;B2&quot;) and its content (&quot;Crosses&quot;, &quot;empty&quot;).</extracomment>
        <translation>%1、%2</translation>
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
        <translation>プレイヤー1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>プレイヤー2</translation>
    </message>
    <message>
        <source>1 Player Game</source>
        <translation>1人で遊ぶ</translation>
    </message>
    <message>
        <source>2 Player Game</source>
        <translation>2人で遊ぶ</translation>
    </message>
    <message>
        <source>Player Name :</source>
        <translation>プレイヤー名：</translation>
    </message>
    <message>
        <source>Player 1 Name :</source>
        <translation>プレイヤー1の名前：</translation>
    </message>
    <message>
        <source>Player 2 Name :</source>
        <translation>プレイヤー2の名前：</translation>
    </message>
    <message>
        <source>Game Style :</source>
        <translation>駒の絵柄：</translation>
    </message>
    <message>
        <source>Naughts &amp; Crosses</source>
        <translation>マルとバツ</translation>
    </message>
    <message>
        <source>Porsche &amp; Ferrari</source>
        <translation>ポルシェとフェラーリ</translation>
    </message>
    <message>
        <source>Chalk &amp; Cheese</source>
        <translation>チョークとチーズ</translation>
    </message>
    <message>
        <source>Dungeons &amp; Dragons</source>
        <translation>ダンジョンとドラゴン</translation>
    </message>
    <message>
        <source>Death &amp; Angels</source>
        <translation>死神と天使</translation>
    </message>
    <message>
        <source>Males &amp; Females</source>
        <translation>男性と女性</translation>
    </message>
    <message>
        <source>Bat &amp; Ball</source>
        <translation>ラケットとボール</translation>
    </message>
    <message>
        <source>Ghosts &amp; Witches</source>
        <translation>おばけと魔女</translation>
    </message>
    <message>
        <source>Plane &amp; Helicopter</source>
        <translation>飛行機とヘリ</translation>
    </message>
    <message>
        <source>Satan &amp; Jesus</source>
        <translation>サタンとイエス</translation>
    </message>
    <message>
        <source>Cat &amp; Mouse</source>
        <translation>ネコとネズミ</translation>
    </message>
    <message>
        <source>Cats &amp; Dogs</source>
        <translation>ネコとイヌ</translation>
    </message>
    <message>
        <source>Naughts</source>
        <translation>マル</translation>
    </message>
    <message>
        <source>Crosses</source>
        <translation>バツ</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>ゲーム開始</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the computer&apos;s name. Please choose another name for Player 1.</source>
        <extracomment>%1 is the computer&apos;s name.</extracomment>
        <translation>「%1」はコンピュータの名前です。プレイヤー1には別の名前を付けてください。</translation>
    </message>
    <message>
        <source>The two players need different names.</source>
        <translation>2人のプレイヤーには別々の名前を付けてください。</translation>
    </message>
    <message>
        <source>Porsche</source>
        <translation>ポルシェ</translation>
    </message>
    <message>
        <source>Ferrari</source>
        <translation>フェラーリ</translation>
    </message>
    <message>
        <source>Chalk</source>
        <translation>チョーク</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>チーズ</translation>
    </message>
    <message>
        <source>Dungeons</source>
        <translation>ダンジョン</translation>
    </message>
    <message>
        <source>Dragons</source>
        <translation>ドラゴン</translation>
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
        <translation>ラケット</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>ボール</translation>
    </message>
    <message>
        <source>Ghosts</source>
        <translation>おばけ</translation>
    </message>
    <message>
        <source>Witches</source>
        <translation>魔女</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>飛行機</translation>
    </message>
    <message>
        <source>Helicopters</source>
        <translation>ヘリ</translation>
    </message>
    <message>
        <source>Satan</source>
        <translation>サタン</translation>
    </message>
    <message>
        <source>Jesus</source>
        <translation>イエス</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>ネコ</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>ネズミ</translation>
    </message>
    <message>
        <source>Cats</source>
        <translation>ネコ</translation>
    </message>
    <message>
        <source>Dogs</source>
        <translation>イヌ</translation>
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
        <translation>おめでとうございます</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>もう一度</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
</context>
</TS>
