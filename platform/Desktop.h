#pragma once

#include <QUrl>
#include <functional>

namespace kelvane::platform {

// Asks the desktop to open a web address with the user's default program. Only http and
// https addresses are passed on; the answer is whether the request was made and accepted.
bool openWebAddress(const QString& address);

// Tests put a recorder here so that no browser opens; an empty function restores the desktop.
using UrlOpener = std::function<bool(const QUrl&)>;
void setUrlOpener(UrlOpener opener);

} // namespace kelvane::platform
