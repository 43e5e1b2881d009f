#include "state/ontwerpwijzigingen.h"
#include <utility>

void Ontwerpwijzigingen::zet(bool gewijzigd)
{
    if (m_gewijzigd == gewijzigd) return;
    m_gewijzigd = gewijzigd;
    for (const auto &volger : m_volgers)
        volger();
}

void Ontwerpwijzigingen::OpenStap(const QString &naam)
{
    if (m_diepte++ > 0) return;
    m_naam = naam;
    if (stapBegint) stapBegint();
}

void Ontwerpwijzigingen::SluitStap()
{
    if (m_diepte == 0 || --m_diepte > 0) return;
    // The name is taken before the history runs: what it does may open steps of its own.
    const QString naam = std::exchange(m_naam, QString());
    if (stapKlaar) stapKlaar(naam);
}

void Ontwerpwijzigingen::HernoemStap(const QString &naam)
{
    if (m_diepte > 0) m_naam = naam;
}
