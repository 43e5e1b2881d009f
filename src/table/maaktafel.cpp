/*
 * Draws a table as four views inside one container control, Picture3: a view along the length, a
 * top view, a view along the width and a threefold enlarged detail of the front view's right end.
 * Maaktafel reads the table data and the wood and finish of the program's style, loads members of
 * the twelve arrays in kArrays into the container through laad, and places them; Leeg hides or
 * unloads them again. ZetAfmetingen sets the drawing area and rebuilds only once a table has been
 * made. The destructor hands members back to Picture1, and vulInformatie fills the caption texts
 * after each build.
 */
#include "table/maaktafel.h"
#include "elements/control_arrays.h"
#include "sheet/maatpaneel.h"
#include "state/programma.h"
#include "table/tafelkeuzes.h"
#include <QRectF>

namespace
{
// Gap between two drawers, and between a drawer and the end of its rail.
constexpr double kLadeafstand = 90;

// Every control the drawing may use comes from these twelve arrays; Leeg and the destructor walk
// all of them.
const char *const kArrays[] = {"imgTafelblad1",  "imgTafelblad2",  "imgTafelblad3", "imgTafelblad4",
                               "imgTafelpoot1",  "imgTafelpoot3",  "imgTafelpoot4", "imgTafelstijl1",
                               "imgTafelstijl3", "imgTafelstijl4", "imgTafellade1", "imgTafellade3"};

void Plaats(ElementControl &c, const QRectF &r)
{
    // Negative heights become 0, and the control is shown as soon as it is placed.
    c.Move(r.left(), r.top(), r.width(), std::max(0.0, r.height()));
    c.setVisible(true);
}

void ZetBlad(ElementControl &c, const QString &hout, qint16 soort, qint16 kleur, qint16 detail,
             const QRectF &r)
{
    c.sethoutsoort(hout);
    c.setKleur(kleur);
    c.setDetail(detail);
    c.setSoort(soort);
    Plaats(c, r);
    c.Resize();
}

void ZetPoot(ElementControl &c, const QString &hout, const QString &poot, qint16 kleur, qint16 detail,
             const QRectF &r)
{
    c.sethoutsoort(hout);
    c.setKleur(kleur);
    c.setDetail(detail);
    c.setSoortTekst(poot);
    Plaats(c, r);
    c.Resize();
}

// Sheet twips to centimetre text at 30 twips per cm: 2250 becomes the formatted 75.
QString Cm(double twips)
{
    return Maatpaneel::Formaat(twips / 30.0);
}
} // namespace

// Drawers keep the standard width while n of them plus the n - 1 gaps between them fit the rail;
// otherwise each gets (rail - (n + 1) gaps) / n. Rail 1000, standard 300, n 3: 900 + 180 > 1000,
// so (1000 - 360) / 3 ≈ 213.3. An n of 0 or less returns the standard width.
double Tafelladebreedte(double rail, double standaard, int n)
{
    if (n <= 0) return standaard;
    if (rail < standaard * n + kLadeafstand * n - kLadeafstand)
        return (rail - kLadeafstand * n - kLadeafstand) / n;
    return standaard;
}

Tafelweergaven::Tafelweergaven(Programma &programma)
    : m_p(programma),
      m_picture3(std::make_unique<ElementControl>(QStringLiteral("sheet"), QStringLiteral("Picture3"), 0))
{
    m_picture3->setVisible(true);
}

Tafelweergaven::~Tafelweergaven()
{
    // The members outlive this container: hand them back to the sheet before it goes.
    ControlArrays &arrays = m_p.Besturingen();
    // Arrays that do not exist are skipped, and only members still inside Picture3 are hidden and
    // moved back.
    for (const char *naam : kArrays)
        if (ControlArray *a = arrays.array(QLatin1String(naam)))
            for (int i : a->indexes())
                if (a->member(i)->container() == m_picture3.get()) {
                    a->member(i)->setVisible(false);
                    a->member(i)->setContainer(&arrays.Picture1());
                }
}

ControlArray &Tafelweergaven::array(const char *naam) const
{
    // Dereferences the lookup unchecked, so the name must be a loaded array; Member is the variant
    // that gives nullptr instead.
    return *m_p.Besturingen().array(QLatin1String(naam));
}

