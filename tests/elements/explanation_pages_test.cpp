/*
 * Checks the explanation page and colour choice tables against the picture libraries of
 * clsAfwerking and clsElementen. Uitlegplaatje resolves each page item to a picture, which must
 * not be empty and must differ from every earlier picture on the same page. The first page must
 * give exactly the grenen and eiken pictures, in that order. Every sample name across all
 * Kleurenkeuzes must give a distinct, non-empty picture.
 */
#include "elements/cls_afwerking.h"
#include "elements/cls_elementen.h"
#include "elements/explanation_pages.h"
#include <gtest/gtest.h>

// A misspelt picture name gives the empty picture without a word: every name of the tables must
// find a picture of its own in the libraries.
TEST(Uitlegpaginas, EveryItemFindsItsOwnPicture)
{
    clsAfwerking afwerking;
    clsElementen elementen;
    for (const Uitlegpagina &pagina : Uitlegpaginas()) {
        // Collected per page, so one picture may appear again on a different page.
        QList<Picture> gezien;
        for (const Uitlegitem &item : pagina.Items) {
            const Picture p = Uitlegplaatje(item, afwerking, elementen);
            EXPECT_FALSE(p.isEmpty()) << pagina.Knop.toStdString() << ": " << item.Bijschrift.toStdString();
            for (const Picture &eerder : gezien)
                EXPECT_FALSE(p.sameAs(eerder))
                    << pagina.Knop.toStdString() << ": " << item.Bijschrift.toStdString();
            gezien << p;
        }
    }
}

TEST(Uitlegpaginas, OakWoodComesFromTheOakPicture)
{
    clsAfwerking afwerking;
    clsElementen elementen;
    // The first page holds exactly two items, compared in order against the library pictures
    // fetched directly.
    const Uitlegpagina &houtsoort = Uitlegpaginas()[0];
    ASSERT_EQ(houtsoort.Items.size(), 2);
    EXPECT_TRUE(Uitlegplaatje(houtsoort.Items[0], afwerking, elementen)
                    .sameAs(afwerking.getPicture(QStringLiteral("grenen"), QStringLiteral("houtsoort"))));
    EXPECT_TRUE(Uitlegplaatje(houtsoort.Items[1], afwerking, elementen)
                    .sameAs(afwerking.getPicture(QStringLiteral("eiken"), QStringLiteral("houtsoort"))));
}

TEST(Kleurenkeuzes, EverySampleIsAPictureOfItsOwn)
{
    clsAfwerking afwerking;
    // Collected across all choices, unlike the per-page list of the first test.
    QList<Picture> gezien;
    for (const Kleurenkeuze &keuze : Kleurenkeuzes()) {
        // Names and captions go in parallel lists of three.
        ASSERT_EQ(keuze.Namen.size(), 3);
        ASSERT_EQ(keuze.Bijschriften.size(), 3);
        for (const QString &naam : keuze.Namen) {
            // Samples are looked up by the choice's Houtsoort together with each name.
            const Picture p = afwerking.getPicture(keuze.Houtsoort, naam);
            EXPECT_FALSE(p.isEmpty()) << naam.toStdString();
            for (const Picture &eerder : gezien)
                EXPECT_FALSE(p.sameAs(eerder)) << naam.toStdString();
            gezien << p;
        }
    }
}
