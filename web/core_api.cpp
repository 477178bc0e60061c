// The page's way into the game's core: a thin C interface over core/ and rules/ for the
// page's script (web/core.js). It decides nothing itself; it only carries texts in and out of
// the module's memory. Every text is UTF-8. A call reads its arguments from the input buffer
// (kv_input), each text with its length before it, and writes its answer, a small JSON
// object, to the output buffer (kv_output), returning the answer's length.

#include "core/Catalogue.h"
#include "core/Languages.h"
#include "core/Names.h"
#include "core/Styles.h"
#include "core/Texts.h"
#include "rules/Game.h"
#include "rules/Random.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace kelvane;

// The page's clock: milliseconds since the epoch by the browser's Date.now(), read afresh at
// every coin toss and computer move.
extern "C" __attribute__((import_module("env"), import_name("date_now"))) double date_now();

std::uint32_t timeOfDayMs() {
    // Date.now() counts UTC without leap seconds, so days split cleanly, as on the desktop.
    return static_cast<std::uint32_t>(std::fmod(date_now(), 86400000.0));
}

std::string input;
std::string output;
std::unique_ptr<core::Catalogue> catalogue = std::make_unique<core::English>();
rules::Random generator;
const rules::Clock pageClock = timeOfDayMs;
std::optional<rules::Game> game;
// The sides of the game being played: their names and catalogue pictures.
std::string sideNames[2];
int sidePictures[2] = {0, 1};

// The input's fields, each its length (four bytes, least significant first) and its bytes,
// so that a name holds any character, a NUL too; a field cut short ends the list.
std::vector<std::string_view> fields() {
    std::vector<std::string_view> out;
    std::string_view rest = input;
    while (rest.size() >= 4) {
        std::size_t length = 0;
        for (int i = 3; i >= 0; --i) {
            length = length << 8 | static_cast<unsigned char>(rest[static_cast<std::size_t>(i)]);
        }
        rest.remove_prefix(4);
        if (length > rest.size()) {
            break;
        }
        out.push_back(rest.substr(0, length));
        rest.remove_prefix(length);
    }
    return out;
}

std::string_view field(const std::vector<std::string_view>& all, std::size_t i) {
    return i < all.size() ? all[i] : std::string_view{};
}

// A JSON answer, written as it goes.
class Json {
public:
    Json() { output.assign("{"); }
    ~Json() = default;
    Json& key(const char* name) {
        if (output.size() > 1 && output.back() != '{' && output.back() != '[') {
            output += ',';
        }
        output += '"';
        output += name;
        output += "\":";
        return *this;
    }
    Json& text(const char* name, std::string_view value) {
        key(name);
        string(value);
        return *this;
    }
    Json& number(const char* name, long value) {
        key(name);
        output += std::to_string(value);
        return *this;
    }
    Json& boolean(const char* name, bool value) {
        key(name);
        output += value ? "true" : "false";
        return *this;
    }
    Json& texts(const char* name, const std::vector<std::string>& values) {
        key(name);
        output += '[';
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) {
                output += ',';
            }
            string(values[i]);
        }
        output += ']';
        return *this;
    }
    Json& numbers(const char* name, const std::vector<int>& values) {
        key(name);
        output += '[';
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) {
                output += ',';
            }
            output += std::to_string(values[i]);
        }
        output += ']';
        return *this;
    }
    int done() {
        output += '}';
        return static_cast<int>(output.size());
    }

    static void string(std::string_view value) {
        static const char hex[] = "0123456789abcdef";
        output += '"';
        for (const char c : value) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                output += '\\';
                output += c;
            } else if (byte < 0x20) {
                output += "\\u00";
                output += hex[byte >> 4];
                output += hex[byte & 15];
            } else {
                output += c;
            }
        }
        output += '"';
    }
};

int squareIndex(rules::Square s) { return s.row * 3 + s.col; }

// The piece a side plays, by name: Player1 or Player2.
std::string sidePiece(std::int32_t side) {
    return core::pieceName(*catalogue, sidePictures[side == rules::Player1 ? 0 : 1]);
}

