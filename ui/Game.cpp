#include "ui/Game.h"

#include "core/Names.h"
#include "core/Texts.h"
#include "kelvane/Config.h"
#include "platform/Desktop.h"
#include "platform/WindowDesign.h"
#include "rules/Random.h"
#include "ui/Main.h"
#include "ui/QtCatalogue.h"
#include "ui/Win.h"

#include <QKeyEvent>
#include <algorithm>

namespace kelvane::ui {

TFGame* FGame = nullptr;

namespace {

const QPoint ScreenPosition{122, 96};
const QColor LinkColour{0, 0, 255};
const QColor LinkHoverColour{255, 0, 0};

} // namespace

TFGame::TFGame(QWidget* parent)
    : Form(parent), game_(rules::Game::fromPosition({}, rules::Player1, rules::Mode::TwoPlayers,
                                                    rules::sharedRandom(), rules::programClock())) {
    setupUi(this);
    platform::applyWindowDesign(*this, ScreenPosition);
    cells_ = {A1, A2, A3, B1, B2, B3, C1, C2, C3};

    QPalette rule = Splitter1->palette();
    rule.setColor(QPalette::Window, rule.color(QPalette::Dark));
    Splitter1->setPalette(rule);
    Label5->setFontColor(LinkColour);

    connect(this, &Form::showing, this, [this] { FormShow(this); });
    // Closing the game with the window frame leads back to the setup window, as
    // "Play Again" does, instead of leaving the program running with no window.
    connect(this, &Form::closedByUser, this, [] { FMain->Show(); });

    using Handler = void (TFGame::*)(QObject*);
    const std::array<Handler, 9> handlers = {&TFGame::A1Click, &TFGame::A2Click, &TFGame::A3Click,
                                             &TFGame::B1Click, &TFGame::B2Click, &TFGame::B3Click,
                                             &TFGame::C1Click, &TFGame::C2Click, &TFGame::C3Click};
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        auto* control = cells_[i];
        const Handler handler = handlers[i];
        control->setPressable(true);
        control->setAccessibleName(
            cellAccessibleName({static_cast<int>(i / 3), static_cast<int>(i % 3)}, rules::Empty));
        connect(control, &platform::ImageControl::clicked, this,
                [this, control, handler] { (this->*handler)(control); });
    }
    announcer_ = new platform::Announcer(this);

    connect(Label5, &platform::LinkLabel::mouseEntered, this, [this] { Label5MouseEnter(Label5); });
    connect(Label5, &platform::LinkLabel::mouseLeft, this, [this] { Label5MouseLeave(Label5); });
    connect(Label5, &platform::LinkLabel::clicked, this, [this] { Label5Click(Label5); });
}

platform::ImageControl* TFGame::cell(rules::Square square) const {
    return cells_.at(static_cast<std::size_t>(square.row * 3 + square.col));
}

void TFGame::resume(const rules::Game& game) { game_ = game; }

QString TFGame::sideName(std::int32_t side) const {
    return side == rules::Player1 ? Label1->text() : Label2->text();
}

bool TFGame::BoardFull() const { return rules::isFull(game_.board()); }

bool TFGame::CheckWin() {
    // Every complete line is struck: a move may complete two at once.
    const std::vector<rules::Line> lines = game_.completeLines();
    for (const rules::Line& line : lines) {
        for (const rules::Square square : line.cells) {
            platform::ImageControl* control = cell(square);
            control->draw(FMain->ImageList1, line.strike);
            control->repaintNow();
        }
    }
    return !lines.empty();
}

void TFGame::nameCell(rules::Square square, std::int32_t value) {
    platform::ImageControl* control = cell(square);
    const QString name = cellAccessibleName(square, value);
    // Qt reports every setting as a change; a screen reader needs only real ones.
    if (control->accessibleName() != name) {
        control->setAccessibleName(name);
    }
}

void TFGame::placePiece(rules::Square square, std::int32_t side) {
    cell(square)->setPicture(side == rules::Player1 ? *Image1 : *Image2);
    nameCell(square, side);
}

void TFGame::FormShow(QObject*) {
    // A white grid: A1 whitened, then copied onto the other eight cells.
    A1->whiten();
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i] != A1) {
            cells_[i]->setPicture(*A1);
        }
        nameCell({static_cast<int>(i / 3), static_cast<int>(i % 3)}, rules::Empty);
    }
    // Every game starts with the keyboard focus on A1 and without the focus mark.
    setKeyboardNavigation(false);
    A1->setFocus(Qt::OtherFocusReason);

    // The computer's name as Player 2 is what makes a one-player game.
    game_ = rules::Game(core::modeFor(catalogue(), utf8(Label2->text())), rules::sharedRandom(),
                        rules::programClock());
    if (const auto opening = game_.opening()) {
        placePiece(*opening, rules::Player2);
    }
    Label3->setText(turnText(sideName(game_.toMove())));
    announceMoves(rules::Board{}, {0, 0});
}

