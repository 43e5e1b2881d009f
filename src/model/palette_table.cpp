/*
 * Builds the static table of palette pictures once, in button order, and answers lookups by button
 * and picture number against it. Each entry names the kind and Soort it creates, an optional size
 * in centimetres and the library picture to show. PalettePlaatjeNaam and PaletteSoort then adapt
 * an entry to the design's wood and door profile.
 */
#include "model/palette_table.h"

namespace
{

// Fills every field except MetProfiel and MetLegplanken, which stay false unless the caller sets
// them afterwards.
PaletteItem Item(const char *knop, int plaatje, const char *bijschrift, int onderdeel, int soort, double h,
                 double b, double d, const char *plaatjeNaam, int plaatjeNummer, bool apparatuur = false)
{
    PaletteItem p;
    p.Knop = QString::fromLatin1(knop);
    p.Plaatje = plaatje;
    p.Bijschrift = QString::fromLatin1(bijschrift);
    p.Onderdeel = onderdeel;
    p.Soort = soort;
    p.Hoogte = h;
    p.Breedte = b;
    p.Diepte = d;
    p.UitApparatuur = apparatuur;
    p.PlaatjeNaam = QString::fromLatin1(plaatjeNaam);
    p.PlaatjeNummer = plaatjeNummer;
    return p;
}

QList<PaletteItem> MaakTabel()
{
    QList<PaletteItem> t;
    const char *deuren[] = {"Linksdraaiende deur", "Rechtsdraaiende deur", "2 Dubbele deuren",
                            "2 Dubbele inschuifdeuren"};
    for (int i = 0; i < 4; ++i) {
        // Picture i creates kind 13 + i with Soort i; e.g. "Rechtsdraaiende deur" is kind 14,
        // Soort 1, and with profile "pen" PaletteSoort makes that 7.
        PaletteItem p = Item("Deuren", i, deuren[i], 13 + i, i, 0, 0, 0, "deur", i);
        p.MetProfiel = true;
        t.append(p);
    }
    t.append(Item("Open ruimte", 0, "Open ruimte", 5, 1, 0, 0, 0, "openruimte", 0));
    // Same kind and Soort as the plain open space, but sized 100 by 80 cm and marked for shelves.
    PaletteItem boeken = Item("Open ruimte", 1, "Boeken ruimte", 5, 1, 100, 80, 0, "openruimte", 1);
    boeken.MetLegplanken = true;
    t.append(boeken);
    const char *kleppen[] = {"Klep", "Uitschuifbare klep", "Uitzet klep", "Dubbele uitzet kleppen"};
    // Kind numbers of the four flaps, parallel to kleppen.
    const int klepSoorten[] = {6, 7, 8, 17};
    for (int i = 0; i < 4; ++i)
        t.append(Item("Kleppen", i, kleppen[i], klepSoorten[i], 0, 0, 0, 0, "klep", i));
    t.append(Item("Rolluiken", 0, "Rolluik horizontaal", 10, 1, 0, 0, 0, "rolluik", 0));
    t.append(Item("Rolluiken", 1, "Rolluik verticaal", 9, 0, 0, 0, 0, "rolluik", 1));
    // The drawer palette shows the library's pictures 0, 3, 1, 2 in that order.
    t.append(Item("Laden", 0, "CD lade", 0, 0, 0, 0, 0, "lade", 0));
    // Only the depth differs from the CD drawer: 24 cm here and 54 for the plain drawer, while the
    // other sizes stay 0 for the catalogue default.
    t.append(Item("Laden", 1, "DVD lade", 0, 0, 0, 24, 0, "lade", 3));
    t.append(Item("Laden", 2, "Lade", 0, 0, 0, 54, 0, "lade", 1));
    t.append(Item("Laden", 3, "Dossierlade", 4, 0, 0, 0, 0, "lade", 2));
    t.append(Item("Werkbladen", 0, "Werkblad met lades", 18, 0, 0, 0, 0, "werkblad", 0));
    t.append(Item("Werkbladen", 1, "Werkblad", 19, 0, 0, 0, 0, "werkblad", 1));
    t.append(Item("Schuifdeuren", 0, "2 schuifdeuren", 20, 0, 0, 0, 0, "schuifdeur", 0));
    t.append(Item("Schuifdeuren", 1, "3 schuifdeuren", 21, 0, 0, 0, 0, "schuifdeur", 1));

    // Height and width in cm per picture, in picture order; the appliance items get Soort 1..4
    // from i + 1.
    const double tv[4][2] = {{50, 90}, {10, 42}, {30, 25}, {40, 25}};
    const double computers[4][2] = {{40, 38}, {38, 19}, {17, 42}, {15, 10}};
    const double extra[4][2] = {{25, 40}, {8, 40}, {5, 48}, {5, 8}};
    for (int i = 0; i < 4; ++i)
        t.append(Item("TV/Audio apparatuur", i, "", 30, i + 1, tv[i][0], tv[i][1], 0, "audiotv", i, true));
    for (int i = 0; i < 4; ++i)
        t.append(
            Item("Computers", i, "", 34, i + 1, computers[i][0], computers[i][1], 0, "computer", i, true));
    for (int i = 0; i < 4; ++i)
        t.append(Item("Computer apparatuur", i, "", 35, i + 1, extra[i][0], extra[i][1], 0, "extracomputer",
                      i, true));
    // The first book picture has height 0 and so keeps the catalogue default; the last two share
    // the "cds" picture with numbers 0 and 1.
    const double boekHoogte[4] = {0, 32, 12.4, 19.1};
    const char *boekPlaatjes[4] = {"boeken", "ordner", "cds", "cds"};
    const int boekNummers[4] = {0, 0, 0, 1};
    for (int i = 0; i < 4; ++i)
        t.append(Item("Boeken/CDs/DVDs", i, "", 38, i + 1, boekHoogte[i], 0, 0, boekPlaatjes[i],
                      boekNummers[i], true));
    return t;
}

} // namespace

