// The catalogues and the game's texts, without a window: which catalogue start-up picks, every
// catalogue built in whole, and the patterns that put names into texts. They need no window
// system.

#include "app/Startup.h"
#include "ui/GameTexts.h"
#include "ui/Main.h"

#include <QDir>
#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace kelvane::testing {
namespace {

// ---------------------------------------------------------------------------------------------
// Which catalogue start-up loads

struct PickCase {
    QStringList languages; // as QLocale::uiLanguages() lists the desktop's settings
    const char* expected;  // the catalogue's language, or nullptr for the designed English
};

TEST(LanguagePick, FirstPreferredLanguageWithACatalogueOrEnglishWins) {
    const PickCase cases[] = {
        {{"de-DE", "de"}, "de"},
        {{"de-AT"}, "de"},
        {{"de-CH", "de"}, "de"},
        {{"fr-FR"}, "fr"},
        {{"fr-CA", "fr"}, "fr"},
        {{"fr"}, "fr"},
        {{"en-US", "en"}, nullptr},
        {{"en-GB"}, nullptr},
        {{"C"}, nullptr},
        {{"POSIX"}, nullptr},
        {{}, nullptr},
        {{"is-IS", "is"}, nullptr},
        {{"is-IS", "fr-FR"}, "fr"}, // no Icelandic catalogue: the next preference
        {{"es-MX", "es"}, "es"},
        {{"sv-FI", "sv-Latn-FI"}, "sv"},
        {{"el-CY", "el-Grek-CY"}, "el"},
        {{"ko-KR", "ko-Kore-KR", "ko"}, "ko"},
        {{"no-NO", "nb-Latn-NO", "nb-NO", "nb"}, "nb"},
        {{"nn-NO", "nn-Latn-NO", "nn"}, "nb"},
        // A region without a catalogue of its own reads its language's, before the next
        // preference: Portuguese as in Portugal outside Brazil, Chinese by its script.
        {{"pt-BR"}, "pt_BR"},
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
        {{"ja-JP", "ja"}, "ja"},
        {{"ar-EG", "ar"}, "ar"},
        {{"he-IL", "he"}, "he"},
        {{"en-GB", "de-DE"}, nullptr}, // English preferred over a catalogue further down
        {{"fr-BE", "de-DE"}, "fr"},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.languages.join(QLatin1Char(':')).toStdString());
        const std::unique_ptr<QTranslator> catalogue = app::loadCatalogue(c.languages);
        if (c.expected == nullptr) {
            EXPECT_EQ(catalogue, nullptr);
        } else {
            ASSERT_NE(catalogue, nullptr);
            EXPECT_EQ(catalogue->language(), c.expected);
        }
    }
}

// Every catalogue in the tree is embedded, and every one of its texts has a translation.
TEST(LanguageCatalogues, EveryCatalogueIsEmbeddedAndComplete) {
    const QDir tree(QStringLiteral(KELVANE_TRANSLATIONS_DIR));
    const QStringList files = tree.entryList({QStringLiteral("kelvane_*.ts")}, QDir::Files);
    std::set<std::string> found;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QString language = file.mid(8).chopped(3);
        found.insert(language.toStdString());
        const auto catalogue = app::loadCatalogue({language});
        ASSERT_NE(catalogue, nullptr) << "not embedded";

        QFile ts(tree.filePath(file));
        ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&ts);
        QString context;
        QString source;
        QString comment;
        int messages = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
                comment.clear();
            } else if (xml.name() == QLatin1String("comment")) {
                comment = xml.readElementText(); // told apart by it, as Qt asks for it
            } else if (xml.name() == QLatin1String("translation")) {
                ++messages;
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                const QString text = xml.readElementText();
                EXPECT_TRUE(type.isEmpty() && !text.isEmpty())
                    << context.toStdString() << " \"" << source.toStdString()
                    << "\" has no finished translation";
                // A pattern's translation keeps its one place for the name.
                EXPECT_EQ(text.count(QLatin1String("%1")), source.count(QLatin1String("%1")))
                    << context.toStdString() << " \"" << source.toStdString() << "\"";
                EXPECT_EQ(catalogue->translate(
                              context.toUtf8().constData(), source.toUtf8().constData(),
                              comment.isEmpty() ? nullptr : comment.toUtf8().constData()),
                          text)
                    << "the embedded catalogue is not the one in the tree";
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_GT(messages, 0);
    }
    const std::set<std::string> shipped = {
        "de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru", "ja", "zh_CN", "ar", "he",    "ko",
        "uk", "tr", "cs", "sv", "fi",    "da", "nb", "hu", "el", "id",    "vi", "zh_TW", "pt_PT"};
    for (const std::string& language : shipped) {
        EXPECT_EQ(found.count(language), 1U) << "the shipped language " << language;
    }
}

// Without a catalogue the patterns give the designed texts, and a name is put in as typed.
TEST(LanguagePatterns, EnglishTextsAreTheDesignedOnesWithNamesAsTyped) {
    struct Case {
        const char* name;
        const char* turn;
        const char* winner;
    };
    const Case cases[] = {
        {"Ann", "Ann's turn", "Congratulations, Ann is the winner of this game"},
        {"%1", "%1's turn", "Congratulations, %1 is the winner of this game"},
        {"100% %2 <b>Bob</b>", "100% %2 <b>Bob</b>'s turn",
         "Congratulations, 100% %2 <b>Bob</b> is the winner of this game"},
        {"", "'s turn", "Congratulations,  is the winner of this game"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::turnText(QString::fromUtf8(c.name)), c.turn);
        EXPECT_EQ(ui::winnerText(QString::fromUtf8(c.name)), c.winner);
    }
    // A right-to-left name keeps its direction inside the English line: isolated.
    const QString hebrew = QString::fromUtf8("\u05e9\u05d9\u05e8\u05d4!");
    EXPECT_EQ(ui::turnText(hebrew), QChar(0x2068) + hebrew + QChar(0x2069) + "'s turn");
    EXPECT_EQ(ui::computerName(), "Computer");
    EXPECT_EQ(ui::pieceName(0), "Naughts");
    EXPECT_EQ(ui::pieceName(23), "Dogs");
    EXPECT_EQ(ui::pieceName(24), "");
    EXPECT_EQ(ui::pieceName(-1), "");
}

} // namespace
} // namespace kelvane::testing