void TFGame::cellClick(rules::Square square) {
    // A hidden window or a finished game takes no move; input queued before the window was
    // hidden may still arrive.
    if (!isVisible() || game_.isOver()) {
        return;
    }
    const rules::Board before = game_.board();
    const rules::MoveResult move = game_.play(square);
    if (move.placed) {
        placePiece(*move.placed, move.mover);
    }
    if (move.reply) {
        placePiece(*move.reply, rules::Player2);
    }
    CheckWin();
    // Set only when it changes, so a refused click tells no screen reader of a new turn line.
    const QString turn = turnText(sideName(game_.toMove()));
    if (Label3->text() != turn) {
        Label3->setText(turn);
    }
    announceMoves(before, square);

    if (game_.isOver()) {
        const core::ResultTexts result = core::resultTexts(
            catalogue(), game_, utf8(sideName(rules::Player1)), utf8(sideName(rules::Player2)));
        FWin->Label1->setText(qt(result.line));
        FWin->setWindowTitle(qt(result.caption));
        showResult();
    }
}

void TFGame::showResult() {
    // The answer acts once. It comes before ShowModal returns, or after it where the window
    // is still up then (a browser cannot wait inside the call).
    const QMetaObject::Connection acting =
        connect(FWin, &TFWin::answered, this, &TFGame::resultAnswered, Qt::SingleShotConnection);
    // Every showing starts on "Play Again", as the first: the last answer may have left the
    // window's focus on "Quit", which Return would then press.
    FWin->Button1->setFocus(Qt::OtherFocusReason);
    FWin->ShowModal();
    if (!FWin->isVisible()) {
        disconnect(acting);
    }
}

void TFGame::resultAnswered(Answer answer) {
    switch (answer) {
    case Answer::PlayAgain:
        FWin->Close();
        Close();
        FMain->Show();
        break;
    case Answer::Quit:
        // The program ends once this click and the modal loop around it have returned.
        FMain->Close();
        Close();
        FWin->Close();
        break;
    }
    // The result window's designed caption again (a draw names its own).
    FWin->setWindowTitle(qt(core::resultCaption(catalogue())));
}

void TFGame::announceMoves(const rules::Board& before, rules::Square played) {
    std::vector<std::string> said;
    for (const rules::Square s : core::changedSquares(before, game_.board(), played)) {
        said.push_back(utf8(cell(s)->accessibleName()));
    }
    // Once the game is over the result window speaks; the turn line no longer matters.
    if (!game_.isOver()) {
        said.push_back(utf8(Label3->text()));
    }
    announcer_->announce(qt(core::sentences(catalogue(), said)));
}

void TFGame::setKeyboardNavigation(bool on) {
    keyboardNavigation_ = on;
    for (auto* control : cells_) {
        control->setFocusMarked(on);
    }
}

void TFGame::moveFocus(int rows, int columns) {
    setKeyboardNavigation(true);
    const auto focused = std::find(cells_.begin(), cells_.end(), focusWidget());
    const int at = focused == cells_.end() ? 0 : static_cast<int>(focused - cells_.begin());
    // The grid's edges stop the focus: it does not wrap around.
    const rules::Square to{std::clamp(at / 3 + rows, 0, 2), std::clamp(at % 3 + columns, 0, 2)};
    cell(to)->setFocus(Qt::OtherFocusReason);
}

void TFGame::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && key >= Qt::Key_1 && key <= Qt::Key_9) {
        if (!event->isAutoRepeat()) {
            // The keypad's layout: 7 8 9 play row A, 4 5 6 row B, 1 2 3 row C.
            const int digit = key - Qt::Key_1;
            cell({2 - digit / 3, digit % 3})->click();
        }
        return;
    }
    if (plain) {
        switch (key) {
        case Qt::Key_Left:
            moveFocus(0, -1);
            return;
        case Qt::Key_Right:
            moveFocus(0, 1);
            return;
        case Qt::Key_Up:
            moveFocus(-1, 0);
            return;
        case Qt::Key_Down:
            moveFocus(1, 0);
            return;
        default:
            break;
        }
    }
    Form::keyPressEvent(event);
}

void TFGame::A1Click(QObject*) { cellClick({0, 0}); }
void TFGame::A2Click(QObject*) { cellClick({0, 1}); }
void TFGame::A3Click(QObject*) { cellClick({0, 2}); }
void TFGame::B1Click(QObject*) { cellClick({1, 0}); }
void TFGame::B2Click(QObject*) { cellClick({1, 1}); }
void TFGame::B3Click(QObject*) { cellClick({1, 2}); }
void TFGame::C1Click(QObject*) { cellClick({2, 0}); }
void TFGame::C2Click(QObject*) { cellClick({2, 1}); }
void TFGame::C3Click(QObject*) { cellClick({2, 2}); }

void TFGame::Label5MouseEnter(QObject*) { Label5->setFontColor(LinkHoverColour); }

void TFGame::Label5MouseLeave(QObject*) { Label5->setFontColor(LinkColour); }

void TFGame::Label5Click(QObject*) {
    // Whether a browser opened is the desktop's business; the game goes on either way.
    platform::openWebAddress(QStringLiteral(KELVANE_WEB_ADDRESS));
}

} // namespace kelvane::ui
