#pragma once

#include <string>

namespace kelvane::app {

// What the command line asks for. The game itself takes no arguments; the two informational
// options are answered before any toolkit or display is touched.
struct CommandLine {
    enum class Action { Play, ShowVersion, ShowHelp, Refuse };
    Action action = Action::Play;
    // The first argument that was not understood, control characters shown as '?' so that
    // the complaint stays on one line.
    std::string refused;
};

CommandLine readCommandLine(int argc, const char* const* argv);

// Makes the standard output and error reach the console the program was started from, where
// a windowed Windows program has none of its own; elsewhere, and where they already lead
// somewhere (a file, a pipe), nothing changes.
void useStartingConsole();

// "Kelvane 1.0.0.0"
std::string versionText();
// A short usage, several lines, ending in a newline.
std::string helpText();
// One line, ending in a newline, naming the refused argument and --help.
std::string refusalText(const std::string& refused);

} // namespace kelvane::app
