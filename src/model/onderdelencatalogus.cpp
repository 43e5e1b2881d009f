/*
 * Holds the fixed table of element kinds with default sizes, margins and corrections, and turns it
 * into Element records indexed by kind number. FillCatalogue converts each source row into the
 * slot of its kind in a list of kAantal records, passing sizes and margins from centimetres
 * through CmNaarTwips. Kinds without a source row keep default records. Rij and SoortVanNaam read
 * that list, and NeemCataloguswaardenOver copies a row's limits, margins and corrections onto a
 * record.
 */
#include "model/onderdelencatalogus.h"
#include <cmath>

namespace
{

// One row as the factory's table gives it: sizes, margins in centimetres.
struct CatalogusRij {
    // Used directly as the index into m_rijen, so every row's kind must be below
    // Onderdelencatalogus::kAantal.
    int kind;
    const char *naam;
    const char *besturing;
    int soort;
    double hoogte, breedte, diepte;
    int beslag;
    double margeLinks, margeRechts, margeBoven, margeOnder;
    double breedteCorrectie, hoogteCorrectie, diepteCorrectie;
    // Default member initializers let a row stop after the three corrections, with the omitted
    // limits and apparaatnummer reading 0. Trailing values fill these fields in order: the deur4
    // row sets minHoogte to 29, and tussenschot sets maxBreedte and minBreedte to 1.8.
    double maxBreedte = 0, minBreedte = 0, minHoogte = 0;
    int apparaatnummer = 0;
};

// clang-format off
const CatalogusRij kRijen[] = {
    // kind naam             besturing               S  H     B      D     Bsl  marges L/R/B/O     correcties B/H/D
    {0,  "lade1",         "imgLade1",              0, 16.8, 16.8,  37.8, 9,   0,   0,   0,   0,    3.6, 1.7, 3.6},
    {3,  "openvak1",      "imgOpenvak1",           2, 16.8, 72.6,  40,   0,   0,   0,   0,   0,    0,   0,   0},
    {4,  "ladedossier",   "imgLadedossier",        0, 32,   43.5,  47.3, 9,   0,   0,   0,   0,    7.5, 2.3, 5.4},
    {5,  "openvak",       "imgOpenvak",            1, 16.8, 72.6,  40,   0,   0,   0,   0,   0,    0,   0,   0.8},
    {6,  "klep1",         "imgKlep",               0, 16.5, 68.5,  50,   5,   0,   0,   0,   1.8,  0,   3,   3.6},
    {7,  "klep2",         "imgKlep1",              0, 16.5, 68.5,  50,   5,   0,   0,   0,   1.8,  0,   3,   3.6},
    {8,  "klep3",         "imgKlep2",              0, 22,   41,    50,   5,   0,   0,   2.8, 0,    0,   3,   3.6},
    {9,  "rolluikver",    "imgRolluikVerticaal",   0, 52,   40,    50,   5,   0,   0,   6.4, 0,    0,   9,   3.6},
    {10, "rolluikhor",    "imgRolluikHorizontaal", 1, 50,   89,    50,   9,   9,   9,   0,   0,    18,  0,   3.6},
    {11, "bovenstuk",     "imgBovenstuk",          0, 50,   140,   50,   9,   0,   0,   0,   0,    0,   0,   3.6},
    {12, "verbinding",    "imgVerbinding",         0, 8.5,  70,    3,    0,   0,   0,   0,   0,    0,   0,   0},
    {13, "deur1",         "imgDeur1",              0, 50,   45,    50,   9,   2.8, 0,   0,   0,    0,   0,   3.6},
    {14, "deur2",         "imgDeur2",              0, 50,   45,    50,   9,   0,   2.8, 0,   0,    0,   0,   3.6},
    {15, "deur3",         "imgDeur3",              0, 50,   90,    50,   9,   2.8, 2.8, 0,   0,    0,   0,   3.6},
    {16, "deur4",         "imgDeur4",              0, 50,   90,    50,   9,   9,   9,   0,   0,    18,  0,   3.6, 0, 0, 29},
    {17, "klep4",         "imgKlep3",              0, 22,   82,    50,   5,   0,   0,   2.8, 0,    0,   3,   3.6},
    {18, "werkblad1",     "imgWerkblad1",          0, 13,   106,   50,   5,   3.8, 3.8, 0,   1.8,  6,   3,   3.6},
    {19, "werkblad2",     "imgWerkblad2",          0, 13,   106,   50,   5,   3.8, 3.8, 0,   1.8,  6,   3,   3.6},
    {20, "deur5",         "imgDeur5",              0, 50,   90,    50,   14,  0,   0,   0,   0,    0,   0,   6.4},
    {21, "deur6",         "imgDeur6",              0, 50,   120,   50,   14,  0,   0,   0,   0,    0,   0,   6.4},
    {30, "audiotv",       "picAudioTV",            0, 35,   45,    47,   0,   0,   0,   0,   0,    0,   0,   0, 0, 0, 0, 5},
    {34, "computer",      "picComputer",           0, 32,   20,    47,   0,   0,   0,   0,   0,    0,   0,   0, 0, 0, 0, 7},
    {35, "extracomputer", "picExtraComputer",      0, 17,   40,    47,   0,   0,   0,   0,   0,    0,   0,   0, 0, 0, 0, 6},
    {38, "boek",          "picBoeken",             0, 25,   32,    22,   0,   0,   0,   0,   0,    0,   0,   0},
    {50, "legplank",      "imgLegplank",           0, 1.8,  60,    40,   0,   0,   0,   0,   0,    0,   0,   0},
    {51, "draaiplateau",  "imgDraaiplateau",       0, 6,    65,    40,   0,   0,   0,   0,   0,    0,   0,   0},
    {52, "uittrekla",     "imgUittrekla",          0, 15,   75,    40,   0,   0,   0,   0,   0,    0,   0,   0},
    {53, "schuifplank",   "imgSchuifplank",        0, 1.8,  60,    40,   0,   0,   0,   0,   0,    0,   0,   0},
    {54, "tussenschot",   "imgTussenschot",        3, 10,   1.8,   40,   0,   0,   0,   0,   0,    0,   0,   0, 1.8, 1.8},
    {55, "interieurlade", "imgInterieurlade",      0, 15,   15,    40,   9,   0,   0,   0,   0,    3.6, 1.7, 3.6},
    {56, "glasplank",     "imgGlasplank",          0, 1.8,  60,    40,   0,   0,   0,   0,   0,    0,   0,   0},
    {60, "achterkant",    "imgAchterkant",         0, 30,   30,    30,   0,   0,   0,   0,   0,    0,   0,   0},
    {61, "kop",           "imgKop",                0, 2.8,  30,    30,   0,   0,   0,   0,   0,    0,   0,   0},
    {62, "plint",         "imgPlint",              0, 3.5,  30,    30,   0,   0,   0,   0,   0,    0,   0,   0},
    {63, "pootje",        "imgPootje",             0, 5,    30,    30,   0,   0,   0,   0,   0,    0,   0,   0},
    {64, "sierlijst",     "imgSierlijst",          0, 1.8,  30,    30,   0,   0,   0,   0,   0,    0,   0,   0},
    {65, "ornament",      "imgOrnament",           0, 10.5, 4.2,   1.5,  0,   0,   0,   0,   0,    0,   0,   0},
};
// clang-format on

} // namespace

