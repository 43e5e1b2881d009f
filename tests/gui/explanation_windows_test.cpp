/*
 * Drives the colour overview and the explanation window as the customer sees them, checking that
 * each shows the right captions and pictures with no label cut off, and checks the menu items that
 * open them and the version check. AfgesnedenTeksten is the shared test for cut-off labels.
 * OpenViaMenu answers a modal window from inside its own event loop through a zero-delay timer,
 * because triggering the action returns only once the window is closed. The measuring test shows
 * that a size measured ahead by one frmUitleg is taken by windows made later.
 */
#include "../net/lokale_webserver.h"
#include "elements/explanation_pages.h"
#include "elements/ui/colour_overview.h"
#include "elements/ui/explanation_kit.h"
#include "elements/ui/explanation_window.h"
#include "hoofdvenster_fixture.h"
#include "net/versiecontrole.h"
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

namespace
{
// Every label of a page that needs more height than it was given is cut off.
QStringList AfgesnedenTeksten(QWidget *pagina)
{
    QStringList af;
    for (QLabel *l : pagina->findChildren<QLabel *>()) {
        if (!l->isVisible()) continue;
        // A word-wrapped label needs heightForWidth at its current width; any other label needs
        // its size hint's height. A label also counts as cut off when it reaches past the page's
        // right or bottom edge.
        const int nodig = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
        if (nodig > l->height() || l->geometry().right() > pagina->width() ||
            l->geometry().bottom() > pagina->height())
            af << l->text();
    }
    return af;
}

// Runs `binnen` on the modal window that the menu item opens, then closes it with its button.
template <class Venster> Venster *OpenViaMenu(QAction *item, std::function<void(Venster *)> binnen)
{
    Venster *gezien = nullptr;
    // The zero-delay timer fires once the window's modal loop runs, since trigger below blocks
    // until the window closes; gezien is captured by reference. If the active modal widget is not
    // a Venster, nothing is done and null is returned.
    QTimer::singleShot(0, [&] {
        gezien = qobject_cast<Venster *>(QApplication::activeModalWidget());
        if (!gezien) return;
        binnen(gezien);
        // Closing through cmdSluit ends the modal loop so that trigger can return.
        QTest::mouseClick(
            static_cast<QWidget *>(gezien)->findChild<QPushButton *>(QStringLiteral("cmdSluit")),
            Qt::LeftButton);
    });
    item->trigger();
    return gezien;
}
} // namespace

class UitlegvensterTest : public HoofdvensterTest
{
  protected:
    // Shared by two tests, so the same page checks run on a window that sized itself and on one
    // that took a size measured ahead.
    void ToontElkePaginaHeel(frmUitleg &uitleg);
};

TEST_F(UitlegvensterTest, ColourOverviewShowsPineAgainAfterOakAndOnEveryOpening)
{
    frmKleuren kleuren(programma->Afwerking(), venster.get());
    kleuren.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&kleuren));
    // For each of the three colours, the caption must match the choice and the picture must equal
    // the one the finish gives for that wood type and name. The expected picture is itself checked
    // not to be empty.
    const auto toont = [&](const Kleurenkeuze &keuze) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(kleuren.lblKleur(i)->text(), keuze.Bijschriften[i]);
            const Picture verwacht = programma->Afwerking().getPicture(keuze.Houtsoort, keuze.Namen[i]);
            EXPECT_FALSE(verwacht.isEmpty()) << keuze.Namen[i].toStdString();
            EXPECT_TRUE(kleuren.imgKleur(i)->picture().sameAs(verwacht)) << keuze.Namen[i].toStdString();
        }
    };
    const Kleurenkeuze &grenen = Kleurenkeuzes()[0];
    const Kleurenkeuze &eiken = Kleurenkeuzes()[1];
    ASSERT_EQ(grenen.Knop, QStringLiteral("Grenen"));
    ASSERT_EQ(kleuren.cmdHoutsoort(1)->text(), QStringLiteral("Eiken"));
    toont(grenen);
    QTest::mouseClick(kleuren.cmdHoutsoort(1), Qt::LeftButton);
    toont(eiken);
    QTest::mouseClick(kleuren.cmdHoutsoort(0), Qt::LeftButton);
    toont(grenen);

    // Eiken is left chosen before closing; the reopened window is expected back on Grenen, so
    // showing the window resets the choice.
    QTest::mouseClick(kleuren.cmdHoutsoort(1), Qt::LeftButton);
    QTest::mouseClick(kleuren.cmdSluit(), Qt::LeftButton);
    EXPECT_FALSE(kleuren.isVisible());
    kleuren.show();
    toont(grenen);
    EXPECT_TRUE(AfgesnedenTeksten(&kleuren).isEmpty())
        << AfgesnedenTeksten(&kleuren).join(" | ").toStdString();
}

