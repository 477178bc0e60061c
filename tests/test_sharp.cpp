// Sharp pictures on a high-density screen: previews, side panel and cells painted at the
// device resolution from the drawings, and the strikes of a line joined into one bar across
// the grid. Run under QT_SCALE_FACTOR 2, 1.5 and 1.25; the pictures themselves stay 75 x 75.

#include "support/Forms.h"

#include "art/PieceDrawings.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <map>
#include <set>

namespace kelvane::testing {
namespace {

constexpr QRgb Red = qRgb(255, 0, 0);

// The window's device pixels that a control paints: its place times the ratio, rounded at
// both ends, as Qt's raster engine clips a widget.
QRect devicePixels(const QWidget* control, qreal ratio) {
    const QPoint at = control->mapTo(control->window(), QPoint(0, 0));
    return QRect(QPoint(qRound(at.x() * ratio), qRound(at.y() * ratio)),
                 QPoint(qRound((at.x() + control->width()) * ratio) - 1,
                        qRound((at.y() + control->height()) * ratio) - 1));
}

// The control's own coordinates of the centre of window device pixel (x, y).
QPointF logicalCentre(const QWidget* control, qreal ratio, int x, int y) {
    const QPoint at = control->mapTo(control->window(), QPoint(0, 0));
    return {(x + 0.5) / ratio - at.x(), (y + 0.5) / ratio - at.y()};
}

// Piece `index` drawn straight from its vector drawing onto white, at the control's exact
// place on the device grid.
QImage drawingOnWhite(int index, const QWidget* control, qreal ratio) {
    const QRect pixels = devicePixels(control, ratio);
    QImage image(pixels.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QSvgRenderer drawing(QStringLiteral(":/kelvane/pieces/%1.svg").arg(art::PieceDrawings[index]));
    EXPECT_TRUE(drawing.isValid()) << index;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF at = QPointF(control->mapTo(control->window(), QPoint(0, 0))) * ratio;
    drawing.render(&painter, QRectF(at - pixels.topLeft(), QSizeF(75, 75) * ratio));
    return image;
}

// The 75 x 75 picture blown up onto the same device pixels, each pixel sampled where its
// centre falls, as painting the picture itself at that ratio would show it.
QImage enlarged(const QImage& picture, const QWidget* control, qreal ratio) {
    const QRect pixels = devicePixels(control, ratio);
    QImage image(pixels.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QPointF c = logicalCentre(control, ratio, pixels.left() + x, pixels.top() + y);
            image.setPixel(x, y,
                           picture.pixel(std::clamp(int(std::floor(c.x())), 0, 74),
                                         std::clamp(int(std::floor(c.y())), 0, 74)));
        }
    }
    return image;
}

// Mean absolute difference per colour channel, 0 to 255.
double difference(const QImage& a, const QImage& b) {
    EXPECT_EQ(a.size(), b.size());
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

// The colours a strike is painted in: red and the lighter edges.
bool strikeColour(QRgb colour) {
    static const std::set<QRgb> colours = {Red,
                                           qRgb(255, 153, 153),
                                           qRgb(255, 102, 102),
                                           qRgb(255, 90, 90),
                                           qRgb(255, 165, 165),
                                           qRgb(255, 111, 111)};
    return colours.count(colour) != 0;
}

class SharpTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        ratio = setup().devicePixelRatioF();
        ASSERT_NE(ratio, 1.0) << "these tests run with QT_SCALE_FACTOR set";
    }

