// The style vocabulary tables and their lookups.
#include "style/style_catalogue.h"

// The same conversion as Stijlregels::S, kept static so it stays inside this file.
static QString S(const char *text)
{
    return QString::fromUtf8(text);
}

// A top whose thickness may be typed between min and max, with standaard as its default and no
// glass colour.
static Bladkeuze Bereik(const char *caption, const char *code, const char *preview, double min, double max,
                        double standaard)
{
    return {S(caption), S(code), S(preview), std::nullopt, min, max, standaard};
}

// Min, max and standard are all the same, so the only thickness this top admits is `dikte`.
static Bladkeuze Vast(const char *caption, const char *code, const char *preview, double dikte)
{
    return {S(caption), S(code), S(preview), std::nullopt, dikte, dikte, dikte};
}

// A glass top has no preview name, takes its colour from the RGB triple and has a fixed thickness
// of 1,5.
static Bladkeuze Glas(const char *caption, const char *code, int r, int g, int b)
{
    return {S(caption), S(code), QString(), QColor(r, g, b), 1.5, 1.5, 1.5};
}

// A linear search that returns the index of the first match or -1. With duplicate keys, the first
// entry wins.
template <typename T, typename Pred> static int PositieVan(const QList<T> &lijst, Pred pred)
{
    for (int i = 0; i < lijst.size(); ++i)
        if (pred(lijst[i])) return i;
    return -1;
}

// Each table is a function-local static built once on first use. It lives until the program ends,
// which keeps the pointers from the Zoek lookups valid.
const QList<Houtsoortkeuze> &Houtsoorten()
{
    static const QList<Houtsoortkeuze> lijst{{S("Eiken"), S("eiken")}, {S("Grenen"), S("grenen")}};
    return lijst;
}

// Finishes are keyed by wood code plus Index, the position within that wood's list (0..2 for each
// wood).
const QList<Afwerkingkeuze> &AlleAfwerkingen()
{
    static const QList<Afwerkingkeuze> lijst{
        {S("grenen"), 0, S("Geloogd Grenen"), S("beitslak")},
        {S("grenen"), 1, S("Creme Wit"), S("creme")},
        {S("grenen"), 2, S("Grenen Rood"), S("oudrood")},
        {S("eiken"), 0, S("Eiken Naturel"), S("wasnaturel")},
        {S("eiken"), 1, S("Eiken Wit"), S("waswit")},
        {S("eiken"), 2, S("Eiken Donker"), S("donkereiken")},
    };
    return lijst;
}

// Copies in table order; an unknown wood gives an empty list.
QList<Afwerkingkeuze> Afwerkingen(const QString &houtsoort)
{
    QList<Afwerkingkeuze> lijst;
    for (const Afwerkingkeuze &a : AlleAfwerkingen())
        if (a.Houtsoort == houtsoort) lijst.append(a);
    return lijst;
}

// Maps each finish code to an index and a caption. Several entries leave the caption empty, and
// only "nootwit" fills the last field.
const QList<OudeAfwerking> &OudeAfwerkingen()
{
    static const QList<OudeAfwerking> lijst{
        {S("beitslak"), 0, S("Geloogd Grenen"), {}},
        {S("beitswas"), 0, S("Geloogd Grenen"), {}},
        {S("oldfinish"), 0, S("Geloogd Grenen"), {}},
        {S("teak"), 0, S("Geloogd Grenen"), {}},
        {S("creme"), 1, S("Creme Wit"), {}},
        {S("oudblauw"), 2, S("Grenen Rood"), {}},
        {S("oudrood"), 2, S("Grenen Rood"), {}},
        {S("wasnaturel"), 0, S("Eiken Naturel"), {}},
        {S("waslichtbruin"), 0, S("Eiken Naturel"), {}},
        {S("middeneiken"), 0, S("Eiken Naturel"), {}},
        {S("waswit"), 1, S("Eiken Wit"), {}},
        {S("donkereiken"), 2, S("Eiken Donker"), {}},
        {S("waschocolade"), 2, S("Eiken Donker"), {}},
        {S("kaviaarzwart"), 0, {}, {}},
        {S("ultramarijnblauw"), 0, {}, {}},
        {S("boterbloemgeel"), 0, {}, {}},
        {S("nootwit"), 1, S("Eiken Wit"), S("eiken")},
        {S("ambitierood"), 2, {}, {}},
        {S("theaterpaars"), 2, {}, {}},
        {S("meloenoranje"), 2, {}, {}},
    };
    return lijst;
}

