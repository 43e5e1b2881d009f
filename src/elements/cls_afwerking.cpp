/*
 * Maps the names of the finish vocabulary to stored pictures. Each row of kNamen gives a name's
 * window, its array, and either a fixed element or -1 for one picture per wood. getPicture finds
 * the row, chooses the element and asks the PictureStore, passing the size that window stores and
 * a painter lambda the store can run to draw the picture. allPictures walks the same table to
 * label every distinct picture for the contact sheet. orderAllPictures passes every row and
 * element to the store's order call, so pictures can be made ahead of need.
 */
#include "elements/cls_afwerking.h"
#include "pictures/finish_painters.h"

// Strip rows share the frmBeslag window name with Beslag rows but get their own size and painter
// (hinge strips).
enum class Venster { Afwerking, Beslag, Strip, Kleurenafwerking, Interieur };

struct AfwerkingNaam {
    const char *name;
    Venster venster;
    const char *array; // without the "img" prefix
    int element;       // -1: by wood; otherwise the one element
};

// The name table: which picture window and array each name of the style vocabulary shows.
static const AfwerkingNaam kNamen[] = {
    {"houtsoort", Venster::Afwerking, "Houtsoort", -1},
    {"contralangs", Venster::Afwerking, "Contralangs", -1},
    {"pen", Venster::Afwerking, "Pen", -1},
    {"bossing", Venster::Afwerking, "Bossing", -1},
    {"vlak", Venster::Afwerking, "Vlak", -1},
    {"koplijst", Venster::Afwerking, "Koplijst", -1},
    {"rechtblad", Venster::Afwerking, "Rechtblad", -1},
    {"profiel", Venster::Afwerking, "Profiel", -1},
    {"sierlijst", Venster::Afwerking, "Sierlijst", -1},
    {"strook", Venster::Afwerking, "Strook", -1},
    {"schuinblad", Venster::Afwerking, "Schuinblad", -1},
    {"geenblad", Venster::Afwerking, "Geenblad", -1},
    {"plint", Venster::Afwerking, "Plint", -1},
    {"bolpoten", Venster::Afwerking, "Bolpoten", -1},
    {"bolpotenklein", Venster::Afwerking, "Bolpotenklein", -1},
    {"blokpoten", Venster::Afwerking, "Blokpoten", -1},
    {"tapsepoten", Venster::Afwerking, "Tapsepoten", -1},
    {"blokken", Venster::Afwerking, "Blokken", -1},
    {"rvspoten", Venster::Afwerking, "Rvspoten", -1},
    {"rvspotenklein", Venster::Afwerking, "Rvspotenklein", -1},
    {"invallendeplint", Venster::Afwerking, "Invallendeplint", -1},
    {"geenonderstel", Venster::Afwerking, "Geenonderstel", -1},
    {"bronzenknop", Venster::Beslag, "Bronzenknop", -1},
    {"houtenknop", Venster::Beslag, "Houtenknop", -1},
    {"ring", Venster::Beslag, "Ring", -1},
    {"komgreep", Venster::Beslag, "Komgreep", -1},
    {"modernegreep", Venster::Beslag, "Modernegreep", -1},
    {"etiketgreep", Venster::Beslag, "Etiketgreep", -1},
    {"modernrecht", Venster::Beslag, "Modernrecht", -1},
    {"modernklein", Venster::Beslag, "Modernklein", -1},
    {"schuifdeur", Venster::Beslag, "Schuifdeur", -1},
    {"slot", Venster::Beslag, "Slot", -1},
    {"rvslade", Venster::Beslag, "Modernrecht", -1},
    {"geenbeslag", Venster::Beslag, "Geen", -1},
    {"bronzenscharnier", Venster::Beslag, "Bronzenscharnier", -1},
    {"rvsscharnier", Venster::Beslag, "Rvsscharnier", -1},
    {"keukenscharnier", Venster::Beslag, "Keukenscharnier", -1},
    {"bronzenscharnier1", Venster::Strip, "Scharnier1", 0},
    {"bronzenscharnier2", Venster::Strip, "Scharnier2", 0},
    {"rvsscharnier1", Venster::Strip, "Scharnier3", 0},
    {"rvsscharnier2", Venster::Strip, "Scharnier4", 0},
    {"beitslak", Venster::Kleurenafwerking, "Grenenbeitslak", 0},
    {"creme", Venster::Kleurenafwerking, "Grenenbeitswas", 0},
    {"oudrood", Venster::Kleurenafwerking, "Grenenteak", 0},
    {"wasnaturel", Venster::Kleurenafwerking, "Eikenwasnaturel", 0},
    {"waswit", Venster::Kleurenafwerking, "Eikenwaswit", 0},
    {"donkereiken", Venster::Kleurenafwerking, "Eikenwaschocolade", 0},
    {"interieurlegplank", Venster::Interieur, "Legplank", 0},
    {"interieurbokje", Venster::Interieur, "Bokje", 0},
    {"interieurwerkblad", Venster::Interieur, "Werkblad", 0},
    {"interieurdraaiplateau", Venster::Interieur, "Draaiplateau", 0},
    {"interieurlade", Venster::Interieur, "Lade", 0},
    {"interieurtussenschot", Venster::Interieur, "Tussenschot", 0},
};

// The final return is reached only for a value outside the five enumerators.
static QString VensterNaam(Venster v)
{
    switch (v) {
    case Venster::Afwerking:
        return QStringLiteral("frmAfwerking");
    case Venster::Beslag:
    case Venster::Strip:
        return QStringLiteral("frmBeslag");
    case Venster::Kleurenafwerking:
        return QStringLiteral("frmKleurenafwerking");
    case Venster::Interieur:
        return QStringLiteral("frmInterieur");
    }
    return QString();
}

