/*
 * Holds the table wizard's choices apart from its windows and converts between them and the stored
 * table values. Number fields are kept as text in `Velden`. `ZetVeld` and `Stap` keep each field
 * within the limits that `Grenzen` gives it. `Van` reads stored values (twips) into centimetre
 * texts, and `Toepassen` turns the texts back into twips, with 30 per centimetre.
 * `BinnenTafelgrenzen` runs a table through both so that it only holds what the fields can show.
 */
#include "table/tafelkeuzes.h"
#include "style/design_style.h"
#include <QLocale>
#include <cmath>

namespace
{
QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// Rounds centimetres times 30 into a 16-bit twip value, held at the qint16 range: 200 cm gives
// 6000, while 1200 cm would give 36000 and is held at 32767.
qint16 Twips(double cm)
{
    return qint16(std::clamp(std::lround(cm * 30), -32768L, 32767L));
}

// What a number field can hold: up to its stepper's top; a rail of at least 1 cm (0 stands for the
// default rail), no fewer than no drawers and no overhang below flush.
double Veldgrens(int veld, double v)
{
    // A field without a stepper (index 2) has no limits, so its value passes unchanged; otherwise,
    // for example, a length of 300 cm becomes 245.
    const Stapgrenzen *g = Grenzen(veld);
    if (!g) return v;
    const double onder = veld == Tafelveld::Regel ? 1 : 0;
    return std::clamp(v, onder, g->Max);
}
} // namespace

const QList<Tafelpootmaat> &Pootset(bool eiken)
{
    // Entries are {Nummer, Breedte, Hoogte, Staal}, numbered 1 to 12 so that entry i holds leg i +
    // 1.
    static const QList<Tafelpootmaat> grenen{
        {1, 300, 2250, false}, {2, 270, 2250, false}, {3, 300, 2250, false}, {4, 210, 2250, false},
        {5, 270, 1290, false}, {6, 300, 1290, false}, {7, 300, 1290, false}, {8, 210, 1290, false},
        {9, 300, 2250, true},  {10, 240, 2250, true}, {11, 300, 1290, true}, {12, 240, 1290, true}};
    static const QList<Tafelpootmaat> eikenset{
        {1, 300, 2250, false}, {2, 300, 2250, true},   {3, 270, 2250, false},  {4, 210, 2250, false},
        {5, 240, 2250, true},  {6, 210, 2250, false},  {7, 210, 1470, false},  {8, 300, 1290, true},
        {9, 270, 1290, false}, {10, 300, 1290, false}, {11, 210, 1290, false}, {12, 240, 1290, true}};
    return eiken ? eikenset : grenen;
}

const Tafelpootmaat &Pootmaat(bool eiken, int nummer)
{
    const QList<Tafelpootmaat> &set = Pootset(eiken);
    // Any number outside 1 .. 12, including 0 and negatives, falls back to leg 1.
    return set[nummer >= 1 && nummer <= 12 ? nummer - 1 : 0];
}

QString GewonePoot(const QString &tafelpoot)
{
    if (tafelpoot == QLatin1String("1a")) return QStringLiteral("1");
    if (tafelpoot == QLatin1String("2a")) return QStringLiteral("2");
    if (tafelpoot == QLatin1String("5a")) return QStringLiteral("5");
    return tafelpoot;
}

QString GespiegeldePoot(const QString &houtsoort, const QString &tafelpoot)
{
    // The pine legs 1 and 5 are tapered on their inner side, so the right-hand leg is their mirror
    // image, as the printout draws it; 2 is turned and its "2a" the same leg.
    const QString gewoon = GewonePoot(tafelpoot);
    if (houtsoort == QLatin1String("grenen") &&
        (gewoon == QLatin1String("1") || gewoon == QLatin1String("2") || gewoon == QLatin1String("5")))
        return gewoon + QLatin1Char('a');
    return gewoon;
}

