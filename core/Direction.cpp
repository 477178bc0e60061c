#include "core/Texts.h"

#include <cstdint>

namespace kelvane::core {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

template <std::size_t N> bool within(const Range (&table)[N], char32_t c) {
    for (const Range& r : table) {
        if (c < r.first) {
            return false; // the tables are in order
        }
        if (c <= r.last) {
            return true;
        }
    }
    return false;
}

// What decides no direction (Unicode's weak and neutral classes): spaces, digits, punctuation,
// symbols, combining marks, emoji, controls. Looked up before the right-to-left letters, so
// that the Arabic digits and marks inside their blocks decide nothing either.
constexpr Range Neutral[] = {
    {0x0000, 0x0040},   {0x005B, 0x0060},   {0x007B, 0x00A9},   {0x00AB, 0x00B4},
    {0x00B6, 0x00B9},   {0x00BB, 0x00BF},   {0x00D7, 0x00D7},   {0x00F7, 0x00F7},
    {0x02B9, 0x02BA},   {0x02C2, 0x02CF},   {0x02D2, 0x02DF},   {0x02E5, 0x02ED},
    {0x02EF, 0x036F},   {0x0374, 0x0375},   {0x037E, 0x037E},   {0x0384, 0x0385},
    {0x0387, 0x0387},   {0x0483, 0x0489},   {0x0591, 0x05BD},   {0x05BF, 0x05BF},
    {0x05C1, 0x05C2},   {0x05C4, 0x05C5},   {0x05C7, 0x05C7},   {0x0600, 0x0607},
    {0x0609, 0x060A},   {0x060C, 0x060C},   {0x060E, 0x061A},   {0x064B, 0x066C},
    {0x0670, 0x0670},   {0x06D6, 0x06E4},   {0x06E7, 0x06ED},   {0x06F0, 0x06F9},
    {0x0711, 0x0711},   {0x0730, 0x074A},   {0x07A6, 0x07B0},   {0x07EB, 0x07F3},
    {0x07F6, 0x07F9},   {0x0890, 0x089F},   {0x08CA, 0x08FF},   {0x1AB0, 0x1AFF},
    {0x1DC0, 0x1DFF},   {0x2000, 0x200D},   {0x2010, 0x2070},   {0x2074, 0x207E},
    {0x2080, 0x208E},   {0x20A0, 0x20FF},   {0x2190, 0x2335},   {0x237B, 0x2394},
    {0x2396, 0x249B},   {0x24EA, 0x26AB},   {0x26AD, 0x27FF},   {0x2900, 0x2BFF},
    {0x2E00, 0x2E7F},   {0x3000, 0x3004},   {0x3008, 0x3020},   {0x302A, 0x3030},
    {0x3099, 0x309C},   {0xFD3E, 0xFD3F},   {0xFE00, 0xFE6F},   {0xFEFF, 0xFF20},
    {0xFF3B, 0xFF40},   {0xFF5B, 0xFF65},   {0xFFE0, 0xFFFF},   {0x1F000, 0x1FBFF},
};
// Combining marks and characters beyond the emoji that decide nothing.
constexpr Range NeutralBeyond[] = {{0xE0000, 0xE007F}, {0xE0100, 0xE01EF}};

// The right-to-left scripts: Hebrew, Arabic, Syriac, Thaana, N'Ko, Samaritan, Mandaic, their
// presentation forms, and the historic and African scripts of the supplementary planes.
constexpr Range RightToLeft[] = {
    {0x0590, 0x08FF},
    {0x200F, 0x200F}, // the right-to-left mark
    {0xFB1D, 0xFDFF},
    {0xFE70, 0xFEFE},
    {0x10800, 0x10FFF},
    {0x1E800, 0x1EFFF},
};

constexpr char32_t Replacement = 0xFFFD;

// The next code point of UTF-8 text; a malformed sequence reads as one replacement character.
char32_t next(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) {
        return lead;
    }
    int more = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        more = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        more = 3;
        c = lead & 0x07;
    } else {
        return Replacement;
    }
    for (int i = 0; i < more; ++i) {
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
            return Replacement;
        }
        c = (c << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return c;
}

enum class Strength { None, LeftToRight, RightToLeft };

Strength strengthOf(char32_t c) {
    if (within(Neutral, c) || within(NeutralBeyond, c)) {
        return Strength::None;
    }
    return within(RightToLeft, c) ? Strength::RightToLeft : Strength::LeftToRight;
}

} // namespace

bool readsRightToLeft(std::string_view name) {
    // Rule P2: the first strong letter outside isolates decides; an unmatched isolate hides
    // the rest of the text.
    int isolates = 0;
    for (std::size_t at = 0; at < name.size();) {
        const char32_t c = next(name, at);
        if (c >= 0x2066 && c <= 0x2068) {
            ++isolates;
        } else if (c == 0x2069) {
            if (isolates > 0) {
                --isolates;
            }
        } else if (isolates == 0) {
            switch (strengthOf(c)) {
            case Strength::None:
                break;
            case Strength::LeftToRight:
                return false;
            case Strength::RightToLeft:
                return true;
            }
        }
    }
    return false;
}

std::string asTyped(const Catalogue& catalogue, std::string_view name) {
    if (readsRightToLeft(name) == catalogue.rightToLeft()) {
        return std::string(name);
    }
    return "\u2068" + std::string(name) + "\u2069";
}

} // namespace kelvane::core
