// Design files damaged at random: reading never crashes or hangs; a refused file leaves the design as
// it was, and whatever was read writes a file that reads again, without a message, to the same elements.
#include "ontwerp_omgeving.h"
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace
{
QByteArray Verminkt(const QByteArray &heel, QRandomGenerator &r)
{
    QByteArray b = heel;
    const int ingrepen = 1 + int(r.bounded(4));
    for (int i = 0; i < ingrepen && !b.isEmpty(); ++i) {
        const qsizetype pos = qsizetype(r.bounded(quint32(b.size())));
        switch (r.bounded(5)) {
        case 0: // one byte anything
            b[pos] = char(r.bounded(256));
            break;
        case 1: // a small number or a tag where something else was
            b[pos] = char(r.bounded(10));
            break;
        case 2: // bytes gone
            b.remove(pos, 1 + r.bounded(6));
            break;
        case 3: // bytes added
            b.insert(pos, QByteArray(1 + int(r.bounded(6)), char(r.bounded(256))));
            break;
        default: // a code character swapped for another
            b[pos] = char(111 + r.bounded(144));
            break;
        }
    }
    return b;
}

std::string Plaatsen(const Omgeving &o)
{
    QStringList uit;
    for (const Element &e : o.p.Tabel.Slots())
        if (!e.isFree())
            uit << QStringLiteral("%1/%2 groep %3 op %4,%5")
                       .arg(e.Naam)
                       .arg(e.Index)
                       .arg(e.Groep)
                       .arg(e.Left)
                       .arg(e.Top);
    return uit.join(QLatin1Char('\n')).toStdString();
}

// Fittings end up inside fronts, and every container chain ends at the sheet.
void ControleerHosts(Omgeving &o)
{
    const ElementControl *sheet = &o.p.Besturingen().Picture1();
    for (const Element &e : o.p.Tabel.Slots()) {
        if (e.isFree()) continue;
        const ElementControl *c = o.blad.besturingen().Getbesturing(e.Naam, e.Index, e.Groep);
        ASSERT_NE(c, nullptr) << e.Naam.toStdString();
        int diepte = 0;
        for (const ElementControl *h = c->container(); h && h != sheet; h = h->container())
            ASSERT_LT(++diepte, 3) << e.Naam.toStdString();
    }
}
} // namespace

TEST(OntwerpVerminkt, DamagedFilesAreReadOrRefusedWhole)
{
    Omgeving bron;
    BouwVoorbeeld(bron);
    const QByteArray heel = bron.bytes();
    QRandomGenerator r(20261213);
    int gelezen = 0, geweigerd = 0;
    for (int n = 0; n < 200; ++n) {
        const QByteArray b = Verminkt(heel, r);
        for (Leesmodus modus : {Leesmodus::Openen, Leesmodus::Importeren}) {
            Omgeving o;
            o.voegToe(QStringLiteral("deur1"), 13, 0, 300, 5000, 1350, 1500);
            const Momentopname voor(o);
            if (!LeesOntwerpGegevens(o.blad, b, modus)) {
                ++geweigerd;
                ASSERT_EQ(o.meldingen.size(), 1u) << n;
                ASSERT_TRUE(Momentopname(o) == voor) << n;
                continue;
            }
            ++gelezen;
            ControleerHosts(o);
            const QByteArray opnieuw = o.bytes();
            Omgeving terug;
            ASSERT_TRUE(LeesOntwerpGegevens(terug.blad, opnieuw, Leesmodus::Openen)) << n;
            ASSERT_TRUE(terug.meldingen.empty()) << n << " " << terug.meldingen.front().toStdString();
            // Set-up may still convert a door's hardware again, so the elements are compared by place.
            ASSERT_EQ(Plaatsen(terug), Plaatsen(o)) << n;
        }
    }
    // Both outcomes occur, so the damage reaches past the head.
    EXPECT_GT(gelezen, 10);
    EXPECT_GT(geweigerd, 100);
}
