/*
 * Passes web addresses to the desktop and answers whether windows stay where they are put. Both
 * can be overridden through state shared by the whole program: a set opener replaces
 * QDesktopServices, and a set placement answer replaces the platform check.
 */
#include "platform/Desktop.h"

#include <QDesktopServices>
#include <QGuiApplication>

#include <optional>

namespace kelvane::platform {

namespace {

std::optional<bool> honoursPlacement;

UrlOpener& opener() {
    static UrlOpener current;
    return current;
}

} // namespace

void setUrlOpener(UrlOpener replacement) { opener() = std::move(replacement); }

bool openWebAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // "mailto:ann" stops here, having no host.
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https")) {
        return false;
    }
    if (opener()) {
        return opener()(url);
    }
    return QDesktopServices::openUrl(url);
}

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

bool desktopHonoursPlacement() {
    // The platform is asked once; later calls reuse the stored answer.
    if (!honoursPlacement) {
        honoursPlacement = !onWayland();
    }
    return *honoursPlacement;
}

void setDesktopHonoursPlacement(bool honours) { honoursPlacement = honours; }

} // namespace kelvane::platform
