// A wide sheet reaches beyond the positions a design can keep: whatever the user does there, every
// component, attribute and grid ends on the usable sheet, its record and its control alike.
#include "blad_fixture.h"
#include "sheet/bladregels.h"
#include "sheet/onderdeel_opdrachten.h"

namespace
{

constexpr double kGrens = kBruikbareMaat;

class BruikbaarBladTest : public BladFixture
{
  protected:
    // The control lies on the usable sheet and its record says where.
    void ligtBruikbaar(const ElementControl &c, const QString &naam)
    {
        const Element *e = slot(naam, c.index());
        ASSERT_NE(e, nullptr) << naam.toStdString();
        EXPECT_EQ(QPointF(e->Left, e->Top), c.rect().topLeft()) << naam.toStdString();
        EXPECT_GE(e->Left, 0);
        EXPECT_GE(e->Top, 0);
        EXPECT_LE(e->Left + c.Width(), kGrens);
        EXPECT_LE(e->Top + c.Height(), kGrens);
    }
};

TEST_F(BruikbaarBladTest, ADropBeyondTheUsableSheetLandsAtItsEdge)
{
    struct Case {
        const char *wat;
        int k;
        qint16 x, y;
        double dx, dy;
        QPointF na; // top-left afterwards; -1 = at the edge, by the control's own size
    };
    const Case cases[] = {
        {"far past the right edge, where positions wrap", 15, 27000, 1000, 6000, 0, {-1, 1000}},
        {"just past the right edge", 15, 27000, 1000, 400, 0, {-1, 1000}},
        {"above the top", 15, 5000, 500, 0, -800, {5000, 0}},
        {"below the bottom", 15, 5000, 27000, 0, 4000, {5000, -1}},
        {"inside stays put", 15, 5000, 1000, 2000, 300, {7000, 1300}},
        {"an attribute", 30, 28000, 1000, 6000, 0, {-1, 1000}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.wat);
        p.Tabel.Reset();
        ElementControl *d = plaats(c.k, c.x, c.y, 0, 0, c.k == 30 ? 1 : 0);
        ASSERT_NE(d, nullptr);
        sleep(*d, c.dx, c.dy);
        const QString naam = c.k == 30 ? QStringLiteral("audiotv") : QStringLiteral("deur3");
        ASSERT_TRUE(d->Visible());
        ligtBruikbaar(*d, naam);
        const QPointF verwacht(c.na.x() < 0 ? kGrens - d->Width() : c.na.x(),
                               c.na.y() < 0 ? kGrens - d->Height() : c.na.y());
        EXPECT_EQ(d->rect().topLeft(), verwacht);
    }
}

TEST_F(BruikbaarBladTest, AttributesComeBackWithTheComponentTheyLieOn)
{
    ElementControl *deur = plaats(15, 26000, 1000, 1500, 2700);
    ElementControl *tv = plaats(30, 26100, 1100, 0, 0, 1);
    ASSERT_EQ(slot(QStringLiteral("audiotv"), 0)->Ouder, QStringLiteral("deur3"));
    sleep(*deur, 6000, 0);
    EXPECT_EQ(deur->Left(), kGrens - 2700);
    // The attribute keeps its place on the door.
    EXPECT_EQ(tv->Left(), 26100 + (kGrens - 2700 - 26000));
    ligtBruikbaar(*deur, QStringLiteral("deur3"));
    ligtBruikbaar(*tv, QStringLiteral("audiotv"));
}

TEST_F(BruikbaarBladTest, AShiftDragBringsTheGroupBackAsOne)
{
    ElementControl *links = plaats(15, 20000, 1000, 1500, 2700);
    ElementControl *rechts = plaats(13, 23000, 1000, 1500, 1350);
    sleep(*links, 8000, 0, true);
    // The right door's edge rests on the limit; the left one keeps its distance.
    EXPECT_EQ(rechts->Left(), kGrens - 1350);
    EXPECT_EQ(links->Left(), kGrens - 1350 - 3000);
    ligtBruikbaar(*links, QStringLiteral("deur3"));
    ligtBruikbaar(*rechts, QStringLiteral("deur1"));
}

TEST_F(BruikbaarBladTest, HandlesStopAtTheEdgeOfTheUsableSheet)
{
    struct Case {
        int handle;
        qint16 x, y;
        double dx, dy;
        QRectF na;
    };
    // An open compartment of 2178 x 504 twips (72.6 x 16.8 cm).
    const Case cases[] = {
        {5, 27600, 1000, 900, 0, QRectF(27600, 1000, kGrens - 27600, 504)},
        {3, 5000, 29001, 0, 900, QRectF(5000, 29001, 2178, 999)},
        {1, 150, 1000, -600, 0, QRectF(0, 1000, 2328, 504)},
        {7, 5000, 150, 0, -600, QRectF(5000, 0, 2178, 654)},
        {5, 5000, 1000, 900, 0, QRectF(5000, 1000, 3078, 504)}, // room enough: the whole way
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("handle " + std::to_string(c.handle) + " from " + std::to_string(c.x) + "," +
                     std::to_string(c.y));
        p.Tabel.Reset();
        ElementControl *vak = plaats(5, c.x, c.y);
        ASSERT_NE(vak, nullptr);
        const QPointF start = blad.handles().Rect(c.handle).center();
        blad.handles().MouseDown(c.handle, start.x(), start.y());
        blad.handles().MouseMove(c.handle, start.x() + c.dx, start.y() + c.dy);
        blad.handles().MouseUp(c.handle, start.x() + c.dx, start.y() + c.dy);
        EXPECT_EQ(vak->rect(), c.na);
        const Element *e = slot(QStringLiteral("openvak"), 0);
        EXPECT_EQ(QRectF(e->Left, e->Top, e->Breedte, e->Hoogte), c.na);
    }
}

TEST_F(BruikbaarBladTest, APasteNearOrBeyondTheEdgeStaysOnTheUsableSheet)
{
    ElementControl *deur = plaats(15, 27000, 1000, 1500, 2700);
    sleep(*deur, 0, 0);
    blad.opdrachten().Kopieren();

    // Beside the selected door: 500 further right would pass the edge.
    blad.opdrachten().Plakken();
    ElementControl *naast = member("imgDeur3", 1);
    ASSERT_NE(naast, nullptr);
    EXPECT_EQ(naast->rect().topLeft(), QPointF(kGrens - 2700, 1500));
    ligtBruikbaar(*naast, QStringLiteral("deur3"));

    // Where the grey part of a wide sheet was clicked, past the 16-bit positions.
    blad.slepen().SheetMouseDown(Qt::LeftButton, 36000, 2000);
    blad.opdrachten().Plakken();
    ElementControl *daar = member("imgDeur3", 2);
    ASSERT_NE(daar, nullptr);
    EXPECT_EQ(daar->rect().topLeft(), QPointF(kGrens - 2700, 2000));
    ligtBruikbaar(*daar, QStringLiteral("deur3"));
}

TEST_F(BruikbaarBladTest, TheStartGridIsCentredOnTheUsableSheet)
{
    struct Case {
        const char *hoogte, *breedte;
        double bladBreedte, bladHoogte;
        QRectF raster;
    };
    const Case cases[] = {
        {"100", "80", 38400, 21600, QRectF(13800, 9300, 2400, 3000)},
        {"100", "900", 38400, 21600, QRectF(1500, 9300, 27000, 3000)},
        {"100", "80", 20000, 10000, QRectF(8800, 3500, 2400, 3000)}, // a sheet within the limit
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.breedte) + " on " + std::to_string(c.bladBreedte));
        ASSERT_TRUE(blad.raster().Maak(QString::fromLatin1(c.hoogte), QString::fromLatin1(c.breedte),
                                       c.bladBreedte, c.bladHoogte));
        EXPECT_EQ(blad.raster().Rect(), c.raster);
    }
}

} // namespace
