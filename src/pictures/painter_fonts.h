#pragma once
// The fonts the painters lay their text out with. Another version of one of them, another font taking
// its place where it is missing, or other hinting moves letters by a pixel, so pictures kept on disk carry
// a fingerprint of what these fonts are on the machine that painted them.
//
// A painter that takes up another family or weight adds it to PainterFonts(), or pictures painted with
// other fonts than the user's may be taken for this machine's.
#include <QFont>
#include <QList>
#include <QString>

struct PainterFont {
    const char *family;
    QFont::Weight weight;
};

// Every family and weight the painters ask for.
const QList<PainterFont> &PainterFonts();

// A short hex fingerprint of what the fonts resolve to here: the family and style found, the identity of
// the font file (its header table), the width of a line of text and the pixels of that line painted.
// Without a QGuiApplication there are no fonts to look at, and the fingerprint says so.
QString FontFingerprint(const QList<PainterFont> &fonts);

// The fingerprint of PainterFonts(), worked out once, on first use, by whichever thread asks first
// (usually a picture worker, when it looks for its first set on disk); the others wait for it.
QString PainterFontFingerprint();
