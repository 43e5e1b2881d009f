// The drawing of a cabinet the frame construction styled, through the real controls.
#include "../frame/frame_fixture.h"
#include "elements/element_control.h"
#include "print/opname_doel.h"
#include "print/tekening.h"

namespace
{
// Fixture for a cabinet built through the frame construction, with its own recording target and a
// scale of 1 and no offsets, so page twips equal sheet twips.
class TekeningKastTest : public FrameFixture
{
  protected:
    // A double door with a drawer under it, a plinth and a crown moulding.
    void styledeKast()
    {
        plaatsGestyldeKast();
        // Runs after the styled parts are placed, so the controls the drawing and the handle test
        // query come from those parts.
        bouw();
    }
    // Recording canvas sized by the same four figures the drawing fixture uses.
    OpnameDoel doel{11906, 16838, 11706, 16638};
    Tekenschaal ts{1, 0, 0};
};

TEST_F(TekeningKastTest, EveryPartOfAStyledCabinetIsDrawnInFrontAndSideView)
{
    styledeKast();
    BladBron bron(blad);
    QStringList namen;
    for (const Element &e : p.Tabel.Slots()) {
        if (e.isFree()) continue;
        namen << e.Naam;
        // Cleared per part, so an empty recording can only mean that this part drew nothing.
        doel.Cls();
        TekenVooraanzicht(doel, p, bron, e, Weergave::Gesloten, ts);
        EXPECT_FALSE(doel.Opnames().isEmpty()) << e.Naam.toStdString();
    }
    // These names come from the filled slots, so the loop also proves that the styled cabinet
    // holds a door, a drawer, a back and a plinth.
    for (const char *deel : {"deur3", "lade1", "achterkant", "plint"})
        EXPECT_TRUE(namen.contains(QLatin1String(deel))) << deel;
    // The crown moulding's element name carries the style's finish, so it is built at run time.
    for (const QString &n : {QStringLiteral("achterkant"), QStringLiteral("plint"),
                             QStringLiteral("kop_") + p.Stijl.Afwerking}) {
        const auto e = deel(n, 0);
        ASSERT_TRUE(e) << n.toStdString();
        doel.Cls();
        // Side view at depth 1500 and horizontal place 6000; the check only asks that something is
        // drawn.
        TekenZijaanzicht(doel, p, bron, *e, 1500, 6000, ts);
        EXPECT_FALSE(doel.Opnames().isEmpty()) << n.toStdString();
    }
}

TEST_F(TekeningKastTest, HandlesSitInTheBoxTheDoorControlGivesThem)
{
    styledeKast();
    const auto deur = deel(QStringLiteral("deur3"), 0);
    ASSERT_TRUE(deur);
    ElementControl *c = blad.besturingen().Getbesturing(deur->Naam, deur->Index, deur->Groep);
    ASSERT_NE(c, nullptr);
    BladBron bron(blad);
    Element metKnop = *deur;
    // Set on a copy, so the door in the table keeps its own hardware code.
    metKnop.Beslag = 6; // a wooden knob: a filled circle in the middle of each handle box
    TekenVooraanzicht(doel, p, bron, metKnop, Weergave::Gesloten, ts);
    QList<Opname> knoppen;
    for (const Opname &o : doel.Opnames())
        if (o.soort == Opname::Soort::Cirkel) knoppen.append(o);
    // The double door has two handle boxes, one circle each.
    ASSERT_EQ(knoppen.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // Expected centre: the door's left edge plus the control's left for handle i plus half the
        // box width; the top follows the same pattern with the box top and height.
        EXPECT_NEAR(knoppen[i].x1, deur->Left + c->Beslagleft(i) + c->Beslagwidth() / 2.0, 0.01);
        EXPECT_NEAR(knoppen[i].y1, deur->Top + c->Beslagtop() + c->Beslagheight() / 2.0, 0.01);
    }
}
} // namespace
