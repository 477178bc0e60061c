#pragma once

#include "core/Catalogue.h"

#include <array>
#include <string>

namespace kelvane::core {

struct PictureStyle {
    const char* name;
    const char* firstPiece;
    const char* secondPiece;
};

// The styles in list order (the setup window's style list): style s plays catalogue pictures
// 2s and 2s + 1. Texts in English, translated in the setup window's context "TFMain".
extern const std::array<PictureStyle, 12> PictureStyles;

inline constexpr int StyleCount = 12;
inline constexpr int PieceCount = 2 * StyleCount;

// Catalogue picture of style `style`'s piece `piece` (0 its first, 1 its second).
constexpr int pictureOf(int style, int piece) { return 2 * style + piece; }
// The other piece of the same style.
constexpr int partnerOf(int picture) { return picture ^ 1; }

// The pictures the two sides play when Player 1 plays piece `player1Piece` (0 or 1) of `style`.
struct SidePictures {
    int player1;
    int player2;
};
constexpr SidePictures sidePictures(int style, int player1Piece) {
    return {pictureOf(style, player1Piece), pictureOf(style, 1 - player1Piece)};
}

// A style's name, and a catalogue piece's (0 to 23), in the player's language; empty for a
// number out of range.
std::string styleName(const Catalogue& catalogue, int style);
std::string pieceName(const Catalogue& catalogue, int picture);

} // namespace kelvane::core
