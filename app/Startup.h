#pragma once

#include <QStringList>
#include <QTranslator>
#include <memory>

namespace kelvane::app {

// The game's catalogue for the first of the preferred languages ("fr-CA", "de", ...) that is
// English or has one, its own region's or else its language's (pt-AO reads pt_PT, zh-HK zh_TW);
// none for English (the designed texts are English), C, POSIX or languages without one.
std::unique_ptr<QTranslator> loadCatalogue(const QStringList& languages);

// Installs the catalogue of the desktop's language (LC_ALL, LC_MESSAGES, LANG, LANGUAGE, as Qt
// reads them; a C or POSIX locale keeps the designed English); call once the application object
// exists, before creating the windows. Returns the catalogue's language, empty for none.
QString installLanguage();

// The application's identity and window icon; call once the application object exists.
void setIdentity();

// Creates the three windows from their layouts: the setup window first, so it is the main
// window, then the game window and the result window, both hidden.
void createForms();
void destroyForms();

// Whether a desktop session is there for the windows to appear on.
bool haveDesktopSession();

} // namespace kelvane::app
