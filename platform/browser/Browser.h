#pragma once

// The page around the game in a browser (the WebAssembly build only): what a desktop gives the
// program and a browser tab does not.

#include <QByteArray>
#include <QString>

#include <functional>

class QWidget;

namespace kelvane::platform {

// Before the first window, once the language is installed: the fonts the desktop would have
// (the designed fallback font; for Chinese, Japanese and Korean, the catalogue's characters
// from the desktop's CJK font, and for the languages that need it Qt's own fallback, both
// fetched from the page), and the page
// told the game's language and direction, so that a screen reader reads the live region in
// the right voice. `ready` runs once the fonts are there: at once, or when the fetch ends.
void prepareBrowserPage(std::function<void()> ready);
// Once the setup window is up: the fallback font, where the language did not need it for its
// windows, for the names players type in scripts the designed font lacks.
void fetchFallbackFont();
// Fetches a file of the page, `path` relative to it; `then` gets its bytes, or none where the
// fetch failed.
void fetchFromPage(const QString& path, std::function<void(const QByteArray&)> then);

// The families a window's font asks for, in order: the designed one, then the CJK font of the
// game's language, if it has one.
QStringList browserFontFamilies(const QString& designed);

// The page's live region: what a desktop screen reader is told, a browser's screen reader
// reads from there (the browser sees only a canvas).
void announceInPage(const QString& message);
// What a screen reader reads of a window when it appears: its caption and its texts.
void announceWindow(const QWidget& window);

// Marks a step of the start for the start-up trace (performance mark "kelvane-<step>",
// tests/web/trace.py); a mark costs next to nothing.
void markStartStep(const char* step);
// Marks the first frame that shows `window` painted (performance mark "first-paint", which the
// start-up benchmark reads), takes the page's loading indicator away then, and runs `then`
// once that frame is on the screen.
void markFirstPaint(QWidget& window, std::function<void()> then = {});

// A tab cannot close itself: the game ends by hiding its windows and leaving a page that says
// so, with a button that starts it again.
void endInPage();

// Opens a web address in a new tab that cannot reach back into the game's page.
bool openInNewTab(const QString& address);

} // namespace kelvane::platform