ElementControl *Tafelweergaven::Member(const QString &naam, int index) const
{
    ControlArray *a = m_p.Besturingen().array(naam);
    return a ? a->member(index) : nullptr;
}

ElementControl &Tafelweergaven::laad(const char *naam, int index)
{
    ControlArray &a = array(naam);
    ElementControl *c = a.member(index);
    // Loads the member when absent; picture source and container are only set when they differ, so
    // calling it again on a placed control changes neither.
    if (!c) c = &a.Load(index);
    if (c->pictureSource() != &m_p.Plaatjesbron()) c->setPictureSource(&m_p.Plaatjesbron());
    if (c->container() != m_picture3.get()) c->setContainer(m_picture3.get());
    return *c;
}

void Tafelweergaven::ZetAfmetingen(double breedte, double hoogte, double kolom)
{
    // Picture3 always follows the new size, but the table is rebuilt only when one of the three
    // values changed and a table was already made.
    const bool anders = breedte != m_vlakken.W || hoogte != m_vlakken.H || kolom != m_vlakken.w;
    m_vlakken.W = breedte;
    m_vlakken.H = hoogte;
    m_vlakken.w = kolom;
    m_picture3->Move(0, 0, breedte, hoogte);
    if (anders && m_samengesteld) Maaktafel();
}

void Tafelweergaven::Leeg()
{
    for (const char *naam : kArrays) {
        ControlArray &a = array(naam);
        for (int i : a.indexes()) {
            // The second leg of the two side views and every drawer past the first are unloaded;
            // all other members stay loaded and are only hidden. The info texts go back to empty.
            const bool tweedePoot = (QLatin1String(naam) == QLatin1String("imgTafelpoot1") ||
                                     QLatin1String(naam) == QLatin1String("imgTafelpoot3")) &&
                                    i == 1;
            const bool extraLade = QLatin1String(naam).startsWith(QLatin1String("imgTafellade")) && i >= 1;
            if (tweedePoot || extraLade)
                a.Unload(i);
            else
                a.member(i)->setVisible(false);
        }
    }
    m_info = Tafelinformatie();
    m_samengesteld = false;
}

