/*
 * Turns the arguments into one action and builds the texts that answer it. A refused argument has
 * its control characters replaced while the command line is read, so refusalText quotes it as it
 * stands. On Windows, useStartingConsole has to run before anything is printed, or the text is
 * lost where the standard streams lead nowhere.
 */
#include "app/Options.h"

#include "kelvane/Config.h"

#ifdef _WIN32
#include <cstdio>
#include <windows.h>
#endif

namespace kelvane::app {

namespace {

std::string printable(const char* argument) {
    std::string shown(argument);
    for (char& c : shown) {
        // The cast keeps UTF-8 bytes: where char is signed, 0xC3 is -61 and would count as below
        // 0x20.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            c = '?';
        }
    }
    return shown;
}

} // namespace

void useStartingConsole() {
#ifdef _WIN32
    const auto leadsNowhere = [](DWORD which) {
        const HANDLE handle = GetStdHandle(which);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE ||
               GetFileType(handle) == FILE_TYPE_UNKNOWN;
    };
    // Both are tested before attaching, which can itself change the standard handles; a stream
    // that already leads somewhere is not reopened.
    const bool out = leadsNowhere(STD_OUTPUT_HANDLE);
    const bool err = leadsNowhere(STD_ERROR_HANDLE);
    if ((out || err) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (out) {
            std::freopen("CONOUT$", "w", stdout);
        }
        if (err) {
            std::freopen("CONOUT$", "w", stderr);
        }
    }
#endif
}

CommandLine readCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    if (argc < 2) {
        return line;
    }
    const std::string first = argv[1];
    if (argc == 2 && first == "--version") {
        line.action = CommandLine::Action::ShowVersion;
    } else if (argc == 2 && first == "--help") {
        line.action = CommandLine::Action::ShowHelp;
    } else {
        // With two or more arguments even a known option is followed by something unknown.
        const bool known = first == "--version" || first == "--help";
        line.action = CommandLine::Action::Refuse;
        // "--help extra" refuses "extra", "--help --version" refuses "--version", and "extra
        // --help" refuses "extra".
        line.refused = printable(argv[known ? 2 : 1]);
    }
    return line;
}

std::string versionText() { return std::string(KELVANE_NAME) + " " + KELVANE_VERSION; }

std::string helpText() {
    return "Usage: kelvane [--help | --version]\n"
           "Noughts and crosses with pictures, for one or two players.\n"
           "\n"
           "  --help     show this help and exit\n"
           "  --version  show the version and exit\n"
           "\n"
           "Without options the game opens on the desktop (X11 or Wayland).\n"
           "Home page: " KELVANE_WEB_ADDRESS "\n";
}

std::string refusalText(const std::string& refused) {
    // An empty argument has no front() to read; it is reported as an unexpected argument.
    const bool option = !refused.empty() && refused.front() == '-';
    return std::string("kelvane: ") + (option ? "unknown option '" : "unexpected argument '") +
           refused + "'; see 'kelvane --help'\n";
}

} // namespace kelvane::app