std::string cellText(rules::Square s) {
    const std::int32_t value = rules::at(game->board(), s);
    return core::cellName(*catalogue, s, value, value == rules::Empty ? "" : sidePiece(value));
}

std::string sideName(std::int32_t side) { return sideNames[side == rules::Player1 ? 0 : 1]; }

// What a screen reader is told after the board went from `before` to the game's board: each
// changed cell by its new name, then the turn line while the game goes on, or the result.
std::string announcement(const rules::Board& before, rules::Square played, const std::string& turn) {
    std::vector<std::string> said;
    for (const rules::Square s : core::changedSquares(before, game->board(), played)) {
        said.push_back(cellText(s));
    }
    if (!game->isOver()) {
        said.push_back(turn);
    } else {
        // The result window's line ends what a finished game's last move says.
        said.push_back(core::resultTexts(*catalogue, *game, sideNames[0], sideNames[1]).line);
    }
    return core::sentences(*catalogue, said);
}

std::vector<std::string> cellTexts() {
    std::vector<std::string> names;
    for (int i = 0; i < 9; ++i) {
        names.push_back(cellText({i / 3, i % 3}));
    }
    return names;
}

} // namespace

extern "C" {

// Room for `size` bytes of arguments; the page writes them there before the call.
__attribute__((export_name("kv_input"))) char* kv_input(int size) {
    input.assign(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    return input.data();
}

__attribute__((export_name("kv_output"))) const char* kv_output() { return output.data(); }

// Input: the packed catalogue (nothing for the designed English). Answers its direction.
__attribute__((export_name("kv_catalogue"))) int kv_catalogue() {
    if (input.empty()) {
        catalogue = std::make_unique<core::English>();
    } else {
        catalogue = std::make_unique<core::PackedCatalogue>(input);
    }
    return Json().boolean("rtl", catalogue->rightToLeft()).done();
}

// Input: the browser's languages, an empty field, then the catalogues the page has. Answers
// the catalogue to load, "" for English.
__attribute__((export_name("kv_choose"))) int kv_choose() {
    const auto all = fields();
    std::vector<std::string> tags;
    std::vector<std::string> names;
    bool inNames = false;
    for (const std::string_view f : all) {
        if (f.empty() && !inNames) {
            inNames = true;
        } else if (!f.empty()) {
            (inNames ? names : tags).emplace_back(f);
        }
    }
    const std::string chosen = core::chooseCatalogue(tags, [&names](const std::string& name) {
        for (const std::string& n : names) {
            if (n == name) {
                return true;
            }
        }
        return false;
    });
    return Json().text("name", chosen).done();
}

// Input: pairs of context and English. Answers their translations in order.
__attribute__((export_name("kv_translate"))) int kv_translate() {
    const auto all = fields();
    std::vector<std::string> out;
    for (std::size_t i = 0; i + 1 < all.size(); i += 2) {
        out.push_back(catalogue->translate(all[i], all[i + 1]));
    }
    return Json().texts("texts", out).done();
}

// The language's fixed texts: style and piece names, the computer's name, the result
// window's caption, Quit's page.
__attribute__((export_name("kv_texts"))) int kv_texts() {
    std::vector<std::string> styles;
    for (int s = 0; s < core::StyleCount; ++s) {
        styles.push_back(core::styleName(*catalogue, s));
    }
    std::vector<std::string> pieces;
    for (int p = 0; p < core::PieceCount; ++p) {
        pieces.push_back(core::pieceName(*catalogue, p));
    }
    return Json()
        .texts("styles", styles)
        .texts("pieces", pieces)
        .text("computer", core::computerName(*catalogue))
        .text("caption", core::resultCaption(*catalogue))
        .text("quit", core::quitLine(*catalogue))
        .text("again", core::startAgainText(*catalogue))
        .done();
}

// The pictures the sides play with style `style` when Player 1 plays its piece `piece`.
__attribute__((export_name("kv_pictures"))) int kv_pictures(int style, int piece) {
    const core::SidePictures p = core::sidePictures(style, piece);
    return Json().number("player1", p.player1).number("player2", p.player2).done();
}

// Input: a player's name and a piece's. Answers a preview's name for screen readers.
__attribute__((export_name("kv_preview_name"))) int kv_preview_name() {
    const auto all = fields();
    return Json().text("name", core::previewName(*catalogue, field(all, 0), field(all, 1))).done();
}

// Input: Player 1's name and Player 2's as typed. Answers the names the start goes on with
// and, where they cannot be told apart, the field to change and why.
__attribute__((export_name("kv_start"))) int kv_start(int onePlayer) {
    const auto all = fields();
    const core::StartNames names =
        core::namesAtStart(*catalogue, onePlayer != 0, field(all, 0), field(all, 1));
    const auto refusal = core::refusedNames(*catalogue, names.player1, names.player2);
    Json answer;
    answer.text("player1", names.player1).text("player2", names.player2);
    if (refusal) {
        answer.number("refused", refusal->field == core::NameField::Player1 ? 1 : 2)
            .text("message", refusal->message);
    } else {
        answer.number("refused", 0);
    }
    return answer.done();
}

// Input: the two sides' names as the game window shows them. A new game with the pictures
// the sides play: the coin toss, the computer's opening, the turn line and what is said.
__attribute__((export_name("kv_new_game"))) int kv_new_game(int player1Picture, int player2Picture) {
    const auto all = fields();
    sideNames[0] = std::string(field(all, 0));
    sideNames[1] = std::string(field(all, 1));
    sidePictures[0] = player1Picture;
    sidePictures[1] = player2Picture;
    game.emplace(core::modeFor(*catalogue, sideNames[1]), generator, pageClock);
    const std::optional<rules::Square> opening = game->opening();
    const std::string turn = core::turnText(*catalogue, sideName(game->toMove()));
    return Json()
        .boolean("onePlayer", game->mode() == rules::Mode::OnePlayer)
        .number("opening", opening ? squareIndex(*opening) : -1)
        .text("turn", turn)
        .texts("cells", cellTexts())
        .text("announce", announcement(rules::Board{}, {0, 0}, turn))
        .done();
}

// A move on square `square` (0 = A1 ... 8 = C3) by the side to move, the computer's reply
// with it: what was placed, the lines struck, the turn line, what is said, and after the
// last move the result window's line and caption.
__attribute__((export_name("kv_play"))) int kv_play(int square) {
    Json answer;
    if (!game || square < 0 || square > 8) {
        return answer.boolean("accepted", false).done();
    }
    const rules::Board before = game->board();
    const rules::Square played{square / 3, square % 3};
    const rules::MoveResult move = game->play(played);
    answer.boolean("accepted", move.accepted());
    if (!move.accepted()) {
        return answer.done();
    }
    std::vector<int> strikes;
    for (const rules::Line& line : game->completeLines()) {
        for (const rules::Square s : line.cells) {
            strikes.push_back(squareIndex(s));
            strikes.push_back(line.strike);
        }
    }
    const std::string turn = core::turnText(*catalogue, sideName(game->toMove()));
    answer.number("placed", move.placed ? squareIndex(*move.placed) : -1)
        .number("mover", move.mover == rules::Player1 ? 1 : 2)
        .number("reply", move.reply ? squareIndex(*move.reply) : -1)
        .numbers("strikes", strikes)
        .text("turn", turn)
        .texts("cells", cellTexts())
        .text("announce", announcement(before, played, turn))
        .boolean("over", game->isOver());
    if (game->isOver()) {
        const core::ResultTexts result =
            core::resultTexts(*catalogue, *game, sideNames[0], sideNames[1]);
        answer.text("line", result.line).text("caption", result.caption);
    }
    return answer.done();
}

// Whether a game is on and takes moves.
__attribute__((export_name("kv_playing"))) int kv_playing() { return game && !game->isOver(); }

} // extern "C"
