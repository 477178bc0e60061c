// The player's language: which catalogue start-up picks, the windows built with each catalogue
// as start-up builds them, whole games in each language, and every text fitting its control.

#include "support/Forms.h"
#include "support/Styles.h"

#include "platform/Announcer.h"
#include "platform/WindowDesign.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kelvane::testing {
namespace {

// Every catalogue in the tree, by its file's language: translations/kelvane_<language>.ts.
std::vector<std::string> catalogueLanguages() {
    std::vector<std::string> languages;
    const QStringList files = QDir(QStringLiteral(KELVANE_TRANSLATIONS_DIR))
                                  .entryList({QStringLiteral("kelvane_*.ts")}, QDir::Files);
    for (const QString& file : files) {
        languages.push_back(file.mid(8).chopped(3).toStdString());
    }
    return languages;
}

// Texts that read the same in a language as in English: brands, and words the language shares.
const std::map<std::string, std::set<std::string>> SameAsEnglish = {
    {"de",
     {"Porsche & Ferrari", "Porsche", "Ferrari", "Satan & Jesus", "Satan", "Jesus", "Ball",
      "Computer"}},
    {"fr", {"Porsche & Ferrari", "Porsche", "Ferrari", "Satan", "Dragons"}},
    {"es", {"Porsche", "Ferrari"}},
    {"it", {"Porsche", "Ferrari", "Computer"}},
    {"pt_BR", {"Porsche", "Ferrari", "Jesus"}},
    {"nl", {"Porsche", "Ferrari", "Satan", "Computer"}},
    {"pl", {"Porsche", "Ferrari"}},
    {"tr", {"Porsche", "Ferrari"}},
    {"cs", {"Porsche", "Ferrari", "Satan"}},
    {"sv", {"Porsche", "Ferrari", "Satan", "Jesus"}},
    {"fi", {"Porsche", "Ferrari"}},
    {"da", {"Porsche", "Ferrari", "Satan", "Jesus"}},
    {"nb", {"Porsche", "Ferrari", "Satan", "Jesus", "Ball"}},
    {"hu", {"Porsche", "Ferrari"}},
    {"el", {"Porsche", "Ferrari"}},
    {"pt_PT", {"Porsche", "Ferrari", "Jesus"}},
    {"id", {"Porsche", "Ferrari"}},
    {"vi", {"Porsche", "Ferrari", "Satan"}},
};

// The catalogues whose language is written right to left: their windows are mirrored.
const std::set<std::string> RightToLeft = {"ar", "he"};

void choose(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// ---------------------------------------------------------------------------------------------
// Which catalogue start-up loads (the choice itself: test_texts.cpp)

// Start-up reads the desktop's settings once per process, so each setting runs in a child: this
// test program itself, running only DesktopLanguageProbe.
TEST(LanguagePick, StartUpFollowsTheDesktopsLocaleSettings) {
    struct Setting {
        std::vector<const char*> environment;
        const char* expected; // the catalogue's language, "" for the designed English
    };
    const Setting settings[] = {
        {{}, ""},
        {{"LANG=C"}, ""},
        {{"LANG=POSIX"}, ""},
        {{"LANG=C.UTF-8"}, ""},
        {{"LANG=C", "LANGUAGE=de"}, ""}, // LANGUAGE counts only outside the C locale
        {{"LANG=C.UTF-8", "LANGUAGE=fr"}, ""},
        {{"LC_ALL=C", "LANG=de_DE.UTF-8"}, ""},
        {{"LANG=en_US.UTF-8"}, ""},
        {{"LANG=de_DE.UTF-8", "LANGUAGE=en"}, ""},
        {{"LANG=is_IS.UTF-8"}, ""},
        {{"LANG=sv_SE.UTF-8"}, "sv"},
        {{"LANG=pt_PT.UTF-8"}, "pt_PT"},
        {{"LANG=pt_AO.UTF-8"}, "pt_PT"},
        {{"LANG=zh_SG.UTF-8"}, "zh_CN"},
        {{"LANG=zh_HK.UTF-8"}, "zh_TW"},
        {{"LANG=ko_KR.UTF-8"}, "ko"},
        {{"LANG=vi_VN.UTF-8"}, "vi"},
        {{"LANG=es_ES.UTF-8"}, "es"},
        {{"LANG=pt_BR.UTF-8"}, "pt_BR"},
        {{"LANG=zh_CN.UTF-8"}, "zh_CN"},
        {{"LANG=zh_TW.UTF-8"}, "zh_TW"},
        {{"LANG=ja_JP.UTF-8"}, "ja"},
        {{"LANG=ar_EG.UTF-8", "LANGUAGE=ar"}, "ar"},
        {{"LANG=he_IL.UTF-8"}, "he"},
        {{"LANG=de_DE.UTF-8"}, "de"},
        {{"LANG=de_AT.UTF-8"}, "de"},
        {{"LANG=fr_FR.UTF-8", "LANGUAGE=fr"}, "fr"},
        {{"LANG=de_DE.UTF-8", "LANGUAGE=fr:de"}, "fr"},
        {{"LC_ALL=fr_FR.UTF-8", "LANG=de_DE.UTF-8"}, "fr"},
        {{"LANG=en_US.UTF-8", "LC_MESSAGES=de_DE.UTF-8"}, "de"},
        {{"LANG=C", "LC_MESSAGES=fr_CA.UTF-8"}, "fr"},
    };
    QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
        base.remove(QString::fromLatin1(name));
    }
    base.insert(QStringLiteral("KELVANE_LANGUAGE_PROBE"), QStringLiteral("1"));
    for (const Setting& setting : settings) {
        QProcessEnvironment environment = base;
        std::string shown;
        for (const char* assignment : setting.environment) {
            const QString pair = QString::fromLatin1(assignment);
            environment.insert(pair.section(QLatin1Char('='), 0, 0),
                               pair.section(QLatin1Char('='), 1));
            shown += std::string(assignment) + " ";
        }
        SCOPED_TRACE(shown);
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=DesktopLanguageProbe.*")});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QString output = QString::fromUtf8(child.readAllStandardOutput());
        ASSERT_EQ(child.exitCode(), 0) << output.toStdString();
        const qsizetype at = output.indexOf(QLatin1String("catalogue=["));
        ASSERT_GE(at, 0) << output.toStdString();
        const QString language = output.mid(at + 11).section(QLatin1Char(']'), 0, 0);
        EXPECT_EQ(language, setting.expected);
    }
}

// Run by the test above in a child process with the desktop's settings to try.
TEST(DesktopLanguageProbe, ReportsTheCatalogueStartUpInstalls) {
    if (!qEnvironmentVariableIsSet("KELVANE_LANGUAGE_PROBE")) {
        GTEST_SKIP() << "started by StartUpFollowsTheDesktopsLocaleSettings";
    }
    const QString language = app::installLanguage();
    std::printf("catalogue=[%s]\n", qPrintable(language));
    std::fflush(stdout);
    if (!language.isEmpty()) {
        // The installed catalogue speaks: the setup window's button is no longer English.
        EXPECT_NE(QCoreApplication::translate("TFMain", "Start Game"), "Start Game");
    }
}

// What a desktop and a software centre show of the game speaks every language the game speaks:
// the desktop entry's generic name, comment and keywords, and the metainfo's summary, its two
// paragraphs, keywords and the screenshot's caption.
TEST(LanguageCatalogues, DesktopEntryAndMetainfoSpeakEveryCatalogueLanguage) {
    const std::vector<std::string> languages = catalogueLanguages();
    const std::set<std::string> catalogues(languages.begin(), languages.end());

    QFile desktop(QStringLiteral(KELVANE_PACKAGING_DIR "/kelvane.desktop.in"));
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
    std::map<std::string, std::set<std::string>> entryLanguages; // key -> languages
    for (const QString& line : QString::fromUtf8(desktop.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype open = line.indexOf(QLatin1Char('['));
        const qsizetype close = line.indexOf(QLatin1String("]="));
        if (open > 0 && close > open && !line.section(QLatin1Char('='), 1).isEmpty()) {
            entryLanguages[line.left(open).toStdString()].insert(
                line.mid(open + 1, close - open - 1).toStdString());
        }
    }
    for (const char* key : {"GenericName", "Comment", "Keywords"}) {
        EXPECT_EQ(entryLanguages[key], catalogues) << "desktop entry " << key;
    }

    QFile metainfo(QStringLiteral(KELVANE_PACKAGING_DIR "/kelvane.metainfo.xml.in"));
    ASSERT_TRUE(metainfo.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&metainfo);
    std::map<std::string, std::map<std::string, int>> counts; // element -> language -> count
    QString englishCaption;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const std::string element = xml.name().toString().toStdString();
        const QString language = xml.attributes().value(QLatin1String("xml:lang")).toString();
        if (element != "summary" && element != "p" && element != "keyword" &&
            element != "caption") {
            continue;
        }
        const QString text = xml.readElementText().simplified();
        EXPECT_FALSE(text.isEmpty()) << element << " " << language.toStdString();
        if (language.isEmpty()) {
            if (element == "caption") {
                englishCaption = text;
            }
            continue;
        }
        ++counts[element][language.toStdString()];
        if (element == "caption") {
            EXPECT_NE(text, englishCaption)
                << "the caption is still English in " << language.toStdString();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    for (const auto& [element, perLanguage] : std::map<std::string, std::pair<int, int>>{
             {"summary", {1, 1}}, {"p", {2, 2}}, {"keyword", {1, 10}}, {"caption", {1, 1}}}) {
        std::set<std::string> present;
        for (const auto& [language, n] : counts[element]) {
            present.insert(language);
            EXPECT_GE(n, perLanguage.first) << element << " " << language;
            EXPECT_LE(n, perLanguage.second) << element << " " << language;
        }
        EXPECT_EQ(present, catalogues) << "metainfo " << element;
    }
}

// The key a text's "&" marks for Alt, as Qt reads it: the character after the first "&" that
// is neither a second "&" ("&&" shows one) nor a space (the "&" of a style name such as
// "Cats & Dogs" is a word, in a list, where nothing is underlined). Folded so that "p", "P"
// and a full-width "Ｐ" are one key; empty when the text marks none.
QString acceleratorOf(const QString& text) {
    qsizetype at = text.indexOf(QLatin1Char('&'));
    while (at >= 0 && at + 1 < text.size()) {
        const QChar next = text.at(at + 1);
        if (next == QLatin1Char('&')) {
            at = text.indexOf(QLatin1Char('&'), at + 2);
        } else if (next.isSpace()) {
            at = text.indexOf(QLatin1Char('&'), at + 1);
        } else {
            return QString(next).normalized(QString::NormalizationForm_KC).toCaseFolded();
        }
    }
    return {};
}

TEST(LanguageCatalogues, AcceleratorIsTheCharacterAfterTheMarkingAmpersand) {
    const std::pair<const char*, const char*> cases[] = {
        {"&Undo", "u"},
        {"Cu&t", "t"},
        {"Opnieu&w", "w"},
        {"\u8cbc\u308a\u4ed8\u3051(&P)", "p"}, // Japanese "Paste (P)"
        {"\u524a\u9664(&\uff24)", "d"},        // a full-width letter
        {"\u0627&\u0644\u0635\u0642", "\u0644"},
        {"&\u00c5ngra", "\u00e5"},
        {"Porsche & Ferrari", ""},
        {"Salt && &Pepper", "p"},
        {"Cats & &Dogs", "d"},
        {"Delete", ""},
        {"Ends with &", ""},
        {"&&", ""},
    };
    for (const auto& [text, key] : cases) {
        EXPECT_EQ(acceleratorOf(QString::fromUtf8(text)), QString::fromUtf8(key)) << text;
    }
}

// Texts that show together never mark one key twice, or Alt and the key reaches only the
// first of them: the entries of the name boxes' edit menu (Qt's QLineEdit texts) and the
// controls of each window, whose texts share the window's context. The designed English
// (the sources) and every catalogue.
TEST(LanguageCatalogues, TextsShownTogetherMarkDifferentAcceleratorKeys) {
    const QDir tree(QStringLiteral(KELVANE_TRANSLATIONS_DIR));
    const QStringList files = tree.entryList({QStringLiteral("kelvane_*.ts")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    // language ("" for the English sources) -> context -> key -> source -> the text marking it
    std::map<QString, std::map<QString, std::map<QString, std::map<QString, QString>>>> marked;
    int accelerators = 0;
    for (const QString& file : files) {
        const QString language = file.mid(8).chopped(3);
        QFile ts(tree.filePath(file));
        ASSERT_TRUE(ts.open(QIODevice::ReadOnly)) << file.toStdString();
        QXmlStreamReader xml(&ts);
        QString context;
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            QString text;
            QString shownIn = language;
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                source = text = xml.readElementText();
                shownIn.clear(); // the same in every catalogue: one English group
            } else if (xml.name() == QLatin1String("translation")) {
                text = xml.readElementText();
            }
            const QString key = acceleratorOf(text);
            if (!key.isEmpty()) {
                marked[shownIn][context][key][source] = text;
                ++accelerators;
            }
        }
        EXPECT_FALSE(xml.hasError()) << file.toStdString() << xml.errorString().toStdString();
    }
    EXPECT_GT(accelerators, 0) << "no text marks a key: the catalogues were not read";
    for (const auto& [language, contexts] : marked) {
        for (const auto& [context, keys] : contexts) {
            for (const auto& [key, texts] : keys) {
                QStringList shown;
                for (const auto& [source, text] : texts) {
                    shown << text;
                }
                EXPECT_EQ(texts.size(), 1U)
                    << (language.isEmpty() ? "English" : language.toStdString()) << ", "
                    << context.toStdString() << ": \"" << shown.join("\", \"").toStdString()
                    << "\" all mark " << key.toStdString();
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The windows in each language

// The three windows exactly as start-up builds them, with the catalogue of the language named
// by the parameter installed first (none for an empty name: the designed English).
class CatalogueTest : public FormsTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        if (!GetParam().empty()) {
            catalogue_ = app::loadCatalogue({QString::fromStdString(GetParam())});
            ASSERT_NE(catalogue_, nullptr);
            QCoreApplication::installTranslator(catalogue_.get());
        }
        FormsTest::SetUp();
    }

    void TearDown() override {
        FormsTest::TearDown();
        QCoreApplication::removeTranslator(catalogue_.get());
    }

    std::unique_ptr<QTranslator> catalogue_;
};

class LanguageTest : public CatalogueTest {
protected:
    // The catalogue's text, checked to be there.
    QString translated(const char* context, const char* english) const {
        const QString text = catalogue_->translate(context, english);
        EXPECT_FALSE(text.isEmpty()) << "not in the catalogue: " << context << " " << english;
        return text;
    }

    bool sameInLanguage(const char* english) const {
        const auto words = SameAsEnglish.find(GetParam());
        return words != SameAsEnglish.end() && words->second.count(english) > 0;
    }

    // The shown text is the catalogue's, and differs from the English one unless the language
    // shares the word.
    void expectTranslated(const char* context, const char* english, const QString& shown) {
        SCOPED_TRACE(english);
        EXPECT_EQ(shown, translated(context, english));
        if (!sameInLanguage(english)) {
            EXPECT_NE(shown, QString::fromUtf8(english));
        }
    }
};

TEST_P(LanguageTest, EveryTextOfTheThreeWindowsIsTranslated) {
    auto& m = setup();
    expectTranslated("TFMain", "1 Player Game", m.Radio1Player->text());
    expectTranslated("TFMain", "2 Player Game", m.Radio2Player->text());
    expectTranslated("TFMain", "Start Game", m.BStart->text());
    expectTranslated("TFMain", "Game Style :", m.Label4->text());
    expectTranslated("TFMain", "Player Name :", m.Label1->text());
    expectTranslated("TFMain", "Player 1 Name :", m.Label2->text());
    expectTranslated("TFMain", "Player 2 Name :", m.Label3->text());
    expectTranslated("TFMain", "Player 1", m.EpName->text());
    expectTranslated("TFMain", "Player 1", m.Ep1Name->text());
    expectTranslated("TFMain", "Player 2", m.Ep2Name->text());
    expectTranslated("TFMain", "Player 1", m.Label5->text());
    expectTranslated("TFGame", "Computer", m.Label6->text());
    EXPECT_EQ(m.Label6->text(), ui::computerName());
    EXPECT_EQ(m.windowTitle(), "Kelvane") << "the brand stays";

    ASSERT_EQ(m.ComboStyle->count(), 12);
    for (int s = 0; s < 12; ++s) {
        const StyleRow& style = Styles[static_cast<std::size_t>(s)];
        expectTranslated("TFMain", style.style, m.ComboStyle->itemText(s));
        choose(m.ComboStyle, s);
        for (QComboBox* list : {m.ComboPimg, m.ComboP1img, m.ComboP2img}) {
            SCOPED_TRACE(list->objectName().toStdString());
            ASSERT_EQ(list->count(), 2);
            expectTranslated("TFMain", style.first, list->itemText(0));
            expectTranslated("TFMain", style.second, list->itemText(1));
        }
        EXPECT_EQ(ui::pieceName(2 * s), m.ComboPimg->itemText(0));
        EXPECT_EQ(ui::pieceName(2 * s + 1), m.ComboPimg->itemText(1));
    }

    auto& g = game();
    EXPECT_EQ(g.windowTitle(), "Kelvane");
    expectTranslated("TFGame", "© 2026 [VESTRIN]. All rights reserved.", g.Label4->text());
    EXPECT_EQ(g.Label5->text(), "[VESTRIN]") << "the maker's name stays";

    auto& w = result();
    expectTranslated("TFWin", "Congratulations", w.windowTitle());
    expectTranslated("TFWin", "Play Again", w.Button1->text());
    expectTranslated("TFWin", "Quit", w.Button2->text());
}

TEST_P(LanguageTest, QtsOwnEditMenuIsTranslatedToo) {
    const std::unique_ptr<QMenu> menu(setup().EpName->createStandardContextMenu());
    QStringList shown;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            shown << action->text().section(QLatin1Char('\t'), 0, 0);
        }
    }
    const QStringList expected = {
        translated("QLineEdit", "&Undo"),     translated("QLineEdit", "&Redo"),
        translated("QLineEdit", "Cu&t"),      translated("QLineEdit", "&Copy"),
        translated("QLineEdit", "&Paste"),    translated("QLineEdit", "Delete"),
        translated("QLineEdit", "Select All")};
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(shown.contains(QStringLiteral("Select All")));
}

TEST_P(LanguageTest, OnePlayerGameAgainstTheTranslatedComputer) {
    const QString player = translated("TFMain", "Player 1");
    const QString computer = translated("TFGame", "Computer");
    const QString playersTurn = translated("TFGame", "%1's turn").arg(player);
    EXPECT_EQ(ui::computerName(), computer);

    // The computer wins the toss and opens at once.
    startGame(1);
    ASSERT_TRUE(game().isVisible());
    EXPECT_EQ(game().Label1->text(), player);
    EXPECT_EQ(game().Label2->text(), computer);
    auto pieces = [](std::int32_t side) {
        int n = 0;
        for (const auto& row : gameBoard()) {
            n += static_cast<int>(std::count(row.begin(), row.end(), side));
        }
        return n;
    };
    EXPECT_EQ(pieces(rules::Player2), 1);
    EXPECT_EQ(game().Label3->text(), playersTurn);

    // Player 1 takes the first free cell each time; the computer answers within the click.
    const QStringList endings = {
        translated("TFGame", "Unlucky, the computer beat you this time"),
        translated("TFGame", "Unlucky, the game is a draw"),
        translated("TFGame", "Congratulations, %1 is the winner of this game").arg(player)};
    QString announced;
    bool over = false;
    for (int move = 0; move < 5 && !over; ++move) {
        const int before = pieces(rules::Player2);
        auto ran = whenResultShows([&] {
            announced = result().Label1->text();
            click(result().Button1);
        });
        for (int i = 0; i < 9; ++i) {
            if (gameBoard()[i / 3][i % 3] == rules::Empty) {
                ASSERT_NO_FATAL_FAILURE(click(game().cell({i / 3, i % 3})));
                break;
            }
        }
        over = *ran;
        if (!over) {
            QCoreApplication::processEvents(); // the unanswered timer goes by
            EXPECT_EQ(pieces(rules::Player2), before + 1) << "the computer replied";
            EXPECT_EQ(game().Label3->text(), playersTurn);
        }
    }
    ASSERT_TRUE(over) << "the game never ended";
    EXPECT_TRUE(endings.contains(announced)) << announced.toStdString();
    EXPECT_TRUE(setup().isVisible());
}

// Two-player games to the end, with names holding argument markers and markup: they show as
// typed in the translated turn line and announcement.
TEST_P(LanguageTest, TwoPlayerGamesShowTypedNamesLiterally) {
    struct Case {
        const char* what;
        const char* moves; // cells in play order, Player 1 first
        bool draw;
    };
    const Case cases[] = {
        {"Player 1 wins the top row", "A1B1A2B2A3", false},
        {"a draw", "A1B2A3A2C2B1B3C3C1", true},
    };
    const QString ann = QStringLiteral("%1 <b>Ann</b> 100%");
    const QString bob = QStringLiteral("%2&amp; Bob");
    const QString pattern = translated("TFGame", "%1's turn");
    // Left-to-right names in a right-to-left line are isolated, so they show in their own order.
    auto typed = [this](const QString& name) {
        return RightToLeft.count(GetParam()) > 0 ? QChar(0x2068) + name + QChar(0x2069) : name;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        click(setup().Radio2Player);
        setup().Ep1Name->setText(ann);
        setup().Ep2Name->setText(bob);
        startGame(0);
        ASSERT_TRUE(game().isVisible());
        EXPECT_EQ(game().Label3->text(), QString(pattern).replace(QLatin1String("%1"), typed(ann)));

        QString announced;
        QString caption;
        const std::string moves = c.moves;
        bool ended = false;
        for (std::size_t i = 0; i < moves.size(); i += 2) {
            const bool last = i + 2 == moves.size();
            const QString next = (i / 2) % 2 == 0 ? bob : ann;
            auto ran = whenResultShows([&] {
                announced = result().Label1->text();
                caption = result().windowTitle();
                click(result().Button1);
            });
            clickCell(moves.substr(i, 2).c_str());
            ended = *ran;
            ASSERT_EQ(ended, last) << moves.substr(i, 2);
            if (!last) {
                QCoreApplication::processEvents();
                EXPECT_EQ(game().Label3->text(),
                          QString(pattern).replace(QLatin1String("%1"), typed(next)));
            }
        }
        ASSERT_TRUE(ended);
        if (c.draw) {
            EXPECT_EQ(announced, translated("TFGame", "Unlucky, the game is a draw"));
            EXPECT_EQ(caption, translated("TFGame", "Game Draw"));
        } else {
            EXPECT_EQ(announced,
                      translated("TFGame", "Congratulations, %1 is the winner of this game")
                          .replace(QLatin1String("%1"), typed(ann)));
            EXPECT_EQ(caption, translated("TFWin", "Congratulations"));
        }
        EXPECT_EQ(result().windowTitle(), translated("TFWin", "Congratulations"));
        ASSERT_TRUE(setup().isVisible());
    }
}

TEST_P(LanguageTest, NameGuardSpeaksTheLanguageAndKnowsTheTranslatedComputer) {
    const QString computer = ui::computerName();
    setup().EpName->setText(computer);
    QString message;
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            answer.stop();
            message = box->text();
            box->accept();
        }
    });
    answer.start();
    startGame(0);
    answer.stop();
    EXPECT_FALSE(game().isVisible());
    EXPECT_EQ(message,
              translated("TFMain",
                         "\"%1\" is the computer's name. Please choose another name for Player 1.")
                  .arg(computer));

