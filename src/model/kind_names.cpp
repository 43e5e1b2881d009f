/*
 * Translates between element kind names, the design window's control array names and Dutch
 * descriptions, using string rules kept in small name tables. ArrayVoorNaam and NaamVoorArray read
 * the same Paar tables in opposite directions. A door or flap name with a glass suffix therefore
 * maps to one array, and the Glas value restores the suffix on the way back. Getomschrijving
 * builds descriptions from its own tables plus the door rules in DeurOmschrijving.
 * AlleBesturingsArrays builds the full array list once on first call, and BesturingsKlasse looks
 * classes up in it.
 */
#include "model/kind_names.h"
#include "model/text_match.h"
#include <QHash>

namespace
{

// Pair of Latin-1 strings: in the array tables a is a kind name and b its control array; in the
// description table of Getomschrijving b is a description.
struct Paar {
    const char *a;
    const char *b;
};

// Arrays whose kind name is a plain word (tests "begins with" for the fittings, "equals" for the rest).
const Paar kFittingArrays[] = {{"legplank", "imgLegplank"},       {"glasplank", "imgGlasplank"},
                               {"tussenschot", "imgTussenschot"}, {"interieurlade", "imgInterieurlade"},
                               {"uittrekla", "imgUittrekla"},     {"draaiplateau", "imgDraaiplateau"},
                               {"schuifplank", "imgSchuifplank"}};
// Matched on the first five characters of a name, so "klep3g" still reaches imgKlep2; klep1 leads
// to imgKlep and each later klepN to the array numbered one lower, which NaamVoorArray reverses
// through the same pairs.
const Paar kKlepArrays[] = {
    {"klep1", "imgKlep"}, {"klep2", "imgKlep1"}, {"klep3", "imgKlep2"}, {"klep4", "imgKlep3"}};
// Compared for exact equality in both directions, so "openvak" and "openvak1" stay apart.
const Paar kExacteArrays[] = {{"werkblad1", "imgWerkblad1"},
                              {"werkblad2", "imgWerkblad2"},
                              {"openvak", "imgOpenvak"},
                              {"openvak1", "imgOpenvak1"},
                              {"rolluikhor", "imgRolluikHorizontaal"},
                              {"rolluikver", "imgRolluikVerticaal"},
                              {"bovenstuk", "imgBovenstuk"},
                              {"verbinding", "imgVerbinding"},
                              {"achterkant", "imgAchterkant"},
                              {"plint", "imgPlint"},
                              {"ornament", "imgOrnament"},
                              {"sierlijst", "imgSierlijst"}};
// Matched exactly and tested last in ArrayVoorNaam.
const Paar kApparaatArrays[] = {{"audiotv", "picAudioTV"},
                                {"computer", "picComputer"},
                                {"extracomputer", "picExtraComputer"},
                                {"boek", "picBoeken"}};
// Keyed by the group's onderstel value, not by a kind name: every foot is named "pootje" and the
// base setting picks which imgPootje array shows it.
const Paar kPootjeArrays[] = {{"blokpoten", "imgPootje"},      {"bolpoten", "imgPootje2"},
                              {"blokken", "imgPootje3"},       {"rvspoten", "imgPootje4"},
                              {"rvspotenklein", "imgPootje5"}, {"bolpotenklein", "imgPootje1"},
                              {"tapsepoten", "imgPootje6"}};

// Wraps a table string as a QString, reading its bytes as Latin-1.
QString L(const char *s)
{
    return QString::fromLatin1(s);
}

// Crown array for a top setting: "rechtblad" or any value ending in "glas" gives imgKop, "profiel"
// gives imgKop1, five moulding styles give imgKop2, and anything else gives "" so the crown gets
// no array.
QString KopArray(const QString &blad)
{
    if (blad == QLatin1String("rechtblad") || blad.endsWith(QLatin1String("glas")))
        return QStringLiteral("imgKop");
    if (blad == QLatin1String("profiel")) return QStringLiteral("imgKop1");
    for (const char *s : {"romantisch", "sierlijst", "koplijst", "kopschuin", "kopplint"})
        if (blad == QLatin1String(s)) return QStringLiteral("imgKop2");
    return QString();
}

// Linear search; an onderstel with no pair, "" included, gives "".
QString PootjeArray(const QString &onderstel)
{
    for (const Paar &p : kPootjeArrays)
        if (onderstel == QLatin1String(p.a)) return L(p.b);
    return QString();
}

// Used by Getomschrijving both for a whole name and for the five-character door stem before a
// glass suffix; any other string gives "", which callers read as "not a door".
QString DeurOmschrijving(const QString &deur)
{
    if (deur == QLatin1String("deur1") || deur == QLatin1String("deur2")) return QStringLiteral("deur");
    if (deur == QLatin1String("deur3")) return QStringLiteral("2 deuren");
    if (deur == QLatin1String("deur4")) return QStringLiteral("2 inschuifdeuren");
    if (deur == QLatin1String("deur5")) return QStringLiteral("2 schuifdeuren");
    if (deur == QLatin1String("deur6")) return QStringLiteral("3 schuifdeuren");
    return QString();
}

} // namespace

