#pragma once
// Painted pictures kept in the user's cache folder between runs, one file per set, so a picture is
// painted once per painter version instead of once per run.
#include "pictures/compact_image.h"
#include <QImage>
#include <QList>
#include <QString>
#include <optional>

// One picture of a set as the painters deliver it.
struct PaintedImage {
    QString array;
    int variant = 0;
    QImage image;
};
using PaintedImages = QList<PaintedImage>;

// The same picture packed, as a set is kept once it is painted.
struct PackedImage {
    QString array;
    int variant = 0;
    CompactImage image;
};
using PackedImages = QList<PackedImage>;

PackedImages Pack(const PaintedImages &images);

// Safe to use from several threads at once, also for the same key: a file is written whole or not at all.
class PictureDiskCache
{
  public:
    // The folder from HORTELBRINK_CACHE when set, else "pictures" in the user's cache folder.
    static QString DefaultFolder();

    // No folder: nothing is kept, every load misses.
    PictureDiskCache() = default;
    explicit PictureDiskCache(QString folder) : m_folder(std::move(folder)) {}

    // The pictures kept for key, or nothing when there is no file, or it is damaged, cut short, of another
    // painter or format version, or written for another key.
    // The pictures stay packed as the file holds them.
    std::optional<PackedImages> load(const QString &key) const;
    // Keeps the pictures for key; failures (a read-only folder, a full disk) only cost a repaint later.
    void store(const QString &key, const PackedImages &images) const;

    QString folder() const { return m_folder; }
    QString filePath(const QString &key) const;

  private:
    QString m_folder;
};
