#pragma once

#include <QWidget>

namespace kelvane::platform {

// Tells screen readers a short message at once, as a notification does: an invisible control
// whose accessible name is the message, announced as shown each time the message is set.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& message);
    const QString& message() const { return message_; }

signals:
    // Every message, whether or not assistive technology is listening.
    void announced(const QString& message);

private:
    QString message_;
};

} // namespace kelvane::platform