void Tafelweergaven::Maaktafel()
{
    const Tafelgegevens &t = m_p.Tafel;
    const QString hout = m_p.Stijl.Houtsoort;
    const qint16 kleur = m_p.Stijl.Kleurindex;
    const double w = m_vlakken.w, W = m_vlakken.W, H = m_vlakken.H, x1 = m_vlakken.x1();

    // 1. Only drawer 0 of each row stays.
    for (const char *naam : {"imgTafellade1", "imgTafellade3"}) {
        ControlArray &a = array(naam);
        for (int i : a.indexes())
            if (i >= 1) a.Unload(i);
    }

    // 2. Drawer widths on the front rail and on the side rail.
    const int nL = std::max<int>(0, t.Aantallades1);
    const int nB = std::max<int>(0, t.Aantallades2);
    // Each rail runs between the legs: length minus both overhangs and both leg widths.
    const double rL = t.Tafellengte - 2.0 * t.Overstek - 2.0 * t.Pootbreedte;
    const double rB = t.Tafelbreedte - 2.0 * t.Overstek1 - 2.0 * t.Pootbreedte;
    const double dL = Tafelladebreedte(rL, t.Ladebreedte, nL);
    const double dB = Tafelladebreedte(rB, t.Ladebreedte, nB);
    // Drawers are 60 twips lower than the rail, so a rail of 60 or less leaves no drawers.
    const double ladehoogte = t.Dikteregel - 60.0;

    // 3. The controls the values ask for.
    for (int i = 1; i < nL; ++i)
        laad("imgTafellade1", i);
    for (int i = 1; i < nB; ++i)
        laad("imgTafellade3", i);
    for (const char *naam : kArrays)
        if (QLatin1String(naam).startsWith(QLatin1String("imgTafellade")) == false) laad(naam, 0);
    laad("imgTafelpoot1", 1);
    laad("imgTafelpoot3", 1);
    laad("imgTafellade1", 0);
    laad("imgTafellade3", 0);

    // Corner kind 6 marks a glass top: its side and top views use kind 6 and Tafelbladkleur
    // instead of the profile and the finish.
    const bool glas = t.Bladhoeken == 6;
    const qint16 zijSoort = glas ? 6 : t.Bladprofiel;
    const qint16 bladkleur = glas ? Tafelbladkleur : kleur;
    const QString gewoon = GewonePoot(t.Tafelpoot);
    const QString gespiegeld = GespiegeldePoot(hout, t.Tafelpoot);
    const qint16 regelSoort = IsStalenPoot(hout, t.Tafelpoot) ? 5 : 3;
    const bool regel = t.Dikteregel > 0;
    // Centres top plus leg in the upper third: H 9000, top 100 and leg 2200 give (3000 - 2300) / 2
    // = 350.
    const double bovenkant = (H / 3 - t.Bladdikte - t.Poothoogte) / 2;

    // 4 and 6. A view along one side: top, two legs, rail and drawers.
    const auto zijaanzicht = [&](const char *blad, const char *poot, const char *stijl, const char *lade,
                                 double left, double lengte, double overstek, double rail, int n, double d) {
        ElementControl &top = laad(blad, 0);
        ZetBlad(top, hout, zijSoort, bladkleur, 0, QRectF(left, bovenkant, lengte, t.Bladdikte));
        // The legs and rail hang from where the top control actually ends after Resize.
        const double onder = top.Top() + top.Height();
        ZetPoot(laad(poot, 0), hout, gewoon, kleur, 0,
                QRectF(left + overstek, onder, t.Pootbreedte, t.Poothoogte));
        ZetPoot(laad(poot, 1), hout, gespiegeld, kleur, 0,
                QRectF(left + lengte - overstek - t.Pootbreedte, onder, t.Pootbreedte, t.Poothoogte));
        ElementControl &r = laad(stijl, 0);
        if (regel)
            ZetBlad(r, hout, regelSoort, kleur, 0,
                    QRectF(left + overstek + t.Pootbreedte, onder, rail, t.Dikteregel));
        else
            r.setVisible(false);
        // Drawers hang in the rail: without a rail high enough for one there is none to show.
        const bool lades = n > 0 && regel && ladehoogte > 0;
        if (!lades) laad(lade, 0).setVisible(false);
        // The rail is cut into n equal compartments and each drawer is centred in its own, 30
        // below the top: rail 1200, n 2 and width 500 give offsets 50 and 650 from the first leg's
        // inner edge.
        const double vak = n > 0 ? rail / n : 0;
        for (int i = 0; lades && i < n; ++i) {
            ElementControl &l = laad(lade, i);
            l.sethoutsoort(hout);
            l.setKleur(kleur);
            l.setBeslag(t.Tafelbeslag);
            Plaats(l, QRectF(left + overstek + t.Pootbreedte + i * vak + (vak - d) / 2, onder + 30, d,
                             ladehoogte));
            l.Resize();
            // Drawers are brought to the front so the rail does not cover them.
            l.ZOrderFront();
        }
    };
    // The front view is centred between w and x1; the side view below is centred between x1 and W.
    zijaanzicht("imgTafelblad1", "imgTafelpoot1", "imgTafelstijl1", "imgTafellade1",
                w + (x1 - w - t.Tafellengte) / 2, t.Tafellengte, t.Overstek, rL, nL, dL);

    // 5. Top view.
    const qint16 bovenSoort = glas ? 6 : t.Bladhoeken;
    // The top view lies centred in the lower two thirds.
    ZetBlad(laad("imgTafelblad2", 0), hout, bovenSoort, bladkleur, 0,
            QRectF(w + (x1 - w - t.Tafellengte) / 2, H / 3 + (2 * H / 3 - t.Tafelbreedte) / 2, t.Tafellengte,
                   t.Tafelbreedte));

    // 6. Side view: the left leg plain, the right one mirrored (as in the front view).
    zijaanzicht("imgTafelblad3", "imgTafelpoot3", "imgTafelstijl3", "imgTafellade3",
                x1 + (W - x1 - t.Tafelbreedte) / 2, t.Tafelbreedte, t.Overstek1, rB, nB, dB);

    // 7. Detail: the right end of the front view three times enlarged.
    ElementControl &detailblad = laad("imgTafelblad4", 0);
    // Detail 1 at three times the thickness, with a margin of 1000 on each side of the area right
    // of x1.
    ZetBlad(detailblad, hout, zijSoort, bladkleur, 1,
            QRectF(x1 + 1000, H / 3 + 1000, W - x1 - 2000, 3.0 * t.Bladdikte));
    const double onder = detailblad.Top() + detailblad.Height();
    const double grens = 2 * H / 3 - 2000;
    // The enlarged leg sits at the right end of the enlarged top, three overhangs and three leg
    // widths in from its edge.
    QRectF poot(detailblad.Left() + detailblad.Width() - 3.0 * t.Overstek - 3.0 * t.Pootbreedte, onder,
                3.0 * t.Pootbreedte, 3.0 * t.Poothoogte);
    ElementControl &detailpoot = laad("imgTafelpoot4", 0);
    ZetPoot(detailpoot, hout, gespiegeld, kleur, 0, poot);
    // Past grens the leg gets detail 1 and the height grens minus the enlarged top's height.
    if (poot.bottom() > grens) {
        // The picture keeps the whole enlarged leg; the control cuts it off at the view's limit.
        detailpoot.setDetail(1);
        detailpoot.setHeight(std::max(0.0, grens - detailblad.Height()));
    }
    ElementControl &detailregel = laad("imgTafelstijl4", 0);
    if (regel) {
        QRectF r(x1 + 1000, onder, W - x1 - 2000 - 3.0 * t.Overstek - 3.0 * t.Pootbreedte,
                 3.0 * t.Dikteregel);
        // A rail reaching below H - 2000 gets the same cut height as the leg.
        if (r.bottom() > H - 2000) r.setHeight(grens - detailblad.Height());
        ZetBlad(detailregel, hout, regelSoort, kleur, 0, r);
    } else {
        detailregel.setVisible(false);
    }

    m_samengesteld = true;
    // The info texts are filled after every build.
    vulInformatie();
}

