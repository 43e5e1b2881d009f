/*
 * Reads the brand address from the settings store at construction, seeds the random generator from
 * the Klok seam, builds the window title and empties the design for a new one.
 */
#include "shell/programma.h"

Programma::Programma(std::unique_ptr<Instellingen> instellingen) : m_instellingen(std::move(instellingen))
{
    Merkadres = m_instellingen->Verbinding(QLatin1String(Verbindingen::Merkadres));
}

void Programma::StartWillekeur()
{
    // Only the low 32 bits of Klok's epoch milliseconds seed the generator, so a test that fixes
    // Klok gets the same sequence each run.
    m_random.seed(quint32(Klok().toMSecsSinceEpoch() & 0xFFFFFFFF));
}

QString Programma::Titel() const
{
    QString titel = Merknaam + QStringLiteral(" Hortelbrink");
    if (!Ontwerpnaam.isEmpty())
        titel += QStringLiteral(" - ") + Ontwerpnaam;
    return titel;
}

void Programma::NieuwOntwerp()
{
    Tabel.Reset();
    Ontwerpnaam.clear();
    Ontwerppad.clear();
    Opmerkingen.clear();
    Gewijzigd = false;
}
