#include "app/Startup.h"

#include "art/ProgramIcon.h"
#include "core/Languages.h"
#include "kelvane/Config.h"
#include "platform/ButtonKeys.h"
#include "platform/WindowDesign.h"
#include "ui/Game.h"
#include "ui/Main.h"
#include "ui/Win.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <cstdlib>

namespace kelvane::app {

void setIdentity() {
    QApplication::setApplicationName(QStringLiteral(KELVANE_NAME));
    QApplication::setApplicationVersion(QStringLiteral(KELVANE_VERSION));
    QApplication::setOrganizationName(QStringLiteral(KELVANE_ORGANISATION));
    QApplication::setOrganizationDomain(QUrl(QStringLiteral(KELVANE_WEB_ADDRESS)).host());
    QApplication::setDesktopFileName(QStringLiteral(KELVANE_APP_ID));
    QApplication::setWindowIcon(art::programIcon());
    // The program ends when the setup window is closed, never because no window is visible.
    QApplication::setQuitOnLastWindowClosed(false);
}

std::unique_ptr<QTranslator> loadCatalogue(const QStringList& languages) {
    std::vector<std::string> tags;
    for (const QString& tag : languages) {
        tags.push_back(tag.toStdString());
    }
    const auto path = [](const std::string& name) {
        return QStringLiteral(":/i18n/kelvane_") + QString::fromStdString(name) +
               QStringLiteral(".qm");
    };
    const std::string name = core::chooseCatalogue(
        tags, [&path](const std::string& n) { return QFile::exists(path(n)); });
    if (name.empty()) {
        return nullptr;
    }
    auto catalogue = std::make_unique<QTranslator>();
    if (!catalogue->load(path(name))) {
        return nullptr;
    }
    return catalogue;
}

namespace {

// Whether the messages locale is C or POSIX (or unset, which is C). As gettext does, LANGUAGE
// then counts for nothing: Qt alone would still read it. Windows has no such variables: its
// display language is the user's choice, which Qt reads.
bool plainMessagesLocale() {
#ifdef Q_OS_WIN
    return false;
#endif
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty()) {
            return value == "C" || value == "POSIX" || value.startsWith("C.");
        }
    }
    return true;
}

} // namespace

QString installLanguage() {
    if (plainMessagesLocale()) {
        return {};
    }
    std::unique_ptr<QTranslator> catalogue = loadCatalogue(QLocale::system().uiLanguages());
    if (!catalogue) {
        return {};
    }
    // Owned by the application object, which outlives every window.
    QTranslator* installed = catalogue.release();
    installed->setParent(qApp);
    QCoreApplication::installTranslator(installed);
    return installed->language();
}

void createForms() {
    platform::pressFocusedButtonsWithReturn();
    // An edit box lays out its text once in the application's font before it takes its
    // window's. Building the windows with the dialog font as the application's spares loading
    // a second font at start-up; message boxes and menus then get the desktop's font back.
    const QFont desktopFont = QApplication::font();
    QApplication::setFont(platform::dialogFont());
    ui::FMain = new ui::TFMain;
    ui::FGame = new ui::TFGame;
    ui::FWin = new ui::TFWin;
    // Where the desktop places windows itself, the result shows inside the game window, so
    // that it never covers the finished grid.
    ui::FWin->setHost(ui::FGame);
    // Elsewhere its frame stays clear of the finished grid, whatever the game window's title bar.
    std::vector<const QWidget*> grid;
    for (int i = 0; i < 9; ++i) {
        grid.push_back(ui::FGame->cell({i / 3, i % 3}));
    }
    ui::FWin->keepInView(std::move(grid));
    QApplication::setFont(desktopFont);
}

void destroyForms() {
    delete ui::FWin;
    delete ui::FGame;
    delete ui::FMain;
    ui::FWin = nullptr;
    ui::FGame = nullptr;
    ui::FMain = nullptr;
}

bool haveDesktopSession() {
#ifdef Q_OS_WIN
    // Every Windows session has a desktop.
    return true;
#endif
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

} // namespace kelvane::app
