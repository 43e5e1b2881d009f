#pragma once
// Paints the book spines, CD-case spines and the file-folder spine of the books palette, and its previews.
#include <QImage>
#include <QSizeF>
#include <QString>

inline constexpr int kBookSpines = 57;
inline constexpr int kCdSpines = 15;

// Stored size in twips of book spine i (0 ... 56); spine 0 is the tallest, 90 x 2070. Empty outside.
QSizeF BookSpineSize(int index);
// The invented Dutch title and author printed on book spine i.
QString BookTitle(int index);
QString BookAuthor(int index);
QImage PaintBookSpine(int index);

// Stored size in twips of CD-case spine i (0 ... 14); spine 0 is 405 x 5505. Empty outside.
QSizeF CdSpineSize(int index);
QImage PaintCdSpine(int index);

// The file-folder spine, 225 x 960 twips.
QSizeF FolderSpineSize();
QImage PaintFolderSpine();

// Palette previews (2055 x 1095): kind "boeken" 0, "ordner" 0, "cds" 0 (CDs) and 1 (DVDs); null otherwise.
QImage PaintShelfPreview(const QString &kind, int index);
