#pragma once
// The undo history of the open design: the design as its own file bytes after each finished user
// action. One format and one reader serve saving, opening, undo and recovery, so restoring a step
// can never differ from opening the same design from disk.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

class Geschiedenis
{
  public:
    // At least minStappen steps are kept whatever they weigh; beyond that the oldest go first once
    // the stored steps weigh more than maxBytes.
    explicit Geschiedenis(int minStappen = 100, qsizetype maxBytes = 4 * 1024 * 1024);

    // A new design (opened, new, restored): the history holds only this state. Opgeslagen: the state
    // is the one on disk, so going back to it clears "Gewijzigd".
    void Begin(const QByteArray &toestand, bool opgeslagen);
    bool Begonnen() const { return !m_stappen.isEmpty(); }

    // Records toestand as a new step named naam when it differs from the current state; the steps
    // that could be redone are dropped. False when nothing changed.
    bool Vastleggen(const QByteArray &toestand, const QString &naam);

    bool KanOngedaanMaken() const { return m_huidig > 0; }
    bool KanOpnieuw() const { return m_huidig + 1 < m_stappen.size(); }
    // The name of the step an undo or redo would take back or do again; "" when there is none.
    QString NaamOngedaanMaken() const;
    QString NaamOpnieuw() const;
    // Moves one step back or forward and returns the design bytes to restore ("" when it cannot).
    QByteArray OngedaanMaken();
    QByteArray Opnieuw();

    QByteArray Huidig() const;
    // The current state as the design came back from a restore, should the reader and writer not
    // give back the very same bytes; keeps the step's name and place.
    void Herschrijf(const QByteArray &toestand);
    // The current state is now the one on disk.
    void MarkeerOpgeslagen() { m_opgeslagen = m_huidig; }
    // The current state differs from the one last saved (or nothing was ever saved).
    bool Gewijzigd() const { return m_opgeslagen != m_huidig; }

    // How many steps back the history reaches, and what it holds in memory.
    int StappenTerug() const { return int(m_huidig); }
    qsizetype Gewicht() const { return m_gewicht; }
    qsizetype MaxBytes() const { return m_maxBytes; }

  private:
    struct Stap {
        QByteArray gepakt; // compressed design bytes
        QString naam;      // the action that led to this state
    };
    void snoei();

    int m_minStappen;
    qsizetype m_maxBytes;
    QList<Stap> m_stappen;
    qsizetype m_huidig = -1;
    qsizetype m_opgeslagen = -1;
    qsizetype m_gewicht = 0;
};

class Ontwerpblad;
// The open design as the bytes of its design file; "" when it cannot be written.
QByteArray Momentopname(Ontwerpblad &blad);

// A state as the history keeps it: the design file bytes and what the file does not hold but undo
// must bring back: whether the cabinet is still being made, and each element's sequence number and
// clearances (the numbered drawing and the frame depend on them).
QByteArray Stapstaat(Ontwerpblad &blad);
// The design file bytes of a state.
QByteArray Ontwerpdeel(const QByteArray &staat);
// The state was taken while the cabinet was still being made (not yet styled).
bool Onderhanden(const QByteArray &staat);
// After the design file bytes of staat were read: gives the elements their sequence numbers and
// clearances back.
void HerstelBijzaken(Ontwerpblad &blad, const QByteArray &staat);
