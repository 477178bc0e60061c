// The shared core without a toolkit: what the windows say and decide, in English and through a
// packed catalogue, as the desktop and the page both ask it.

#include "core/Catalogue.h"
#include "core/Languages.h"
#include "core/Names.h"
#include "core/Styles.h"
#include "core/Texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace kelvane::core {
namespace {

using namespace std::string_literals;

// Names that read right to left on their own. The direction tests mix them with Latin names and
// neutral characters.
const std::string Hebrew = "\u05e9\u05d9\u05e8\u05d4";  // "Shira"
const std::string Arabic = "\u0633\u0644\u0627\u0645";  // "Salam"
// Wraps a name as asTyped is expected to: U+2068 opens an isolate whose direction comes from its
// own first strong letter, and U+2069 closes it.
const std::string isolated(const std::string& s) { return "\u2068" + s + "\u2069"; }

// A right-to-left catalogue as the page's build packs one: a pattern that puts the name first,
// Qt's direction key, and an unfinished entry.
PackedCatalogue hebrewCatalogue() {
    // Each record is context, English source and translation, each ended by a NUL. The s suffix
    // covers the whole joined literal and keeps the embedded NULs; as a plain C string it would
    // stop after "QGuiApplication". The last record's translation is empty, which marks an
    // unfinished entry.
    return PackedCatalogue("QGuiApplication\0QT_LAYOUT_DIRECTION\0RTL\0"
                           "TFGame\0%1's turn\0\u05ea\u05d5\u05e8 %1\0"
                           "TFGame\0Computer\0\u05de\u05d7\u05e9\u05d1\0"
                           "TFGame\0Game Draw\0\0"s);
}

// Filling has to be one pass over the pattern. Text that came from an argument is not searched for
// markers again, so a player may be called "%1".
TEST(CoreFill, PutsEachArgumentInOnceAndNeverReadsIt) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* expected;
    };
    // The swapped pair is the telling case. Replacing one marker after the other would turn "%1,
    // %2" into "%2, %2" and then into "%1, %1"; one pass gives "%2, %1".
    const Case cases[] = {
        {"%1's turn", {"Ann"}, "Ann's turn"},
        {"%1's turn", {"%1"}, "%1's turn"},
        {"%1, %2", {"%2", "%1"}, "%2, %1"},
        {"%2 %1", {"B2", "Crosses"}, "Crosses B2"}, // a translation may reorder
        {"100% %1 %", {"<b>x</b>"}, "100% <b>x</b> %"},
        {"%1 %3", {"a"}, "a %3"}, // no argument for it: left as written
        {"%1%1", {"ab"}, "abab"},
        {"", {"a"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        const std::string expected = c.expected;
        // The braced list has a fixed length at each call, so one and two arguments need separate
        // branches. The second branch reads args[1], so a new case must carry one or two
        // arguments, even where the pattern uses none.
        if (c.args.size() == 1) {
            EXPECT_EQ(fill(c.pattern, {c.args[0]}), expected);
        } else {
            EXPECT_EQ(fill(c.pattern, {c.args[0], c.args[1]}), expected);
        }
    }
}

// The direction comes from the name's characters alone, without a catalogue. asTyped then has to
// set this answer against the window's direction.
TEST(CoreDirection, TheFirstStrongLetterOutsideIsolatesDecides) {
    struct Case {
        std::string name;
        bool rightToLeft;
    };
    // Nested isolates need a depth, not a flag: in the case with "a" and "b", the first U+2069
    // closes only the inner isolate, so "b" is still skipped, and the Arabic after the second one
    // decides. An isolate that is not closed hides everything up to the end, which leaves the
    // default, left to right.
    const Case cases[] = {
        {"Ann", false},
        {Hebrew, true},
        {Arabic, true},
        {Hebrew + " Ann", true},
        {"Ann " + Hebrew, false},
        {"123 " + Hebrew, true},                      // digits decide nothing
        {"\u0661\u0662 Ann", false},                  // nor Arabic-Indic digits
        {"  !?#-()" + Arabic, true},                  // nor punctuation and spaces
        {"123 !?", false},                            // nothing strong: left to right
        {"", false},
        {"\U0001F600\u2764\uFE0F " + Hebrew, true},   // emoji are neutral
        {"\U0001F1EE\U0001F1F1" + Hebrew, true},      // a flag too
        {"\u0301\u05B4" + Hebrew, true},              // combining marks
        {"\u2068Ann\u2069 " + Hebrew, true},          // an isolate's content is skipped
        {"\u2067" + Hebrew + "\u2069 Ann", false},
        {"\u2066Ann", false},                         // unmatched: the rest is inside it
        {"\u2068\u2068a\u2069b\u2069" + Arabic, true}, // nested isolates
        {"\u202BAnn", false},                         // an embedding is no strong letter
        {"\u200F!", true},                            // the right-to-left mark is
        {"\u00C9lodie", false},
        {"\u4E2D\u6587", false},
        {"\xff" + Hebrew, true},                      // malformed UTF-8 reads as neutral
    };
    for (const Case& c : cases) {
        // Names the failing case, since every row goes through the same expectation below.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readsRightToLeft(c.name), c.rightToLeft);
    }
}

TEST(CoreDirection, ANameAgainstTheWindowsDirectionIsIsolated) {
    const English english;
    const PackedCatalogue hebrew = hebrewCatalogue();
    // The expectations below compare names with a right-to-left window, so they mean nothing if
    // the direction record was not read. The test stops here in that case.
    ASSERT_TRUE(hebrew.rightToLeft());
    EXPECT_EQ(asTyped(english, "Bob!"), "Bob!");
    // The "!" has no direction of its own and would take that of the English window around it.
    // Inside the isolate it stays with the name.
    EXPECT_EQ(asTyped(english, Hebrew + "!"), isolated(Hebrew + "!"));
    EXPECT_EQ(asTyped(hebrew, Hebrew + "!"), Hebrew + "!");
    EXPECT_EQ(asTyped(hebrew, "Bob!"), isolated("Bob!"));
    // The turn line puts the isolated name into the translated pattern, markers left alone.
    EXPECT_EQ(turnText(english, Hebrew), isolated(Hebrew) + "'s turn");
    // "%1" holds no strong letter, so it counts as left to right and is isolated in the Hebrew
    // window. It also has to survive being put into a pattern that itself contains %1.
    EXPECT_EQ(turnText(hebrew, "%1"), "\u05ea\u05d5\u05e8 " + isolated("%1"));
    // The name reads left to right like the window, so no isolates are added, and its "%2" is not
    // taken for a second argument.
    EXPECT_EQ(winnerText(english, "100% %2"),
              "Congratulations, 100% %2 is the winner of this game");
}

// A lookup needs both context and source to match. Whatever has no usable translation comes back
// as the English source, so callers always have a text to show.
TEST(CorePackedCatalogue, AnswersItsTranslationsAndEnglishForTheRest) {
    const PackedCatalogue hebrew = hebrewCatalogue();
    EXPECT_EQ(computerName(hebrew), "\u05de\u05d7\u05e9\u05d1");
    EXPECT_EQ(hebrew.translate("TFGame", "%1's turn"), "\u05ea\u05d5\u05e8 %1");
    EXPECT_EQ(hebrew.translate("TFMain", "Computer"), "Computer"); // another context's
    EXPECT_EQ(hebrew.translate("TFGame", "Game Draw"), "Game Draw"); // empty: skipped
    EXPECT_EQ(hebrew.translate("TFGame", "Unknown"), "Unknown");
    // No direction key, or LTR, is left to right; a cut-off record is dropped.
    const PackedCatalogue german("QGuiApplication\0QT_LAYOUT_DIRECTION\0LTR\0"
                                 "TFGame\0Computer\0Computer-de\0TFGame\0empty\0le"s);
    EXPECT_FALSE(german.rightToLeft());
    EXPECT_EQ(computerName(german), "Computer-de");
    // The last record ends without its closing NUL, so "le" may be half a translation. It is not
    // used and the source comes back.
    EXPECT_EQ(german.translate("TFGame", "empty"), "empty");
    EXPECT_FALSE(PackedCatalogue("").rightToLeft());
    EXPECT_EQ(PackedCatalogue("").translate("TFGame", "Computer"), "Computer");
}

// Names are settled in two steps: namesAtStart fills in the defaults, then refusedNames judges the
// result. The order matters, because a default can itself clash with a typed name.
TEST(CoreNames, DefaultsAndRefusalsAtStart) {
    const English english;
    struct Case {
        bool onePlayer;
        const char* typed1;
        const char* typed2;
        const char* player1;
        const char* player2;
        // Empty when the names are accepted, otherwise the field whose name has to change.
        std::optional<NameField> refused;
    };
    // With one player named "Computer" both names are equal, yet Player 1 is refused: the check
    // for the computer's name comes before the one for equal names. A second player typed as
    // "Computer" is not refused but becomes "Player 2". "Player 2" with an empty second name
    // clashes with that same default and is refused.
    const Case cases[] = {
        {true, "", "", "Player 1", "Computer", {}},
        {true, "Ann", "Bob", "Ann", "Computer", {}},
        {true, "Computer", "", "Computer", "Computer", NameField::Player1},
        {false, "", "", "Player 1", "Player 2", {}},
        {false, "Ann", "Computer", "Ann", "Player 2", {}},
        {false, "Ann", "Ann", "Ann", "Ann", NameField::Player2},
        {false, "Player 2", "", "Player 2", "Player 2", NameField::Player2},
        {false, "Computer", "Bob", "Computer", "Bob", NameField::Player1},
        {false, "computer", "Bob", "computer", "Bob", {}}, // names compare exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed1) + " / " + c.typed2);
        const StartNames names = namesAtStart(english, c.onePlayer, c.typed1, c.typed2);
        EXPECT_EQ(names.player1, c.player1);
        EXPECT_EQ(names.player2, c.player2);
        // Takes the settled names, not the typed ones, so that a clash with a default is found.
        const auto refusal = refusedNames(english, names.player1, names.player2);
        // Both optionals must agree before the block below dereferences c.refused; an EXPECT would
        // carry on and read an empty one.
        ASSERT_EQ(refusal.has_value(), c.refused.has_value());
        if (refusal) {
            EXPECT_EQ(refusal->field, *c.refused);
            EXPECT_FALSE(refusal->message.empty());
        }
    }
    EXPECT_EQ(refusedNames(english, "Computer", "x")->message,
              "\"Computer\" is the computer's name. Please choose another name for Player 1.");
    EXPECT_EQ(refusedNames(english, "A", "A")->message, "The two players need different names.");
    // The computer's name is the catalogue's: in Hebrew the English word is a name like others.
    const PackedCatalogue hebrew = hebrewCatalogue();
    EXPECT_FALSE(refusedNames(hebrew, "Computer", "Bob"));
    EXPECT_EQ(namesAtStart(hebrew, true, "Ann", "").player2, computerName(hebrew));

    // The mode is read from the name alone, by exact comparison with the catalogue's word for the
    // computer. One trailing space already makes it a two-player game, which is why a person may
    // not carry that name unnoticed.
    EXPECT_EQ(modeFor(english, "Computer"), rules::Mode::OnePlayer);
    EXPECT_EQ(modeFor(english, "Computer "), rules::Mode::TwoPlayers);
    EXPECT_EQ(modeFor(english, "Bob"), rules::Mode::TwoPlayers);
    EXPECT_EQ(modeFor(hebrew, "Computer"), rules::Mode::TwoPlayers);
    EXPECT_EQ(modeFor(hebrew, computerName(hebrew)), rules::Mode::OnePlayer);
}

TEST(CoreTexts, ResultOfEachOutcome) {
    const English english;
    rules::Random random;
    // A constant clock keeps the passing of time out of the results.
    const rules::Clock clock = [] { return 0u; };
    constexpr std::int32_t X = rules::Player1;
    constexpr std::int32_t O = rules::Player2;
    // The piece counts fit games that Player 1 opens: 3 to 2, 3 to 3, and 5 to 4 on the full
    // board, which holds no line of three for either side.
    const rules::Board player1Line{{{X, X, X}, {O, O, 0}, {0, 0, 0}}};
    const rules::Board player2Line{{{O, O, O}, {X, X, 0}, {X, 0, 0}}};
    const rules::Board full{{{X, O, X}, {X, O, O}, {O, X, X}}};
    struct Case {
        rules::Board board;
        rules::Mode mode;
        const char* line;
        const char* caption;
    };
    // The same winning line for Player 2 gives a different sentence in each mode. The caption
    // changes only for a draw: a loss to the computer keeps "Congratulations", and so does the
    // empty board, whose line is empty because nothing has ended.
    const Case cases[] = {
        {player1Line, rules::Mode::OnePlayer, "Congratulations, Ann is the winner of this game",
         "Congratulations"},
        {player1Line, rules::Mode::TwoPlayers, "Congratulations, Ann is the winner of this game",
         "Congratulations"},
        {player2Line, rules::Mode::TwoPlayers, "Congratulations, Bob is the winner of this game",
         "Congratulations"},
        {player2Line, rules::Mode::OnePlayer, "Unlucky, the computer beat you this time",
         "Congratulations"},
        {full, rules::Mode::TwoPlayers, "Unlucky, the game is a draw", "Game Draw"},
        {{}, rules::Mode::TwoPlayers, "", "Congratulations"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Starts the game from a finished position, so that no moves have to be played to reach
        // each outcome.
        const auto game = rules::Game::fromPosition(c.board, rules::Player1, c.mode, random, clock);
        const ResultTexts texts = resultTexts(english, game, "Ann", "Bob");
        EXPECT_EQ(texts.line, c.line);
        EXPECT_EQ(texts.caption, c.caption);
    }
}

TEST(CoreTexts, ScreenReaderNamesAndSentences) {
    const English english;
    // The row gives the letter and the column plus one the digit: {1, 1} is B2, {0, 2} is A3 and
    // {2, 0} is C1.
    EXPECT_EQ(cellName(english, {1, 1}, rules::Player1, "Crosses"), "B2, Crosses");
    // On an empty square the piece name passed in is ignored.
    EXPECT_EQ(cellName(english, {0, 2}, rules::Empty, "Crosses"), "A3, empty");
    EXPECT_EQ(cellName(english, {2, 0}, rules::Player2, "%2"), "C1, %2");
    EXPECT_EQ(previewName(english, "%2", "Naughts"), "%2: Naughts");
    // Sentences are joined by ". " with no stop at the end. An empty list gives an empty text and
    // a single entry comes back unchanged.
    EXPECT_EQ(sentences(english, {}), "");
    EXPECT_EQ(sentences(english, {"A1, Naughts"}), "A1, Naughts");
    EXPECT_EQ(sentences(english, {"B2, Crosses", "A1, Naughts", "%1's turn"}),
              "B2, Crosses. A1, Naughts. %1's turn");
    EXPECT_EQ(pieceName(english, 0), "Naughts");
    EXPECT_EQ(pieceName(english, 23), "Dogs");
    // Twelve styles of two pieces make 0 to 23 the valid pictures. An index outside the range, on
    // either side, gives an empty name.
    EXPECT_EQ(pieceName(english, 24), "");
    EXPECT_EQ(pieceName(english, -1), "");
    EXPECT_EQ(styleName(english, 11), "Cats & Dogs");
    EXPECT_EQ(styleName(english, 12), "");
    // Pictures are numbered two to a style: style 4 with choice 1 is 2 * 4 + 1 = 9, and its
    // partner is the other one of the pair, 8.
    EXPECT_EQ(partnerOf(pictureOf(4, 1)), 8);
    // Player 1 gets the chosen picture, 2 * 3 + 1 = 7, and Player 2 the one left over in the
    // style, 6.
    EXPECT_EQ(sidePictures(3, 1).player1, 7);
    EXPECT_EQ(sidePictures(3, 1).player2, 6);
    EXPECT_EQ(quitLine(english), "You have quit Kelvane.");
    EXPECT_EQ(startAgainText(english), "Start Again");
}

TEST(CoreTexts, ChangedSquaresPlayedFirstThenInReadingOrder) {
    const rules::Board before{{{0, 0, 0}, {0, 1, 0}, {0, 0, 0}}};
    const rules::Board after{{{-1, 0, 0}, {0, 1, 0}, {0, 1, -1}}};
    // {2, 1} leads because it was played, although {0, 0} comes before it in reading order. The
    // piece at {1, 1} stands on both boards and is not listed.
    const std::vector<rules::Square> expected{{2, 1}, {0, 0}, {2, 2}};
    EXPECT_EQ(changedSquares(before, after, {2, 1}), expected);
    // A refused click on an occupied square changes nothing.
    EXPECT_TRUE(changedSquares(before, before, {1, 1}).empty());
    // The computer's opening: no square was played.
    const rules::Board opened{{{0, 0, 0}, {0, 0, 0}, {0, 0, -1}}};
    const std::vector<rules::Square> opening{{2, 2}};
    // The square passed as played, {0, 0}, is the same on both boards, so it is left out and only
    // the computer's square remains.
    EXPECT_EQ(changedSquares(rules::Board{}, opened, {0, 0}), opening);
}

// Tags are tried in order of preference, and all fallbacks of one tag come before the next tag is
// looked at.
TEST(CoreLanguages, TheFirstTagWithACatalogueOrInEnglishWins) {
    // Plain "pt" and "zh" are not here, nor "no", "nn" and "is". The first four are reached only
    // through a fallback to a shipped name, while "is" has none and is passed over.
    const std::set<std::string> shipped = {
        "de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru", "ja", "zh_CN", "ar", "he",    "ko",
        "uk", "tr", "cs", "sv", "fi",    "da", "nb", "hu", "el", "id",    "vi", "zh_TW", "pt_PT"};
    // Stands in for the lookup of shipped catalogues. The names must match exactly, with an
    // underscore and a capital region.
    const auto has = [&](const std::string& name) { return shipped.count(name) == 1; };
    struct Case {
        std::vector<std::string> tags;
        // Empty when no catalogue is to be loaded, either because English was preferred or because
        // no tag matched.
        const char* expected;
    };
    // Script outranks region in Chinese: "zh-HK" gives zh_TW but "zh-Hans-HK" gives zh_CN.
    // Portuguese goes to pt_PT unless the region is Brazil, and "pt-MZ" does so even with French
    // next in the list. English, "C" and "POSIX" end the search with an empty answer, whereas
    // "is-IS" lets the next tag be tried.
    const Case cases[] = {
        {{}, ""},
        {{"de-DE"}, "de"},
        {{"de_AT.UTF-8"}, "de"},
        {{"is-IS", "is"}, ""},
        {{"is-IS", "fr-FR"}, "fr"},
        {{"es-MX", "es"}, "es"},
        {{"sv-FI", "sv-Latn-FI"}, "sv"},
        {{"ko-KR", "ko-Kore-KR", "ko"}, "ko"},
        {{"no-NO", "nb-Latn-NO"}, "nb"},
        {{"nn-NO", "nn-Latn-NO", "nn"}, "nb"},
        {{"pt-BR"}, "pt_BR"},
        {{"pt_BR.UTF-8"}, "pt_BR"},
        {{"pt-Latn-BR"}, "pt_BR"},
        {{"pt-br"}, "pt_BR"},
        {{"pt-PT", "pt"}, "pt_PT"},
        {{"pt-AO", "pt-Latn-AO"}, "pt_PT"},
        {{"pt-MZ", "fr-FR"}, "pt_PT"},
        {{"pt"}, "pt_PT"},
        {{"zh-Hans-CN", "zh-CN", "zh"}, "zh_CN"},
        {{"zh-SG", "zh-Hans-SG"}, "zh_CN"},
        {{"zh"}, "zh_CN"},
        {{"zh-Hant-TW", "zh-TW", "zh"}, "zh_TW"},
        {{"zh-HK", "zh-Hant-HK"}, "zh_TW"},
        {{"zh-MO", "de-DE"}, "zh_TW"},
        {{"zh-Hant"}, "zh_TW"},
        {{"zh-Hans-HK"}, "zh_CN"},
        {{"ja-JP", "ja"}, "ja"},
        {{"ar-EG", "ar"}, "ar"},
        {{"he-IL", "he"}, "he"},
        {{"en-GB", "de-DE"}, ""}, // English preferred over a catalogue further down
        {{"en", "de"}, ""},
        {{"C", "de"}, ""},
        {{"POSIX", "de"}, ""},
        {{"C.UTF-8", "de"}, ""},
        {{"fr-BE", "de-DE"}, "fr"},
        {{"", "1x", "de"}, "de"}, // what is no tag is passed over
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const std::string& tag : c.tags) {
            trace += tag + ":";
        }
        // Joins the tags into one label, since a case can have several or none.
        SCOPED_TRACE(trace);
        EXPECT_EQ(chooseCatalogue(c.tags, has), c.expected);
    }
}

} // namespace
} // namespace kelvane::core