    // What the window shows, at its device resolution.
    static QImage shot(QWidget* window) {
        return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage shown(const QImage& windowShot, const QWidget* control) const {
        return windowShot.copy(devicePixels(control, ratio));
    }

    void startTwoPlayerInStyle(int style) {
        setup().ComboStyle->setCurrentIndex(style);
        setup().ComboStyleChange(setup().ComboStyle);
        click(setup().Radio2Player);
        startGame(0);
    }

    // Lays pieces on the grid as the moves do, "X" Player 1, "O" Player 2, row by row, and
    // judges the board.
    void playOut(const char* grid) {
        rules::Board board{};
        for (int i = 0; i < 9; ++i) {
            const rules::Square square{i / 3, i % 3};
            if (grid[i] == 'X' || grid[i] == 'O') {
                const bool first = grid[i] == 'X';
                board[square.row][square.col] = first ? rules::Player1 : rules::Player2;
                game().cell(square)->setPicture(first ? *game().Image1 : *game().Image2);
            }
        }
        resumeFrom(board);
        ASSERT_TRUE(game().CheckWin());
    }

    // Plays out each kind of line and checks that its three strikes join into one bar.
    void expectStrikesJoin() {
        struct Case {
            const char* what;
            const char* grid;
            std::array<const char*, 3> cells;
            // Across the bar, in window device pixels: a straight bar is a band of this value.
            int (*across)(int x, int y);
            double logicalWidth;
        };
        // clang-format off
        const Case cases[] = {
            {"row B", "OO.XXX...", {"B1", "B2", "B3"}, [](int, int y) { return y; }, 11},
            {"column 3", "O.XO.X..X", {"A3", "B3", "C3"}, [](int x, int) { return x; }, 11},
            {"rising diagonal", "O.XOX.X..", {"C1", "B2", "A3"}, [](int x, int y) { return x + y; }, 15},
            {"falling diagonal", "XO.OX...X", {"A1", "B2", "C3"}, [](int x, int y) { return y - x; }, 15},
        };
        // clang-format on
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            startTwoPlayerInStyle(0); // black and white pieces: every red pixel is the bar's
            playOut(c.grid);
            const QImage window = shot(&game());

            // The colour of the bar at each distance across it, the same in all three cells.
            std::map<int, QRgb> bar;
            for (const char* name : c.cells) {
                const QRect pixels = devicePixels(game().findChild<QWidget*>(name), ratio);
                int inCell = 0;
                for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
                    for (int x = pixels.left(); x <= pixels.right(); ++x) {
                        const QRgb colour = window.pixel(x, y);
                        if (!strikeColour(colour)) {
                            continue;
                        }
                        ++inCell;
                        const auto [known, added] = bar.emplace(c.across(x, y), colour);
                        ASSERT_EQ(known->second, colour)
                            << "a seam in " << name << " at " << x << "," << y;
                    }
                }
                EXPECT_GT(inCell, 0) << name << " carries its share";
            }
            ASSERT_FALSE(bar.empty());
            // One unbroken band as wide as the design scaled, edged lighter on both sides.
            const int first = bar.begin()->first;
            const int last = bar.rbegin()->first;
            EXPECT_EQ(int(bar.size()), last - first + 1) << "a gap across the bar";
            EXPECT_NEAR(bar.size(), c.logicalWidth * ratio, 1.0);
            EXPECT_NE(bar.begin()->second, Red);
            EXPECT_NE(bar.rbegin()->second, Red);
            EXPECT_EQ(bar[(first + last) / 2], Red);
            // No hole along it: every pixel of the cells within the band is the bar's.
            for (const char* name : c.cells) {
                const QRect pixels = devicePixels(game().findChild<QWidget*>(name), ratio);
                for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
                    for (int x = pixels.left(); x <= pixels.right(); ++x) {
                        const auto at = bar.find(c.across(x, y));
                        if (at != bar.end()) {
                            ASSERT_EQ(window.pixel(x, y), at->second)
                                << name << " at " << x << "," << y;
                        }
                    }
                }
            }
            game().Hide();
            setup().Show();
        }
    }

    qreal ratio = 1;
};

TEST_F(SharpTest, PreviewsShowTheDrawingsNotTheEnlargedPictures) {
    for (int style = 0; style < 12; ++style) {
        SCOPED_TRACE(style);
        setup().ComboStyle->setCurrentIndex(style);
        setup().ComboStyleChange(setup().ComboStyle);
        const QImage window = shot(&setup());
        for (const auto& [control, piece] :
             {std::pair{setup().Image1, 2 * style}, std::pair{setup().Image2, 2 * style + 1}}) {
            EXPECT_EQ(control->picture(), pieceOnWhite(piece)) << "the picture stays exact";
            const QImage drawing = drawingOnWhite(piece, control, ratio);
            const double sharp = difference(shown(window, control), drawing);
            const double blownUp =
                difference(enlarged(control->picture(), control, ratio), drawing);
            EXPECT_LT(sharp, 0.5 * blownUp) << "piece " << piece << ": " << sharp << " against "
                                            << blownUp << " for the enlarged picture";
        }
    }
}

