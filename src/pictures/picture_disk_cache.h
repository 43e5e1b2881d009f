#pragma once
// Painted pictures kept in the user's cache folder between runs, one file per set, so a picture is
// painted once per painter version instead of once per run. The build paints every set once more into
// a factory folder installed with the program, read before the user's folder, so even the first run
// finds its pictures made.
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
    // The factory folder from HORTELBRINK_PLAATJESMAP when set, else share/hortelbrink/plaatjes beside
    // the program's bin folder (in the build tree as installed). An empty variable means none.
    static QString DefaultFactoryFolder();
    // The user's cache with the factory folder in front, as the program reads its pictures.
    static PictureDiskCache Default();
    // What every file carries and must match to be read: the painters' version, Qt's version and the
    // fingerprint of the painters' fonts. The first call works the fonts out (see PainterFontFingerprint).
    static QString Stamp();

    // No folder: nothing is kept, every load misses.
    PictureDiskCache() = default;
    // factoryFolder is only read, before folder; what is stored goes into folder alone.
    explicit PictureDiskCache(QString folder, QString factoryFolder = QString())
        : m_folder(std::move(folder)), m_factoryFolder(std::move(factoryFolder))
    {
    }

    // The pictures kept for key, from the factory folder or else the user's folder, or nothing when
    // neither has a file, or it is damaged, cut short, of another stamp or format version, or written for
    // another key. The pictures stay packed as the file holds them.
    std::optional<PackedImages> load(const QString &key) const;
    // Keeps the pictures for key; failures (a read-only folder, a full disk) only cost a repaint later.
    void store(const QString &key, const PackedImages &images) const;

    QString folder() const { return m_folder; }
    QString factoryFolder() const { return m_factoryFolder; }
    // The file of key in the user's folder, or with a folder given, in that one.
    QString filePath(const QString &key) const { return FilePath(m_folder, key); }
    static QString FilePath(const QString &folder, const QString &key);

  private:
    static std::optional<PackedImages> Load(const QString &folder, const QString &key);

    QString m_folder;
    QString m_factoryFolder;
};
