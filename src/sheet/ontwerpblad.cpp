/*
 * Builds the design sheet and keeps the small pieces of state that its parts share. Each part is
 * given this sheet and reaches the selection, the panel values and the window callbacks through
 * it. Meld and VraagOm pass on to the window's callbacks, and both still work when those callbacks
 * are unset. Leegmaken sets everything back for a new design.
 */
#include "sheet/ontwerpblad.h"
#include "model/buitenmaten.h"
#include "sheet/bladregels.h"
#include "sheet/interieur.h"
#include "sheet/maatpaneel.h"
#include "sheet/onderdeel_opdrachten.h"
#include "state/programma.h"

// The parts are built in the order they are declared in the class, each with a reference to this
// sheet. A part built earlier must not use a later one while it is being built, because that
// pointer is still empty.
Ontwerpblad::Ontwerpblad(Programma &programma)
    : m_p(programma), m_besturingen(std::make_unique<Bladbesturingen>(*this)),
      m_plaatsen(std::make_unique<Plaatsing>(*this)), m_slepen(std::make_unique<Slepen>(*this)),
      m_handles(std::make_unique<Handles>(*this)), m_meetlint(std::make_unique<Meetlint>(*this)),
      m_raster(std::make_unique<Beginraster>(*this)), m_groepen(std::make_unique<Groepen>(*this)),
      m_maatpaneel(std::make_unique<Maatpaneel>(*this)), m_interieur(std::make_unique<Interieur>(*this)),
      m_onderdeelopdrachten(std::make_unique<Onderdeelopdrachten>(*this))
{
}

// Defined here rather than in the header because Maatpaneel, Interieur and Onderdeelopdrachten are
// only forward-declared there, and unique_ptr needs their full types to delete them.
Ontwerpblad::~Ontwerpblad() = default;

QString Ontwerpblad::Supportadres() const
{
    return m_p.instellingen().Verbinding(QLatin1String(Verbindingen::Supportadres));
}

void Ontwerpblad::Meld()
{
    if (changed) changed();
}

Antwoord Ontwerpblad::VraagOm(const Bladmelding &m)
{
    if (vraag) return vraag(m);
    return m.knoppen == Bladmelding::Knoppen::JaNee ? Antwoord::Nee : Antwoord::Ok;
}

bool Ontwerpblad::HeeftSelectie() const
{
    // Comparing against the program's Picture1 means a press on the sheet's own picture leaves
    // this false while Geselecteerd is still non-null.
    return m_geselecteerd && m_geselecteerd != &m_p.Besturingen().Picture1();
}

void Ontwerpblad::Vergeet(const ElementControl *c)
{
    if (m_geselecteerd == c) {
        m_geselecteerd = nullptr;
        m_handlesZichtbaar = false;
    }
}

void Ontwerpblad::ToonHandles()
{
    // With nothing selected this hides the handles rather than showing them for no control.
    m_handlesZichtbaar = m_geselecteerd != nullptr;
}

void Ontwerpblad::VerbergHandles()
{
    m_handlesZichtbaar = false;
}

void Ontwerpblad::ToonBuitenmaten()
{
    const Buitenmaten maten = BepaalBuitenmaten(m_p.Tabel);
    // "#,##0.0" as the Dutch system shows it.
    const auto cm = [](double v) { return Nederlands().toString(v, 'f', 1); };
    // Example: a height of 1234.56 shows as "1.234,6".
    m_paneel.MeubelHoogte = cm(maten.Hoogte);
    m_paneel.MeubelBreedte = cm(maten.Breedte);
    m_paneel.MeubelDiepte = cm(maten.Diepte);
}

void Ontwerpblad::ZetGestyled(bool gestyled)
{
    m_gestyled = gestyled;
    m_p.ZetModus(gestyled ? Ontwerpmodus::Wijzigen : Ontwerpmodus::Maken);
    m_paneel.MatenBewerkbaar = !gestyled;
}

void Ontwerpblad::Leegmaken()
{
    m_raster->Leegmaken();
    m_handlesZichtbaar = false;
    m_meetlint->Leegmaken();
    m_geselecteerd = nullptr;
    m_onderdeellabel.clear();
    Verplaatsen = Vergroten = PaneelVullen = false;
    ZetGestyled(false);
    // ZetGestyled has already set MatenBewerkbaar to true, and the reset to the panel defaults
    // keeps it true, with the outer sizes back at "0,0" and the inner boxes empty.
    m_paneel = Paneelwaarden{};
    Meld();
}
