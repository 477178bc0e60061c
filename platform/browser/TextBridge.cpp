/*
 * Keeps the focused QLineEdit and the page's input field equal, with each side's changes passing
 * through one Bridge object. Focus changes pick the line edit; its signals push text, selection
 * and place to the page through textToPage. The other way, the page's script calls the two
 * exported functions at the end, which read the field and apply only the difference from the text
 * last sent. Flags stop the two directions from answering each other and hold back pushes while a
 * composition runs.
 */
#include "platform/browser/TextBridge.h"

#include "platform/browser/TextBridgePage.h"

#include <QAccessible>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTextCharFormat>
#include <private/qhighdpiscaling_p.h>

#include <emscripten.h>
#include <emscripten/val.h>

#include <string>

namespace kelvane::platform {

namespace {

emscripten::val pageField() {
    return emscripten::val::global("document")
        .call<emscripten::val>("getElementById", std::string("text-bridge"));
}

// The name a screen reader reads for the line edit: its caption's, where it has one.
QString accessibleName(QLineEdit& edit) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&edit);
    return iface == nullptr ? edit.accessibleName() : iface->text(QAccessible::Name);
}

class Bridge : public QObject {
public:
    Bridge() {
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* now) { focusMoved(now); });
    }

    // The page's field changed outside a composition, or a composition ended: the change goes
    // to the line edit, and the line edit's text back to the page (it may have refused some).
    void textFromPage() {
        if (!edit_) {
            return;
        }
        emscripten::val field = pageField();
        const QString now = QString::fromStdString(field["value"].as<std::string>());
        const int caret = field["selectionStart"].as<int>();
        const int caretEnd = field["selectionEnd"].as<int>();
        // The edits below fire the signals that focusMoved connected; without this flag each would
        // overwrite the page's field with a half-applied state. One push follows at the end.
        applying_ = true;
        // The composition shown is cleared first, since its final text arrives through the
        // difference as an ordinary insertion.
        endComposition();
        const Change change = changeTo(now);
        if (change.removed > 0) {
            edit_->setSelection(change.start, change.removed);
        } else {
            edit_->setCursorPosition(change.start);
        }
        if (change.removed > 0 || !change.inserted.isEmpty()) {
            edit_->insert(change.inserted);
        }
        // The page's caret fits only if the line edit took the whole text; otherwise the caret
        // stays where the insertion left it.
        if (edit_->text() == now) {
            if (caretEnd > caret) {
                edit_->setSelection(caret, caretEnd - caret);
            } else {
                edit_->setCursorPosition(caret);
            }
        }
        applying_ = false;
        textToPage();
    }

    // A composition under way: shown in the line edit, underlined, where it will go.
    void compositionFromPage() {
        if (!edit_) {
            return;
        }
        const QString now = QString::fromStdString(pageField()["value"].as<std::string>());
        // textToPage holds back during a composition, so synced_ still has the text from before it
        // and each call yields the whole composed run, not just the latest key.
        const QString text = changeTo(now).inserted;
        QTextCharFormat underlined;
        underlined.setFontUnderline(true);
        QInputMethodEvent event(text,
                                {{QInputMethodEvent::TextFormat, 0, int(text.size()), underlined},
                                 {QInputMethodEvent::Cursor, int(text.size()), 1, {}}});
        QCoreApplication::sendEvent(edit_, &event);
        composing_ = !text.isEmpty();
    }

