/*
 * Maps kind and style names to one-byte codes and back for design files. The rows of kBron are
 * numbered in order from Ontwerpcode::kEerste to form the one table. The writer searches it from
 * the end for the last row whose name matches, exactly or as a prefix. The reader indexes it by
 * the code byte to get the name to read as. Names no row covers are stored as Windows-1252 text
 * instead.
 */
#include "io/ontwerpcode.h"
#include "io/ontwerpwaarde.h"
#include "model/text_match.h"
#include <array>

namespace
{
// The row's position in kBron, not any field, decides its code.
struct Bron {
    const char *naam;
    bool begin;
    const char *leesAls; // nullptr: the name itself
    bool alleenLezen;
};

// Order matters to the writer (the last match wins) and fixes the characters: never reorder or remove
// a row, only append, or files already written would read back as other names.
constexpr Bron kBron[] = {
    // Front components.
    {"lade1", false, nullptr, false},
    {"openvak1", false, nullptr, false},
    {"ladedossier", false, nullptr, false},
    {"openvak", false, nullptr, false},
    {"klep1", false, nullptr, false},
    {"klep2", false, nullptr, false},
    {"klep3", false, nullptr, false},
    {"rolluikver", false, nullptr, false},
    {"rolluikhor", false, nullptr, false},
    {"bovenstuk", false, nullptr, false},
    {"verbinding", false, nullptr, false},
    {"deur1", false, nullptr, false},
    {"deur2", false, nullptr, false},
    {"deur3", false, nullptr, false},
    {"deur4", false, nullptr, false},
    {"klep4", false, nullptr, false},
    {"werkblad1", false, nullptr, false},
    {"werkblad2", false, nullptr, false},
    {"deur5", false, nullptr, false},
    {"deur6", false, nullptr, false},
    {"deur1g", false, nullptr, false},
    {"deur2g", false, nullptr, false},
    {"deur3g", false, nullptr, false},
    {"deur4g", false, nullptr, false},
    {"deur5g", false, nullptr, false},
    {"deur6g", false, nullptr, false},
    {"klep3g", false, nullptr, false},
    {"klep4g", false, nullptr, false},
    // Attributes.
    {"audiotv", false, nullptr, false},
    {"computer", false, nullptr, false},
    {"extracomputer", false, nullptr, false},
    {"boek", false, nullptr, false},
    // Interior fittings.
    {"legplank", true, nullptr, false},
    {"draaiplateau", true, nullptr, false},
    {"uittrekla", true, nullptr, false},
    {"schuifplank", true, nullptr, false},
    {"tussenschot", true, nullptr, false},
    {"interieurlade", true, nullptr, false},
    {"glasplank", true, nullptr, false},
    // Construction parts.
    {"achterkant", false, nullptr, false},
    {"kop", true, nullptr, false},
    {"plint", false, nullptr, false},
    {"pootje", false, nullptr, false},
    {"sierlijst", false, nullptr, false},
    {"ornament", false, nullptr, false},
    // Names older designs used; they read back as today's kinds.
    {"lade2", false, "lade1", false},
    {"lade2g", false, "lade1", false},
    {"lade2v", false, "lade1", false},
    {"deur1v", false, "deur1", false},
    {"deur2v", false, "deur2", false},
    {"deur3v", false, "deur3", false},
    {"deur4v", false, "deur4", false},
    {"klep3v", false, "klep3", false},
    {"klep4v", false, "klep4", false},
    {"keyboard", false, "extracomputer", false},
    {"box", false, "computer", false},
    // Woods.
    {"grenen", false, nullptr, false},
    {"eiken", false, nullptr, false},
    // Finishes, today's and the legacy ones.
    {"beitslak", false, nullptr, false},
    {"creme", false, nullptr, false},
    {"oudrood", false, nullptr, false},
    {"wasnaturel", false, nullptr, false},
    {"waswit", false, nullptr, false},
    {"donkereiken", false, nullptr, false},
    {"beitswas", false, nullptr, false},
    {"oldfinish", false, nullptr, false},
    {"teak", false, nullptr, false},
    {"oudblauw", false, nullptr, false},
    {"waslichtbruin", false, nullptr, false},
    {"middeneiken", false, nullptr, false},
    {"waschocolade", false, "donkereiken", false},
    {"kaviaarzwart", false, nullptr, false},
    {"ultramarijnblauw", false, nullptr, false},
    {"boterbloemgeel", false, nullptr, false},
    {"nootwit", false, nullptr, false},
    {"ambitierood", false, nullptr, false},
    {"theaterpaars", false, nullptr, false},
    {"meloenoranje", false, nullptr, false},
    // Tops ("sierlijst" is above). The exact "kop..." rows come after the "kop" prefix row.
    {"geenblad", false, nullptr, false},
    {"rechtblad", false, nullptr, false},
    {"profiel", false, nullptr, false},
    {"koplijst", false, nullptr, false},
    {"inkeping", false, nullptr, false},
    {"kopschuin", false, nullptr, false},
    {"kopplint", false, nullptr, false},
    {"zwartglas", false, nullptr, false},
    {"blauwglas", false, nullptr, false},
    {"witglas", false, nullptr, false},
    {"paarsglas", false, nullptr, false},
    {"roodglas", false, nullptr, false},
    {"oranjeglas", false, nullptr, false},
    {"geelglas", false, nullptr, false},
    // Bases.
    {"geenplint", false, nullptr, false},
    {"blokpoten", false, nullptr, false},
    {"blokken", false, nullptr, false},
    {"rvspoten", false, nullptr, false},
    {"rvspotenklein", false, nullptr, false},
    {"bolpoten", false, nullptr, false},
    {"bolpotenklein", false, nullptr, false},
    {"tapsepoten", false, nullptr, false},
    {"hogeplint", false, nullptr, false},
    {"invallendeplint", false, nullptr, false},
    // Door profiles.
    {"contra", false, nullptr, false},
    {"pen", false, nullptr, false},
    {"bossing", false, nullptr, false},
    {"vlak", false, nullptr, false},
    // Style lines.
    {"rustiek", false, nullptr, false},
    {"romantisch", false, nullptr, false},
    {"modern", false, nullptr, false},
    // Hardware numbers.
    {"0", false, nullptr, false},
    {"5", false, nullptr, false},
    {"6", false, nullptr, false},
    {"7", false, nullptr, false},
    {"8", false, nullptr, false},
    {"9", false, nullptr, false},
    {"10", false, nullptr, false},
    {"11", false, nullptr, false},
    {"12", false, nullptr, false},
    {"14", false, nullptr, false},
    {"15", false, nullptr, false},
    {"16", false, nullptr, false},
    {"17", false, nullptr, false},
    {"19", false, nullptr, false},
    {"20", false, nullptr, false},
    {"21", false, nullptr, false},
    {"22", false, nullptr, false},
    // The empty text, and the mark of a table design.
    {"", false, nullptr, false},
    {"tafel", false, nullptr, false},
    // Codes older writers gave these names; they are only read.
    {"plint", false, nullptr, true},
    {"computer", false, nullptr, true},
    {"grenen", false, nullptr, true},
    {"eiken", false, nullptr, true},
    {"wasnaturel", false, nullptr, true},
};

// 111 to 254 gives 144 code characters, so at most 144 rows fit; appending a row past that stops
// the build.
static_assert(std::size(kBron) <= Ontwerpcode::kLaatste - Ontwerpcode::kEerste + 1,
              "every row needs a code character");

// Read-only rows never match, so the writer never emits them while Decodeer still maps them.
// "plint" has two rows: the writer uses the earlier, writable one, and both codes read back as
// "plint".
bool Past(const Ontwerpcode::Regel &r, const QString &naam)
{
    if (r.alleenLezen) return false;
    return r.begin ? BeginsWith(naam, r.naam) : naam == r.naam;
}

// Searching from the back lets later rows win: "kopschuin" matches both the "kop" prefix row and
// its own exact row and gets the latter, while "kop_eiken" matches only the prefix row and gets
// the "kop" code.
const Ontwerpcode::Regel *Zoek(const QString &naam)
{
    const QList<Ontwerpcode::Regel> &tabel = Ontwerpcode::Tabel();
    for (auto it = tabel.crbegin(); it != tabel.crend(); ++it)
        if (Past(*it, naam)) return &*it;
    return nullptr;
}
} // namespace

