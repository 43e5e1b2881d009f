#pragma once
// The dimensions panel's rules: the key filter and "-"/"+" of the inner-size boxes, and the change
// handler that resizes the selected component from what was typed.
#include <QChar>
#include <QHash>
#include <QString>

class Ontwerpblad;
class ElementControl;
struct Element;

class Maatpaneel
{
  public:
    explicit Maatpaneel(Ontwerpblad &blad);

    // ---- Numbers as the boxes show and read them (always with a decimal comma) ----
    // "#,##0.0": one decimal, halves rounded away from zero, thousands grouped with a full stop.
    static QString Formaat(double cm);
    // The value of a box text ("44,5", "44,", ",5", "1.044,5", " 7 "); false when it is no number.
    static bool Waarde(const QString &tekst, double &waarde);
    static bool IsGetal(const QString &tekst);

    // Key filter of an inner-size box holding tekst: the character the box receives for the typed
    // character toets, or a null QChar when the key is dropped. A full stop becomes a comma;
    // Backspace ('\b') always passes; a comma or digit passes only while tekst followed by it is still
    // a number.
    static QChar Toetsfilter(const QString &tekst, QChar toets);

    // ---- The boxes ----
    // The text of box k (0 height, 1 width, 2 depth) becomes tekst as a whole value (the program's
    // own rewrites, a handle drag). When the text really changed the change handler runs.
    void ZetTekst(int k, const QString &tekst);
    // The user edits box k and it now holds tekst: the value may be half typed ("8" on the way to
    // "80"), so nothing is resized until Bevestig.
    void Typ(int k, const QString &tekst);
    // The user is done with box k (Enter, Tab, the box lost the focus): what was typed is applied.
    void Bevestig(int k);
    // "-" (richting -1) or "+" (richting +1) beside box k: a box holding a number gets it 0.1 lower
    // or higher, written back through ZetTekst; a typed value counts as finished.
    void Stap(int k, int richting);
    // Fills the panel for element e shown by control (a component was clicked); the change handler
    // sees PaneelVullen and resizes nothing.
    void Vul(const Element &e, const ElementControl &control);

    // The change handler of box k: applies its text to the selected component.
    void MaatGewijzigd(int k);

    // The tool tip the handler gave a control ("" while it has none). A tip belongs to the element
    // it was made for: once another element (or none) is on the control, the control has no tip.
    QString Tooltip(const ElementControl &control) const;

  private:
    void breedteOfHoogte(int k, ElementControl &c, Element e, double v);
    void diepte(ElementControl &c, Element e, double v);
    // Writes box k with PaneelVullen set, so the handler leaves the size alone.
    void vul(int k, const QString &tekst);
    // Gives a control back its kind name ("deur3g"), as the mouse hands it to the sheet.
    static QString soortnaam(const ElementControl &c);

    // Outer sizes in sheet twips, as a tip shows them.
    struct Buitenmaten {
        qint16 hoogte = 0, breedte = 0, diepte = 0;
    };

    Ontwerpblad &m_blad;
    QHash<QString, Buitenmaten> m_tooltips; // by control array and index
    bool m_getypt[3] = {};                  // box typed in since the handler last saw it
    int m_diepte = 0;                       // handler calls in progress
};
