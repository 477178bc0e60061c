// The floor Kelvane's start-up is measured against: a plain Qt form of the setup window's size
// and place with a few ordinary controls, nothing else.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget form;
    form.setWindowTitle(QStringLiteral("Bare form"));
    auto* nameLabel = new QLabel(QStringLiteral("Player Name :"), &form);
    nameLabel->setGeometry(32, 80, 66, 13);
    auto* name = new QLineEdit(QStringLiteral("Player 1"), &form);
    name->setGeometry(160, 77, 145, 21);
    auto* styleLabel = new QLabel(QStringLiteral("Game Style :"), &form);
    styleLabel->setGeometry(16, 16, 60, 13);
    auto* style = new QComboBox(&form);
    style->setGeometry(160, 13, 145, 21);
    style->addItems({QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")});
    auto* start = new QPushButton(QStringLiteral("Start"), &form);
    start->setGeometry(168, 280, 89, 25);
    form.setFixedSize(425, 321);
    form.move(97, 65);
    form.show();
    return QApplication::exec();
}