const QList<PaletteItem> &PaletteTabel()
{
    // Built on first call and never changed afterwards, so the pointers PaletteItemVan returns
    // keep pointing at the same items.
    static const QList<PaletteItem> kTabel = MaakTabel();
    return kTabel;
}

// Copies the matching items in table order.
QList<PaletteItem> PaletteVanKnop(const QString &knop)
{
    QList<PaletteItem> items;
    for (const PaletteItem &p : PaletteTabel())
        if (p.Knop == knop) items.append(p);
    return items;
}

// Returns the first match only.
const PaletteItem *PaletteItemVan(const QString &knop, int plaatje)
{
    for (const PaletteItem &p : PaletteTabel())
        if (p.Knop == knop && p.Plaatje == plaatje) return &p;
    return nullptr;
}

// Keeps the order in which each caption first appears, giving the eleven buttons from "Deuren" to
// "Boeken/CDs/DVDs".
QList<QString> PaletteKnoppen()
{
    QList<QString> knoppen;
    for (const PaletteItem &p : PaletteTabel())
        if (!knoppen.contains(p.Knop)) knoppen.append(p.Knop);
    return knoppen;
}

QString PalettePlaatjeNaam(const PaletteItem &item, const QString &houtsoort)
{
    // The prefix is added only for oak and only to element pictures, so "deur" becomes
    // "eikendeur"; appliance pictures never change.
    if (!item.UitApparatuur && houtsoort == QLatin1String("eiken"))
        return QStringLiteral("eiken") + item.PlaatjeNaam;
    return item.PlaatjeNaam;
}

int ProfielOffset(const QString &deurprofiel)
{
    if (deurprofiel == QLatin1String("contra")) return 0;
    if (deurprofiel == QLatin1String("pen")) return 6;
    if (deurprofiel == QLatin1String("bossing")) return 12;
    // Any other profile, the empty string included, gives 18.
    return 18;
}

int PaletteSoort(const PaletteItem &item, const QString &deurprofiel)
{
    // Only the four door items carry MetProfiel, so every other item returns its Soort unchanged.
    return item.MetProfiel ? item.Soort + ProfielOffset(deurprofiel) : item.Soort;
}