void Tafelweergaven::vulInformatie()
{
    const Tafelgegevens &t = m_p.Tafel;
    m_info.Hoogte = QStringLiteral("Hoogte: ") + Cm(t.Poothoogte + t.Bladdikte) + QStringLiteral(" cm");
    m_info.HoogteOnderRegel =
        QStringLiteral("Hoogte onder regel: ") + Cm(t.Poothoogte - t.Dikteregel) + QStringLiteral(" cm");
    m_info.Afmetingen = QStringLiteral("Afmetingen blad: ") + Cm(t.Tafelbreedte) + QStringLiteral(" cm, ") +
                        Cm(t.Tafellengte) + QStringLiteral(" cm lang");
    const QString &hout = m_p.Stijl.Houtsoort;
    // Wood and colour texts are only set on a known code; otherwise they keep what they held,
    // which is empty after Leeg.
    if (hout == QLatin1String("grenen")) m_info.Houtsoort = QStringLiteral("Houtsoort: Geloogd Grenen");
    if (hout == QLatin1String("eiken")) m_info.Houtsoort = QStringLiteral("Houtsoort: Rustiek Eiken");
    static const std::pair<const char *, const char *> kleuren[] = {
        {"beitslak", "Geloogd Grenen"},  {"beitswas", "Geloogd Grenen"},   {"oldfinish", "Geloogd Grenen"},
        {"creme", "Creme Wit"},          {"oudblauw", "Grenen Blauw"},     {"oudrood", "Grenen Rood"},
        {"wasnaturel", "Eiken Naturel"}, {"waslichtbruin", "Eiken Licht"}, {"waswit", "Eiken Wit"},
        {"donkereiken", "Eiken Donker"}};
    for (const auto &[code, naam] : kleuren)
        if (m_p.Stijl.Afwerking == QLatin1String(code))
            m_info.Kleur = QStringLiteral("Kleur: ") + QLatin1String(naam);
}