// Each check below overwrites array when it matches, so a later match replaces an earlier one and
// "" survives only when nothing matches. Example: "deur3g" has eerste5 "deur3", the door loop sets
// imgDeur3, no later rule matches, and imgDeur3 is returned.
QString ArrayVoorNaam(const QString &naam, const QString &blad, const QString &onderstel)
{
    QString array;
    // left(5) keeps a shorter name whole, so "boek" reaches no door, drawer or flap rule.
    const QString eerste5 = naam.left(5);
    // Compares against "deur1".."deur6", so any glass letter after the fifth character is ignored.
    for (int n = 1; n <= 6; ++n)
        if (eerste5 == QStringLiteral("deur%1").arg(n)) array = QStringLiteral("imgDeur%1").arg(n);
    if (eerste5 == QLatin1String("lade1")) array = QStringLiteral("imgLade1");
    if (naam == QLatin1String("ladedossier")) array = QStringLiteral("imgLadedossier");
    for (const Paar &p : kFittingArrays)
        if (BeginsWith(naam, L(p.a))) array = L(p.b);
    for (const Paar &p : kKlepArrays)
        if (eerste5 == QLatin1String(p.a)) array = L(p.b);
    for (const Paar &p : kExacteArrays)
        if (naam == QLatin1String(p.a)) array = L(p.b);
    // KopArray can return "", which replaces whatever an earlier rule set; for a crown the array
    // depends on blad alone.
    if (MatchesPattern(naam, QStringLiteral("kop*"))) array = KopArray(blad);
    // The base setting, not the name, chooses among the seven foot arrays.
    if (naam == QLatin1String("pootje")) array = PootjeArray(onderstel);
    for (const Paar &p : kApparaatArrays)
        if (naam == QLatin1String(p.a)) array = L(p.b);
    return array;
}

// Tests door arrays first, then flaps, then four single names, then the three shared tables,
// returning at the first hit. Round trip: ArrayVoorNaam("deur3g") gives imgDeur3, and
// NaamVoorArray("imgDeur3", 1) gives "deur3g" again.
QString NaamVoorArray(const QString &array, int glas)
{
    for (int n = 1; n <= 6; ++n) {
        if (array == QStringLiteral("imgDeur%1").arg(n)) {
            // Suffix per Glas value; index 0 is empty, so Glas 0 gives the bare door name.
            static const char *const kSuffix[] = {"", "g", "r", "h", "d"};
            const QString naam = QStringLiteral("deur%1").arg(n);
            // The range check keeps kSuffix from being read out of bounds; a Glas outside 0..4
            // returns the bare name.
            return glas >= 0 && glas <= 4 ? naam + L(kSuffix[glas]) : naam;
        }
    }
    for (const Paar &p : kKlepArrays) {
        if (array == QLatin1String(p.b)) {
            // Only imgKlep2 and imgKlep3 take a glass suffix, and only "g" for Glas 1:
            // ("imgKlep3", 1) gives "klep4g", while ("imgKlep", 1) gives plain "klep1".
            const bool opzet = array == QLatin1String("imgKlep2") || array == QLatin1String("imgKlep3");
            return opzet && glas == 1 ? L(p.a) + QLatin1Char('g') : L(p.a);
        }
    }
    if (array == QLatin1String("imgLade1")) return QStringLiteral("lade1");
    if (array == QLatin1String("imgLadedossier")) return QStringLiteral("ladedossier");
    // A crown can lead to imgKop, imgKop1 or imgKop2, but only imgKop is mapped back, to the bare
    // "kop".
    if (array == QLatin1String("imgKop")) return QStringLiteral("kop");
    if (array == QLatin1String("imgPootje")) return QStringLiteral("pootje");
    for (const Paar &p : kFittingArrays)
        if (array == QLatin1String(p.b)) return L(p.a);
    for (const Paar &p : kExacteArrays)
        if (array == QLatin1String(p.b)) return L(p.a);
    for (const Paar &p : kApparaatArrays)
        if (array == QLatin1String(p.b)) return L(p.a);
    return QString();
}

