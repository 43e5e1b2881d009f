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
    // The text of box k (0 height, 1 width, 2 depth) becomes tekst, whoever wrote it. When the text
    // really changed the change handler runs, as a text box's change event would.
    void ZetTekst(int k, const QString &tekst);
    // "-" (richting -1) or "+" (richting +1) beside box k: a box holding a number gets it 0.1 lower
    // or higher, written back through ZetTekst.
    void Stap(int k, int richting);
    // Fills the panel for element e shown by control (a component was clicked); the change handler
    // sees PaneelVullen and resizes nothing.
    void Vul(const Element &e, const ElementControl &control);

    // The change handler of box k: applies its text to the selected component.
    void MaatGewijzigd(int k);

    // The tool tip the handler gave a control ("" while it has none).
    QString Tooltip(const ElementControl &control) const;

  private:
    void breedteOfHoogte(int k, ElementControl &c, Element e, double v);
    void diepte(ElementControl &c, Element e, double v);
    // Writes box k with PaneelVullen set, so the handler leaves the size alone.
    void vul(int k, const QString &tekst);
    // Gives a control back its kind name ("deur3g"), as the mouse hands it to the sheet.
    static QString soortnaam(const ElementControl &c);

    Ontwerpblad &m_blad;
    QHash<QString, QString> m_tooltips; // by control array and index
    int m_diepte = 0;                   // handler calls in progress
};
