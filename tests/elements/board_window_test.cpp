#include "elements/board_window.h"
#include "elements/cls_elementen.h"
#include "elements/cnt_pootje.h"
#include "elements/cnt_werkblad.h"
#include "elements/control_painter.h"
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace
{

// How much the shade changes from one pixel to the next, across the picture (along x) and down it
// (along y), averaged over area. Grain runs where the shade changes least.
struct Change {
    double alongX = 0, alongY = 0;
};

Change ShadeChange(const QImage &image, QRect area)
{
    auto grey = [&](int x, int y) { return qGray(image.pixel(x, y)); };
    Change c;
    int n = 0;
    for (int y = area.top(); y < area.bottom(); ++y)
        for (int x = area.left(); x < area.right(); ++x) {
            c.alongX += std::abs(grey(x + 1, y) - grey(x, y));
            c.alongY += std::abs(grey(x, y + 1) - grey(x, y));
            ++n;
        }
    c.alongX /= n;
    c.alongY /= n;
    return c;
}

QImage Render(const ElementControl &c)
{
    // 100 % on the sheet: 15 twips a pixel.
    QImage image(qCeil(c.Width() / 15), qCeil(c.Height() / 15), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    ControlPainter(15).paint(p, c, QPointF(0, 0));
    return image;
}

struct BoardFixture : ::testing::Test {
    clsElementen bieb{PictureOverrides(QStringList())};
    ControlPictureSource source;
    BoardFixture()
    {
        source.element = [this](qint16 kleur, const QString &naam) { return bieb.Getelement(kleur, naam); };
    }
};

TEST(BoardWindowTest, APartShowsThePieceOfTheBoardItsSizeCoversPastTheFrameShadow)
{
    QImage beeld(100, 400, QImage::Format_RGB32);
    beeld.fill(Qt::gray);
    const Picture bord(beeld, QSizeF(1000, 4000));
    struct Geval {
        QSizeF maat;
        bool turned;
        QSizeF verwacht; // the window's size in fractions of the picture
    };
    const Geval gevallen[] = {
        {{240, 240}, false, {0.24, 0.06}},
        {{1800, 60}, true, {0.06, 0.45}},    // turned: the part's width runs down the board
        {{5000, 9000}, false, {0.94, 0.97}}, // larger than the board: all of it past the shadow
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.maat.width());
        for (QPointF keuze : {QPointF(0, 0), QPointF(1, 1), QPointF(0.3, 0.8)}) {
            const QRectF w = BoardWindow(g.maat, bord, g.turned, keuze);
            EXPECT_NEAR(w.width(), g.verwacht.width(), 1e-9);
            EXPECT_NEAR(w.height(), g.verwacht.height(), 1e-9);
            EXPECT_GE(w.left(), 0.06 - 1e-9);
            EXPECT_GE(w.top(), 0.03 - 1e-9);
            EXPECT_LE(w.right(), 1 + 1e-9);
            EXPECT_LE(w.bottom(), 1 + 1e-9);
        }
    }
    EXPECT_NE(BoardWindow({240, 240}, bord, false, {0, 0}), BoardWindow({240, 240}, bord, false, {1, 1}));
}

TEST(BoardWindowTest, ATurnedPictureLaysItsTopAlongThePartsRightEdge)
{
    struct Strip : ElementControl {
        Strip() : ElementControl("cntTest", "imgTest", 0)
        {
            Move(0, 0, 600, 300);
            setVisible(true);
        }
        ControlPart &add() { return ensurePart(QStringLiteral("strip"), 0, PartKind::Picture); }
    } strip;
    QImage boven(1, 2, QImage::Format_RGB32);
    boven.setPixelColor(0, 0, Qt::red);
    boven.setPixelColor(0, 1, Qt::blue);
    ControlPart &deel = strip.add();
    deel.rect = QRectF(0, 0, 600, 300);
    deel.picture = Picture(boven, QSizeF(15, 30));
    deel.turned = true;
    const QImage beeld = Render(strip);
    ASSERT_EQ(beeld.size(), QSize(40, 20));
    for (int y : {0, 10, 19}) {
        EXPECT_EQ(beeld.pixelColor(39, y), QColor(Qt::red)) << y;
        EXPECT_EQ(beeld.pixelColor(30, y), QColor(Qt::red)) << y;
        EXPECT_EQ(beeld.pixelColor(9, y), QColor(Qt::blue)) << y;
        EXPECT_EQ(beeld.pixelColor(0, y), QColor(Qt::blue)) << y;
    }
}

// The pull-out worktop lies across the cabinet: the grain of its board and front runs along them,
// not across as the upright panel board would squeezed into a strip.
TEST_F(BoardFixture, ThePullOutWorktopsGrainRunsAlongIt)
{
    for (const char *hout : {"grenen", "eiken"}) {
        SCOPED_TRACE(hout);
        cntWerkblad c(QStringLiteral("imgUittrekla"), 0);
        c.setPictureSource(&source);
        c.sethoutsoort(QLatin1String(hout));
        c.setSoort(0);
        c.Move(0, 0, 1800, 450);
        const QImage beeld = Render(c);
        // The front, below the empty space and away from the grip.
        const Change front = ShadeChange(beeld, QRect(2, 17, 20, 10));
        EXPECT_LT(front.alongX * 1.5, front.alongY) << front.alongX << " " << front.alongY;
        EXPECT_TRUE(c.part("imgBlad").turned);
        EXPECT_NE(c.part("imgBlad").pictureWindow, c.part("imgPlank").pictureWindow);
    }
}

// The block foot is a few centimetres of the panel board: its grain is as fine as the board's on a
// door, not the whole board squeezed into the block.
TEST_F(BoardFixture, TheBlockFootShowsTheBoardAtItsOwnScale)
{
    for (const char *hout : {"grenen", "eiken"}) {
        SCOPED_TRACE(hout);
        cntPootje c(QStringLiteral("imgPootje3"), 0);
        c.setPictureSource(&source);
        c.sethoutsoort(QLatin1String(hout));
        c.setKleur(1);
        c.setSoort(3);
        c.Move(0, 0, 240, 240);
        const QImage blok = Render(c);
        const Picture bord = c.part("imgPootje", 3).picture;
        ASSERT_FALSE(bord.isEmpty());
        // The same board at the sheet's scale, away from its frame shadow.
        const QImage heel =
            bord.image().scaled(qRound(bord.widthTwips() / 15), qRound(bord.heightTwips() / 15),
                                Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const Change opBlok = ShadeChange(blok, QRect(1, 1, 13, 13));
        const Change opBord = ShadeChange(
            heel, QRect(heel.width() / 4, heel.height() / 4, heel.width() / 2, heel.height() / 2));
        EXPECT_LT(opBlok.alongX, opBord.alongX * 2 + 1) << opBlok.alongX << " " << opBord.alongX;
        EXPECT_LT(opBlok.alongY, opBord.alongY * 2 + 1) << opBlok.alongY << " " << opBord.alongY;
    }
    // Feet side by side show different pieces.
    cntPootje a(QStringLiteral("imgPootje3"), 0), b(QStringLiteral("imgPootje3"), 1);
    for (cntPootje *c : {&a, &b}) {
        c->setPictureSource(&source);
        c->setSoort(3);
        c->Move(0, 0, 240, 240);
    }
    EXPECT_NE(a.part("imgPootje", 3).pictureWindow, b.part("imgPootje", 3).pictureWindow);
}

} // namespace