// Tries in order a whole door name, a door stem with one glass letter, the fixed table, the
// fitting prefixes and finally any "kop*" name, returning at the first hit. Example: "deur4h" is
// no whole door name but is six long; its stem "deur4" gives "2 inschuifdeuren", and 'h' appends "
// met glas en hout".
QString Getomschrijving(const QString &naam)
{
    // Built once on first call; exact names only, including the two flap names that carry a glass
    // suffix.
    static const QHash<QString, QString> kVast = {
        {QStringLiteral("lade1"), QStringLiteral("lade")},
        {QStringLiteral("ladedossier"), QStringLiteral("dossierlade")},
        {QStringLiteral("klep1"), QStringLiteral("klep1")},
        {QStringLiteral("klep2"), QStringLiteral("uitschuifklep")},
        {QStringLiteral("klep3"), QStringLiteral("uitzetklep")},
        {QStringLiteral("klep4"), QStringLiteral("2 uitzetkleppen")},
        {QStringLiteral("klep3g"), QStringLiteral("uitzetklep met glas")},
        {QStringLiteral("klep4g"), QStringLiteral("2 uitzetkleppen met glas")},
        {QStringLiteral("openvak"), QStringLiteral("open vak")},
        {QStringLiteral("openvak1"), QStringLiteral("open vak zonder achterkant")},
        {QStringLiteral("rolluikhor"), QStringLiteral("rolluik")},
        {QStringLiteral("rolluikver"), QStringLiteral("rolluik")},
        {QStringLiteral("bovenstuk"), QStringLiteral("bovenstuk")},
        {QStringLiteral("werkblad1"), QStringLiteral("werkblad met laden")},
        {QStringLiteral("werkblad2"), QStringLiteral("werkblad")},
        {QStringLiteral("audiotv"), QStringLiteral("audio/tv apparaat")},
        {QStringLiteral("computer"), QStringLiteral("computer / monitor / box")},
        {QStringLiteral("extracomputer"), QStringLiteral("printer/scanner/keyboard/muis")},
        {QStringLiteral("boek"), QStringLiteral("boeken")},
        {QStringLiteral("pootje"), QStringLiteral("pootje")},
        {QStringLiteral("plint"), QStringLiteral("plint")},
        {QStringLiteral("ornament"), QStringLiteral("ornament")},
        {QStringLiteral("sierlijst"), QStringLiteral("sierlijst")},
        {QStringLiteral("achterkant"), QStringLiteral("kastdeel")},
    };
    // Tested with BeginsWith in this order; the first prefix that fits returns its description.
    static const Paar kFittings[] = {{"schuifplank", "uitschuifbare legplank"},
                                     {"legplank", "verstelbare legplank"},
                                     {"glasplank", "verstelbare glasplank"},
                                     {"tussenschot", "tussenschot"},
                                     {"interieurlade", "lade"},
                                     {"uittrekla", "uitschuifbaar werkblad"},
                                     {"draaiplateau", "tv draaiplateau"}};

    const QString deur = DeurOmschrijving(naam);
    if (!deur.isEmpty()) return deur;
    // A door with a glass suffix: the door's description and what the glass is.
    if (naam.size() == 6) {
        // Only six-character names reach here, so the suffix is exactly one letter after a
        // five-character door stem.
        const QString basis = DeurOmschrijving(naam.left(5));
        if (!basis.isEmpty()) {
            // toLatin1 yields 0 for a character outside Latin-1, which lands in default; an
            // unknown letter falls through to the tables below, where a name such as "deur3x"
            // finds nothing and yields "".
            switch (naam.at(5).toLatin1()) {
            case 'g':
                return basis + QStringLiteral(" met glas");
            case 'h':
                return basis + QStringLiteral(" met glas en hout");
            case 'r':
                return basis + QStringLiteral(" met rookglas");
            case 'd':
                return basis + QStringLiteral(" met ramen");
            default:
                break;
            }
        }
    }
    // Looked up after the door rules; no key here starts with "deur", so that order changes no
    // result.
    const auto it = kVast.constFind(naam);
    if (it != kVast.constEnd()) return it.value();
    for (const Paar &p : kFittings)
        if (BeginsWith(naam, L(p.a))) return L(p.b);
    // Every crown name, whatever follows "kop", gets the same description.
    if (MatchesPattern(naam, QStringLiteral("kop*"))) return QStringLiteral("blad");
    return QString();
}

