/*
 * Serves pictures of appliances, books, folders and CDs at real size, and as palette previews,
 * from one PictureStore keyed by window name, array and index. ModuleArray and PreviewArray turn a
 * kind into its array name and picture count. moduleSize checks the index and gives the real size
 * without painting; getHoogte, getBreedte and getModule all go through it. An unknown kind gives
 * an empty picture, size 0 and count 0, while a bad index for a known kind throws Fout 340.
 * Painters are handed over as lambdas that the store, or its workshop, may run later.
 */
#include "elements/cls_aparatuur.h"
#include "core/fout.h"
#include "pictures/appliance_painters.h"
#include "pictures/book_painters.h"
#include <cmath>

// The window names form the first part of every store key; modules and previews use different
// windows, so the same array name does not mix them up.
static const QString kModules = QStringLiteral("frmAparatuur");
static const QString kPreviews = QStringLiteral("frmPreviewaparatuur");

// Real-size array of a kind and the number of pictures in it; count 0 for an unknown kind.
static QString ModuleArray(const QString &kind, int *count)
{
    *count = 0;
    // Each test sets the count through the comma operator and then returns the array name.
    if (kind == QLatin1String("audiotv")) return *count = 4, QStringLiteral("imgAudioTV");
    if (kind == QLatin1String("computer")) return *count = 4, QStringLiteral("imgComputer");
    if (kind == QLatin1String("extracomputer")) return *count = 4, QStringLiteral("imgExtraComputer");
    if (kind == QLatin1String("boeken")) return *count = kBookSpines, QStringLiteral("imgBoek");
    if (kind == QLatin1String("ordner")) return *count = 1, QStringLiteral("imgOrdner");
    if (kind == QLatin1String("cds")) return *count = kCdSpines, QStringLiteral("imgCd");
    return QString();
}

// Previews reuse the module array, with two differences: "boeken" has a single preview, and "cds"
// has its own array imgCds with two pictures instead of one per spine.
static QString PreviewArray(const QString &kind, int *count)
{
    QString array = ModuleArray(kind, count);
    if (kind == QLatin1String("boeken"))
        *count = 1;
    else if (kind == QLatin1String("cds"))
        *count = 2, array = QStringLiteral("imgCds");
    return array;
}

// The message names the element and the array, for example "Element 4 van de matrix 'imgAudioTV'
// bestaat niet" for an index past the four appliance pictures.
[[noreturn]] static void MissingElement(const QString &array, int index)
{
    throw Fout{340, QStringLiteral("clsAparatuur"),
               QStringLiteral("Element %1 van de matrix '%2' bestaat niet").arg(index).arg(array)};
}

// The painters hold nothing but their copies of kind and index, so a worker thread may run them.
static std::function<QImage()> ModulePainter(const QString &kind, int i)
{
    // Any kind other than books, CDs and folders goes to PaintAppliance. Only the known appliance
    // kinds reach here, because callers check the kind first.
    return [kind, i]() -> QImage {
        if (kind == QLatin1String("boeken")) return PaintBookSpine(i);
        if (kind == QLatin1String("cds")) return PaintCdSpine(i);
        if (kind == QLatin1String("ordner")) return PaintFolderSpine();
        return PaintAppliance(kind, i);
    };
}

static std::function<QImage()> PreviewPainter(const QString &kind, int i)
{
    return [kind, i]() -> QImage {
        if (kind == QLatin1String("audiotv") || kind == QLatin1String("computer") ||
            kind == QLatin1String("extracomputer"))
            return PaintAppliancePreview(kind, i);
        return PaintShelfPreview(kind, i);
    };
}

clsAparatuur::clsAparatuur(PictureOverrides overrides, std::shared_ptr<PictureWorkshop> workshop)
    : m_store(std::move(overrides), std::move(workshop))
{
}

