#pragma once
// Whether the open design differs from its file, and which command is changing it now. One owner,
// so the caption, the undo history, recovery and "save first?" read the same answer, and an undo
// step carries the name of the command that made it instead of a guess from what changed.
#include <QString>
#include <functional>
#include <vector>

class Ontwerpwijzigingen
{
  public:
    bool Gewijzigd() const { return m_gewijzigd; }
    // A command changed the design.
    void MarkeerGewijzigd() { zet(true); }
    // The design is the one on disk again: saved, opened, begun anew.
    void MarkeerOngewijzigd() { zet(false); }
    // Undo or redo landed on a state that is (false) or is not (true) the one on disk.
    void ZetGewijzigd(bool gewijzigd) { zet(gewijzigd); }
    // Told after every change of Gewijzigd().
    void Volg(std::function<void()> volger) { m_volgers.push_back(std::move(volger)); }

    // Commands nest (a paste places, a palette drop places and moves); the outermost names the step
    // and its end is where the history takes the design.
    void OpenStap(const QString &naam);
    void SluitStap();
    bool StapOpen() const { return m_diepte > 0; }
    // A command that learns only at its end what it did (a drag let go over the palette deletes).
    void HernoemStap(const QString &naam);

    // The undo history: before the outermost step opens, and once it has closed, with its name.
    std::function<void()> stapBegint;
    std::function<void(const QString &naam)> stapKlaar;

  private:
    void zet(bool gewijzigd);

    bool m_gewijzigd = false;
    int m_diepte = 0;
    QString m_naam;
    std::vector<std::function<void()>> m_volgers;
};

// One command's undo step, open for as long as the object lives, so every way out of the command
// closes it.
class Ongedaanstap
{
  public:
    Ongedaanstap(Ontwerpwijzigingen &wijzigingen, const QString &naam) : m_w(wijzigingen)
    {
        m_w.OpenStap(naam);
    }
    ~Ongedaanstap() { m_w.SluitStap(); }
    Ongedaanstap(const Ongedaanstap &) = delete;
    Ongedaanstap &operator=(const Ongedaanstap &) = delete;

  private:
    Ontwerpwijzigingen &m_w;
};
