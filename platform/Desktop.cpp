#include "platform/Desktop.h"

#include <QDesktopServices>

namespace kelvane::platform {

namespace {

UrlOpener& opener() {
    static UrlOpener current;
    return current;
}

} // namespace

void setUrlOpener(UrlOpener replacement) { opener() = std::move(replacement); }

bool openWebAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https")) {
        return false;
    }
    if (opener()) {
        return opener()(url);
    }
    return QDesktopServices::openUrl(url);
}

} // namespace kelvane::platform
