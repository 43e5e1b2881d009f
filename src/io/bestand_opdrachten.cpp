#include "io/bestand_opdrachten.h"
#include "core/fout.h"
#include "core/foutmelding.h"
#include "core/instellingen.h"
#include "frame/bezig.h"
#include "io/foto_export.h"
#include "io/ontwerp_lezer.h"
#include "io/ontwerp_schrijver.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <optional>

namespace
{

const QString kMeubelfilter = QStringLiteral("Meubel (*.meu)");

qsizetype LaatsteScheiding(const QString &pad)
{
    // Paths come from Windows machines as well as from this one: both separators count.
    return qMax(pad.lastIndexOf(QLatin1Char('\\')), pad.lastIndexOf(QLatin1Char('/')));
}

QString Waardenaam(int k)
{
    return QStringLiteral("Meubel%1").arg(k);
}

} // namespace

RecenteOntwerpen NieuweRecenteLijst(const RecenteOntwerpen &oud, const QString &p)
{
    // Each older entry moves down one place until p is met; from there on the list stays as it was,
    // so p is never listed twice and the entries behind it keep their places.
    RecenteOntwerpen nieuw;
    nieuw[0] = p;
    bool gezien = false;
    for (int k = 1; k < 4; ++k) {
        gezien = gezien || oud[k - 1] == p;
        nieuw[k] = gezien ? oud[k] : oud[k - 1];
    }
    return nieuw;
}

RecenteOntwerpen LeesRecenteLijst(const Instellingen &instellingen)
{
    RecenteOntwerpen lijst;
    for (int k = 1; k <= 4; ++k)
        lijst[k - 1] = instellingen.Lees(Waardenaam(k));
    return lijst;
}

void SchrijfRecenteLijst(Instellingen &instellingen, const RecenteOntwerpen &lijst)
{
    for (int k = 1; k <= 4; ++k)
        instellingen.Schrijf(Waardenaam(k), lijst[k - 1]);
}

void WerkRecenteLijstBij(Instellingen &instellingen, const QString &p)
{
    SchrijfRecenteLijst(instellingen, NieuweRecenteLijst(LeesRecenteLijst(instellingen), p));
}

QString TotEersteNul(const QString &tekst)
{
    const qsizetype nul = tekst.indexOf(QChar(u'\0'));
    return nul < 0 ? tekst : tekst.left(nul);
}

QString MapVanPad(const QString &pad)
{
    const qsizetype i = LaatsteScheiding(pad);
    if (i < 0) return QString();
    // A file right under the root keeps the root as its folder.
    return i == 0 ? pad.left(1) : pad.left(i);
}

QString BestandstitelVanPad(const QString &pad)
{
    return pad.mid(LaatsteScheiding(pad) + 1);
}

QString OntwerpnaamVanTitel(const QString &titel)
{
    return titel.left(qMax<qsizetype>(0, titel.size() - 4));
}

QString MetStandaardExtensie(const QString &pad, const QString &extensie)
{
    const QString titel = BestandstitelVanPad(pad);
    if (titel.isEmpty() || extensie.isEmpty() || titel.contains(QLatin1Char('.'))) return pad;
    return pad + QLatin1Char('.') + extensie;
}

Bestandsdialoog OpenDialoog(const QString &map)
{
    return {Bestandsdialoog::Soort::Openen, QStringLiteral("Selecteer meubel om te openen..."), kMeubelfilter,
            QString(), map};
}

Bestandsdialoog OpslaanDialoog(const QString &map)
{
    return {Bestandsdialoog::Soort::Opslaan, QStringLiteral("Sla meubel op als..."), kMeubelfilter,
            QStringLiteral("meu"), map};
}

Bestandsdialoog FotoDialoog(const QString &map)
{
    return {Bestandsdialoog::Soort::Opslaan, QStringLiteral("Exporteer meubel als..."),
            QStringLiteral("Plaatje (*.bmp)"), QStringLiteral("bmp"), map};
}

Bestandsopdrachten::Bestandsopdrachten(Programma &programma, Ontwerpblad &blad) : m_p(programma), m_blad(blad)
{
}

void Bestandsopdrachten::Uitvoeren(int index)
{
    switch (index) {
    case 0:
        Open();
        break;
    case 1:
        Importeer();
        break;
    case 2:
        Opslaan();
        break;
    case 3:
        OpslaanAls();
        break;
    case 4:
        ExporteerFoto();
        break;
    default:
        break;
    }
}

QString Bestandsopdrachten::kies(const Bestandsdialoog &dialoog)
{
    if (!kiesBestand) return QString();
    QString pad = TotEersteNul(kiesBestand(dialoog));
    if (pad.isEmpty()) return QString();
    pad = MetStandaardExtensie(pad, dialoog.standaardExtensie);
    m_p.Ontwerpmap = MapVanPad(pad);
    m_p.instellingen().Schrijf(QStringLiteral("Map"), m_p.Ontwerpmap);
    return pad;
}

bool Bestandsopdrachten::LaadOntwerp(const QString &pad, const QString &naam)
{
    // The file is read whole before anything of the open design changes. A file that is refused leaves
    // the design, its name, its caption and its unsaved changes as they were, so "Opslaan" cannot write
    // an emptied design over the damaged file, and nothing the user made is lost.
    std::optional<Bezig> wachten(std::in_place, bezig);
    const std::optional<Ontwerpbestand> bestand = LeesOntwerpbestand(m_blad, pad, Leesmodus::Openen);
    if (!bestand) {
        wachten.reset();
        return false;
    }
    m_p.Wijzigingen().MarkeerOngewijzigd();
    if (ontwerpLegen)
        ontwerpLegen();
    else
        m_p.NieuwOntwerp();
    m_p.Ontwerppad = pad;
    m_p.Ontwerpnaam = naam;
    const bool gelukt = NeemOntwerpOver(m_blad, *bestand, Leesmodus::Openen);
    wachten.reset();
    if (gelezen) gelezen();
    if (titelBijwerken) titelBijwerken();
    return gelukt;
}