// Built once by the lambda on first call and returned by reference to a static list. Entries
// follow the voeg calls: class by class, and the arrays within a class as listed.
const QList<BesturingsArray> &AlleBesturingsArrays()
{
    static const QList<BesturingsArray> kArrays = [] {
        QList<BesturingsArray> lijst;
        // Appends one entry per array name, filling naam, klasse and an empty aparaat in the
        // struct's declaration order.
        auto voeg = [&lijst](const char *klasse, std::initializer_list<const char *> arrays) {
            for (const char *a : arrays)
                lijst.append({L(a), L(klasse), QString()});
        };
        voeg("cntDeur", {"imgDeur1", "imgDeur2", "imgDeur3", "imgDeur4", "imgDeur5", "imgDeur6"});
        voeg("cntLade", {"imgLade1", "imgLadedossier", "imgInterieurlade", "imgTafellade1", "imgTafellade3"});
        voeg("cntKlep", {"imgKlep", "imgKlep1", "imgKlep2", "imgKlep3", "imgWerkblad1", "imgWerkblad2",
                         "imgVerbinding"});
        voeg("cntOpenvak", {"imgOpenvak", "imgOpenvak1"});
        voeg("cntRolluik", {"imgRolluikHorizontaal", "imgRolluikVerticaal", "imgBovenstuk"});
        voeg("cntPlank",
             {"imgLegplank", "imgGlasplank", "imgTussenschot", "imgSchuifplank", "imgSierlijst", "imgKop"});
        voeg("cntWerkblad", {"imgUittrekla", "imgDraaiplateau"});
        voeg("cntPlint", {"imgPlint", "imgKop1"});
        voeg("cntKoplijst", {"imgKop2"});
        voeg("cntPootje", {"imgPootje", "imgPootje1", "imgPootje2", "imgPootje3", "imgPootje4", "imgPootje5",
                           "imgPootje6"});
        voeg("cntAchterkant", {"imgAchterkant"});
        voeg("cntOrnament", {"imgOrnament"});
        voeg("cntAparatuur", {"picAudioTV", "picComputer", "picExtraComputer"});
        voeg("cntBoek", {"picBoeken"});
        voeg("cntTafelpoot", {"imgTafelpoot1", "imgTafelpoot3", "imgTafelpoot4"});
        voeg("cntBlad", {"imgTafelblad1", "imgTafelblad2", "imgTafelblad3", "imgTafelblad4", "imgTafelstijl1",
                         "imgTafelstijl3", "imgTafelstijl4"});
        // The appliance arrays differ only in what their design-time member shows.
        for (BesturingsArray &a : lijst) {
            // Only these three entries get an aparaat; picBoeken and every other array keep "".
            if (a.naam == QLatin1String("picAudioTV"))
                a.aparaat = QStringLiteral("audiotv");
            else if (a.naam == QLatin1String("picComputer"))
                a.aparaat = QStringLiteral("computer");
            else if (a.naam == QLatin1String("picExtraComputer"))
                a.aparaat = QStringLiteral("extracomputer");
        }
        return lijst;
    }();
    return kArrays;
}

// Linear search over the full list; the first entry with exactly that name decides, e.g. "imgKop1"
// gives "cntPlint".
QString BesturingsKlasse(const QString &array)
{
    for (const BesturingsArray &a : AlleBesturingsArrays())
        if (a.naam == array) return a.klasse;
    return QString();
}
