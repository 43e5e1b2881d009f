#pragma once
// "Exporteer foto...": the picture of the design as the sheet shows it, drawn off-screen, and the
// bitmap file it is written to.
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

class ControlArrays;
class ElementTable;

// The design's area on the sheet in twips: minx..maxx by miny..maxy over its front components and
// construction parts. Empty when the design has none.
QRect Fotogebied(const ElementTable &tabel);

// The design's area drawn at screen resolution (15 twips a pixel) on white by the sheet's own drawing
// code, without selection handles, labels, start grid or the sheet's background picture. The
// controls are only read: nothing on the sheet moves. A null image when the area is empty.
QImage MaakFoto(const ControlArrays &besturingen, const ElementTable &tabel);

// The file format a picture path asks for: "png" for a name ending in ".png", the Windows bitmap
// "bmp" for every other name.
QByteArray Fotoformaat(const QString &pad);

// Writes the picture to pad in formaat, or else in the format of Fotoformaat. The file is replaced whole
// or not at all: a failed write leaves an existing file as it was and no partial file behind. Returns
// "" on success, otherwise why it failed, in Dutch.
QString SchrijfFoto(const QImage &foto, const QString &pad, const QByteArray &formaat = QByteArray());

class Programma;

// Exports the picture of the open design to pad. Returns "" when the file was written, otherwise
// the Dutch message for the user. grootte, when given, gets the picture's size in pixels.
QString ExporteerFoto(Programma &programma, const QString &pad, QSize *grootte = nullptr);