bool IsStalenPoot(const QString &houtsoort, const QString &tafelpoot)
{
    bool ok = false;
    // The mirrored suffix is stripped first, so "5a" reads as 5; a code that is not a number ends
    // up as no steel leg.
    const int n = GewonePoot(tafelpoot).toInt(&ok);
    if (!ok) return false;
    // These numbers match the legs whose Staal flag is set in `Pootset`.
    if (houtsoort == QLatin1String("grenen")) return n >= 9 && n <= 12;
    return n == 2 || n == 5 || n == 8 || n == 12;
}

const QList<Lijstkeuze> &Tafelbeslagen()
{
    static const QList<Lijstkeuze> lijst{{S("Komgreep"), S("komgreep")},
                                         {S("Houten Knop"), S("houtenknop")},
                                         {S("Ring"), S("ring")},
                                         {S("Etiketgreep"), S("etiketgreep")},
                                         {S("Bronzen Knop"), S("bronzenknop")},
                                         {S("RvS greep"), S("modernegreep")},
                                         {S("RvS greep strak groot"), S("modernrecht")},
                                         {S("RvS greep strak klein"), S("modernklein")}};
    return lijst;
}

const QList<Lijstkeuze> &Tafelkleuren(bool eiken)
{
    static const QList<Lijstkeuze> grenen{
        {S("Geloogd Grenen"), S("beitslak")}, {S("Creme Wit"), S("creme")}, {S("Grenen Rood"), S("oudrood")}};
    static const QList<Lijstkeuze> eikenlijst{{S("Eiken Naturel"), S("wasnaturel")},
                                              {S("Eiken Wit"), S("waswit")},
                                              {S("Eiken Donker"), S("donkereiken")}};
    return eiken ? eikenlijst : grenen;
}

const Stapgrenzen *Grenzen(int veld)
{
    // One entry per field index, each as {Max, Min, LeegPlus, LeegMin}: length 245, width 160,
    // index 2 unused, rail 5 to 30, the three counts at 4, 5 and 6 up to 10, and the short-end
    // overhang up to 25.
    static const std::array<Stapgrenzen, Tafelveld::Aantal> grenzen{{
        {245, 0, S("0"), S("0")},
        {160, 0, S("0"), S("0")},
        {0, 0, {}, {}},
        {30, 5, S("5"), S("4")},
        {10, 0, S("0"), S("0")},
        {10, 0, S("0"), S("0")},
        {10, 0, S("0"), S("0")},
        {25, 0, S("0"), S("0")},
    }};
    if (veld < 0 || veld >= Tafelveld::Aantal || veld == 2) return nullptr;
    return &grenzen[veld];
}