qint16 CmNaarTwips(double cm)
{
    return qint16(std::lround(cm * 30.0));
}

// Sizes the list to kAantal default records at once, so Rij and Rijen work before FillCatalogue
// but return empty rows.
Onderdelencatalogus::Onderdelencatalogus() : m_rijen(kAantal) {}

void Onderdelencatalogus::FillCatalogue()
{
    // Starting from fresh default records means a repeated call rewrites every row and keeps
    // nothing from earlier contents.
    m_rijen = QList<Element>(kAantal);
    for (const CatalogusRij &r : kRijen) {
        // Kinds absent from kRijen, such as 1, 2 or 22..29, are never written here.
        Element &e = m_rijen[r.kind];
        e.Naam = QString::fromLatin1(r.naam);
        e.Besturing = QString::fromLatin1(r.besturing);
        e.Onderdeel = qint16(r.kind);
        e.Soort = qint16(r.soort);
        // Only sizes and margins go through CmNaarTwips; the corrections and size limits below are
        // copied unconverted.
        e.Hoogte = CmNaarTwips(r.hoogte);
        e.Breedte = CmNaarTwips(r.breedte);
        e.Diepte = CmNaarTwips(r.diepte);
        e.Beslag = qint16(r.beslag);
        // Every catalogue row gets Groep 1.
        e.Groep = 1;
        e.MargeLinks = CmNaarTwips(r.margeLinks);
        e.MargeRechts = CmNaarTwips(r.margeRechts);
        e.MargeBoven = CmNaarTwips(r.margeBoven);
        e.MargeOnder = CmNaarTwips(r.margeOnder);
        e.BreedteCorrectie = r.breedteCorrectie;
        e.HoogteCorrectie = r.hoogteCorrectie;
        e.DiepteCorrectie = r.diepteCorrectie;
        e.MaxBreedte = r.maxBreedte;
        e.MinBreedte = r.minBreedte;
        e.MinHoogte = r.minHoogte;
        e.Apparaatnummer = qint16(r.apparaatnummer);
    }
}

const Element &Onderdelencatalogus::Rij(int kind) const
{
    // Returned for any kind outside the list, so callers always get a valid reference.
    static const Element leeg;
    if (kind < 0 || kind >= m_rijen.size()) return leeg;
    return m_rijen[kind];
}

int Onderdelencatalogus::SoortVanNaam(const QString &naam) const
{
    // Stops an empty name from matching a row that FillCatalogue left unwritten.
    if (naam.isEmpty()) return -1;
    // Linear search returning the first index; the names in kRijen are distinct, so at most one
    // row fits, e.g. "klep3" gives 8.
    for (int i = 0; i < m_rijen.size(); ++i)
        if (m_rijen[i].Naam == naam) return i;
    return -1;
}

// Assigns each limit, margin and correction straight from rij; sizes, Naam, Besturing and every
// other field of e keep their values.
void NeemCataloguswaardenOver(const Element &rij, Element &e)
{
    e.MaxBreedte = rij.MaxBreedte;
    e.MaxHoogte = rij.MaxHoogte;
    e.MinBreedte = rij.MinBreedte;
    e.MinHoogte = rij.MinHoogte;
    e.MargeLinks = rij.MargeLinks;
    e.MargeRechts = rij.MargeRechts;
    e.MargeBoven = rij.MargeBoven;
    e.MargeOnder = rij.MargeOnder;
    e.BreedteCorrectie = rij.BreedteCorrectie;
    e.HoogteCorrectie = rij.HoogteCorrectie;
    e.DiepteCorrectie = rij.DiepteCorrectie;
}
