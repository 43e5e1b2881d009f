// Design-level style values, their defaults and the finish and style-line rules.
#include "style/design_style.h"
#include "style/style_catalogue.h"

// Walks the legacy finish table for the first entry with this code. Its index is always taken, but
// its caption only when the entry has one and is meant for any wood or for this wood; otherwise
// the caller keeps its own caption.
std::optional<GeladenAfwerking> NormaliseerAfwerking(const QString &code, const QString &houtsoort)
{
    for (const OudeAfwerking &oud : OudeAfwerkingen()) {
        if (oud.Code != code) continue;
        GeladenAfwerking uit;
        uit.Index = oud.Index;
        if (!oud.Caption.isEmpty() && (oud.AlleenHoutsoort.isEmpty() || oud.AlleenHoutsoort == houtsoort))
            uit.Caption = oud.Caption;
        return uit;
    }
    return std::nullopt;
}

std::optional<qint16> NormaliseerTafelAfwerking(const QString &code)
{
    static const QList<QString> tafelcodes{QStringLiteral("beitslak"),   QStringLiteral("beitswas"),
                                           QStringLiteral("oldfinish"),  QStringLiteral("creme"),
                                           QStringLiteral("oudblauw"),   QStringLiteral("oudrood"),
                                           QStringLiteral("wasnaturel"), QStringLiteral("waslichtbruin"),
                                           QStringLiteral("waswit"),     QStringLiteral("donkereiken")};
    // Codes outside the ten are refused even when the legacy table knows them; a listed code that
    // the table lacks also gives std::nullopt.
    if (!tafelcodes.contains(code)) return std::nullopt;
    for (const OudeAfwerking &oud : OudeAfwerkingen())
        if (oud.Code == code) return oud.Index;
    return std::nullopt;
}

void ZetOudeFramematen(Groepsstijl &groep, const QString &stijl)
{
    // A style line other than "rustiek", "romantisch" or "modern" returns before the assignments,
    // so the group keeps its sizes.
    double carcasstijl, carcasregel, deur;
    if (stijl == QStringLiteral("rustiek") || stijl == QStringLiteral("romantisch")) {
        carcasstijl = 6.7;
        carcasregel = 5.4;
        deur = 6.7;
    } else if (stijl == QStringLiteral("modern")) {
        carcasstijl = 1.8;
        carcasregel = 1.8;
        deur = 6.7;
    } else {
        return;
    }
    // The carcass stile width goes to the front and both sides, and the rail height to the front
    // rail and the top and bottom rails.
    groep.Breedtestijlfront = carcasstijl;
    groep.Breedtestijlzijkantlinks = carcasstijl;
    groep.Breedtestijlzijkantrechts = carcasstijl;
    groep.Hoogteregelfront = carcasregel;
    groep.Hoogtebovenregel = carcasregel;
    groep.Hoogteonderregel = carcasregel;
    groep.Breedtestijldeur = deur;
    groep.Hoogteregeldeur = deur;
}

Groepsstijl Ontwerpstijl::NieuweGroepsstijl()
{
    Groepsstijl g;
    g.Blad = QStringLiteral("profiel");
    g.Tijdloos = QStringLiteral("0");
    g.Onderstel = QStringLiteral("hogeplint");
    g.Deurprofiel = QStringLiteral("pen");
    g.Extrapoten = 1;
    g.Ruimtelades = 1;
    g.Zonderplintlinks = 0;
    g.Zonderplintrechts = 0;
    g.Pootzijkantlinks = 1;
    g.Pootzijkantrechts = 1;
    g.Overstekzijkantlinks = 2.5;
    g.Overstekzijkantrechts = 2.5;
    g.Overstekvoorkant = 2.5;
    g.Overstekachterkant = 0;
    g.InvallenPlintzijkant = 2.5;
    g.InvallenPlintvoorkant = 2.5;
    g.Breedtestijlfront = 5.4;
    g.Hoogteregelfront = 5.4;
    g.Breedtestijlzijkantlinks = 5.4;
    g.Breedtestijlzijkantrechts = 5.4;
    g.Hoogtebovenregel = 5.4;
    g.Hoogteonderregel = 5.4;
    g.Breedtestijldeur = 5.4;
    g.Hoogteregeldeur = 5.4;
    return g;
}

