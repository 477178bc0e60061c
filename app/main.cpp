#include "ui/Main.h"
#include "app/Options.h"
#include "app/Startup.h"
#include "platform/Desktop.h"
#ifdef Q_OS_WASM
#include "app/BrowserPieces.h"
#include "platform/browser/AccessBridge.h"
#include "platform/browser/Browser.h"
#include "platform/browser/PageFit.h"
#include "platform/browser/TextBridge.h"
#include "ui/Game.h"
#include "ui/Win.h"
#endif
#ifdef KELVANE_PAGE_WATCH
#include "app/PageWatch.h"
#endif

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // Options first: they must work without a display and never open a window.
    const kelvane::app::CommandLine command = kelvane::app::readCommandLine(argc, argv);
    if (command.action != kelvane::app::CommandLine::Action::Play) {
        kelvane::app::useStartingConsole();
    }
    switch (command.action) {
    case kelvane::app::CommandLine::Action::ShowVersion:
        std::printf("%s\n", kelvane::app::versionText().c_str());
        return std::fflush(stdout) == 0 ? 0 : 1;
    case kelvane::app::CommandLine::Action::ShowHelp:
        std::printf("%s", kelvane::app::helpText().c_str());
        return std::fflush(stdout) == 0 ? 0 : 1;
    case kelvane::app::CommandLine::Action::Refuse:
        std::fprintf(stderr, "%s", kelvane::app::refusalText(command.refused).c_str());
        return 2;
    case kelvane::app::CommandLine::Action::Play:
        break;
    }
    if (!kelvane::app::haveDesktopSession()) {
        std::fputs("kelvane: no desktop session found; Kelvane needs an X11 or Wayland desktop "
                   "to show its windows.\n",
                   stderr);
        return 1;
    }
    // The game takes no command line: the toolkit sees the program name only.
    int toolkitArgc = 1;
    char* args[] = {argv[0], nullptr};
    QApplication application(toolkitArgc, args);
    kelvane::app::setIdentity();
    kelvane::app::installLanguage();
    const auto showSetup = [] {
#ifdef Q_OS_WASM
        kelvane::platform::markStartStep("fonts");
#endif
        kelvane::app::createForms();
#ifdef Q_OS_WASM
        kelvane::platform::markStartStep("windows");
        kelvane::platform::fitToPage({kelvane::ui::FMain, kelvane::ui::FGame}, *kelvane::ui::FWin,
                                     [] { kelvane::app::fetchPiecesFor(*kelvane::ui::FMain, {}); });
#endif
#ifdef KELVANE_PAGE_WATCH
        kelvane::app::watchFromPage();
#endif
#ifdef Q_OS_WASM
        // The page's bridges once the setup window is on the screen: nothing of theirs is
        // needed to see it. The mirror first: it puts the text bridge's field into the tree
        // before the bridge gives it the focus.
        kelvane::platform::markFirstPaint(*kelvane::ui::FMain, [] {
            kelvane::platform::mirrorAccessibility();
            kelvane::platform::bridgeTextFields();
            kelvane::platform::markStartStep("bridges");
            kelvane::platform::fetchFallbackFont();
        });
        // The first sight of the pieces is sharp: on a high-density screen their sheet first.
        kelvane::app::fetchPiecesFor(*kelvane::ui::FMain, [] { kelvane::ui::FMain->Show(); });
#else
        kelvane::ui::FMain->Show();
#endif
    };
#ifdef Q_OS_WASM
    // In a browser the windows wait for the page's fonts, which may come over the network.
    kelvane::platform::prepareBrowserPage(showSetup);
#else
    showSetup();
#endif
    // In a browser this hands control to the page's own event loop and never returns.
    const int status = QApplication::exec();
    kelvane::app::destroyForms();
    if (kelvane::platform::onWayland()) {
        // Qt 6.4's Wayland plugin can deadlock joining its event thread while the application
        // object is torn down, leaving a game that has said goodbye running: nothing is left
        // to save, so end here.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