const QList<Deurprofielkeuze> &Deurprofielen()
{
    static const QList<Deurprofielkeuze> lijst{
        {S("Geprofileerd raamwerk met vlak paneel"), S("contra"), S("contralangs")},
        {S("Strak raamwerk met vlak paneel"), S("pen"), S("pen")},
        {S("Geprofileerd raamwerk met kussen paneel"), S("bossing"), S("bossing")},
        {S("Geheel strak en vlak"), S("vlak"), S("vlak")},
    };
    return lijst;
}

// Lookups take the first entry that matches, so the order here decides duplicates. Plintlijst
// shares its preview name with Kaplijst.
const QList<Bladkeuze> &Bladen()
{
    static const QList<Bladkeuze> lijst{
        Vast("Geen blad", "geenblad", "geenblad", 0.0),
        Bereik("Blad strak", "rechtblad", "rechtblad", 1, 4, 2.8),
        Bereik("Blad met profilering", "profiel", "profiel", 1, 4, 2.8),
        Bereik("Kaplijst", "koplijst", "koplijst", 3, 9, 5.5),
        Vast("Sierlijst", "sierlijst", "sierlijst", 1.2),
        Vast("Terugvallende strook", "inkeping", "strook", 1.2),
        Bereik("Blad met schuine hoek", "kopschuin", "schuinblad", 1, 4, 2.8),
        Bereik("Plintlijst", "kopplint", "koplijst", 2, 15, 11),
        Glas("Zwart Glas", "zwartglas", 37, 48, 49),
        Glas("Blauw Glas", "blauwglas", 4, 69, 135),
        Glas("Wit Glas", "witglas", 252, 249, 237),
        Glas("Paars Glas", "paarsglas", 84, 35, 51),
        Glas("Rood Glas", "roodglas", 169, 7, 25),
        Glas("Oranje Glas", "oranjeglas", 252, 86, 15),
        Glas("Geel Glas", "geelglas", 253, 246, 91),
    };
    return lijst;
}

// A fresh list on every call. It leaves out Plintlijst and the glass tops of Bladen.
QList<QString> Bladdialoogvolgorde()
{
    return {S("Geen blad"), S("Blad strak"),           S("Blad met profilering"), S("Kaplijst"),
            S("Sierlijst"), S("Terugvallende strook"), S("Blad met schuine hoek")};
}

// These captions end in lower-case "glas", so IsGlasbladCaption is false for them. "Tussenstrook"
// has the same code as "Terugvallende strook".
const QList<Bladmenukeuze> &Bladmenu()
{
    static const QList<Bladmenukeuze> lijst{
        {S("Tussenstrook"), S("inkeping")},  {S("Zwart glas"), S("zwartglas")},
        {S("Blauw glas"), S("blauwglas")},   {S("Wit glas"), S("witglas")},
        {S("Paars glas"), S("paarsglas")},   {S("Rood glas"), S("roodglas")},
        {S("Oranje glas"), S("oranjeglas")}, {S("Geel glas"), S("geelglas")},
    };
    return lijst;
}

