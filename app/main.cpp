#include "ui/Main.h"
#include "app/Startup.h"

#include <QApplication>
#include <cstdio>

int main(int, char** argv) {
    if (!kelvane::app::haveDesktopSession()) {
        std::fputs("kelvane: no desktop session found; Kelvane needs an X11 or Wayland desktop "
                   "to show its windows.\n",
                   stderr);
        return 1;
    }
    // The game takes no command line: the toolkit sees the program name only.
    int argc = 1;
    char* args[] = {argv[0], nullptr};
    QApplication application(argc, args);
    kelvane::app::setIdentity();
    kelvane::app::installLanguage();
    kelvane::app::createForms();
    kelvane::ui::FMain->Show();
    const int status = QApplication::exec();
    kelvane::app::destroyForms();
    return status;
}
