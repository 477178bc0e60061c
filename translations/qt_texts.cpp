// Qt's own texts that the game uses (the edit boxes' context menu, and the text direction
// that makes Qt mirror the windows), listed here so that lupdate puts them in the game's
// catalogues too. Read by lupdate only, never compiled.

#include <QtGlobal>

static const char* const QtTexts[] = {
    QT_TRANSLATE_NOOP("QLineEdit", "&Undo"),      QT_TRANSLATE_NOOP("QLineEdit", "&Redo"),
    QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"),       QT_TRANSLATE_NOOP("QLineEdit", "&Copy"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Paste"),     QT_TRANSLATE_NOOP("QLineEdit", "Delete"),
    QT_TRANSLATE_NOOP("QLineEdit", "Select All"),
};

// Qt's own key, asked by Qt when a catalogue is installed: "RTL" turns every window of the
// program right-to-left.
static const struct {
    const char* source;
    const char* comment;
} LayoutDirection = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
    "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");
