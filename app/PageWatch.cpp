#include "app/PageWatch.h"

#include "ui/Game.h"
#include "ui/Main.h"
#include "ui/Win.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <private/qhighdpiscaling_p.h>

#include <emscripten.h>

#include <string>

namespace kelvane::app {

namespace {

// How many times the game window has been shown: each showing starts a new game.
int gamesShown = 0;

// Where a window is on the page, with its frame: x, y, width, height; null while hidden.
QJsonValue frame(const QWidget& window) {
    if (!window.isVisible()) {
        return QJsonValue::Null;
    }
    const QRect r = window.frameGeometry();
    return QJsonArray{r.x(), r.y(), r.width(), r.height()};
}

QJsonArray origin(const QWidget& window) {
    const QPoint at = window.mapToGlobal(QPoint(0, 0));
    return QJsonArray{at.x(), at.y()};
}

} // namespace

} // namespace kelvane::app

// What the page reads: the windows' states and the game, as JSON in UTF-8.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kelvane_window_states() {
    using namespace kelvane;
    static std::string text;
    QJsonArray boxes;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<const QMessageBox*>(window) != nullptr) {
            boxes.append(app::frame(*window));
        }
    }
    const rules::Game& game = ui::FGame->currentGame();
    QString board;
    for (const auto& row : game.board()) {
        for (const std::int32_t cell : row) {
            board += cell == rules::Player1   ? QLatin1Char('X')
                     : cell == rules::Player2 ? QLatin1Char('O')
                                              : QLatin1Char('.');
        }
    }
    const QWidget* focus = QApplication::focusWidget();
    // The texts of the setup window's name fields, and the game window's labels with where
    // they are (x, y, width, height, in the windows' pixels).
    QJsonObject fields;
    for (const QLineEdit* field : ui::FMain->findChildren<QLineEdit*>()) {
        fields.insert(field->objectName(), field->text());
    }
    QJsonArray gameTexts;
    for (const QLabel* label : ui::FGame->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            const QPoint at = label->mapToGlobal(QPoint(0, 0));
            gameTexts.append(QJsonArray{label->text(), at.x(), at.y(), label->width(),
                                        label->height()});
        }
    }
    const QJsonObject states{
        {QStringLiteral("setup"), app::frame(*ui::FMain)},
        {QStringLiteral("game"), app::frame(*ui::FGame)},
        {QStringLiteral("result"), app::frame(*ui::FWin)},
        {QStringLiteral("boxes"), boxes},
        {QStringLiteral("board"), board},
        {QStringLiteral("over"), game.isOver()},
        {QStringLiteral("games"), app::gamesShown},
        {QStringLiteral("focus"), focus != nullptr ? focus->objectName() : QString()},
        {QStringLiteral("fields"), fields},
        {QStringLiteral("gameTexts"), gameTexts},
        // The windows' pixels over the page's, below 1 where the page fits the windows to
        // itself; and each window's content origin, in the windows' pixels.
        {QStringLiteral("scale"), QHighDpiScaling::factor(ui::FMain->screen())},
        {QStringLiteral("content"),
         QJsonObject{{QStringLiteral("setup"), app::origin(*ui::FMain)},
                     {QStringLiteral("game"), app::origin(*ui::FGame)},
                     {QStringLiteral("result"), app::origin(*ui::FWin)}}},
    };
    text = QJsonDocument(states).toJson(QJsonDocument::Compact).toStdString();
    return text.c_str();
}

namespace kelvane::app {

void watchFromPage() {
    QObject::connect(ui::FGame, &platform::Form::showing, ui::FGame, [] { ++gamesShown; });
    // clang-format off
    EM_ASM({
        globalThis.kelvaneWindowStates = function() {
            return JSON.parse(UTF8ToString(_kelvane_window_states()));
        };
    });
    // clang-format on
}

} // namespace kelvane::app
