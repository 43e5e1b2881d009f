#pragma once
// The wood picture library of the element controls: pictures by name and colour, and palette previews.
#include "pictures/named_picture.h"
#include "pictures/picture.h"
#include "pictures/picture_overrides.h"
#include "pictures/picture_workshop.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class clsElementen
{
  public:
    // Fills a preview array element: (set, array, variant) -> picture. The palette binds this to
    // pictures of the real element controls.
    using PreviewSource = std::function<Picture(const QString &set, const QString &array, int variant)>;

    // With a workshop, sets can be made ahead of need on its workers (orderAllSets); without one, a set
    // is painted on the calling thread when first used.
    explicit clsElementen(PictureOverrides overrides = PictureOverrides(),
                          std::shared_ptr<PictureWorkshop> workshop = nullptr);

    // The shared picture for a picture name and colour index, or the empty picture.
    Picture Getelement(qint16 Kleur, const QString &name);
    // Element `index` of the preview array the name selects, or the empty picture.
    Picture getPreview(qint16 index, const QString &name);

    // With a source set, previews are made one by one as they are first asked for.
    void setPreviewSource(PreviewSource source);
    // Makes the next preview of the set that is not made yet; false when all are made. Lets a caller
    // spread them over turns of the event loop, so choosing a palette finds them ready.
    bool MaakVolgendePreviewGereed(const QString &set);

    // The sets the library makes ready when it comes into being, in this order.
    static const QStringList &StartSets();
    // Makes the start sets ready one after another, letting `pump` run pending messages after each.
    // Any other set (and a start set not made yet) is made on its first use.
    void MaakStartsetsGereed(const std::function<void()> &pump = {});
    // Takes over the next start set that is not taken yet, when it is made (on a worker, or here when
    // the workshop was never asked for it); false when all are taken. A set a worker is still making is
    // skipped rather than waited for, so a caller can come back on a later turn of the event loop and
    // neither the window nor the first palette waits for the workers.
    bool NeemVolgendeStartsetOver();
    // The same for every set the workers were asked for; a set nobody ordered is left to its first use.
    bool NeemVolgendeSetOver();
    // Has the workshop make every set ahead of need, the start sets first; the previews are left to the
    // preview source unless asked for too (the painters make what the source leaves empty).
    void orderAllSets(bool previews = false);
    // Unloads every set; a set is made again when it is next used.
    void Release();

    bool isLoaded(const QString &set) const;
    // The sets made so far, in the order they were made.
    QStringList loadedSets() const { return m_loadOrder; }

    // Every array and variant of every set, for review.
    NamedPictures AllPictures();
    // One picture by set, array and variant (making the set ready when needed); empty when there is none.
    Picture picture(const QString &set, const QString &array, int variant);

  private:
    // Takes over the next of sets a worker has finished; with ookNietBesteld a set never ordered is made
    // here. True while one was taken or some are still being made.
    bool neemVolgendeOver(const QStringList &sets, bool ookNietBesteld);
    struct Target {
        int set = -1;
        int array = -1;
        bool variantZero = false;
    };
    // One set: per array its variants, indexed by variant number (missing variants stay empty).
    struct LoadedSet {
        bool loaded = false;
        std::vector<std::vector<Picture>> arrays;
        // A preview set made one picture at a time: which variants were asked of the source, and whether
        // the painters have filled what the source left empty.
        bool perPicture = false;
        std::vector<std::vector<bool>> asked;
        bool painted = false;
    };

    const LoadedSet &ensure(int set);
    Picture pictureOf(const Target &t, int variant);
    // Asks the source (then the painters) for one preview of a set made one picture at a time.
    void makePreview(int set, int array, int variant);
    static const QHash<QString, Target> &NameTable();

    PictureOverrides m_overrides;
    std::shared_ptr<PictureWorkshop> m_workshop;
    PreviewSource m_previewSource;
    std::vector<LoadedSet> m_sets;
    QStringList m_loadOrder;
};
