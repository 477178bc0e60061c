/*
 * Speaks a message by storing it in a hidden widget and telling Qt's accessibility layer that the
 * widget was renamed and then shown. The accessible interface reads the text back from the widget
 * when its name is asked for, so the message must be stored before either event goes out.
 */
#include "platform/Announcer.h"

#include <QAccessibleWidget>

namespace kelvane::platform {

namespace {

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<Announcer*>(widget())->message();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* accessibleAnnouncer(const QString& className, QObject* object) {
    if (className == QLatin1String(Announcer::staticMetaObject.className())) {
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
    }
    // Null leaves widgets of other classes to Qt's other factories.
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    // The static's initialiser runs once, so a second announcer does not install the factory
    // again.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(accessibleAnnouncer);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    // Never drawn: it only speaks.
    hide();
}

void Announcer::announce(const QString& message) {
    message_ = message;
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    // Screen readers read a notification when it appears.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit announced(message);
}

} // namespace kelvane::platform
