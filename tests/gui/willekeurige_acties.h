#pragma once
// A user who does random things through the real windows: drags from the palettes, clicks on
// components, handles, buttons and menu items, types into every text box, answers every dialog (also
// with Cancel), saves and reopens, undoes and redoes. The sequence follows from a seed, so a run can be
// replayed. After every action the design must still hold together: every element on a control of its
// own, every position representable, and the saved design read back equal to the one saved.
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

class Form1;
class MDIForm1;
class Programma;
class QWidget;

// How a run ended: at the first broken check (actie is its number, 1-based) or after all actions.
struct Sessieuitkomst {
    bool geslaagd = true;
    int acties = 0;
    QString fout;
    QStringList logstaart;
};

class WillekeurigeGebruiker
{
  public:
    // melder gets each action's description before it is done (a crash then names the action).
    WillekeurigeGebruiker(Programma &programma, MDIForm1 &hoofd, quint32 zaad, QString werkmap,
                          std::function<void(const QString &)> melder = {});
    ~WillekeurigeGebruiker();
    WillekeurigeGebruiker(const WillekeurigeGebruiker &) = delete;
    WillekeurigeGebruiker &operator=(const WillekeurigeGebruiker &) = delete;

    // Chooses and does one action; modal windows it opens are handled and closed before it returns.
    void DoeActie();
    // "" while every check holds, else what is wrong.
    QString Controleer();
    // Does aantal actions, checking after each, and stops at the first broken check.
    Sessieuitkomst Draai(int aantal);

  private:
    // ---- Actions in a window (the main run, and inside modal dialogs) ----
    bool KlikKnop(QWidget *venster);
    bool TypTekst(QWidget *venster);
    bool KiesInLijst(QWidget *venster);
    bool KiesMenuItem();
    bool SleepVanPalet();
    bool MuisOpBlad();
    bool DrukToets(QWidget *venster);
    bool SluitVenster();
    bool OpslaanEnHeropenen();
    bool OngedaanOfOpnieuw();
    bool DoeInVenster(QWidget *venster);

    // ---- Modal windows: a timer that is always pending finds them inside their own event loop ----
    void BewaakModaal();
    void BehandelModaal();
    void BehandelPopup(QWidget *popup);
    void Sluit(QWidget *venster);

    // ---- Answers of the message-box and file-dialog seams ----
    QString KiesBestandsnaam(const QString &filter, bool opslaan);

    // ---- Checks ----
    QString ControleerBesturingen();
    QString ControleerOpslaanEnLezen();

    QList<QWidget *> ZichtbareVensters() const;
    Form1 *Ontwerp() const;
    QString WillekeurigeTekst();
    int Tussen(int laagste, int hoogste); // both included
    bool Kans(int procent);
    void Log(const QString &regel);
    void Verwerk();
    void LaatKnoppenLos();

    Programma &m_p;
    MDIForm1 &m_hoofd;
    QRandomGenerator m_rnd;
    QString m_werkmap;
    std::function<void(const QString &)> m_melder;
    int m_actie = 0;
    std::deque<QString> m_log;
    QSet<QWidget *> m_behandeld;
    QStringList m_opgeslagen;
    // Context of the guarding timers: they die with the user.
    QObject m_wachter;
};

// A fresh program in werkmap, started as a user starts it, with every connection pointed at a loopback
// port that refuses, no browser ever opened and the clock fixed; then n random actions with seed zaad.
Sessieuitkomst DraaiWillekeurigeSessie(quint32 zaad, int aantal, const QString &werkmap,
                                       std::function<void(const QString &)> melder = {});