QSizeF clsAparatuur::moduleSize(qint16 index, const QString &kind) const
{
    int count = 0;
    const QString array = ModuleArray(kind, &count);
    if (count == 0) return QSizeF(0, 0); // not QSizeF(), whose -1 would leak out as a size
    // A negative index is rejected as well. The check comes before any size lookup, so the
    // painters' size functions only see valid indexes.
    if (index < 0 || index >= count) MissingElement(array, index);
    if (kind == QLatin1String("boeken")) return BookSpineSize(index);
    if (kind == QLatin1String("cds")) return CdSpineSize(index);
    if (kind == QLatin1String("ordner")) return FolderSpineSize();
    return ApplianceSize(kind, index);
}

qint16 clsAparatuur::getAantal(const QString &kind) const
{
    int count = 0;
    ModuleArray(kind, &count);
    return qint16(count);
}

Picture clsAparatuur::getModule(qint16 index, const QString &kind) const
{
    const QSizeF size = moduleSize(index, kind);
    // The 0 x 0 size of an unknown kind is empty, so no store entry is made for it.
    if (size.isEmpty()) return Picture();
    int count = 0;
    // ModuleArray is called again only to get the array name for the store key; the count is not
    // used here.
    const QString array = ModuleArray(kind, &count);
    const int i = index;
    return m_store.get(kModules, array, i, size, ModulePainter(kind, i));
}

qint16 clsAparatuur::getHoogte(qint16 index, const QString &kind) const
{
    // The size in twips is rounded to the nearest whole twip, with halves away from zero: 1440.5
    // gives 1441.
    return qint16(std::lround(moduleSize(index, kind).height()));
}

qint16 clsAparatuur::getBreedte(qint16 index, const QString &kind) const
{
    return qint16(std::lround(moduleSize(index, kind).width()));
}

Picture clsAparatuur::getPreview(qint16 index, const QString &kind) const
{
    int count = 0;
    const QString array = PreviewArray(kind, &count);
    if (count == 0) return Picture();
    // The index is checked against the preview count, not the module count: "boeken" has 57 spines
    // but only preview 0, so index 1 throws.
    if (index < 0 || index >= count) MissingElement(array, index);
    const int i = index;
    return m_store.get(kPreviews, array, i, PreviewSize(), PreviewPainter(kind, i));
}

// This order sets the order of the contact sheet entries and of the pictures ordered ahead.
static const char *const kKinds[] = {"audiotv", "computer", "extracomputer", "boeken", "ordner", "cds"};

NamedPictures clsAparatuur::allPictures() const
{
    NamedPictures all;
    for (const char *k : kKinds) {
        const QString kind = QLatin1String(k);
        int count = 0;
        const QString array = ModuleArray(kind, &count);
        for (int i = 0; i < count; ++i) {
            // Labels read like "imgAudioTV(2)", followed by the caption when ApplianceCaption
            // gives one.
            QString label = QStringLiteral("%1(%2)").arg(array).arg(i);
            const QString caption = ApplianceCaption(kind, i);
            if (!caption.isEmpty()) label += QLatin1Char(' ') + caption;
            all.append({QStringLiteral("clsAparatuur/") + kind, label, getModule(qint16(i), kind)});
        }
    }
    return all;
}

NamedPictures clsAparatuur::allPreviews() const
{
    NamedPictures all;
    for (const char *k : kKinds) {
        const QString kind = QLatin1String(k);
        int count = 0;
        const QString array = PreviewArray(kind, &count);
        for (int i = 0; i < count; ++i)
            all.append({QStringLiteral("clsAparatuur/preview"),
                        QStringLiteral("%1 %2(%3)").arg(kind, array).arg(i), getPreview(qint16(i), kind)});
    }
    return all;
}

void clsAparatuur::orderAllPictures()
{
    for (const char *k : kKinds) {
        const QString kind = QLatin1String(k);
        int count = 0;
        // Previews are ordered before modules for each kind. ModuleArray resets count, so reusing
        // the variable is harmless, and moduleSize cannot throw here because i stays below the
        // count.
        const QString previews = PreviewArray(kind, &count);
        for (int i = 0; i < count; ++i)
            m_store.order(kPreviews, previews, i, PreviewSize(), PreviewPainter(kind, i));
        const QString modules = ModuleArray(kind, &count);
        for (int i = 0; i < count; ++i)
            m_store.order(kModules, modules, i, moduleSize(qint16(i), kind), ModulePainter(kind, i));
    }
}
