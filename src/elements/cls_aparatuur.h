#pragma once
// The appliance library: real-size pictures of appliances, books, folders and CDs, and the palette previews.
#include "pictures/finish_painters_store.h"
#include "pictures/named_picture.h"
#include "pictures/picture_overrides.h"
#include <QString>

// Kinds: "audiotv", "computer", "extracomputer" (four pictures each), "boeken" (57 book spines),
// "ordner" (one folder spine), "cds" (15 CD-case spines). Pictures are painted on first use and
// shared afterwards; a kind not in this list gives the empty picture and 0. An index outside a
// known kind's array raises Fout 340, as asking a picture window for a missing array element does.
class clsAparatuur
{
  public:
    // With a workshop, pictures can be made ahead of need on its workers (orderAllPictures).
    explicit clsAparatuur(PictureOverrides overrides = PictureOverrides(),
                          std::shared_ptr<PictureWorkshop> workshop = nullptr);

    // Palette preview (2055 x 1095 twips): indexes 0 ... 3 of the appliance kinds, 0 of "boeken" and
    // "ordner", 0 (CDs) and 1 (DVDs) of "cds".
    Picture getPreview(qint16 index, const QString &kind) const;
    qint16 getAantal(const QString &kind) const;
    Picture getModule(qint16 index, const QString &kind) const;
    // Real size in twips, rounded; known without painting anything.
    qint16 getHoogte(qint16 index, const QString &kind) const;
    qint16 getBreedte(qint16 index, const QString &kind) const;

    // Every real-size picture and every preview, for the contact sheet.
    NamedPictures allPictures() const;
    NamedPictures allPreviews() const;
    // Has the workshop make every picture and preview ahead of need, previews first.
    void orderAllPictures();

  private:
    QSizeF moduleSize(qint16 index, const QString &kind) const;
    mutable PictureStore m_store;
};
