#pragma once
// The table views `Picture3`: the front, top and side view and the enlarged detail, composed from the
// table values (`Maaktafel`), and the texts of the main window's table information bar.
#include "elements/element_control.h"
#include <QString>
#include <memory>

class ControlArray;
class Programma;

// The five labels of the information bar.
struct Tafelinformatie {
    QString Hoogte = QStringLiteral("Hoogte:");
    QString HoogteOnderRegel = QStringLiteral("Hoogte onder regel:");
    QString Afmetingen = QStringLiteral("Afmetingen blad:");
    QString Houtsoort = QStringLiteral("Houtsoort:");
    QString Kleur = QStringLiteral("Kleur:");
};

// Where the four views lie in Picture3 (twips): the left column, the boundary x1 between the left
// band (front and top view) and the right band (side view and detail), and the third of the height
// between the upper views and the lower ones.
struct Tafelvlakken {
    double w = 2535;
    double W = 0, H = 0;
    double x1() const { return w + (W - w) * 7 / 12; }
    double Derde() const { return H / 3; }
};

// A drawer's width on a rail of the given length: the standard width while n drawers and their 90-twip
// gaps fit, else what the rail leaves (the rail length less n + 1 gaps, shared out).
double Tafelladebreedte(double rail, double standaard, int n);

class Tafelweergaven
{
  public:
    explicit Tafelweergaven(Programma &programma);
    ~Tafelweergaven();
    Tafelweergaven(const Tafelweergaven &) = delete;
    Tafelweergaven &operator=(const Tafelweergaven &) = delete;

    // The container the composed controls are put in; its size is the views' size.
    ElementControl &Picture3() { return *m_picture3; }
    const ElementControl &Picture3() const { return *m_picture3; }
    // The views' size in twips and the width of the button column; a table shown before is composed
    // again for the new size.
    void ZetAfmetingen(double breedte, double hoogte, double kolom = 2535);
    const Tafelvlakken &Vlakken() const { return m_vlakken; }

    // Composes every control of the views from the table values, then the information texts.
    void Maaktafel();
    // A new table: element 0 of every array hidden, the second legs and the extra drawers destroyed,
    // the information bar back to its bare labels.
    void Leeg();
    // A table has been composed since the last Leeg().
    bool Samengesteld() const { return m_samengesteld; }

    const Tafelinformatie &Informatie() const { return m_info; }

    // Colour of a glass top (`Bladhoeken` 6). The wizard never sets it and a design file does not
    // carry it, so it stays 0 unless a caller supplies one.
    qint16 Tafelbladkleur = 0;

    // The member of a table array (imgTafelblad1 ... imgTafellade3), nullptr when not loaded.
    ElementControl *Member(const QString &array, int index) const;

  private:
    ControlArray &array(const char *naam) const;
    ElementControl &laad(const char *naam, int index);
    void vulInformatie();

    Programma &m_p;
    std::unique_ptr<ElementControl> m_picture3;
    Tafelvlakken m_vlakken;
    Tafelinformatie m_info;
    bool m_samengesteld = false;
};
