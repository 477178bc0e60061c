<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>TFGame</name>
    <message>
        <source>© 2026 [VESTRIN]. All rights reserved.</source>
        <translation>© 2026 [VESTRIN]. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>Player 2&apos;s name in a one-player game; short, it sits under a 75-pixel picture.</extracomment>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>The turn line under the grid; %1 is a player&apos;s name or the computer&apos;s.</extracomment>
        <translation>À %1 de jouer</translation>
    </message>
    <message>
        <source>Congratulations, %1 is the winner of this game</source>
        <extracomment>%1 is the winning player&apos;s name.</extracomment>
        <translation>Félicitations, %1 a gagné cette partie</translation>
    </message>
    <message>
        <source>Unlucky, the computer beat you this time</source>
        <translation>Dommage, l’ordinateur a gagné cette fois</translation>
    </message>
    <message>
        <source>Unlucky, the game is a draw</source>
        <translation>Dommage, c’est un match nul</translation>
    </message>
    <message>
        <source>Game Draw</source>
        <translation>Match nul</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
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
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>1 Player Game</source>
        <translation>1 joueur</translation>
    </message>
    <message>
        <source>2 Player Game</source>
        <translation>2 joueurs</translation>
    </message>
    <message>
        <source>Player Name :</source>
        <translation>Nom du joueur&#xa0;:</translation>
    </message>
    <message>
        <source>Player 1 Name :</source>
        <translation>Nom du joueur 1&#xa0;:</translation>
    </message>
    <message>
        <source>Player 2 Name :</source>
        <translation>Nom du joueur 2&#xa0;:</translation>
    </message>
    <message>
        <source>Game Style :</source>
        <translation>Style des pions&#xa0;:</translation>
    </message>
    <message>
        <source>Naughts &amp; Crosses</source>
        <translation>Ronds &amp; Croix</translation>
    </message>
    <message>
        <source>Porsche &amp; Ferrari</source>
        <translation>Porsche &amp; Ferrari</translation>
    </message>
    <message>
        <source>Chalk &amp; Cheese</source>
        <translation>Craie &amp; Fromage</translation>
    </message>
    <message>
        <source>Dungeons &amp; Dragons</source>
        <translation>Donjons &amp; Dragons</translation>
    </message>
    <message>
        <source>Death &amp; Angels</source>
        <translation>Mort &amp; Anges</translation>
    </message>
    <message>
        <source>Males &amp; Females</source>
        <translation>Hommes &amp; Femmes</translation>
    </message>
    <message>
        <source>Bat &amp; Ball</source>
        <translation>Raquette &amp; Balle</translation>
    </message>
    <message>
        <source>Ghosts &amp; Witches</source>
        <translation>Fantômes &amp; Sorcières</translation>
    </message>
    <message>
        <source>Plane &amp; Helicopter</source>
        <translation>Avion &amp; Hélicoptère</translation>
    </message>
    <message>
        <source>Satan &amp; Jesus</source>
        <translation>Satan &amp; Jésus</translation>
    </message>
    <message>
        <source>Cat &amp; Mouse</source>
        <translation>Chat &amp; Souris</translation>
    </message>
    <message>
        <source>Cats &amp; Dogs</source>
        <translation>Chats &amp; Chiens</translation>
    </message>
    <message>
        <source>Naughts</source>
        <translation>Ronds</translation>
    </message>
    <message>
        <source>Crosses</source>
        <translation>Croix</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the computer&apos;s name. Please choose another name for Player 1.</source>
        <extracomment>%1 is the computer&apos;s name.</extracomment>
        <translation>Le nom «&#xa0;%1&#xa0;» est réservé à l’ordinateur. Veuillez choisir un autre nom pour le joueur&#xa0;1.</translation>
    </message>
    <message>
        <source>The two players need different names.</source>
        <translation>Les deux joueurs doivent avoir des noms différents.</translation>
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
        <translation>Craie</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>Fromage</translation>
    </message>
    <message>
        <source>Dungeons</source>
        <translation>Donjons</translation>
    </message>
    <message>
        <source>Dragons</source>
        <translation>Dragons</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Mort</translation>
    </message>
    <message>
        <source>Angel</source>
        <translation>Ange</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>Raquette</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Balle</translation>
    </message>
    <message>
        <source>Ghosts</source>
        <translation>Fantômes</translation>
    </message>
    <message>
        <source>Witches</source>
        <translation>Sorcières</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Avions</translation>
    </message>
    <message>
        <source>Helicopters</source>
        <translation>Hélicos</translation>
    </message>
    <message>
        <source>Satan</source>
        <translation>Satan</translation>
    </message>
    <message>
        <source>Jesus</source>
        <translation>Jésus</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Cats</source>
        <translation>Chats</translation>
    </message>
    <message>
        <source>Dogs</source>
        <translation>Chiens</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A piece picture for screen readers: the player&apos;s name and the piece, &quot;Ann: Naughts&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TFWin</name>
    <message>
        <source>Congratulations</source>
        <translation>Félicitations</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
</TS>
