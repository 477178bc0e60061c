#include "ui/Main.h"

#include "core/Names.h"
#include "core/Texts.h"
#include "platform/ModalForm.h"
#include "platform/WindowDesign.h"
#include "ui/Game.h"
#include "ui/QtCatalogue.h"

namespace kelvane::ui {

TFMain* FMain = nullptr;

namespace {

const QPoint ScreenPosition{97, 65};

// The piece list of style `s`: its first piece, then its second.
void refill(QComboBox* list, int s, int selected) {
    list->clear();
    list->addItem(pieceName(core::pictureOf(s, 0)));
    list->addItem(pieceName(core::pictureOf(s, 1)));
    list->setCurrentIndex(selected);
}

} // namespace

QString pieceName(int picture) { return qt(core::pieceName(catalogue(), picture)); }

TFMain::TFMain(QWidget* parent) : Form(parent) {
    setupUi(this);
    // The same text the game compares Player 2's name with.
    Label6->setText(computerName());
    // The style list holds the style names; a piece list, in turn, the pieces of every style.
    QStringList styleNames;
    for (int s = 0; s < ComboStyle->count(); ++s) {
        styleNames << ComboStyle->itemText(s);
    }
    QStringList pieceNames;
    for (int picture = 0; picture < core::PieceCount; ++picture) {
        pieceNames << pieceName(picture);
    }
    platform::growToEntries(*ComboStyle, styleNames);
    for (QComboBox* list : {ComboPimg, ComboP1img, ComboP2img}) {
        platform::growToEntries(*list, pieceNames);
    }
    // Laid out as designed for left to right before the window is mirrored.
    platform::applyWindowDesign(*this, ScreenPosition);

    connect(this, &Form::showing, this, [this] { FormShow(this); });
    // A radio button's click is its becoming selected, by mouse or keyboard.
    connect(Radio1Player, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            Radio1PlayerClick(Radio1Player);
        }
    });
    connect(Radio2Player, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            Radio2PlayerClick(Radio2Player);
        }
    });
    // Lists react to the player's choice only, never to a selection made here in code.
    connect(ComboStyle, &QComboBox::activated, this, [this] { ComboStyleChange(ComboStyle); });
    connect(ComboPimg, &QComboBox::activated, this, [this] { ComboPimgChange(ComboPimg); });
    connect(ComboP1img, &QComboBox::activated, this, [this] { ComboP1imgChange(ComboP1img); });
    connect(ComboP2img, &QComboBox::activated, this, [this] { ComboP2imgChange(ComboP2img); });
    // Edit boxes react to typing and to a different text set in code.
    connect(EpName, &QLineEdit::textChanged, this, [this] { EpNameChange(EpName); });
    connect(Ep1Name, &QLineEdit::textChanged, this, [this] { Ep1NameChange(Ep1Name); });
    connect(Ep2Name, &QLineEdit::textChanged, this, [this] { Ep2NameChange(Ep2Name); });
    connect(BStart, &QPushButton::clicked, this, [this] { BStartClick(BStart); });
    labelPieceLists();
    // Screen readers that read a list's caption instead of its name miss the choice: repeat it
    // as the list's description.
    for (QComboBox* list : {ComboStyle, ComboPimg, ComboP1img, ComboP2img}) {
        list->setAccessibleDescription(list->currentText());
        connect(list, &QComboBox::currentTextChanged, list, &QWidget::setAccessibleDescription);
    }
}

QLineEdit* TFMain::player1NameBox() const { return Radio1Player->isChecked() ? EpName : Ep1Name; }

QComboBox* TFMain::player1PieceList() const {
    return Radio1Player->isChecked() ? ComboPimg : ComboP1img;
}

void TFMain::labelPieceLists() {
    // Screen readers name each active piece list after its player: the name under the preview.
    Label5->setBuddy(player1PieceList());
    Label6->setBuddy(Radio1Player->isChecked() ? nullptr : ComboP2img);
}

int TFMain::style() const { return ComboStyle->currentIndex(); }

void TFMain::whitenPreviews() {
    Image1->whiten();
    Image2->whiten();
}

void TFMain::drawPreviews(int player1Picture, int player2Picture) {
    Image1->draw(ImageList1, player1Picture);
    Image2->draw(ImageList1, player2Picture);
    namePreviews();
}

void TFMain::showPieces(int player1Piece) {
    whitenPreviews();
    const core::SidePictures pictures = core::sidePictures(style(), player1Piece);
    drawPreviews(pictures.player1, pictures.player2);
}

void TFMain::showMode(bool onePlayer) {
    Ep1Name->setEnabled(!onePlayer);
    Ep2Name->setEnabled(!onePlayer);
    EpName->setEnabled(onePlayer);
    ComboPimg->setEnabled(onePlayer);
    ComboP1img->setEnabled(!onePlayer);
    ComboP2img->setEnabled(!onePlayer);
    Label6->setText(onePlayer ? computerName() : Ep2Name->text());
    Label5->setText((onePlayer ? EpName : Ep1Name)->text());
    labelPieceLists();
}

