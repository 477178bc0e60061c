// Texts of the browser page the game leaves after Quit. Read by lupdate; compiled for the
// browser only.
#include <QCoreApplication>
namespace kelvane::app {
const char* const WebPageTexts[] = {
    //: The browser page's line after Quit (a browser tab cannot close itself), spoken.
    QT_TRANSLATE_NOOP("WebPage", "You have quit Kelvane."),
    //: The button on that page that starts the game again, from the setup window.
    QT_TRANSLATE_NOOP("WebPage", "Start Again"),
};
} // namespace kelvane::app