QString VeldTekst(double waarde)
{
    // The number is printed with four decimals, and then trailing zeros and a bare point are
    // chopped while a point remains. So 200.5 becomes "200.5000", then "200.5", then "200,5"; 200
    // becomes "200.0000", then "200.", then "200".
    QString t = QString::number(waarde, 'f', 4);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.'))))
        t.chop(1);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

bool Tafelkeuzes::ToetsToegestaan(QChar toets)
{
    return toets >= QLatin1Char('0') && toets <= QLatin1Char('9');
}

double Tafelkeuzes::Waarde(int veld) const
{
    if (veld < 0 || veld >= Tafelveld::Aantal) return 0;
    QString t = Velden[veld].trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    // Text that does not parse, or parses to infinity or NaN, reads as 0, so an empty field counts
    // as 0 cm.
    return ok && std::isfinite(v) ? v : 0;
}

void Tafelkeuzes::ZetVeld(int veld, const QString &tekst)
{
    if (veld < 0 || veld >= Tafelveld::Aantal) return;
    // The text is stored as given first and only replaced afterwards. A text that is not a number,
    // or a number below Min, therefore stays as typed.
    Velden[veld] = tekst;
    bool getal = false;
    QString t = tekst.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const double v = t.toDouble(&getal);
    // A number above what the field's "+" reaches becomes that top (a length above 245 becomes 245).
    if (const Stapgrenzen *g = Grenzen(veld); g && getal && v > g->Max) Velden[veld] = VeldTekst(g->Max);
    // Only the exact text "0" becomes "9"; "00" or " 0" would be kept.
    if (veld == Tafelveld::Regel && tekst == QLatin1String("0")) Velden[veld] = S("9");
}

void Tafelkeuzes::Stap(int veld, bool plus)
{
    const Stapgrenzen *g = Grenzen(veld);
    if (!g) return;
    // An empty field is first filled with its LeegPlus or LeegMin text and then stepped. An empty
    // rail field with "+" becomes "5" and then "6".
    if (Velden[veld].trimmed().isEmpty()) ZetVeld(veld, plus ? g->LeegPlus : g->LeegMin);
    const double v = Waarde(veld);
    // The step is one from the current value, fractions kept: 200,5 with "+" gives 201,5. Going
    // through `ZetVeld` also caps the result at Max.
    if (plus && v < g->Max) ZetVeld(veld, VeldTekst(v + 1));
    if (!plus && v > g->Min) ZetVeld(veld, VeldTekst(v - 1));
}

void Tafelkeuzes::ZetEiken(bool eiken)
{
    Eiken = eiken;
    // Both colour lists have three entries, so positions 0 to 2 survive a change of wood; -1 (none
    // selected) becomes 0.
    if (Kleur < 0 || Kleur >= Tafelkleuren(eiken).size()) Kleur = 0;
}

Tafelkeuzes Tafelkeuzes::Van(const Tafelgegevens &t, const Ontwerpstijl &stijl)
{
    Tafelkeuzes k;
    // The colour is set before the wood so that `ZetEiken` can check it against the list of that
    // wood.
    k.Kleur = stijl.Kleurindex;
    k.ZetEiken(stijl.Houtsoort != QLatin1String("grenen"));
    const auto zet = [&k](int veld, double cm) { k.ZetVeld(veld, VeldTekst(Veldgrens(veld, cm))); };
    zet(Tafelveld::Lengte, t.Tafellengte / 30.0);
    zet(Tafelveld::Breedte, t.Tafelbreedte / 30.0);
    k.RondeHoeken = t.Bladhoeken == 4;
    bool ok = false;
    const int poot = GewonePoot(t.Tafelpoot).toInt(&ok);
    // Only the leg of the style's wood is loaded; the other wood's choice keeps its default 1.
    if (ok && poot >= 1 && poot <= 12) (k.Eiken ? k.PootEiken : k.PootGrenen) = poot;
    // Thickness in twips to millimetres: 84 / 30 × 10 = 28. Any value other than 18 or 28 mm is
    // taken as 38.
    const long dikte = std::lround(t.Bladdikte / 30.0 * 10);
    k.Dikte = dikte == 18 ? 18 : dikte == 28 ? 28 : 38;
    zet(Tafelveld::OverstekKop, t.Overstek / 30.0);
    zet(Tafelveld::OverstekLang, t.Overstek1 / 30.0);
    // A rail of 0 stands for the default rail.
    if (t.Dikteregel == 0)
        k.ZetVeld(Tafelveld::Regel, S("0"));
    else
        zet(Tafelveld::Regel, t.Dikteregel / 30.0);
    if (t.Bladprofiel >= 0 && t.Bladprofiel <= 2) k.Profiel = t.Bladprofiel;
    // A hardware code outside the list keeps the list's own choice.
    if (t.Tafelbeslag - 5 >= 0 && t.Tafelbeslag - 5 < Tafelbeslagen().size()) k.Beslag = t.Tafelbeslag - 5;
    // Drawer counts are plain numbers and are not divided by 30; `Veldgrens` holds them to 0 ..
    // 10.
    zet(Tafelveld::LadesLang, t.Aantallades1);
    zet(Tafelveld::LadesKort, t.Aantallades2);
    return k;
}

std::optional<QString> Tafelkeuzes::Controleer() const
{
    if (Waarde(Tafelveld::Lengte) <= 0 || Waarde(Tafelveld::Breedte) <= 0)
        return S("Geef de tafel een lengte en een breedte van meer dan 0 cm.");
    return std::nullopt;
}

std::optional<Tafelgegevens> BinnenTafelgrenzen(const Tafelgegevens &t, const QString &houtsoort)
{
    // A table the wizard has not made yet is saved without a top; it comes back as it was saved.
    if (t.Tafellengte == 0 && t.Tafelbreedte == 0) return t;
    // A table with only one side at zero or below, or either side negative, is refused.
    if (t.Tafellengte <= 0 || t.Tafelbreedte <= 0) return std::nullopt;
    // The wizard's own fields decide: what they cannot show does not come in.
    Ontwerpstijl stijl;
    stijl.Houtsoort = houtsoort;
    // Going from the values to the fields and back clamps each value to what its field holds: a
    // length of 9000 twips (300 cm) returns as 7350 (245 cm).
    return Tafelkeuzes::Van(t, stijl).Toepassen(stijl);
}

void Tafelkeuzes::KiesType(Tafeltype type)
{
    // Corners, thickness, profile and both overhangs are reset for both types. Only the oak leg is
    // set; the wood choice and the pine leg stay as they were.
    RondeHoeken = false;
    Dikte = 28;
    Profiel = 0;
    ZetVeld(Tafelveld::OverstekKop, S("0"));
    ZetVeld(Tafelveld::OverstekLang, S("0"));
    if (type == Tafeltype::Eettafel) {
        ZetVeld(Tafelveld::Lengte, S("200"));
        ZetVeld(Tafelveld::Breedte, S("100"));
        PootEiken = 1;
        ZetVeld(Tafelveld::Regel, S("9"));
    } else {
        ZetVeld(Tafelveld::Lengte, S("130"));
        ZetVeld(Tafelveld::Breedte, S("70"));
        PootEiken = 10;
        ZetVeld(Tafelveld::Regel, S("13"));
        Beslag = 4;
        ZetVeld(Tafelveld::LadesLang, S("2"));
    }
}

Tafelgegevens Tafelkeuzes::Toepassen(Ontwerpstijl &stijl) const
{
    Tafelgegevens t;
    stijl.Houtsoort = Houtsoort();
    t.Tafellengte = Twips(Waarde(Tafelveld::Lengte));
    t.Tafelbreedte = Twips(Waarde(Tafelveld::Breedte));
    t.Bladhoeken = RondeHoeken ? 4 : 3;
    const Tafelpootmaat &poot = GekozenPoot();
    t.Poothoogte = qint16(poot.Hoogte);
    t.Pootbreedte = qint16(poot.Breedte);
    t.Tafelpoot = QString::number(poot.Nummer);
    // Millimetres to twips at 3 per mm: 18 becomes 54, 28 becomes 84, and anything else becomes
    // 114.
    t.Bladdikte = Dikte == 18 ? 54 : Dikte == 28 ? 84 : 114;
    t.Overstek = Twips(Waarde(Tafelveld::OverstekKop));
    t.Overstek1 = Twips(Waarde(Tafelveld::OverstekLang));
    t.Dikteregel = Twips(Waarde(Tafelveld::Regel));
    t.Bladprofiel = qint16(Profiel);
    t.Tafelbeslag = qint16(Beslag + 5);
    // Every applied table gets the same drawer width of 1050, whatever was stored before.
    t.Ladebreedte = 1050;
    t.Aantallades1 = qint16(std::lround(Waarde(Tafelveld::LadesLang)));
    t.Aantallades2 = qint16(std::lround(Waarde(Tafelveld::LadesKort)));
    stijl.Kleurindex = qint16(Kleur < 0 ? 0 : Kleur);
    // The finish is derived after the wood and colour index have been written to the style, so it
    // follows the new choices.
    stijl.BepaalAfwerking();
    return t;
}