Ontwerpstijl Ontwerpstijl::NieuwOntwerp()
{
    Ontwerpstijl s;
    s.Houtsoort = QStringLiteral("eiken");
    s.Kleurindex = 0;
    s.Afwerking = QStringLiteral("wasnaturel");
    s.Kleurnaam = QStringLiteral("Eiken Naturel");
    s.Stijl = QStringLiteral("rustiek");
    s.Groepsstijlen = {NieuweGroepsstijl()};
    return s;
}

Ontwerpstijl Ontwerpstijl::Startwaarden()
{
    Ontwerpstijl s;
    s.Houtsoort = QStringLiteral("grenen");
    s.Afwerking = QStringLiteral("beitslak");
    s.Stijl = QStringLiteral("modern");
    // Groepsstijlen starts with one default record, so index 0 exists here.
    Groepsstijl &g = s.Groepsstijlen[0];
    g.Blad = QStringLiteral("rechtblad");
    g.Onderstel = QStringLiteral("blokpoten");
    g.Deurprofiel = QStringLiteral("contra");
    return s;
}

Groepsstijl &Ontwerpstijl::Groep(int nummer)
{
    // Group numbers are 1-based: nummer 1 is Groepsstijlen[0]. An out-of-range number trips the
    // assertion only in debug builds.
    Q_ASSERT(nummer >= 1 && nummer <= Groepsstijlen.size());
    return Groepsstijlen[nummer - 1];
}

const Groepsstijl &Ontwerpstijl::Groep(int nummer) const
{
    Q_ASSERT(nummer >= 1 && nummer <= Groepsstijlen.size());
    return Groepsstijlen[nummer - 1];
}

void Ontwerpstijl::ZetAantalGroepen(qint16 aantal)
{
    // A count of zero or less becomes one group, so Groep(1) stays valid; growing appends default
    // records and shrinking drops the last groups.
    if (aantal < 1) aantal = 1;
    AantalGroepen = aantal;
    Groepsstijlen.resize(aantal);
}

void Ontwerpstijl::BepaalAfwerking(const std::function<void(qint16 kleur)> &zetKleur)
{
    // An unknown wood or index leaves the code as it was, and the callback still runs with the
    // index.
    if (const Afwerkingkeuze *a = ZoekAfwerking(Houtsoort, Kleurindex)) Afwerking = a->Code;
    if (zetKleur) zetKleur(Kleurindex);
}

void Ontwerpstijl::LeesAfwerking(const QString &code, const std::function<void(qint16 kleur)> &zetKleur)
{
    Afwerking = code;
    // A code the legacy table does not know keeps the old Kleurindex and Kleurnaam.
    // BepaalAfwerking may then replace Afwerking with the code that the wood and that index
    // derive.
    if (std::optional<GeladenAfwerking> g = NormaliseerAfwerking(code, Houtsoort)) {
        Kleurindex = g->Index;
        if (g->Caption) Kleurnaam = *g->Caption;
    }
    BepaalAfwerking(zetKleur);
}

void Ontwerpstijl::LeesTafelAfwerking(const QString &code, const std::function<void(qint16 kleur)> &zetKleur)
{
    Afwerking = code;
    // The caption stays untouched; only the index follows the code.
    if (std::optional<qint16> index = NormaliseerTafelAfwerking(code)) Kleurindex = *index;
    BepaalAfwerking(zetKleur);
}

QString Ontwerpstijl::Stijlregel() const
{
    return QStringLiteral("Huidige Stijl: ") + HoutsoortCaption(Houtsoort) + QStringLiteral(" met een ") +
           Kleurnaam + QStringLiteral(" afwerking");
}

void Ontwerpstijl::NormaliseerStijl(int eersteGroep, int laatsteGroep, bool ouderBestand)
{
    for (int n = eersteGroep; n <= laatsteGroep; ++n) {
        Groepsstijl &g = Groep(n);
        // Only "modern" overwrites a Tijdloos that was already set; the other two lines fill only
        // empty values, and any other line leaves Tijdloos alone.
        if (Stijl == QStringLiteral("romantisch") && g.Tijdloos.isEmpty())
            g.Tijdloos = QStringLiteral("1");
        else if (Stijl == QStringLiteral("rustiek") && g.Tijdloos.isEmpty())
            g.Tijdloos = QStringLiteral("0");
        else if (Stijl == QStringLiteral("modern"))
            g.Tijdloos = QStringLiteral("0");
        // The frame sizes follow the style line as loaded, before it is replaced below.
        if (ouderBestand) ZetOudeFramematen(g, Stijl);
    }
    // Every group range processed here leaves the design with the line "rustiek", whatever it held
    // on loading.
    Stijl = QStringLiteral("rustiek");
}
