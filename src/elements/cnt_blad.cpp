/*
 * Draws a table top from thirteen picture parts: nine tiles seen from above, three edge-on pieces
 * (left end, run, right end) and one stainless sheet. onInitialize loads the wood pictures, and
 * fotoStap swaps in the pictures for the current `Soort` and `Kleur` on every property step.
 * layout shows and places only the parts that `Soort` uses.
 */
#include "elements/cnt_blad.h"

namespace
{
const QString kBlad = QStringLiteral("imgBlad");           // + 1 … 9, seen from above
const QString kTafelblad = QStringLiteral("imgTafelblad"); // + 1 … 3, edge-on
const QString kRvs = QStringLiteral("imgRvs");

QString blad(int n)
{
    return kBlad + QString::number(n);
}
QString kant(int n)
{
    return kTafelblad + QString::number(n);
}
} // namespace

cntBlad::cntBlad(const QString &arrayName, int index)
    : ElementControl(QStringLiteral("cntBlad"), arrayName, index)
{
    for (int n = 1; n <= 9; ++n)
        ensurePart(blad(n), 0, PartKind::Picture);
    for (int n = 1; n <= 3; ++n)
        ensurePart(kant(n), 0, PartKind::Picture);
    ensurePart(kRvs, 0, PartKind::Picture);
    finishConstruction();
}

void cntBlad::onInitialize()
{
    // An empty wood name becomes pine before any picture is asked for.
    if (m_houtsoort.isEmpty()) m_houtsoort = QStringLiteral("grenen");
    // Pine first, then oak over it: a new top shows oak until the table composition sets it up.
    for (const QString &hout : {QString(), QStringLiteral("eiken")}) {
        for (int n = 1; n <= 9; ++n)
            findPart(blad(n), 0)->picture =
                source()->elementPicture(m_kleur, hout + QStringLiteral("tafelblad") + QString::number(n));
        for (int n = 1; n <= 3; ++n)
            findPart(kant(n), 0)->picture =
                source()->elementPicture(m_kleur, hout + QStringLiteral("tafelbladkop") + QString::number(n));
        if (hout.isEmpty()) source()->pump();
    }
}

void cntBlad::ownStep(ControlProperty p)
{
    // Pictures are refreshed on every property step, but only a `Soort` change resizes the
    // control.
    fotoStap();
    if (p == ControlProperty::Soort) Resize();
}

void cntBlad::fotoStap()
{
    // Glass is asked under its fixed name, without the wood in front.
    auto vast = [&](const QString &naam) {
        // Without a picture source the part gets the empty picture.
        return source() ? source()->elementPicture(m_kleur, naam) : Picture();
    };
    const QString glas = QStringLiteral("glas");

    // Glass fills only tile 5, the one tile layout shows from above for `Soort` 6.
    if (m_soort == 6) {
        findPart(blad(5), 0)->picture = vast(glas);
    } else if (m_kleur < 4) {
        for (int n = 1; n <= 9; ++n)
            findPart(blad(n), 0)->picture = elementPicture(QStringLiteral("tafelblad") + QString::number(n));
    }
    findPart(kRvs, 0)->picture = vast(QStringLiteral("rvshor"));

    const QString kop = QStringLiteral("tafelbladkop");
    // Soort 1 asks "tafelbladkop11", "tafelbladkop2" and "tafelbladkop13"; the middle run has one
    // picture for every profile.
    if (m_soort == 1 || m_soort == 2 || m_soort == 7) {
        // Profile 3 is asked as "31" / "33", which the library does not hold: its ends stay empty.
        const QString profiel = QString::number(m_soort == 7 ? 3 : m_soort);
        findPart(kant(1), 0)->picture = elementPicture(kop + profiel + QLatin1Char('1'));
        findPart(kant(2), 0)->picture = elementPicture(kop + QLatin1Char('2'));
        findPart(kant(3), 0)->picture = elementPicture(kop + profiel + QLatin1Char('3'));
    } else if (m_soort == 6) {
        for (int n = 1; n <= 3; ++n)
            findPart(kant(n), 0)->picture = vast(glas);
    } else if (m_kleur < 4) {
        for (int n = 1; n <= 3; ++n)
            findPart(kant(n), 0)->picture = elementPicture(kop + QString::number(n));
    }
}

void cntBlad::toon(const QString &naam, bool zichtbaar)
{
    findPart(naam, 0)->visible = zichtbaar;
}

void cntBlad::layout()
{
    const double W = Width(), H = Height();
    auto plaats = [&](const QString &naam, double x, double y, double w, double h) {
        // A negative size skips the part, which keeps its old rectangle; in case 4 a top narrower
        // than 2 × kRand leaves the middle column where it was.
        if (w >= 0 && h >= 0) findPart(naam, 0)->rect = QRectF(x, y, w, h);
    };
    auto alleenBoven = [&](bool alleNegen) {
        for (int n = 1; n <= 9; ++n)
            toon(blad(n), alleNegen || n == 5);
        for (int n = 1; n <= 3; ++n)
            toon(kant(n), false);
        toon(kRvs, false);
    };

    // Soort 0, 1, 2 and 7 show the top edge-on, 3 and 6 show one tile from above, 4 shows nine
    // tiles, and 5 shows only stainless.
    switch (m_soort) {
    case 0:
    case 1:
    case 2:
    case 7: {
        for (int n = 1; n <= 9; ++n)
            toon(blad(n), false);
        toon(kRvs, false);
        // With `Detail` 1 the left end is hidden and the run starts at 0.
        const bool detail = m_detail == 1;
        toon(kant(1), !detail);
        toon(kant(2), true);
        toon(kant(3), true);
        // The run reaches 30 under the right end so no seam shows between them.
        const double eind = 1.5 * H;
        // With H 60 and W 600 the ends are 90 wide, at 0 and 510; the run starts at 90 and is 450
        // wide, ending at 540.
        plaats(kant(1), 0, 0, eind, H);
        plaats(kant(3), W - eind, 0, eind, H);
        if (detail)
            plaats(kant(2), 0, 0, W - eind + 30, H);
        else
            plaats(kant(2), eind, 0, W - 2 * eind + 30, H);
        break;
    }
    case 3:
    case 6:
        alleenBoven(false);
        plaats(blad(5), 0, 0, W, H);
        break;
    case 4: {
        alleenBoven(true);
        const double b = kRand;
        // With W 900 and H 600 the columns start at 0, 210 and 690 with widths 210, 480 and 210;
        // tiles are numbered row by row, so tiles 1, 3, 7 and 9 are the corners.
        const double kolom[3] = {0, b, W - b}, breedte[3] = {b, W - 2 * b, b};
        const double rij[3] = {0, b, H - b}, hoogte[3] = {b, H - 2 * b, b};
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                plaats(blad(r * 3 + k + 1), kolom[k], rij[r], breedte[k], hoogte[r]);
        break;
    }
    case 5:
        for (int n = 1; n <= 9; ++n)
            toon(blad(n), false);
        for (int n = 1; n <= 3; ++n)
            toon(kant(n), false);
        toon(kRvs, true);
        plaats(kRvs, 0, 0, W, H);
        break;
    // Any other `Soort` leaves every part's visibility and place unchanged.
    default:
        break;
    }
}