// Only the Voetmaat::Vast entries carry sizes; the others give only their mode.
const QList<Onderstelkeuze> &Onderstellen()
{
    static const QList<Onderstelkeuze> lijst{
        {S("Geen onderstel"), S("geenplint"), S("geenonderstel"), Voetmaat::Ongewijzigd},
        {S("Blokpoot schuin afgevlakt"), S("blokpoten"), S("blokpoten"), Voetmaat::Vast, 8.5, 6.5, 0},
        {S("Blokpoot"), S("blokken"), S("blokken"), Voetmaat::Getypt},
        {S("RvS poot groot"), S("rvspoten"), S("rvspoten"), Voetmaat::Getypt},
        {S("RvS poot klein"), S("rvspotenklein"), S("rvspotenklein"), Voetmaat::Getypt},
        {S("Bolpoot groot"), S("bolpoten"), S("bolpoten"), Voetmaat::Vast, 9, 8.5, 3.5},
        {S("Bolpoot klein"), S("bolpotenklein"), S("bolpotenklein"), Voetmaat::Vast, 5, 6, 3.5},
        {S("Tapse poot"), S("tapsepoten"), S("tapsepoten"), Voetmaat::Getypt},
        {S("Plintlijst"), S("hogeplint"), S("plint"), Voetmaat::PlinthoogteGetypt},
        {S("Plintlijst terugvallend"), S("invallendeplint"), S("invallendeplint"),
         Voetmaat::PlinthoogteGetypt},
    };
    return lijst;
}

// Komgreep and Etiketgreep leave the last number empty (std::nullopt).
const QList<Beslagkeuze> &Beslagen()
{
    static const QList<Beslagkeuze> lijst{
        {S("Geen beslag"), S("geenbeslag"), 0, 0},
        {S("Komgreep"), S("komgreep"), 5, std::nullopt},
        {S("Houten Knop"), S("houtenknop"), 6, 16},
        {S("Ring"), S("ring"), 7, 17},
        {S("Etiketgreep"), S("etiketgreep"), 8, std::nullopt},
        {S("Bronzen Knop"), S("bronzenknop"), 9, 19},
        {S("RvS greep"), S("modernegreep"), 10, 20},
        {S("RvS greep strak groot"), S("modernrecht"), 11, 21},
        {S("RvS greep strak klein"), S("modernklein"), 12, 22},
    };
    return lijst;
}

const QList<Scharnierkeuze> &Scharnieren()
{
    static const QList<Scharnierkeuze> lijst{
        {S("Bronzen scharnieren"), S("bronzenscharnier"), 0},
        {S("RvS scharnieren"), S("rvsscharnier"), 1},
        {S("Keuken scharnieren"), S("keukenscharnier"), 2},
    };
    return lijst;
}

// Upper-cases only the first character ("eiken" gives "Eiken"), without checking the table; empty
// gives empty.
QString HoutsoortCaption(const QString &code)
{
    if (code.isEmpty()) return code;
    return code.left(1).toUpper() + code.mid(1);
}

// The reverse of HoutsoortCaption: "Grenen" gives "grenen".
QString HoutsoortCode(const QString &caption)
{
    if (caption.isEmpty()) return caption;
    return caption.left(1).toLower() + caption.mid(1);
}

int HoutsoortPositie(const QString &code)
{
    return PositieVan(Houtsoorten(), [&](const Houtsoortkeuze &h) { return h.Code == code; });
}

// A pointer into the static table, or nullptr when the wood and index have no entry.
const Afwerkingkeuze *ZoekAfwerking(const QString &houtsoort, int index)
{
    for (const Afwerkingkeuze &a : AlleAfwerkingen())
        if (a.Houtsoort == houtsoort && a.Index == index) return &a;
    return nullptr;
}

const Deurprofielkeuze *ZoekDeurprofiel(const QString &code)
{
    int i = DeurprofielPositie(code);
    return i < 0 ? nullptr : &Deurprofielen()[i];
}

// An unknown caption gives an empty code.
QString DeurprofielCode(const QString &caption)
{
    int i = PositieVan(Deurprofielen(), [&](const Deurprofielkeuze &p) { return p.Caption == caption; });
    return i < 0 ? QString() : Deurprofielen()[i].Code;
}

QString DeurprofielCaption(const QString &code)
{
    const Deurprofielkeuze *p = ZoekDeurprofiel(code);
    return p ? p->Caption : QString();
}

