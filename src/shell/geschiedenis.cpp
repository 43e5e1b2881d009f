#include "shell/geschiedenis.h"
#include "core/fout.h"
#include "io/ontwerp_schrijver.h"
#include "io/ontwerpbestand.h"
#include "model/kind_ranges.h"
#include "model/onderdelencatalogus.h"
#include <QBuffer>
#include <optional>

Geschiedenis::Geschiedenis(int minStappen, qsizetype maxBytes) : m_minStappen(qMax(1, minStappen)), m_maxBytes(maxBytes)
{
}

void Geschiedenis::Begin(const QByteArray &toestand, bool opgeslagen)
{
    m_stappen.clear();
    m_stappen.append(Stap{qCompress(toestand), QString()});
    m_gewicht = m_stappen.back().gepakt.size();
    m_huidig = 0;
    m_opgeslagen = opgeslagen ? 0 : -1;
}

bool Geschiedenis::Vastleggen(const QByteArray &toestand, const QString &naam)
{
    if (!Begonnen()) {
        Begin(toestand, false);
        return false;
    }
    if (toestand == Huidig()) return false;
    while (m_stappen.size() > m_huidig + 1) {
        m_gewicht -= m_stappen.back().gepakt.size();
        m_stappen.removeLast();
    }
    // The saved state was among the dropped steps: no step can reach it again.
    if (m_opgeslagen > m_huidig) m_opgeslagen = -1;
    m_stappen.append(Stap{qCompress(toestand), naam});
    m_gewicht += m_stappen.back().gepakt.size();
    m_huidig = m_stappen.size() - 1;
    snoei();
    return true;
}

void Geschiedenis::snoei()
{
    // The first stored state is the base the oldest step starts from, so it is never a step itself.
    while (m_gewicht > m_maxBytes && m_stappen.size() > m_minStappen + 1) {
        m_gewicht -= m_stappen.front().gepakt.size();
        m_stappen.removeFirst();
        --m_huidig;
        m_opgeslagen = m_opgeslagen > 0 ? m_opgeslagen - 1 : -1;
    }
}

QString Geschiedenis::NaamOngedaanMaken() const
{
    return KanOngedaanMaken() ? m_stappen[m_huidig].naam : QString();
}

QString Geschiedenis::NaamOpnieuw() const
{
    return KanOpnieuw() ? m_stappen[m_huidig + 1].naam : QString();
}

QByteArray Geschiedenis::OngedaanMaken()
{
    if (!KanOngedaanMaken()) return {};
    --m_huidig;
    return Huidig();
}

QByteArray Geschiedenis::Opnieuw()
{
    if (!KanOpnieuw()) return {};
    ++m_huidig;
    return Huidig();
}

QByteArray Geschiedenis::Huidig() const
{
    return Begonnen() ? qUncompress(m_stappen[m_huidig].gepakt) : QByteArray();
}

void Geschiedenis::Herschrijf(const QByteArray &toestand)
{
    if (!Begonnen()) return;
    Stap &stap = m_stappen[m_huidig];
    m_gewicht -= stap.gepakt.size();
    stap.gepakt = qCompress(toestand);
    m_gewicht += stap.gepakt.size();
}

namespace
{
std::optional<Ontwerpbestand> decodeer(const QByteArray &inhoud)
{
    try {
        Decodeeruitkomst uit = DecodeerOntwerp(inhoud);
        if (uit.Geldig) return std::move(uit.Bestand);
    } catch (const Fout &) {
    }
    return std::nullopt;
}

// The kind of an element as the reader finds it: the first catalogue row whose name begins its name.
int soortVan(const Onderdelencatalogus &catalogus, const QString &naam)
{
    for (int k = 0; k < catalogus.Rijen().size(); ++k) {
        const QString &rijnaam = catalogus.Rijen()[k].Naam;
        if (!rijnaam.isEmpty() && naam.startsWith(rijnaam)) return k;
    }
    return -1;
}

int constructiedelen(const Onderdelencatalogus &catalogus, const Ontwerpbestand &b)
{
    int n = 0;
    for (const Bestandselement &e : b.Elementen)
        if (const int k = soortVan(catalogus, e.Naam); k >= 0 && IsConstructie(k)) ++n;
    return n;
}

bool zelfdeStijl(const Ontwerpbestand &a, const Ontwerpbestand &b)
{
    return a.Houtsoort == b.Houtsoort && a.Afwerking == b.Afwerking && a.Groepen == b.Groepen &&
           a.Stijl == b.Stijl && a.Koptekst == b.Koptekst && a.Kopkleur == b.Kopkleur;
}
} // namespace

QString Stapnaam(const Onderdelencatalogus &catalogus, const QByteArray &voor, const QByteArray &na)
{
    const std::optional<Ontwerpbestand> a = decodeer(voor);
    const std::optional<Ontwerpbestand> b = decodeer(na);
    if (!a || !b) return QStringLiteral("wijzigen");
    if (a->Tafel || b->Tafel) return QStringLiteral("tafel wijzigen");
    const int constructieVoor = constructiedelen(catalogus, *a), constructieNa = constructiedelen(catalogus, *b);
    if (constructieVoor == 0 && constructieNa > 0) return QStringLiteral("in stijl zetten");
    if (constructieVoor > 0 && constructieNa == 0) return QStringLiteral("verder ontwerpen");
    if (constructieVoor > 0 && !zelfdeStijl(*a, *b)) return QStringLiteral("stijl toepassen");
    if (a->Groepen.size() != b->Groepen.size()) return QStringLiteral("groep toevoegen");
    if (a->Elementen.size() < b->Elementen.size()) return QStringLiteral("plaatsen");
    if (a->Elementen.size() > b->Elementen.size()) return QStringLiteral("verwijderen");

    bool verplaatst = false, maten = false, beslag = false, groep = false, anders = false;
    for (qsizetype i = 0; i < a->Elementen.size(); ++i) {
        const Bestandselement &x = a->Elementen[i];
        const Bestandselement &y = b->Elementen[i];
        if (x.Naam != y.Naam || x.Soort != y.Soort) anders = true;
        if (x.Left != y.Left || x.Top != y.Top) verplaatst = true;
        if (x.Hoogte != y.Hoogte || x.Breedte != y.Breedte || x.Diepte != y.Diepte) maten = true;
        if (x.Beslag != y.Beslag || x.Scharnieren != y.Scharnieren) beslag = true;
        if (x.Groep != y.Groep) groep = true;
    }
    if (anders) return QStringLiteral("onderdeel wijzigen");
    if (maten) return QStringLiteral("maten wijzigen");
    if (verplaatst) return QStringLiteral("verplaatsen");
    if (beslag) return QStringLiteral("beslag wijzigen");
    if (groep) return QStringLiteral("groep wijzigen");
    if (!zelfdeStijl(*a, *b)) return QStringLiteral("stijl wijzigen");
    if (a->Opmerkingen != b->Opmerkingen) return QStringLiteral("opmerkingen wijzigen");
    return QStringLiteral("wijzigen");
}

QByteArray Momentopname(Ontwerpblad &blad)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    try {
        SchrijfOntwerpNaar(blad, buffer);
    } catch (const Fout &) {
        return {};
    }
    return buffer.data();
}
