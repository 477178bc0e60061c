#include "platform/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QShowEvent>

namespace kelvane::platform {

namespace {

Form* mainForm = nullptr;

constexpr auto DesignedFamily = "MS Sans Serif";
constexpr auto FallbackFamily = "Liberation Sans";
constexpr int DesignedPointSize = 8;
constexpr int DesignedPixelSize = 11; // 8 pt at the 96 dpi the layouts were drawn at

} // namespace

QFont dialogFont() {
    // The font database is asked once, not once per window.
    static const bool haveDesigned =
        QFontDatabase::families().contains(QLatin1String(DesignedFamily));
    if (haveDesigned) {
        QFont font{QLatin1String(DesignedFamily)};
        font.setPointSize(DesignedPointSize);
        return font;
    }
    QFont font{QLatin1String(FallbackFamily)};
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(DesignedPixelSize);
    return font;
}

void applyWindowDesign(QWidget& window, QPoint screenPosition) {
    // The .ui files name the designed font; where the machine lacks it, a free sans of the
    // same pixel height keeps the fixed layouts uncrowded.
    window.setFont(dialogFont());

    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    // Players type names: a label must never read them as markup.
    for (auto* label : window.findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
        if (label->property("autoSize").toBool()) {
            label->adjustSize();
        }
    }

    window.setFixedSize(window.size());
    window.move(screenPosition);
}

void requestQuit() {
    // Queued, so the handler that asked and any modal loop around it run to their end first.
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {
    if (mainForm == nullptr) {
        mainForm = this;
    }
}

Form::~Form() {
    if (mainForm == this) {
        mainForm = nullptr;
    }
}

bool Form::isMainForm() const { return mainForm == this; }

void Form::Show() {
    show();
    raise();
    activateWindow();
}

void Form::Hide() { hide(); }

void Form::Close() { close(); }

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system (a restore from minimised);
    // only a show() from the program is a new showing.
    if (!event->spontaneous()) {
        emit showing();
    }
}

void Form::closeEvent(QCloseEvent* event) {
    event->accept();
    if (isMainForm()) {
        requestQuit();
    } else if (event->spontaneous()) {
        emit closedByUser();
    }
}

ModalForm::ModalForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setModal(true);
}

int ModalForm::ShowModal() {
    raise();
    activateWindow();
    const int result = exec();
    // A window shown while this one was up (the setup window after "Play Again") could not
    // take the focus then; give it the focus now, so the keyboard works without a click.
    if (QApplication::activeWindow() == nullptr) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && qobject_cast<Form*>(window) != nullptr) {
                window->activateWindow();
                break;
            }
        }
    }
    return result;
}

void ModalForm::Close() { done(QDialog::Rejected); }

void ModalForm::reject() {
    // Escape would close a dialog; this window closes only through its buttons.
}

void ModalForm::closeEvent(QCloseEvent* event) {
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    done(QDialog::Rejected);
    event->accept();
}

} // namespace kelvane::platform