    // In two-player mode the translated computer's name as Player 2 becomes the default name.
    click(setup().Radio2Player);
    setup().Ep1Name->setText(QStringLiteral("Ann"));
    setup().Ep2Name->setText(computer);
    startGame(1);
    ASSERT_TRUE(game().isVisible());
    EXPECT_EQ(game().Label2->text(), translated("TFMain", "Player 2"));
    EXPECT_EQ(gameBoard(), rules::Board{}) << "a two-player game: nobody moved";
}

// ---------------------------------------------------------------------------------------------
// Right to left: mirrored windows around an unmirrored grid

// Every control of a layout where the layout alone puts it, built left to right.
template <typename Layout, typename Window> std::map<QString, QRect> designedGeometry() {
    Window window;
    window.setLayoutDirection(Qt::LeftToRight);
    Layout layout;
    layout.setupUi(&window);
    std::map<QString, QRect> controls;
    for (const QWidget* control :
         window.template findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        controls[control->objectName()] = control->geometry();
    }
    return controls;
}

bool inGrid(const QWidget* control) { return control->property("unmirroredBlock").isValid(); }

TEST_P(LanguageTest, WindowsAreMirroredInRightToLeftLanguagesOnly) {
    const bool mirrored = RightToLeft.count(GetParam()) > 0;
    EXPECT_EQ(QGuiApplication::layoutDirection(), mirrored ? Qt::RightToLeft : Qt::LeftToRight);
    struct Window {
        QWidget* window;
        std::map<QString, QRect> designed;
    };
    const Window windows[] = {
        {&setup(), designedGeometry<Ui::TFMain, QWidget>()},
        {&game(), designedGeometry<Ui::TFGame, QWidget>()},
        {&result(), designedGeometry<Ui::TFWin, QDialog>()},
    };
    for (const Window& w : windows) {
        EXPECT_EQ(w.window->layoutDirection(), QGuiApplication::layoutDirection());
        const int width = w.window->width();
        const QRect a1 = w.designed.count("A1") ? w.designed.at("A1") : QRect();
        const QRect c3 = w.designed.count("C3") ? w.designed.at("C3") : QRect();
        int checked = 0;
        for (const QWidget* control :
             w.window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const auto designed = w.designed.find(control->objectName());
            if (designed == w.designed.end()) {
                continue; // added by code, not by the layout
            }
            SCOPED_TRACE(control->objectName().toStdString());
            ++checked;
            const QRect was = designed->second;
            const QRect is = control->geometry();
            EXPECT_EQ(is.y(), was.y());
            if (control->property("growsToEntries").toBool()) { // as wide as its entries need
                EXPECT_EQ(is.height(), was.height());
                EXPECT_GE(is.width(), was.width());
            } else if (!control->property("autoSize").toBool()) { // else sized to its text
                EXPECT_EQ(is.size(), was.size());
            }
            if (!mirrored) {
                EXPECT_EQ(is.x(), was.x());
            } else if (inGrid(control)) {
                // The grid as one block: its right edge where its left one was, its cells in
                // their designed order.
                EXPECT_EQ(is.x(), width - (c3.right() + 1) + (was.x() - a1.x()));
            } else {
                // The control's leading edge, its left one in the design, on the right.
                EXPECT_EQ(is.x() + is.width(), width - was.x());
            }
        }
        EXPECT_EQ(checked, int(w.designed.size())) << "every control of the layout";
    }
}

