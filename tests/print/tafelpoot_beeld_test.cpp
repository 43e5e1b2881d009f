// Every table leg shows the same shape on screen as on paper: the leg control's picture (as the table
// views stretch it over the leg) against the printout's drawing of that leg in the same box, compared
// by their outline at every height.
#include "elements/cls_elementen.h"
#include "elements/cnt_tafelpoot.h"
#include "print/painter_doel.h"
#include "print/tafel_printout.h"
#include "table/tafelkeuzes.h"
#include <QPainter>
#include <gtest/gtest.h>

namespace
{

// Left and right edge of what is drawn in each row; -1 where nothing is.
struct Omtrek {
    QList<int> links, rechts;
    int boven = -1, onder = -1; // first and last row with anything drawn
};

Omtrek OmtrekVan(const QImage &beeld, const std::function<bool(QRgb)> &getekend)
{
    Omtrek o;
    for (int y = 0; y < beeld.height(); ++y) {
        int l = -1, r = -1;
        for (int x = 0; x < beeld.width(); ++x)
            if (getekend(beeld.pixel(x, y))) {
                if (l < 0) l = x;
                r = x;
            }
        o.links << l;
        o.rechts << r;
        if (l >= 0) {
            if (o.boven < 0) o.boven = y;
            o.onder = y;
        }
    }
    return o;
}

// The edges at a part t of the drawn height, widest over a few rows, so a ring line or a step that
// lands one row off does not count as another shape.
std::pair<int, int> RandenOp(const Omtrek &o, double t)
{
    const int midden = o.boven + int(std::lround(t * (o.onder - o.boven)));
    int l = INT_MAX, r = -1;
    for (int y = std::max(o.boven, midden - 2); y <= std::min(o.onder, midden + 2); ++y) {
        if (o.links[y] >= 0) l = std::min(l, o.links[y]);
        r = std::max(r, o.rechts[y]);
    }
    return {l, r};
}

class TafelpootBeeldTest : public ::testing::Test
{
  protected:
    TafelpootBeeldTest()
    {
        bron.element = [this](qint16 kleur, const QString &naam) { return bieb.Getelement(kleur, naam); };
        bron.form5Active = [] { return false; };
    }

    // The leg as the table views show it, stretched over its box, and its opaque outline.
    Omtrek Scherm(const QString &hout, const QString &soort, QSize pixels)
    {
        cntTafelpoot poot(QStringLiteral("imgTafelpoot1"), 0);
        poot.setPictureSource(&bron);
        poot.sethoutsoort(hout);
        poot.setKleur(0);
        poot.setSoortTekst(soort);
        const QImage plaatje = poot.part("imgPoot").picture.image();
        if (plaatje.isNull()) return {};
        const QImage beeld = plaatje.convertToFormat(QImage::Format_ARGB32)
                                 .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return OmtrekVan(beeld, [](QRgb p) { return qAlpha(p) > 128; });
    }

    // The printout's lines for the leg in the same box, at 90 page twips per centimetre (the box is
    // three times the leg's sheet size) and 7.5 twips per pixel.
    // A margin of two pixels around the box keeps the lines on its right and lower edge on the page.
    static Omtrek Papier(const QString &hout, int nummer, int index, QSize pixels)
    {
        QImage beeld(pixels + QSize(4, 4), QImage::Format_RGB32);
        beeld.fill(Qt::white);
        {
            QPainter schilder(&beeld);
            const QSizeF pagina(beeld.width() * 7.5, beeld.height() * 7.5);
            PainterDoel doel(schilder, 1440 / 7.5, pagina, pagina);
            const QRectF vak(15, 15, pixels.width() * 7.5, pixels.height() * 7.5);
            TekenTafelpoot(doel, hout, nummer, index, vak, 90);
        }
        Omtrek o = OmtrekVan(beeld.copy(2, 2, pixels.width() + 2, pixels.height() + 2),
                             [](QRgb p) { return qGray(p) < 128; });
        return o;
    }

    clsElementen bieb{PictureOverrides(QStringList())};
    ControlPictureSource bron;
};

TEST_F(TafelpootBeeldTest, EveryLegOfEveryWoodHasTheSameOutlineOnScreenAsOnPaper)
{
    for (const QString hout : {QStringLiteral("grenen"), QStringLiteral("eiken")}) {
        for (int nummer = 1; nummer <= 12; ++nummer) {
            const Tafelpootmaat &maat = Pootmaat(hout == QLatin1String("eiken"), nummer);
            const QSize pixels(qRound(maat.Breedte * 3 / 7.5), qRound(maat.Hoogte * 3 / 7.5));
            // The left leg shows the number itself, the right one what the table views show there.
            for (int index : {0, 1}) {
                const QString soort =
                    index == 0 ? QString::number(nummer) : GespiegeldePoot(hout, QString::number(nummer));
                SCOPED_TRACE((hout + " " + soort + " leg " + QString::number(index)).toStdString());
                const Omtrek scherm = Scherm(hout, soort, pixels);
                const Omtrek papier = Papier(hout, nummer, index, pixels);
                ASSERT_GE(papier.boven, 0) << "every leg of the sets is printed";
                ASSERT_GE(scherm.boven, 0) << "and shown";
                // A turned leg's profile runs over its own length on paper; the picture fills the
                // leg's box, so heights are compared as parts of what each draws.
                const int marge = std::max(3, pixels.width() / 20);
                for (int stap = 1; stap < 40; ++stap) {
                    const double t = stap / 40.0;
                    const auto [sl, sr] = RandenOp(scherm, t);
                    const auto [pl, pr] = RandenOp(papier, t);
                    EXPECT_NEAR(sl, pl, marge) << "left edge at " << t;
                    EXPECT_NEAR(sr, pr, marge) << "right edge at " << t;
                }
            }
        }
    }
}

} // namespace
