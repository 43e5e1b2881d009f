#pragma once
// The picture sets of the element library: every array with its stored size and colour variants,
// and the painters that make a whole set at those sizes.
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <functional>

struct ElementArrayInfo {
    QString array;
    QSizeF sizeTwips;
    QList<int> variants;
};

struct ElementSetInfo {
    QString set;
    QString houtsoort; // "grenen" or "eiken"; empty for steel
    QList<ElementArrayInfo> arrays;
    const ElementArrayInfo *find(const QString &array) const;
};

// Every set the element library holds, previews included, in a fixed order.
const QList<ElementSetInfo> &ElementSets();
const ElementSetInfo *FindElementSet(const QString &set);

// Receives each painted picture of a set: array name, variant, image at the stored size.
using PieceSink = std::function<void(const QString &array, int variant, const QImage &image)>;

// Paints every array and variant of the set. The preview sets get honest placeholders
// (the real previews come from the element controls).
void PaintElementSet(const QString &set, const PieceSink &deliver);
