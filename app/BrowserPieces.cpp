/*
 * Shares one download per scale among all callers: the first request for a scale starts the fetch,
 * later ones join its queue, and the fetch's callback empties that queue. The static map carries
 * this state between calls and is never pruned.
 */
#include "app/BrowserPieces.h"

#include "art/ScaledPieces.h"
#include "platform/browser/Browser.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <map>
#include <utility>
#include <vector>

namespace kelvane::app {

namespace {

// The sheets asked for, by scale: those still coming hold what waits for them.
struct Sheet {
    // Set once the fetch ends, even if the sheet was unusable, so a failed scale is not fetched
    // again.
    bool arrived = false;
    std::vector<std::function<void()>> waiting;
};

std::map<int, Sheet>& sheets() {
    static std::map<int, Sheet> asked;
    return asked;
}

void redrawAll() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->update();
        for (QWidget* child : window->findChildren<QWidget*>()) {
            child->update();
        }
    }
}

} // namespace

void fetchPiecesFor(const QWidget& window, std::function<void()> then) {
    const int percent = art::nearestScaledPercent(window.screen()->devicePixelRatio());
    // Looked up before the insertion below, so the end iterator still marks a first request
    // afterwards; inserting into a std::map leaves iterators valid.
    const auto asked = sheets().find(percent);
    if (percent == 100 || (asked != sheets().end() && asked->second.arrived)) {
        if (then) {
            then();
        }
        return;
    }
    Sheet& sheet = sheets()[percent];
    if (then) {
        sheet.waiting.push_back(std::move(then));
    }
    if (asked != sheets().end()) {
        return; // on its way
    }
    platform::fetchFromPage(QStringLiteral("pieces/%1.sheet").arg(percent),
                            [percent](const QByteArray& packed) {
                                Sheet& sheet = sheets()[percent];
                                sheet.arrived = true;
                                if (art::addScaledSheet(percent, packed)) {
                                    redrawAll();
                                }
                                // Empties the stored queue before running it, so each callback
                                // runs once.
                                for (const auto& waiting : std::exchange(sheet.waiting, {})) {
                                    waiting();
                                }
                            });
}

} // namespace kelvane::app