TEST_F(SharpTest, StruckCellAndSidePanelShowTheDrawings) {
    startTwoPlayerInStyle(10); // Cat & Mouse: fine whiskers show any enlargement
    playOut("XXXOO....");
    EXPECT_EQ(game().A1->picture(), drawnOver(pieceOnWhite(20), 24)) << "the picture stays exact";

    const QImage window = shot(&game());
    // The cat with the row bar over it, the bar's rows of the 75 x 75 table at device scale.
    QImage expected = drawingOnWhite(20, game().A1, ratio);
    const QRect pixels = devicePixels(game().A1, ratio);
    for (int y = 0; y < expected.height(); ++y) {
        const double v = logicalCentre(game().A1, ratio, 0, pixels.top() + y).y();
        if (v >= 31 && v < 42) {
            const QRgb colour = v < 32 ? qRgb(255, 153, 153) : v >= 41 ? qRgb(255, 102, 102) : Red;
            for (int x = 0; x < expected.width(); ++x) {
                expected.setPixel(x, y, colour);
            }
        }
    }
    const double sharp = difference(shown(window, game().A1), expected);
    const double blownUp = difference(enlarged(game().A1->picture(), game().A1, ratio), expected);
    EXPECT_LT(sharp, 0.5 * blownUp) << sharp << " against " << blownUp;

    for (const auto& [control, piece] : {std::pair{game().Image1, 20}, std::pair{game().B1, 21}}) {
        const QImage drawing = drawingOnWhite(piece, control, ratio);
        const double sidePanel = difference(shown(window, control), drawing);
        EXPECT_LT(sidePanel,
                  0.5 * difference(enlarged(control->picture(), control, ratio), drawing))
            << control->objectName().toStdString();
    }
}

TEST_F(SharpTest, StrikesOfALineJoinIntoOneBarAcrossTheGrid) { expectStrikesJoin(); }

// A right-to-left language mirrors the game window around the grid; the grid, and so the
// bar across it, stays as it is.
class RightToLeftSharpTest : public SharpTest {
protected:
    void SetUp() override {
        catalogue_ = app::loadCatalogue({QStringLiteral("he")});
        ASSERT_NE(catalogue_, nullptr);
        QCoreApplication::installTranslator(catalogue_.get());
        SharpTest::SetUp();
    }
    void TearDown() override {
        SharpTest::TearDown();
        QCoreApplication::removeTranslator(catalogue_.get());
    }
    std::unique_ptr<QTranslator> catalogue_;
};

TEST_F(RightToLeftSharpTest, StrikesJoinOnTheMirroredWindowsGrid) {
    ASSERT_EQ(game().layoutDirection(), Qt::RightToLeft);
    ASSERT_GT(game().Image1->x(), game().A3->x()) << "the window is mirrored";
    expectStrikesJoin();
}

TEST_F(SharpTest, CompanionPaintedElsewhereIsRenderedAgainAlike) {
    startTwoPlayerInStyle(10);
    playOut("XO.OX...X");
    const QImage before = shot(&game());
    // Painted on its own the cell sits at another place on the device grid.
    const QImage alone = game().B2->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (ratio == std::floor(ratio)) {
        EXPECT_EQ(alone, shown(before, game().B2)) << "whole ratios put it on the same pixels";
    }
    EXPECT_EQ(shot(&game()), before) << "back in its window, the same pixels";
}

TEST_F(SharpTest, DrawingBehindTheControlsBackShowsThePictureItself) {
    setup().Image1->canvas().fill(Qt::black);
    EXPECT_TRUE(setup().Image1->sharpPicture().isNull()) << "no companion that could disagree";
    QImage black(devicePixels(setup().Image1, ratio).size(), QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(shown(shot(&setup()), setup().Image1), black);

    // The next whitening starts a traced picture again.
    setup().ComboStyleChange(setup().ComboStyle);
    EXPECT_FALSE(setup().Image1->sharpPicture().isNull());
    const QImage drawing = drawingOnWhite(0, setup().Image1, ratio);
    EXPECT_LT(difference(shown(shot(&setup()), setup().Image1), drawing),
              0.6 *
                  difference(enlarged(setup().Image1->picture(), setup().Image1, ratio), drawing));
}

} // namespace
} // namespace kelvane::testing