TEST_P(LanguageTest, TheGridKeepsItsOrderAndTheKeypadItsLayout) {
    const auto& g = game();
    EXPECT_LT(g.A1->x(), g.A2->x());
    EXPECT_LT(g.A2->x(), g.A3->x());
    EXPECT_LT(g.A1->y(), g.B1->y());
    EXPECT_LT(g.B1->y(), g.C1->y());
    if (RightToLeft.count(GetParam()) > 0) {
        EXPECT_GT(g.Image1->x(), g.A3->geometry().right()) << "the side panel right of the grid";
        EXPECT_LT(setup().BStart->x(), setup().Image2->x()) << "\"Start Game\" at the left";
        EXPECT_LT(setup().EpName->geometry().right(), setup().Label1->x()) << "captions right";
    }
    // 7 8 9 play row A, 1 2 3 row C, whatever the language's direction.
    startTwoPlayer(0);
    ASSERT_TRUE(game().isVisible());
    const std::pair<Qt::Key, rules::Square> keys[] = {
        {Qt::Key_7, {0, 0}}, {Qt::Key_3, {2, 2}}, {Qt::Key_9, {0, 2}}, {Qt::Key_1, {2, 0}}};
    std::int32_t side = rules::Player1;
    for (const auto& [key, square] : keys) {
        QTest::keyClick(game().focusWidget(), key);
        EXPECT_EQ(gameBoard()[square.row][square.col], side) << square.row << "," << square.col;
        side = -side;
    }
}

