/*
 * Checks that cntOrnament shows one picture over its whole rect, chosen by wood and colour. While
 * the form5Active callback returns true, a resize leaves the picture rect untouched. The next
 * setter called after the flag clears lays out with the stored width of 400.
 */
#include "elements/cls_elementen.h"
#include "elements/cnt_ornament.h"
#include <gtest/gtest.h>

namespace
{

TEST(CntOrnamentTest, OrnamentFillsTheControlInItsWoodAndColour)
{
    clsElementen bieb{PictureOverrides(QStringList())};
    ControlPictureSource source;
    source.element = [&](qint16 kleur, const QString &naam) { return bieb.Getelement(kleur, naam); };
    bool form5 = false;
    source.form5Active = [&] { return form5; };

    cntOrnament c(QStringLiteral("imgOrnament"), 0);
    c.setPictureSource(&source);
    c.Move(0, 0, 285, 630);
    EXPECT_EQ(c.part("imgOrnament").rect, QRectF(0, 0, 285, 630));
    EXPECT_TRUE(c.part("imgOrnament").picture.sameAs(bieb.Getelement(0, QStringLiteral("ornament"))));

    c.sethoutsoort(QStringLiteral("eiken"));
    c.setKleur(2);
    // With wood eiken and colour 2, the picture is asked for as eikenornament under colour 2; the
    // default is ornament under colour 0.
    EXPECT_TRUE(c.part("imgOrnament").picture.sameAs(bieb.Getelement(2, QStringLiteral("eikenornament"))));
    ASSERT_FALSE(c.part("imgOrnament").picture.isEmpty());

    // While the information window is active the ornament keeps its size.
    form5 = true;
    c.setWidth(400);
    EXPECT_EQ(c.part("imgOrnament").rect, QRectF(0, 0, 285, 630));
    form5 = false;
    c.setKleur(1); // the colour setter lays out too
    EXPECT_EQ(c.part("imgOrnament").rect, QRectF(0, 0, 400, 630));
}

} // namespace