void TFMain::showName(QLabel* caption, const QLineEdit* box) {
    caption->setText(box->text());
    namePreviews();
}

QString TFMain::sidePieceName(std::int32_t side) const {
    // The active mode's list holds Player 1's piece; the other side plays its partner.
    const int chosen = player1PieceList()->currentIndex();
    if (chosen != 0 && chosen != 1) {
        return {};
    }
    const core::SidePictures pictures = core::sidePictures(style(), chosen);
    return pieceName(side == rules::Player1 ? pictures.player1 : pictures.player2);
}

void TFMain::namePreviews() {
    const core::Catalogue& texts = catalogue();
    Image1->setAccessibleName(qt(core::previewName(texts, utf8(Label5->text()),
                                                   utf8(sidePieceName(rules::Player1)))));
    Image2->setAccessibleName(qt(core::previewName(texts, utf8(Label6->text()),
                                                   utf8(sidePieceName(rules::Player2)))));
}

void TFMain::Radio1PlayerClick(QObject*) {
    if (Radio1Player->isChecked()) {
        showMode(true);
    }
    ComboPimgChange(ComboPimg);
}

void TFMain::Radio2PlayerClick(QObject*) {
    if (Radio2Player->isChecked()) {
        showMode(false);
    }
    ComboP1imgChange(ComboP1img);
}

void TFMain::FormShow(QObject*) {
    if (Radio1Player->isChecked()) {
        ComboPimgChange(ComboPimg);
    } else {
        ComboP1imgChange(ComboP1img);
    }
}

void TFMain::ComboStyleChange(QObject*) {
    whitenPreviews();
    const int s = style();
    if (s < 0 || s >= core::StyleCount) {
        return;
    }
    refill(ComboPimg, s, 0);
    refill(ComboP1img, s, 0);
    refill(ComboP2img, s, 1);
    const core::SidePictures pictures = core::sidePictures(s, 0);
    drawPreviews(pictures.player1, pictures.player2);
}

// The three piece lists name the piece of one side each; the two-player lists keep each other
// on the other piece.
void TFMain::ComboPimgChange(QObject*) { showPieces(ComboPimg->currentIndex() == 0 ? 0 : 1); }

void TFMain::ComboP1imgChange(QObject*) {
    const int player1Piece = ComboP1img->currentIndex() == 0 ? 0 : 1;
    ComboP2img->setCurrentIndex(1 - player1Piece);
    showPieces(player1Piece);
}

void TFMain::ComboP2imgChange(QObject*) {
    const int player1Piece = ComboP2img->currentIndex() == 0 ? 1 : 0;
    ComboP1img->setCurrentIndex(player1Piece);
    showPieces(player1Piece);
}

void TFMain::EpNameChange(QObject*) { showName(Label5, EpName); }

void TFMain::Ep1NameChange(QObject*) { showName(Label5, Ep1Name); }

void TFMain::Ep2NameChange(QObject*) { showName(Label6, Ep2Name); }

bool TFMain::namesPlayable() {
    const auto refusal = core::refusedNames(catalogue(), utf8(Label5->text()), utf8(Label6->text()));
    if (!refusal) {
        return true;
    }
    QLineEdit* toChange = refusal->field == core::NameField::Player1 ? player1NameBox() : Ep2Name;
    platform::showInformation(this, windowTitle(), qt(refusal->message), [toChange] {
        toChange->setFocus(Qt::OtherFocusReason);
        toChange->selectAll();
    });
    return false;
}

void TFMain::BStartClick(QObject*) {
    const bool onePlayer = Radio1Player->isChecked();
    QLineEdit* player1 = onePlayer ? EpName : Ep1Name;
    const core::StartNames names =
        core::namesAtStart(catalogue(), onePlayer, utf8(player1->text()), utf8(Ep2Name->text()));
    // Only a changed name is set, so that a field keeps its text's cursor and history.
    auto show = [](QLineEdit* box, const std::string& name) {
        if (name != utf8(box->text())) {
            box->setText(qt(name));
        }
    };
    show(player1, names.player1);
    if (!onePlayer) {
        show(Ep2Name, names.player2);
    }
    if (!namesPlayable()) {
        return;
    }

    FGame->Label1->setText(Label5->text());
    FGame->Label2->setText(Label6->text());
    FGame->Image1->setPicture(*Image1);
    FGame->Image2->setPicture(*Image2);
    FGame->Image1->setAccessibleName(Image1->accessibleName());
    FGame->Image2->setAccessibleName(Image2->accessibleName());
    FMain->Hide();
    FGame->Show();
}

} // namespace kelvane::ui
