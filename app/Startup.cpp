#include "app/Startup.h"

#include "art/ImageList.h"
#include "kelvane/Config.h"
#include "ui/Game.h"
#include "ui/Main.h"
#include "ui/Win.h"

#include <QApplication>
#include <cstdlib>

namespace kelvane::app {

void setIdentity() {
    QApplication::setApplicationName(QStringLiteral(KELVANE_NAME));
    QApplication::setApplicationVersion(QStringLiteral(KELVANE_VERSION));
    QApplication::setOrganizationName(QStringLiteral(KELVANE_ORGANISATION));
    QApplication::setOrganizationDomain(QUrl(QStringLiteral(KELVANE_WEB_ADDRESS)).host());
    QApplication::setDesktopFileName(QStringLiteral("kelvane"));
    QApplication::setWindowIcon(art::programIcon());
    // The program ends when the setup window is closed, never because no window is visible.
    QApplication::setQuitOnLastWindowClosed(false);
}

void createForms() {
    ui::FMain = new ui::TFMain;
    ui::FGame = new ui::TFGame;
    ui::FWin = new ui::TFWin;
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
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

} // namespace kelvane::app
