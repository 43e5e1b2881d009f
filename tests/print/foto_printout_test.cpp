// The photo page: where the picture lands, that it is made once per command, and the table's picture.
#include "../sheet/blad_fixture.h"
#include "elements/control_painter.h"
#include "opname_printer.h"
#include "print/foto_printout.h"
#include "print/printopdracht.h"
#include "table/maaktafel.h"
#include "table/tafelkeuzes.h"

namespace
{

constexpr int kDeur1 = 13;
constexpr int kLade1 = 0;

TEST(Fotoplaats, CentresThePhotoButNeverAboveTheHeader)
{
    struct Geval {
        const char *wat;
        QSizeF foto; // sheet twips; k = 2 halves it on the page
        QPointF plaats;
    };
    const QSizeF pagina(12000, 16000);
    // Each case halves the photo (k = 2) on a 12000 x 16000 page: 4000 x 6000 becomes 2000 x 3000,
    // so x = (12000 - 2000) / 2 = 5000 and y = (16000 - 3000) / 2 = 6500. A 23000-high photo still
    // centres at 2250 and 23200 lands on 2200 exactly. The 40000-high one would centre at -2000
    // but is held at 2200, while its x may still go negative (-1500).
    const Geval gevallen[] = {
        {"small: centred both ways", QSizeF(4000, 6000), QPointF(5000, 6500)},
        {"just below the limit", QSizeF(4000, 23000), QPointF(5000, 2250)},
        {"exactly at the limit", QSizeF(4000, 23200), QPointF(5000, 2200)},
        {"taller than the page", QSizeF(30000, 40000), QPointF(-1500, 2200)},
    };
    for (const Geval &g : gevallen)
        EXPECT_EQ(Fotoplaats(pagina, g.foto, 2), g.plaats) << g.wat;
    // 1:20 at 30 sheet twips a centimetre: a centimetre is 1440 / 2.54 / 20 page twips.
    EXPECT_DOUBLE_EQ(Fotofactor(30, 20), 30 / (1440 / 2.54 / 20));
}

class FotoprintTest : public BladFixture
{
  protected:
    // The command is built on the fixture's blad and on this printer; members start in declaration
    // order and printer is declared before opdracht, so it exists by then.
    FotoprintTest() : opdracht(blad, printer)
    {
        // Each preview raises getoond and then runs gebruiker, so a test acts on the command while
        // its preview is open; with no gebruiker set, nothing more happens here.
        opdracht.toonVoorbeeld = [this] {
            ++getoond;
            if (gebruiker) gebruiker();
        };
        opdracht.voorbeeldGewijzigd = [this] { ++hertekend; };
        // Counts the pictures the command makes, and makes them as it would.
        const auto echte = opdracht.maakFoto;
        opdracht.maakFoto = [this, echte] {
            ++opnames;
            return echte();
        };
    }
    // ASSERT_NE in a void helper only returns from kast, not from the test that called it.
    void kast()
    {
        ASSERT_NE(plaats(kDeur1, 3000, 3000), nullptr);
        ASSERT_NE(plaats(kLade1, 3000, 4500), nullptr);
    }
    // Each call repeats every step: the choices go to p.Tafel, the views get their sizes and are
    // built, the sheet shows the table view, and the command is pointed at these views.
    void tafel()
    {
        // The table's pictures are judged by what they show, so its parts draw their real wood.
        p.Plaatjesbron().bindLibraries(p.Elementen(), p.Afwerking(), p.Beslag());
        Tafelkeuzes k;
        k.KiesType(Tafeltype::Eettafel);
        p.Tafel = k.Toepassen(p.Stijl);
        weergaven.ZetAfmetingen(15000, 9000, 2535);
        weergaven.Maaktafel();
        blad.Tafelweergave = true;
        opdracht.Tafels = &weergaven;
    }
    // The one picture a printed job carries.
    static const Opname *plaatjeVan(const Printjob &job)
    {
        const Opname *gevonden = nullptr;
        // Pictures exactly 4905 or 4410 twips wide are passed over. Any other picture counts as
        // the photo, and a second one fails the test, though the last one found is still returned.
        for (const Opname &o : job.pagina->Opnames())
            if (o.soort == Opname::Soort::Plaatje && o.x2 - o.x1 != 4905 && o.x2 - o.x1 != 4410) {
                EXPECT_EQ(gevonden, nullptr) << "one photo a page";
                gevonden = &o;
            }
        // nullptr when no picture qualifies; callers check it with ASSERT_NE.
        return gevonden;
    }

