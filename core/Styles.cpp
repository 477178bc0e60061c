#include "core/Styles.h"

#include "core/Text.h"

namespace kelvane::core {

// The piece names sit in 81-pixel lists (about 55 pixels of text) and are spoken as a cell's
// content ("B2, Naughts"); the style names are commented in the setup window's layout.
const std::array<PictureStyle, 12> PictureStyles{{
    {QT_TRANSLATE_NOOP("TFMain", "Naughts & Crosses"), QT_TRANSLATE_NOOP("TFMain", "Naughts"),
     QT_TRANSLATE_NOOP("TFMain", "Crosses")},
    {QT_TRANSLATE_NOOP("TFMain", "Porsche & Ferrari"),
     //: The first piece of "Porsche & Ferrari": 81-pixel list, spoken as "B2, Porsche".
     QT_TRANSLATE_NOOP("TFMain", "Porsche"),
     //: The second piece of "Porsche & Ferrari": 81-pixel list, spoken as "B2, Ferrari".
     QT_TRANSLATE_NOOP("TFMain", "Ferrari")},
    {QT_TRANSLATE_NOOP("TFMain", "Chalk & Cheese"),
     //: The first piece of "Chalk & Cheese": 81-pixel list, spoken as "B2, Chalk".
     QT_TRANSLATE_NOOP("TFMain", "Chalk"),
     //: The second piece of "Chalk & Cheese": 81-pixel list, spoken as "B2, Cheese".
     QT_TRANSLATE_NOOP("TFMain", "Cheese")},
    {QT_TRANSLATE_NOOP("TFMain", "Dungeons & Dragons"),
     //: The first piece of "Dungeons & Dragons": 81-pixel list, spoken as "B2, Dungeons".
     QT_TRANSLATE_NOOP("TFMain", "Dungeons"),
     //: The second piece of "Dungeons & Dragons": 81-pixel list, spoken as "B2, Dragons".
     QT_TRANSLATE_NOOP("TFMain", "Dragons")},
    {QT_TRANSLATE_NOOP("TFMain", "Death & Angels"),
     //: The first piece of "Death & Angels": 81-pixel list, spoken as "B2, Death".
     QT_TRANSLATE_NOOP("TFMain", "Death"),
     //: The second piece of "Death & Angels": 81-pixel list, spoken as "B2, Angel".
     QT_TRANSLATE_NOOP("TFMain", "Angel")},
    {QT_TRANSLATE_NOOP("TFMain", "Males & Females"),
     //: The first piece of "Males & Females": 81-pixel list, spoken as "B2, Male".
     QT_TRANSLATE_NOOP("TFMain", "Male"),
     //: The second piece of "Males & Females": 81-pixel list, spoken as "B2, Female".
     QT_TRANSLATE_NOOP("TFMain", "Female")},
    {QT_TRANSLATE_NOOP("TFMain", "Bat & Ball"),
     //: The first piece of "Bat & Ball": 81-pixel list, spoken as "B2, Bat".
     QT_TRANSLATE_NOOP("TFMain", "Bat"),
     //: The second piece of "Bat & Ball": 81-pixel list, spoken as "B2, Ball".
     QT_TRANSLATE_NOOP("TFMain", "Ball")},
    {QT_TRANSLATE_NOOP("TFMain", "Ghosts & Witches"),
     //: The first piece of "Ghosts & Witches": 81-pixel list, spoken as "B2, Ghosts".
     QT_TRANSLATE_NOOP("TFMain", "Ghosts"),
     //: The second piece of "Ghosts & Witches": 81-pixel list, spoken as "B2, Witches".
     QT_TRANSLATE_NOOP("TFMain", "Witches")},
    {QT_TRANSLATE_NOOP("TFMain", "Plane & Helicopter"),
     //: The first piece of "Plane & Helicopter": 81-pixel list, spoken as "B2, Planes".
     QT_TRANSLATE_NOOP("TFMain", "Planes"),
     //: The second piece of "Plane & Helicopter": 81-pixel list, spoken as "B2, Helicopters".
     QT_TRANSLATE_NOOP("TFMain", "Helicopters")},
    {QT_TRANSLATE_NOOP("TFMain", "Satan & Jesus"),
     //: The first piece of "Satan & Jesus": 81-pixel list, spoken as "B2, Satan".
     QT_TRANSLATE_NOOP("TFMain", "Satan"),
     //: The second piece of "Satan & Jesus": 81-pixel list, spoken as "B2, Jesus".
     QT_TRANSLATE_NOOP("TFMain", "Jesus")},
    {QT_TRANSLATE_NOOP("TFMain", "Cat & Mouse"),
     //: The first piece of "Cat & Mouse": 81-pixel list, spoken as "B2, Cat".
     QT_TRANSLATE_NOOP("TFMain", "Cat"),
     //: The second piece of "Cat & Mouse": 81-pixel list, spoken as "B2, Mouse".
     QT_TRANSLATE_NOOP("TFMain", "Mouse")},
    {QT_TRANSLATE_NOOP("TFMain", "Cats & Dogs"),
     //: The first piece of "Cats & Dogs": 81-pixel list, spoken as "B2, Cats".
     QT_TRANSLATE_NOOP("TFMain", "Cats"),
     //: The second piece of "Cats & Dogs": 81-pixel list, spoken as "B2, Dogs".
     QT_TRANSLATE_NOOP("TFMain", "Dogs")},
}};

std::string styleName(const Catalogue& catalogue, int style) {
    if (style < 0 || style >= StyleCount) {
        return {};
    }
    return text(catalogue, "TFMain", PictureStyles[static_cast<std::size_t>(style)].name);
}

std::string pieceName(const Catalogue& catalogue, int picture) {
    if (picture < 0 || picture >= PieceCount) {
        return {};
    }
    const PictureStyle& style = PictureStyles[static_cast<std::size_t>(picture / 2)];
    return text(catalogue, "TFMain", picture % 2 == 0 ? style.firstPiece : style.secondPiece);
}

} // namespace kelvane::core
