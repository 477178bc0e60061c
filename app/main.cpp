#include "app/Options.h"
#include "app/Startup.h"
#include "platform/Desktop.h"
#include "ui/Main.h"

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
    kelvane::app::createForms();
    kelvane::ui::FMain->Show();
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