// Clicks through every page of the shown window and checks each shows its own texts and pictures whole.
void UitlegvensterTest::ToontElkePaginaHeel(frmUitleg &uitleg)
{
    const QList<Uitlegpagina> &paginas = Uitlegpaginas();
    ASSERT_EQ(paginas.size(), 11);
    for (int i = 0; i < paginas.size(); ++i) {
        SCOPED_TRACE(paginas[i].Knop.toStdString());
        QTest::mouseClick(uitleg.cmdOnderdeel(i), Qt::LeftButton);
        // Pending events are processed so the page switch and layout have taken effect before
        // visibility and sizes are read.
        QApplication::processEvents();
        for (int p = 0; p < paginas.size(); ++p)
            EXPECT_EQ(uitleg.fraPagina(p)->isVisible(), p == i);
        QWidget *pagina = uitleg.fraPagina(i);
        EXPECT_EQ(pagina->findChild<QLabel *>(QStringLiteral("lblKop"))->text(), paginas[i].Kop);
        ASSERT_EQ(uitleg.Plaatjes(i).size(), paginas[i].Items.size());
        QList<Picture> gezien;
        for (int n = 0; n < paginas[i].Items.size(); ++n) {
            const Uitlegitem &item = paginas[i].Items[n];
            EXPECT_EQ(pagina->findChild<QLabel *>(QStringLiteral("lblBijschrift_%1").arg(n))->text(),
                      item.Bijschrift);
            const Picture &p = uitleg.Plaatjes(i)[n]->picture();
            EXPECT_FALSE(p.isEmpty()) << item.Bijschrift.toStdString();
            // The shown picture must equal what Uitlegplaatje makes for the item from the finish
            // and elements, the same two sources the window is built from.
            EXPECT_TRUE(p.sameAs(Uitlegplaatje(item, programma->Afwerking(), programma->Elementen())));
            // Each item shows its own picture, not a neighbour's.
            for (const Picture &eerder : gezien)
                EXPECT_FALSE(p.sameAs(eerder)) << item.Bijschrift.toStdString();
            gezien << p;
            EXPECT_GE(uitleg.Plaatjes(i)[n]->width(), 40);
            EXPECT_GE(uitleg.Plaatjes(i)[n]->height(), 40);
        }
        const QStringList af = AfgesnedenTeksten(pagina);
        EXPECT_TRUE(af.isEmpty()) << af.join(" | ").toStdString();
        // Nor does the window cut the page off.
        EXPECT_LE(pagina->mapTo(&uitleg, QPoint(0, pagina->height())).y(), uitleg.height());
        EXPECT_GE(pagina->height(), pagina->heightForWidth(pagina->width()));
    }
}

TEST_F(UitlegvensterTest, EveryPageShowsItsPicturesAndTextsWhole)
{
    frmUitleg uitleg(programma->Afwerking(), programma->Elementen(), venster.get());
    uitleg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&uitleg));
    ToontElkePaginaHeel(uitleg);
}

// Measured ahead, a page at a time, the size is kept: a window made afterwards takes it, makes a page's
// contents only when it is chosen, and each page still fits whole.
TEST_F(UitlegvensterTest, AWindowTakesTheSizeMeasuredAheadAndMakesEachPageWhenChosen)
{
    QSize gemeten;
    {
        // Made without a parent and with Maat::Later, this window measures every page, fixes the
        // size with LegMaatVast and is destroyed at the end of the block. The size stays known
        // after it is gone, as MaatBekend confirms.
        frmUitleg meting(programma->Afwerking(), programma->Elementen(), nullptr, frmUitleg::Maat::Later);
        for (int i = 0; i < meting.AantalPaginas(); ++i)
            meting.MeetPagina(i);
        meting.LegMaatVast();
        gemeten = meting.size();
    }
    ASSERT_TRUE(frmUitleg::MaatBekend());
    frmUitleg uitleg(programma->Afwerking(), programma->Elementen(), venster.get());
    EXPECT_EQ(uitleg.size(), gemeten);
    // Plaatjes(5) is still empty before any page was chosen, so page contents are made only on
    // choosing.
    EXPECT_TRUE(uitleg.Plaatjes(5).isEmpty());
    uitleg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&uitleg));
    ToontElkePaginaHeel(uitleg);
    EXPECT_EQ(uitleg.size(), gemeten);
}