// For a Strip row the hinge number is the last character of the array: "Scharnier3" gives
// HingeStripSize(3).
static QSizeF StoredSize(const AfwerkingNaam &n)
{
    switch (n.venster) {
    case Venster::Afwerking:
    case Venster::Beslag:
        return AfwerkingSize();
    case Venster::Strip:
        return HingeStripSize(QString::fromLatin1(n.array).right(1).toInt());
    case Venster::Kleurenafwerking:
        return KleurenafwerkingSize();
    case Venster::Interieur:
        return InterieurSize();
    }
    return QSizeF();
}

// Element 1 paints oak and any other element pine; Strip, Kleurenafwerking and Interieur painters
// ignore it.
static QImage Paint(const AfwerkingNaam &n, int element)
{
    const QString array = QString::fromLatin1(n.array);
    const QString wood = element == 1 ? QStringLiteral("eiken") : QStringLiteral("grenen");
    switch (n.venster) {
    case Venster::Afwerking:
        return PaintStyleIllustration(array, wood);
    case Venster::Beslag:
        return PaintHardwareIllustration(array, wood);
    case Venster::Strip:
        return PaintHingeStrip(array.right(1).toInt());
    case Venster::Kleurenafwerking: {
        // A Kleurenafwerking array is a wood prefix followed by a finish. The prefix is cut off
        // ("Eiken" has 5 letters, "Grenen" 6) and the rest is looked up in order, whose first
        // three entries belong to pine and last three to oak. So % 3 gives the sample index within
        // one wood: "Eikenwaswit" gives "waswit" at 4, which is sample 1; "Grenenteak" gives
        // "teak" at 2, which is sample 2.
        const bool eiken = array.startsWith(QLatin1String("Eiken"));
        static const QStringList order{QStringLiteral("beitslak"), QStringLiteral("beitswas"),
                                       QStringLiteral("teak"),     QStringLiteral("wasnaturel"),
                                       QStringLiteral("waswit"),   QStringLiteral("waschocolade")};
        const int k = order.indexOf(array.mid(eiken ? 5 : 6)) % 3;
        return PaintFinishSample(eiken ? QStringLiteral("eiken") : QStringLiteral("grenen"), k);
    }
    case Venster::Interieur:
        return PaintInteriorIllustration(array);
    }
    return QImage();
}

clsAfwerking::clsAfwerking(PictureOverrides overrides, std::shared_ptr<PictureWorkshop> workshop)
    : m_store(std::move(overrides), std::move(workshop))
{
}

// The store is keyed by window name, "img" plus the array and the element. The painter captures n
// by reference, which stays valid because every n passed here is a row of the static table.
static Picture Get(PictureStore &store, const AfwerkingNaam &n, int element)
{
    return store.get(VensterNaam(n.venster), QStringLiteral("img") + QLatin1String(n.array), element,
                     StoredSize(n), [&n, element] { return Paint(n, element); });
}

Picture clsAfwerking::getPicture(const QString &houtsoort, const QString &name) const
{
    for (const AfwerkingNaam &n : kNamen) {
        // Names are compared exactly, and the first matching row wins. "rvslade" and "modernrecht"
        // are different names that lead to the same Beslag array.
        if (name != QLatin1String(n.name)) continue;
        // A row with a fixed element ignores houtsoort; a by-wood row takes element 1 for exactly
        // "eiken" and 0 for any other text.
        const int element = n.element >= 0 ? n.element : (houtsoort == QLatin1String("eiken") ? 1 : 0);
        return Get(m_store, n, element);
    }
    return Picture();
}

QStringList clsAfwerking::Names()
{
    QStringList names;
    for (const AfwerkingNaam &n : kNamen)
        names << QLatin1String(n.name);
    return names;
}

NamedPictures clsAfwerking::allPictures() const
{
    NamedPictures all;
    for (const AfwerkingNaam &n : kNamen) {
        // "rvslade" has the same window, array and element as "modernrecht", so it would only
        // repeat that entry.
        if (QLatin1String(n.name) == QLatin1String("rvslade")) continue; // the same picture as "modernrecht"
        // A by-wood row yields two entries, element 0 labelled "<name> grenen" and element 1
        // labelled "<name> eiken"; a fixed row yields one, labelled with the bare name.
        const int elements = n.element >= 0 ? 1 : 2;
        for (int e = 0; e < elements; ++e) {
            const QString label = elements == 1 ? QString::fromLatin1(n.name)
                                                : QStringLiteral("%1 %2").arg(QLatin1String(n.name),
                                                                              e ? QStringLiteral("eiken")
                                                                                : QStringLiteral("grenen"));
            all.append({QStringLiteral("clsAfwerking/") + VensterNaam(n.venster), label,
                        Get(m_store, n, n.element >= 0 ? n.element : e)});
        }
    }
    return all;
}

// Covers every row and element in the table, "rvslade" included, with the same keys and painters
// that getPicture uses, so a picture made ahead matches what is asked for later.
void clsAfwerking::orderAllPictures()
{
    for (const AfwerkingNaam &n : kNamen) {
        const int elements = n.element >= 0 ? 1 : 2;
        for (int e = 0; e < elements; ++e) {
            const int element = n.element >= 0 ? n.element : e;
            // The table is constant, so a worker thread may read its row.
            m_store.order(VensterNaam(n.venster), QStringLiteral("img") + QLatin1String(n.array), element,
                          StoredSize(n), [&n, element] { return Paint(n, element); });
        }
    }
}