// What a screen reader says comes from the catalogue: the cells' names, the previews' names
// and the announcement of a move with the turn line.
TEST_P(LanguageTest, ScreenReadersHearTheLanguage) {
    startTwoPlayer(0); // Ann first, with the first piece
    QString told;
    QObject::connect(game().announcer(), &platform::Announcer::announced,
                     [&](const QString& message) { told = message; });
    clickCell("B2");
    const QString cell = translated("TFGame", "%1, %2");
    const QString piece = translated("TFMain", "Naughts");
    EXPECT_EQ(game().B2->accessibleName(), cell.arg(QStringLiteral("B2"), piece));
    EXPECT_EQ(game().A1->accessibleName(),
              cell.arg(QStringLiteral("A1"), translated("TFGame", "empty")));
    EXPECT_EQ(told, translated("TFGame", "%1. %2")
                        .arg(cell.arg(QStringLiteral("B2"), piece), game().Label3->text()));
    EXPECT_EQ(setup().Image1->accessibleName(),
              translated("TFMain", "%1: %2").arg(QStringLiteral("Ann"), piece));
}

// In a right-to-left language a name put into a text is isolated, so that it shows in its own
// direction: "Bob!" stays "Bob!" inside an Arabic or Hebrew turn line instead of "!Bob".
using RightToLeftTest = LanguageTest;