private:
    struct Change {
        int start = 0;
        int removed = 0;
        QString inserted;
    };

    // What turns the text the page was last given into `now`: the part between their common
    // beginning and end, never splitting a character of two code units.
    Change changeTo(const QString& now) const {
        const QString& before = synced_;
        // With "abc" before and "abXc" now, start is 2 and end is 1: nothing removed, "X" inserted
        // at 2.
        int start = 0;
        while (start < before.size() && start < now.size() && before[start] == now[start]) {
            ++start;
        }
        // Two emoji may share their first unit: D83D DE00 turning into D83D DE01 matches one unit,
        // so start steps back to 0 and both units are replaced.
        if (start > 0 && before.size() > start && before[start].isLowSurrogate()) {
            --start;
        }
        // Stopping at start keeps the two ends from overlapping: "aa" to "aaa" gives start 2, end
        // 0 and one "a" inserted.
        int end = 0;
        while (end < before.size() - start && end < now.size() - start &&
               before[before.size() - 1 - end] == now[now.size() - 1 - end]) {
            ++end;
        }
        if (end > 0 && before[before.size() - end].isLowSurrogate()) {
            --end;
        }
        return {start, int(before.size()) - start - end, now.mid(start, now.size() - start - end)};
    }

    // An empty input method event removes the composed text from the line edit without committing
    // it.
    void endComposition() {
        if (composing_) {
            QInputMethodEvent event;
            QCoreApplication::sendEvent(edit_, &event);
            composing_ = false;
        }
    }

    void focusMoved(QWidget* now) {
        auto* edit = qobject_cast<QLineEdit*>(now);
        if (edit && edit->isReadOnly()) {
            edit = nullptr;
        }
        if (edit == edit_) {
            return;
        }
        // Deleting the context object drops the old line edit's connections, so ending its
        // composition cannot push its text to the page. Both steps need edit_ to still point at
        // the old one.
        delete watching_;
        if (edit_) {
            endComposition();
        }
        edit_ = edit;
        if (!edit_) {
            pageFieldRelease();
            return;
        }
        watching_ = new QObject(this);
        const auto follow = [this] {
            if (!applying_) {
                textToPage();
            }
        };
        connect(edit_, &QLineEdit::textChanged, watching_, follow);
        connect(edit_, &QLineEdit::cursorPositionChanged, watching_, follow);
        connect(edit_, &QLineEdit::selectionChanged, watching_, follow);
        textToPage();
        pageFieldFocus();
    }

    // The line edit's state to the page, unless a composition there is under way.
    void textToPage() {
        if (!edit_ || composing_ || pageField()["kelvaneComposing"].as<bool>()) {
            return;
        }
        const qreal scale = QHighDpiScaling::factor(edit_->screen());
        const QRect box(edit_->mapToGlobal(QPoint(0, 0)) - edit_->screen()->geometry().topLeft(),
                        edit_->size());
        // At a scale of 1.5, a box at (100, 40) of 200 x 20 becomes (150, 60) of 300 x 30.
        const QRect page((QPointF(box.topLeft()) * scale).toPoint(),
                         (QSizeF(box.size()) * scale).toSize());
        pageFieldPlace(page.x(), page.y(), page.width(), page.height(), edit_->maxLength(),
                       edit_->layoutDirection() == Qt::RightToLeft ? 1 : 0,
                       accessibleName(*edit_).toUtf8().constData());
        synced_ = edit_->text();
        const int cursor = edit_->cursorPosition();
        int start = cursor;
        int end = cursor;
        if (edit_->hasSelectedText()) {
            start = edit_->selectionStart();
            end = edit_->selectionEnd();
        }
        // A selection dragged from 5 back to 2 has its cursor at 2, equal to start, and so goes
        // out as backward.
        pageFieldSet(synced_.toUtf8().constData(), start, end, start < end && cursor == start);
    }

    QPointer<QLineEdit> edit_;
    QPointer<QObject> watching_;
    // The text last sent to the page, and the base for changeTo; its positions fit the line edit
    // only while both hold the same text.
    QString synced_;
    bool composing_ = false;
    bool applying_ = false;
};

Bridge* bridge = nullptr;

} // namespace

// Needs the QApplication to exist, as the bridge connects to it and is owned by it. The field is
// installed first because every push looks it up by id.
void bridgeTextFields() {
    pageInstallField();
    bridge = new Bridge;
    bridge->setParent(qApp);
}

} // namespace kelvane::platform

// Called by the page's field (above).
extern "C" {

EMSCRIPTEN_KEEPALIVE void kelvane_text_input() {
    if (kelvane::platform::bridge) {
        kelvane::platform::bridge->textFromPage();
    }
}

EMSCRIPTEN_KEEPALIVE void kelvane_text_composing() {
    if (kelvane::platform::bridge) {
        kelvane::platform::bridge->compositionFromPage();
    }
}

} // extern "C"