// Built once as a function-local static; codes are handed out one per row in kBron order, so
// "lade1" gets 111 and "openvak1" 112. A row without leesAls reads back as its own name, while
// "lade2" reads back as "lade1".
const QList<Ontwerpcode::Regel> &Ontwerpcode::Tabel()
{
    static const QList<Regel> tabel = [] {
        QList<Regel> t;
        int code = kEerste;
        for (const Bron &b : kBron) {
            const QString naam = QString::fromLatin1(b.naam);
            t.append(Regel{naam, b.begin, b.leesAls ? QString::fromLatin1(b.leesAls) : naam, b.alleenLezen,
                           static_cast<unsigned char>(code++)});
        }
        return t;
    }();
    return tabel;
}

// One byte for a name with a writable matching row; any other name becomes its Windows-1252 bytes,
// with '?' for characters that encoding lacks.
QByteArray Ontwerpcode::Codeer(const QString &naam)
{
    if (const Regel *r = Zoek(naam)) return QByteArray(1, char(r->code));
    return NaarWindows1252(naam);
}

// Same search as Codeer, so read-only rows do not count.
bool Ontwerpcode::HeeftCode(const QString &naam)
{
    return Zoek(naam) != nullptr;
}

// Only a one-byte text is looked up: byte 111 gives "lade1", while a byte below 111, such as '5',
// or one past the last row comes back as that character. Alias and read-only rows decode too, so
// codes the writer never emits still read.
QString Ontwerpcode::Decodeer(const QByteArray &bytes)
{
    if (bytes.size() == 1) {
        const int c = static_cast<unsigned char>(bytes[0]);
        const QList<Regel> &tabel = Tabel();
        const int i = c - kEerste;
        if (i >= 0 && i < tabel.size()) return tabel[i].leesAls;
    }
    return VanWindows1252(bytes);
}