TEST_P(RightToLeftTest, NamesKeepTheirOwnDirection) {
    const QString name = QStringLiteral("Bob!");
    const QString isolated = QChar(0x2068) + name + QChar(0x2069);
    EXPECT_TRUE(ui::turnText(name).contains(isolated)) << ui::turnText(name).toStdString();
    EXPECT_TRUE(ui::winnerText(name).contains(isolated));
    // Laid out, the "!" shows right of the "B", as typed.
    QTextLayout layout(ui::turnText(name), platform::dialogFont());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::map<char, qreal> x;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (const char c : {'B', '!'}) {
            const quint32 glyph = run.rawFont().glyphIndexesForString(QString(QChar(c))).value(0);
            const QList<quint32> glyphs = run.glyphIndexes();
            const qsizetype i = glyphs.indexOf(glyph);
            if (glyph != 0 && i >= 0 &&
                run.rawFont().familyName() == platform::dialogFont().family()) {
                x[c] = run.positions().at(i).x();
            }
        }
    }
    ASSERT_EQ(x.size(), 2U);
    EXPECT_LT(x['B'], x['!']);
}

// Right-to-left texts: the labels' captions line up on the right.
TEST_P(LanguageTest, TextsAlignToTheLanguagesSide) {
    const Qt::Alignment side = RightToLeft.count(GetParam()) > 0 ? Qt::AlignRight : Qt::AlignLeft;
    for (QLabel* label :
         {setup().Label1, setup().Label2, setup().Label3, setup().Label4, game().Label4}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_TRUE(QStyle::visualAlignment(label->layoutDirection(), label->alignment()) & side);
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogues, LanguageTest, ::testing::ValuesIn(catalogueLanguages()),
                         [](const auto& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(Catalogues, RightToLeftTest, ::testing::ValuesIn(RightToLeft),
                         [](const auto& info) { return info.param; });

// ---------------------------------------------------------------------------------------------
// Every text fits its control, in English as designed and in every language

class FitTest : public CatalogueTest {
protected:
    static int width(const QString& text) {
        return QFontMetrics(platform::dialogFont()).horizontalAdvance(text);
    }

    // A control's place as the design reads it: mirrored back in a right-to-left window.
    static QRect logical(const QWidget* control) {
        return QStyle::visualRect(control->layoutDirection(), control->parentWidget()->rect(),
                                  control->geometry());
    }
};

TEST_P(FitTest, LabelsSizedToTheirTextStopBeforeTheNextControl) {
    struct Pair {
        QLabel* label;
        QWidget* next; // the next control on its line, none for the window's edge
    };
    const Pair pairs[] = {
        {setup().Label1, setup().EpName},  {setup().Label2, setup().Ep1Name},
        {setup().Label3, setup().Ep2Name}, {setup().Label4, setup().ComboStyle},
        {game().Label4, game().Label5},    {game().Label5, nullptr},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.label->text().toStdString());
        EXPECT_GE(p.label->width(), width(p.label->text())) << "sized to its text";
        EXPECT_LT(logical(p.label).right(),
                  p.next != nullptr ? logical(p.next).x() : p.label->window()->width());
    }
}

TEST_P(FitTest, ButtonsAndRadioButtonsFitTheirText) {
    for (QRadioButton* radio : {setup().Radio1Player, setup().Radio2Player}) {
        SCOPED_TRACE(radio->text().toStdString());
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        const QRect room =
            radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        EXPECT_GE(room.width(), width(radio->text()));
        EXPECT_LE(room.right(), radio->rect().right());
    }
    for (QPushButton* button : {setup().BStart, result().Button1, result().Button2}) {
        SCOPED_TRACE(button->text().toStdString());
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        EXPECT_GE(room.width(), width(button->text()));
    }
}

TEST_P(FitTest, EveryListEntryFitsItsList) {
    auto& m = setup();
    auto room = [](QComboBox* list) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = false;
        return list->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
            .width();
    };
    for (int s = 0; s < m.ComboStyle->count(); ++s) {
        SCOPED_TRACE(m.ComboStyle->itemText(s).toStdString());
        EXPECT_GE(room(m.ComboStyle), width(m.ComboStyle->itemText(s)));
        choose(m.ComboStyle, s);
        for (QComboBox* list : {m.ComboPimg, m.ComboP1img, m.ComboP2img}) {
            for (int i = 0; i < list->count(); ++i) {
                EXPECT_GE(room(list), width(list->itemText(i))) << list->itemText(i).toStdString();
            }
        }
    }
}

// A list is as wide as designed unless the language's longest entry is wider than its edit
// field; then it is no wider than that entry needs with the pixel Qt's styles paint the text
// inside the field at either side, its leading edge where designed, short of the window's edge
// and of the control after it on its line. English keeps the design.
TEST_P(FitTest, ListsWidenOnlyAsFarAsTheirLongestEntryNeeds) {
    const std::map<QString, QRect> designed = designedGeometry<Ui::TFMain, QWidget>();
    QStringList pieces;
    for (int picture = 0; picture < 2 * static_cast<int>(ui::PictureStyles.size()); ++picture) {
        pieces << ui::pieceName(picture);
    }
    QStringList styles;
    for (int s = 0; s < setup().ComboStyle->count(); ++s) {
        styles << setup().ComboStyle->itemText(s);
    }
    struct List {
        QComboBox* list;
        QStringList entries;
    };
    const List lists[] = {{setup().ComboStyle, styles},
                          {setup().ComboPimg, pieces},
                          {setup().ComboP1img, pieces},
                          {setup().ComboP2img, pieces}};
    for (const auto& [list, entries] : lists) {
        SCOPED_TRACE(list->objectName().toStdString());
        EXPECT_TRUE(list->property("growsToEntries").toBool());
        const QRect was = designed.at(list->objectName());
        const QRect is = logical(list);
        int widest = 0;
        for (const QString& entry : entries) {
            widest = std::max(widest, width(entry));
        }
        QStyleOptionComboBox option;
        option.initFrom(list);
        const int room =
            list->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
                .width();
        EXPECT_EQ(is.topLeft(), was.topLeft());
        EXPECT_EQ(is.height(), was.height());
        if (GetParam().empty()) {
            EXPECT_EQ(is.width(), was.width()) << "the designed English";
        }
        if (is.width() > was.width()) {
            EXPECT_LE(room, widest + 2) << "wider than its longest entry needs";
            EXPECT_LT(is.right(), list->window()->width() - 1);
            for (const QWidget* other : list->parentWidget()->findChildren<QWidget*>(
                     QString(), Qt::FindDirectChildrenOnly)) {
                const QRect at = logical(other);
                if (other != list && at.x() > was.x() && at.top() <= is.bottom() &&
                    at.bottom() >= is.top()) {
                    EXPECT_LT(is.right(), at.x()) << other->objectName().toStdString();
                }
            }
        } else {
            EXPECT_EQ(is.width(), was.width());
        }
    }
}

TEST_P(FitTest, NamesTurnLinesAndAnnouncementsFitTheirLabels) {
    const QString player1 = setup().Ep1Name->text();
    const QString player2 = setup().Ep2Name->text();
    const QString computer = ui::computerName();
    struct Shown {
        QLabel* label;
        QString text;
    };
    const Shown shown[] = {
        {setup().Label5, player1},
        {setup().Label6, computer},
        {setup().Label6, player2},
        {game().Label1, player1},
        {game().Label2, computer},
        {game().Label3, ui::turnText(player1)},
        {game().Label3, ui::turnText(player2)},
        {game().Label3, ui::turnText(computer)},
        {result().Label1, ui::winnerText(player1)},
        {result().Label1, ui::winnerText(player2)},
        {result().Label1,
         QCoreApplication::translate("TFGame", "Unlucky, the computer beat you this time")},
        {result().Label1, QCoreApplication::translate("TFGame", "Unlucky, the game is a draw")},
    };
    for (const Shown& s : shown) {
        SCOPED_TRACE(s.text.toStdString());
        EXPECT_LE(width(s.text), s.label->width()) << s.label->objectName().toStdString();
    }
}

// With the fonts the package recommends installed, every character of every text has a glyph,
// from the dialog font or the font Qt falls back to for its script: no boxes.
TEST_P(FitTest, EveryTextHasItsGlyphs) {
    QStringList texts;
    if (GetParam().empty()) {
        texts << ui::turnText(QStringLiteral("Ann")) << ui::winnerText(QStringLiteral("Ann"));
    } else {
        QFile ts(QStringLiteral(KELVANE_TRANSLATIONS_DIR "/kelvane_%1.ts")
                     .arg(QString::fromStdString(GetParam())));
        ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&ts);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                xml.name() == QLatin1String("translation")) {
                texts << xml.readElementText();
            }
        }
    }
    ASSERT_FALSE(texts.isEmpty());
    for (const QString& text : texts) {
        QTextLayout layout(text, platform::dialogFont());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            for (const quint32 glyph : run.glyphIndexes()) {
                EXPECT_NE(glyph, 0U) << "a box in \"" << text.toStdString() << "\", font "
                                     << run.rawFont().familyName().toStdString();
            }
        }
    }
}

// The designed English (no catalogue) and every catalogue in the tree.
std::vector<std::string> englishAndCatalogues() {
    std::vector<std::string> languages = {""};
    for (const std::string& language : catalogueLanguages()) {
        languages.push_back(language);
    }
    return languages;
}

INSTANTIATE_TEST_SUITE_P(Languages, FitTest, ::testing::ValuesIn(englishAndCatalogues()),
                         [](const auto& info) {
                             return info.param.empty() ? std::string("English") : info.param;
                         });

} // namespace
} // namespace kelvane::testing
