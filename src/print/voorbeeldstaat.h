#pragma once
// The settings of one preview window: scale, paper, orientation and the two check boxes, the page
// size they give and the scroll bars around the page.
#include <QSizeF>
#include <QString>

// Page and drawable extents of the preview page in twips.
struct Paginamaten {
    double Breedte = 0;
    double Hoogte = 0;
    double Tekenbreedte = 0;
    double Tekenhoogte = 0;
};

// The preview page for paper "A4"/"A3" and orientation "Staand"/"Liggend", from the printer's page
// (Wp x Hp) and drawable extents (Sw x Sh) as the printer reports them. A printer that took the paper
// already reports that paper's page, which is the page it will print; one that refused A3 still has
// its smaller page, so A3 is then drawn as two of those side by side.
Paginamaten VoorbeeldPagina(const QString &papier, const QString &stand, QSizeF printerPagina,
                            QSizeF printerTekenvlak, bool printerNamPapier);

class Voorbeeldstaat
{
  public:
    // A new preview window: scale 1:20, A4, portrait, orientation not chosen, both boxes ticked.
    QString Text1 = QStringLiteral("1:20");
    QString Papier = QStringLiteral("A4");
    QString Stand = QStringLiteral("Staand");
    int StandCode = 0;
    bool Zijaanzicht = true;
    bool Maten = true;

    // The scale denominator: the number after "1:". A value that is no positive number counts as 1,
    // one beyond what a page can hold as kGrootsteSchaal, so a typing slip never divides by zero.
    static constexpr int kGrootsteSchaal = 1000;
    int N() const;
    // "-": a smaller drawing, up to 1:40; "+": a larger one, down to 1:1. False when nothing changed.
    bool Kleiner();
    bool Groter();
};

// The scroll bars of the preview window, all in twips.
struct Schuifbalken {
    bool HZichtbaar = false;
    bool VZichtbaar = false;
    double HMaximum = 0;
    double VMaximum = 0;
    double HBreedte = 0; // width of the horizontal bar
    double VHoogte = 0;  // height of the vertical bar
    bool HoekZichtbaar = false;
};
// binnen: the window's inner size; pagina: the page size; paginaTop: the page's top; dikte: the
// thickness of a bar. The page sits 360 twips below the window's top (under the tool strip).
Schuifbalken BerekenSchuifbalken(QSizeF binnen, QSizeF pagina, double paginaTop, double dikte = 255);
