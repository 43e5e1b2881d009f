#pragma once
// The pictures that cover the parts of the 3D view, by texture key: the wood of the style, the fronts
// as the sheet paints them, glass and metal. Each key is made once and kept.
#include <QHash>
#include <QImage>
#include <QString>
#include <functional>

class ElementControl;
class Programma;

class Textuurbron
{
  public:
    // besturing finds the sheet's control of an element (naam, index, groep); without one a front is
    // covered by its wood alone.
    using Besturingzoeker = std::function<const ElementControl *(const QString &naam, int index, int groep)>;
    Textuurbron(const Programma &p, Besturingzoeker besturing);

    // The picture of a key; a plain grey square for a key it does not know.
    QImage Beeld(const QString &sleutel);
    // What a key's picture depends on: fronts that look alike share one picture, wherever they stand.
    static QString Inhoud(const QString &sleutel);
    // How many pictures were made so far (each look once).
    int Gemaakt() const { return m_gemaakt; }

  private:
    QImage maak(const QString &sleutel) const;
    const Programma &m_p;
    Besturingzoeker m_besturing;
    QHash<QString, QImage> m_beelden;
    int m_gemaakt = 0;
};

// The material a key asks for beyond its picture: metal shines, glass lets light through.
struct Materiaalsoort {
    float metaal = 0;     // 0..1
    float ruwheid = 0.6f; // 0 mirror .. 1 matt
    float dekking = 1;    // 1 opaque
};
Materiaalsoort MateriaalVan(const QString &sleutel);
