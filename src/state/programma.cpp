#include "state/programma.h"

Programma::Programma(std::unique_ptr<Instellingen> instellingen) : m_instellingen(std::move(instellingen))
{
    Merkadres = m_instellingen->Verbinding(QLatin1String(Verbindingen::Merkadres));
    m_bron.bindLibraries(m_elementen, m_afwerking, m_beslag);
    m_bron.breedteStijlDeur = [this] { return Stijl.Huidig().Breedtestijldeur; };
    m_bron.hoogteRegelDeur = [this] { return Stijl.Huidig().Hoogteregeldeur; };
    m_bron.stijl = [this] { return Stijl.Stijl; };
    m_besturingen = std::make_unique<ControlArrays>();
    // What the main window's load handler sets before any design exists.
    Stijl.Koptekst.clear();
    Stijl.Kopkleur = 0;
}

void Programma::StartWillekeur()
{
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
    Stijl.ZetAantalGroepen(1);
    Stijl.HuidigeGroep = 1;
    Modus = Ontwerpmodus::Maken;
    Gewijzigd = false;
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