TEST_F(UitlegvensterTest, ExplanationWindowOpensOnWoodTypeWhateverPageWasShownLast)
{
    frmUitleg uitleg(programma->Afwerking(), programma->Elementen(), venster.get());
    uitleg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&uitleg));
    EXPECT_EQ(uitleg.HuidigePagina(), 0);
    // Page 8 is chosen before closing, so the reopening can show that the window goes back to page
    // 0, the Houtsoort page, whatever was shown last.
    QTest::mouseClick(uitleg.cmdOnderdeel(8), Qt::LeftButton);
    ASSERT_TRUE(uitleg.fraPagina(8)->isVisible());
    QTest::mouseClick(uitleg.cmdSluit(), Qt::LeftButton);
    EXPECT_FALSE(uitleg.isVisible());

    uitleg.show();
    EXPECT_EQ(uitleg.HuidigePagina(), 0);
    EXPECT_TRUE(uitleg.fraPagina(0)->isVisible());
    EXPECT_FALSE(uitleg.fraPagina(8)->isVisible());
    EXPECT_EQ(uitleg.cmdOnderdeel(0)->text(), QStringLiteral("Houtsoort"));
}

TEST_F(UitlegvensterTest, TheExplanationMenuOpensBothWindowsModally)
{
    BeginKastZonderStartscherm();
    QAction *elementen = venster->actie(QStringLiteral("mnuMeubelElementen"));
    QAction *kleuren = venster->actie(QStringLiteral("mnuKleuren"));
    ASSERT_TRUE(elementen && kleuren);
    EXPECT_TRUE(elementen->isEnabled());
    EXPECT_TRUE(kleuren->isEnabled());

    QString titel;
    bool paginaNul = false;
    // Inside the modal loop the title and first page are recorded and page 3 is chosen, so the
    // second opening can show that a fresh window starts on page 0 again.
    frmUitleg *uitleg = OpenViaMenu<frmUitleg>(elementen, [&](frmUitleg *w) {
        titel = w->windowTitle();
        paginaNul = w->HuidigePagina() == 0 && w->fraPagina(0)->isVisible();
        QTest::mouseClick(w->cmdOnderdeel(3), Qt::LeftButton);
    });
    EXPECT_NE(uitleg, nullptr);
    EXPECT_EQ(titel, QStringLiteral("Uitleg Onderdelen"));
    EXPECT_TRUE(paginaNul);
    // The window is gone once closed; a new opening starts on the first page again.
    paginaNul = false;
    OpenViaMenu<frmUitleg>(elementen, [&](frmUitleg *w) { paginaNul = w->HuidigePagina() == 0; });
    EXPECT_TRUE(paginaNul);

    QString bijschrift;
    frmKleuren *overzicht = OpenViaMenu<frmKleuren>(kleuren, [&](frmKleuren *w) {
        titel = w->windowTitle();
        bijschrift = w->lblKleur(0)->text();
    });
    EXPECT_NE(overzicht, nullptr);
    EXPECT_EQ(titel, QStringLiteral("Overzicht mogelijke kleuren"));
    EXPECT_EQ(bijschrift, QStringLiteral("Geloogd Grenen"));
}

TEST_F(UitlegvensterTest, VersionCheckAsksTheHostFromTheSettingsAndNeverHoldsTheWindow)
{
    LokaleWebserver server;
    ASSERT_TRUE(server.Start());
    // The local server serves versie.txt holding exactly the running version plus a newline, so
    // the check is expected to report that the latest version is installed.
    ASSERT_TRUE(server.Zet(QStringLiteral("hortelbrink/tornavelde/versie.txt"),
                           Programmaversie::Huidig().Tekst().toLatin1() + "\n"));
    {
        QSettings s(programma->instellingen().path(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Verbindingen/Ontwikkelaar"), server.Host());
    }
    BeginKastZonderStartscherm();
    QAction *versie = venster->actie(QStringLiteral("mnuVersie"));
    ASSERT_TRUE(versie && versie->isEnabled());
    MessageBox::clearShown();
    versie->trigger();
    // The menu command has returned while the server has not been asked yet.
    EXPECT_TRUE(MessageBox::shownTexts().empty());
    ASSERT_TRUE(QTest::qWaitFor([] { return !MessageBox::shownTexts().empty(); }, 8000));
    EXPECT_EQ(MessageBox::shownTexts().back(), QStringLiteral("U heeft al de laatste versie geinstalleerd."));

    // A server that is gone: nothing is said, and the window keeps working.
    server.Stop();
    MessageBox::clearShown();
    versie->trigger();
    // With the server stopped, Bezig turning false marks the end of the attempt; no message is
    // expected for this failure.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !venster->versiecontrole()->Bezig(); }, 8000));
    EXPECT_TRUE(MessageBox::shownTexts().empty());
}