bool Bestandsopdrachten::HerstelOntwerp(const QByteArray &inhoud, bool onderhanden)
{
    std::optional<Bezig> wachten(std::in_place, bezig);
    const std::optional<Ontwerpbestand> bestand = DecodeerVoorLezen(m_blad, inhoud, Leesmodus::Openen);
    if (!bestand) {
        wachten.reset();
        return false;
    }
    const QString naam = m_p.Ontwerpnaam, pad = m_p.Ontwerppad;
    const bool gewijzigd = m_p.Gewijzigd();
    if (ontwerpLegen)
        ontwerpLegen();
    else
        m_p.NieuwOntwerp();
    m_p.Ontwerpnaam = naam;
    m_p.Ontwerppad = pad;
    m_p.Wijzigingen().ZetGewijzigd(gewijzigd);
    const bool gelukt = NeemOntwerpOver(m_blad, *bestand, Leesmodus::Openen);
    if (gelukt && onderhanden && !bestand->Tafel) {
        m_blad.ZetGestyled(false);
        m_blad.Meld();
    }
    wachten.reset();
    if (gelezen) gelezen();
    if (titelBijwerken) titelBijwerken();
    return gelukt;
}

bool Bestandsopdrachten::Open()
{
    if (m_p.Gewijzigd() && vraagEerstOpslaan && !vraagEerstOpslaan()) return false;
    const QString pad = kies(OpenDialoog(m_p.Ontwerpmap));
    if (pad.isEmpty()) return false;
    // Only a design that was opened joins the recent list.
    if (!LaadOntwerp(pad, OntwerpnaamVanTitel(BestandstitelVanPad(pad)))) return false;
    WerkRecenteLijstBij(m_p.instellingen(), pad);
    if (recenteMenuBijwerken) recenteMenuBijwerken();
    return true;
}

bool Bestandsopdrachten::Importeer()
{
    const QString pad = kies(OpenDialoog(m_p.Ontwerpmap));
    if (pad.isEmpty()) return false;
    Ongedaanstap stap(m_p.Wijzigingen(), QStringLiteral("importeren"));
    std::optional<Bezig> wachten(std::in_place, bezig);
    const bool gelukt = LeesOntwerp(m_blad, pad, Leesmodus::Importeren);
    wachten.reset();
    // A refused file added nothing, so it leaves the design as saved as it was.
    if (gelukt) m_p.Wijzigingen().MarkeerGewijzigd();
    if (gelezen) gelezen();
    return gelukt;
}

bool Bestandsopdrachten::schrijf(const QString &pad)
{
    std::optional<Bezig> wachten(std::in_place, bezig);
    try {
        SchrijfOntwerp(m_blad, pad);
    } catch (const Fout &fout) {
        wachten.reset();
        // The design stays as it is, unsaved changes included, so the user can try elsewhere.
        if (m_blad.vraag)
            m_blad.vraag(Bladmelding{Foutmelding(Opslaanfout(), fout, m_blad.Supportadres()), QString(),
                                     Bladmelding::Knoppen::Ok, Bladmelding::Icoon::Fout});
        return false;
    }
    m_p.Wijzigingen().MarkeerOngewijzigd();
    wachten.reset();
    if (opgeslagen) opgeslagen();
    return true;
}

bool Bestandsopdrachten::slaOpOnder(const QString &pad, bool bijLijst)
{
    // The new name is taken on only once the file is written: after a failure the design keeps its
    // old name, so "Opslaan" never goes silently to a place that could not be written.
    if (!schrijf(pad)) return false;
    if (bijLijst) WerkRecenteLijstBij(m_p.instellingen(), pad);
    m_p.Ontwerppad = pad;
    m_p.Ontwerpnaam = OntwerpnaamVanTitel(BestandstitelVanPad(pad));
    if (titelBijwerken) titelBijwerken();
    if (bijLijst && recenteMenuBijwerken) recenteMenuBijwerken();
    return true;
}

bool Bestandsopdrachten::Opslaan()
{
    if (!m_p.Ontwerpnaam.isEmpty()) return schrijf(m_p.Ontwerppad);
    const QString pad = kies(OpslaanDialoog(m_p.Ontwerpmap));
    if (pad.isEmpty()) return false;
    return slaOpOnder(pad, false);
}

bool Bestandsopdrachten::OpslaanAls()
{
    const QString pad = kies(OpslaanDialoog(m_p.Ontwerpmap));
    if (pad.isEmpty()) return false;
    return slaOpOnder(pad, true);
}

QString Bestandsopdrachten::Fotomap() const
{
    const QString modules = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Modules"));
    return QFileInfo(modules).isDir() ? modules : m_p.Ontwerpmap;
}

bool Bestandsopdrachten::ExporteerFoto()
{
    if (!kiesBestand) return false;
    // The picture's folder is not the design folder: "Map" stays as it is.
    const Bestandsdialoog dialoog = FotoDialoog(Fotomap());
    const QString pad = MetStandaardExtensie(TotEersteNul(kiesBestand(dialoog)), dialoog.standaardExtensie);
    if (pad.isEmpty()) return false;
    std::optional<Bezig> wachten(std::in_place, bezig);
    const QString fout = ::ExporteerFoto(m_p, pad);
    wachten.reset();
    if (fout.isEmpty()) return true;
    if (m_blad.vraag)
        m_blad.vraag(Bladmelding{fout, QString(), Bladmelding::Knoppen::Ok, Bladmelding::Icoon::Fout});
    return false;
}