int DeurprofielPositie(const QString &code)
{
    return PositieVan(Deurprofielen(), [&](const Deurprofielkeuze &p) { return p.Code == code; });
}

const Bladkeuze *ZoekBlad(const QString &code)
{
    int i = PositieVan(Bladen(), [&](const Bladkeuze &b) { return b.Code == code; });
    return i < 0 ? nullptr : &Bladen()[i];
}

const Bladkeuze *ZoekBladCaption(const QString &caption)
{
    int i = PositieVan(Bladen(), [&](const Bladkeuze &b) { return b.Caption == caption; });
    return i < 0 ? nullptr : &Bladen()[i];
}

// Looks up the Bladen captions first, then the menu captions. For example, "Zwart glas" gives
// "zwartglas" and "Tussenstrook" gives "inkeping"; an unknown caption gives an empty code.
QString BladCode(const QString &caption)
{
    if (const Bladkeuze *b = ZoekBladCaption(caption)) return b->Code;
    for (const Bladmenukeuze &m : Bladmenu())
        if (m.Caption == caption) return m.Code;
    return {};
}

// Only Bladen is searched, so "inkeping" always comes back as "Terugvallende strook", never as
// "Tussenstrook".
QString BladCaption(const QString &code)
{
    const Bladkeuze *b = ZoekBlad(code);
    return b ? b->Caption : QString();
}

const Onderstelkeuze *ZoekOnderstel(const QString &code)
{
    int i = OnderstelPositie(code);
    return i < 0 ? nullptr : &Onderstellen()[i];
}

QString OnderstelCode(const QString &caption)
{
    int i = PositieVan(Onderstellen(), [&](const Onderstelkeuze &o) { return o.Caption == caption; });
    return i < 0 ? QString() : Onderstellen()[i].Code;
}

QString OnderstelCaption(const QString &code)
{
    const Onderstelkeuze *o = ZoekOnderstel(code);
    return o ? o->Caption : QString();
}

int OnderstelPositie(const QString &code)
{
    return PositieVan(Onderstellen(), [&](const Onderstelkeuze &o) { return o.Code == code; });
}

// Fittings and hinges are found by caption, while the other positions go by code.
int BeslagPositie(const QString &caption)
{
    return PositieVan(Beslagen(), [&](const Beslagkeuze &b) { return b.Caption == caption; });
}

int ScharnierPositie(const QString &caption)
{
    return PositieVan(Scharnieren(), [&](const Scharnierkeuze &s) { return s.Caption == caption; });
}

// An unknown code keeps the typed value, and a fixed top gives its own thickness. A typed value
// outside the range falls back to the standard thickness, with exact comparisons and no tolerance.
// For example, "koplijst" (3..9, standard 5,5) turns 10 into 5,5 and keeps 4.
double Bladdikte(const QString &code, double getyptCm)
{
    const Bladkeuze *b = ZoekBlad(code);
    if (!b) return getyptCm;
    if (b->DikteVast()) return b->DikteStandaard;
    if (getyptCm < b->DikteMin || getyptCm > b->DikteMax) return b->DikteStandaard;
    return getyptCm;
}

// Case-sensitive: true for "Zwart Glas" in Bladen, false for "Zwart glas" in the menu.
bool IsGlasbladCaption(const QString &caption)
{
    return caption.endsWith(QStringLiteral("Glas"), Qt::CaseSensitive);
}

bool IsGlasbladCode(const QString &code)
{
    return code.endsWith(QStringLiteral("glas"), Qt::CaseSensitive);
}

bool IsPlintOnderstel(const QString &code)
{
    return code == QStringLiteral("hogeplint") || code == QStringLiteral("invallendeplint");
}

// Any known base other than the two plinths and "geenplint"; unknown codes give false.
bool IsPootOnderstel(const QString &code)
{
    return OnderstelPositie(code) >= 0 && !IsPlintOnderstel(code) && code != QStringLiteral("geenplint");
}