    OpnamePrinter printer;
    Printopdracht opdracht;
    Tafelweergaven weergaven{p};
    // Raised by the callbacks set up in the constructor: previews shown, preview redraws and
    // pictures made.
    int getoond = 0;
    int hertekend = 0;
    int opnames = 0;
    // Set by a test before PrintFoto and run inside each preview.
    std::function<void()> gebruiker;
};

TEST_F(FotoprintTest, ThePictureIsMadeOnceAndLaidOutAgainForScalePaperAndOrientation)
{
    kast();
    QList<QImage> paginas;
    // Two Groter steps, then A3, landscape and one more Groter, with a page image grabbed between
    // changes, and finally the print.
    gebruiker = [&] {
        paginas << opdracht.Voorbeeldpagina();
        EXPECT_TRUE(opdracht.Groter());
        paginas << opdracht.Voorbeeldpagina();
        opdracht.A3();
        opdracht.Liggend();
        EXPECT_TRUE(opdracht.Groter());
        paginas << opdracht.Voorbeeldpagina();
        EXPECT_TRUE(opdracht.PrintPagina());
    };
    opdracht.PrintFoto();
    EXPECT_EQ(getoond, 1);
    EXPECT_EQ(opnames, 1);
    EXPECT_EQ(hertekend, 5) << "the first page and four changes";
    EXPECT_TRUE(meldingen.empty());
    // Every change drew a different page.
    ASSERT_EQ(paginas.size(), 3);
    EXPECT_NE(paginas[0], paginas[1]);
    // Landscape A3 changes the page's size, so the last image differs in size and not only in its
    // pixels.
    EXPECT_NE(paginas[1].size(), paginas[2].size());

    // The printed page carries the same picture at 1:18, centred in the printable extents.
    ASSERT_EQ(printer.jobs.size(), 1);
    const Printjob &job = printer.jobs[0];
    // 2 is what Liggend gives; the orientation test sees 1 for upright.
    EXPECT_EQ(job.stand, 2);
    EXPECT_EQ(job.papier, Papiercode::A3);
    const Opname *foto = plaatjeVan(job);
    ASSERT_NE(foto, nullptr);
    const QSizeF maat = Fotomaat(opdracht.Foto());
    // The picture's size in sheet twips divided by k gives its size on the page, and x1 and y1
    // each equal half of the printable room left over.
    const double k = Fotofactor(p.Schaal, 18);
    EXPECT_NEAR(foto->x2 - foto->x1, maat.width() / k, 1e-6);
    EXPECT_NEAR(foto->y2 - foto->y1, maat.height() / k, 1e-6);
    EXPECT_NEAR(foto->x1, (printer.tekenvlak.width() - maat.width() / k) / 2, 1);
    EXPECT_NEAR(foto->y1, (printer.tekenvlak.height() - maat.height() / k) / 2, 1);
    // No reference number; the scale is named because the photo is drawn at it.
    EXPECT_EQ(job.pagina->Tekst(QString::number(opdracht.Referentienummer)), nullptr);
    EXPECT_NE(job.pagina->Tekst(QStringLiteral("Schaal = 1:18")), nullptr);
    EXPECT_EQ(job.pagina->Beeindigd(), 1);
}

TEST_F(FotoprintTest, SmallPhotoIsCentredDownThePageATallOneStartsUnderTheHeader)
{
    kast();
    struct Geval {
        const char *schaal;
        bool onderKop;
    };
    // At 1:20 the photo fits and centres vertically below 2200. At 1:1 it is taller than the
    // printable height less 4400, so it starts at y = 2200, as in Fotoplaats.
    for (const Geval g : {Geval{"1:20", false}, Geval{"1:1", true}}) {
        // Cleared so that each round sees only its own job.
        printer.jobs.clear();
        gebruiker = [&] {
            opdracht.ZetSchaaltekst(QString::fromLatin1(g.schaal));
            EXPECT_TRUE(opdracht.PrintPagina());
        };
        opdracht.PrintFoto();
        ASSERT_EQ(printer.jobs.size(), 1) << g.schaal;
        const Opname *foto = plaatjeVan(printer.jobs[0]);
        ASSERT_NE(foto, nullptr);
        const double hoogte = foto->y2 - foto->y1;
        if (g.onderKop) {
            EXPECT_GT(hoogte, printer.tekenvlak.height() - 4400) << g.schaal;
            EXPECT_EQ(foto->y1, 2200) << g.schaal;
        } else {
            EXPECT_GT(foto->y1, 2200) << g.schaal;
            EXPECT_NEAR(foto->y1 + hoogte / 2, printer.tekenvlak.height() / 2, 1) << g.schaal;
        }
        EXPECT_NEAR(foto->x1 + (foto->x2 - foto->x1) / 2, printer.tekenvlak.width() / 2, 1) << g.schaal;
    }
}

TEST_F(FotoprintTest, OrientationOnThePrinterCabinetUprightByDefaultTableAsThePrinterHasIt)
{
    struct Geval {
        bool tafel;
        void (Printopdracht::*kies)();
        int stand;
    };
    // stand 0 means the command left the printer's orientation unset. Cabinet photos print upright
    // (1) unless Liggend is chosen; table photos keep what the printer had unless Staand or
    // Liggend is chosen.
    const Geval gevallen[] = {
        {false, nullptr, 1},
        {false, &Printopdracht::Liggend, 2},
        {true, nullptr, 0},
        {true, &Printopdracht::Staand, 1},
        {true, &Printopdracht::Liggend, 2},
    };
    kast();
    for (const Geval &g : gevallen) {
        if (g.tafel) tafel();
        printer.jobs.clear();
        // Reset so that a value left from the previous round cannot pass as the command's choice.
        printer.stand = 0;
        gebruiker = [&] {
            // A null member pointer means no choice is made, so the default orientation is tested.
            if (g.kies) (opdracht.*g.kies)();
            EXPECT_TRUE(opdracht.PrintPagina());
        };
        opdracht.PrintFoto();
        ASSERT_EQ(printer.jobs.size(), 1);
        EXPECT_EQ(printer.jobs[0].stand, g.stand) << g.tafel << " " << g.stand;
        EXPECT_NE(plaatjeVan(printer.jobs[0]), nullptr);
    }
}

TEST_F(FotoprintTest, WithoutADesignThereIsNoPhotoAndNoPreview)
{
    // No kast() here, so the sheet has no design. With or without the table view, PrintFoto only
    // reports a message: no preview and no job.
    for (bool metTafel : {false, true}) {
        meldingen.clear();
        blad.Tafelweergave = metTafel;
        opdracht.PrintFoto();
        EXPECT_EQ(getoond, 0);
        ASSERT_EQ(meldingen.size(), 1u);
        EXPECT_TRUE(meldingen[0].tekst.contains(QStringLiteral("geen foto om te printen")))
            << meldingen[0].tekst.toStdString();
    }
    EXPECT_TRUE(printer.jobs.isEmpty());
}

TEST_F(FotoprintTest, TablePictureStacksTheThreeViewsEachCentredAcross)
{
    tafel();
    const Tafelgegevens &t = p.Tafel;
    // Made directly from the views, without going through the print command.
    const QImage foto = MaakTafelfoto(weergaven, t);
    const int staand = t.Bladdikte + t.Poothoogte;
    const int breedte = std::max(t.Tafellengte, t.Tafelbreedte);
    // Sizes divide by 15 rounding up, (n + 14) / 15, so 15000 gives 1000 pixels and 15001 gives
    // 1001. The height holds two views of staand, the top view of Tafelbreedte and two 500 gaps.
    ASSERT_EQ(foto.size(), QSize((breedte + 14) / 15, (2 * staand + t.Tafelbreedte + 1000 + 14) / 15));

    // The views as the screen draws them.
    const Tafelvlakken &v = weergaven.Vlakken();
    // The screen reference at the same 1/15 scale, drawn with ControlPainter(15) on white.
    QImage scherm(int(v.W / 15), int(v.H / 15), QImage::Format_RGB32);
    scherm.fill(Qt::white);
    {
        QPainter sp(&scherm);
        ControlPainter(15).paintChildren(sp, weergaven.Picture3());
    }
    struct Aanzicht {
        const char *blad;
        int breedte, hoogte, y;
    };
    // Stacked from y = 0, then staand + 500, then staand + Tafelbreedte + 1000.
    const Aanzicht aanzichten[] = {
        {"imgTafelblad1", t.Tafellengte, staand, 0},
        {"imgTafelblad2", t.Tafellengte, t.Tafelbreedte, staand + 500},
        {"imgTafelblad3", t.Tafelbreedte, staand, staand + t.Tafelbreedte + 1000},
    };
    QImage rest = foto;
    for (const Aanzicht &a : aanzichten) {
        const ElementControl *c = weergaven.Member(QLatin1String(a.blad), 0);
        ASSERT_NE(c, nullptr);
        // The source is the control's place in the screen image; the target is centred across the
        // photo at the view's y.
        const QRect bron(qRound(c->Left() / 15), qRound(c->Top() / 15), (a.breedte + 14) / 15,
                         (a.hoogte + 14) / 15);
        const QRect doel(QPoint((foto.width() - bron.width()) / 2, qRound(a.y / 15.0)), bron.size());
        const QImage deel = foto.copy(doel);
        EXPECT_EQ(deel, scherm.copy(bron)) << a.blad;
        // Row 1 at the centre must not be white, so the view starts with the table top and not
        // with a blank margin.
        EXPECT_NE(deel.pixelColor(deel.width() / 2, 1), QColor(Qt::white)) << a.blad << " shows the top";
        QPainter wis(&rest);
        // Each matched view is whitened in rest, so only the gaps and sides remain for the final
        // check.
        wis.fillRect(doel, Qt::white);
    }
    // Nothing else: the gaps and the sides stay white.
    QImage wit(rest.size(), rest.format());
    wit.fill(Qt::white);
    EXPECT_EQ(rest, wit);
}

TEST_F(FotoprintTest, TablePhotoIsCentredOnTheWholePreviewPage)
{
    tafel();
    gebruiker = [&] {
        // The top of the photo's first view lies at the place the layout gives on the whole page.
        const QImage pagina = opdracht.Voorbeeldpagina();
        // Voorbeeldmaten gives the whole page rather than the printable area; Fotoplaats gets it
        // truncated to whole twips.
        const Paginamaten m = opdracht.Voorbeeldmaten();
        const double k = Fotofactor(p.Schaal, 20);
        const QPointF plaats =
            Fotoplaats(QSizeF(int(m.Breedte), int(m.Hoogte)), Fotomaat(opdracht.Foto()), k);
        // Pixels per twip at the preview's resolution.
        const double px = Printopdracht::kVoorbeeldDpi / 1440;
        const QSizeF maat = Fotomaat(opdracht.Foto()) / k;
        // Centre column of the photo: white just above it, the table top just inside.
        const int x = qRound((plaats.x() + maat.width() / 2) * px);
        // Samples 3 pixels above the top, 2 pixels inside it and 3 pixels below the bottom leave
        // room for a pixel or two of rounding.
        EXPECT_EQ(pagina.pixelColor(x, qRound(plaats.y() * px) - 3), QColor(Qt::white));
        EXPECT_NE(pagina.pixelColor(x, qRound(plaats.y() * px) + 2), QColor(Qt::white));
        EXPECT_EQ(pagina.pixelColor(x, qRound((plaats.y() + maat.height()) * px) + 3), QColor(Qt::white));
    };
    opdracht.PrintFoto();
    EXPECT_EQ(getoond, 1);
    EXPECT_EQ(opnames, 1);
}

} // namespace
