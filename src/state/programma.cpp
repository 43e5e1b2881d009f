/*
 * Builds the program-wide state. The picture libraries share one workshop of worker threads. The
 * control picture source is bound to them and reads the current group's door frame sizes and the
 * style line through lambdas. The control arrays are made only on first request. NieuwOntwerp and
 * BeginMeubelstijl reset the design and its style for a new one.
 */
#include "state/programma.h"

#include <QThread>

namespace
{
// One core stays free for the windows.
int Werkers()
{
    // With 8 ideal threads this gives 7 workers; a count of 1 or less still gives 1.
    return qMax(1, QThread::idealThreadCount() - 1);
}
} // namespace

Programma::Programma(std::unique_ptr<Instellingen> instellingen)
    : m_instellingen(std::move(instellingen)),
      m_werkplaats(std::make_shared<PictureWorkshop>(PictureDiskCache::Default(), Werkers())),
      m_elementen(PictureOverrides(), m_werkplaats), m_afwerking(PictureOverrides(), m_werkplaats),
      m_aparatuur(PictureOverrides(), m_werkplaats)
{
    Merkadres = m_instellingen->Verbinding(QLatin1String(Verbindingen::Merkadres));
    m_bron.bindLibraries(m_elementen, m_afwerking, m_beslag);
    // These read Stijl each time they are called, so a later change of style or current group
    // reaches the controls without binding again.
    m_bron.breedteStijlDeur = [this] { return Stijl.Huidig().Breedtestijldeur; };
    m_bron.hoogteRegelDeur = [this] { return Stijl.Huidig().Hoogteregeldeur; };
    m_bron.stijl = [this] { return Stijl.Stijl; };
    // What the main window's load handler sets before any design exists.
    Stijl.Koptekst.clear();
    Stijl.Kopkleur = 0;
}

ControlArrays &Programma::Besturingen()
{
    if (!m_besturingen) m_besturingen = std::make_unique<ControlArrays>();
    return *m_besturingen;
}

void Programma::StartWillekeur()
{
    // Only the low 32 bits of the clock's milliseconds seed the generator.
    m_random.seed(quint32(Klok().toMSecsSinceEpoch() & 0xFFFFFFFF));
}

QString Programma::Titel() const
{
    QString titel = Merknaam + QStringLiteral(" Hortelbrink");
    if (!Ontwerpnaam.isEmpty()) titel += QStringLiteral(" - ") + Ontwerpnaam;
    return titel;
}

void Programma::NieuwOntwerp()
{
    Tabel.Reset();
    Ontwerpnaam.clear();
    Ontwerppad.clear();
    Stijl.Opmerkingen.clear();
    // Back to one group, so HuidigeGroep 1 names an existing record for Groep(); the design then
    // counts as unchanged, as if just opened.
    Stijl.ZetAantalGroepen(1);
    Stijl.HuidigeGroep = 1;
    m_modus = Ontwerpmodus::Maken;
    m_wijzigingen.MarkeerOngewijzigd();
}

void Programma::MaakPlaatjesVooraf()
{
    // In the order the windows want them: the palettes' wood, the appliance palette, then the style pages.
    m_elementen.orderAllSets();
    m_aparatuur.orderAllPictures();
    m_afwerking.orderAllPictures();
}

void Programma::ReleasePictures()
{
    m_elementen.Release();
}

void Programma::BeginMeubelstijl()
{
    Stijl = Ontwerpstijl::NieuwOntwerp();
    Stijl.Koptekst.clear();
    Stijl.Kopkleur = 0;
    ControlArrays &arrays = Besturingen();
    Stijl.BepaalAfwerking([&arrays](qint16 kleur) {
        for (const QString &naam : arrays.names()) {
            ControlArray *array = arrays.array(naam);
            for (int index : array->indexes())
                array->member(index)->setKleur(kleur);
        }
    });
}
