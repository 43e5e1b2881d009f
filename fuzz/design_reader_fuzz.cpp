// libFuzzer entry for the design-file reader: every input is imported into a design that holds a few
// components, opened in its place, and imported into itself.
#include "../tests/io/proefontwerp.h"
#include "io/ontwerp_lezer.h"
#include <QByteArray>
#include <QGuiApplication>
#include <QSet>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

struct FuzzOmgeving {
    QTemporaryDir dir;
    QString ini() const { return dir.filePath(QStringLiteral("hortelbrink.ini")); }
};

[[noreturn]] static void fout(const char *modus, const char *wat)
{
    std::fprintf(stderr, "design reader, %s mode: %s\n", modus, wat);
    std::abort();
}

// One read with the checks that catch faults short of a crash: a refused file leaves the element table
// and the loaded controls as they were, and after any read every element has its own control.
static void lees(Proefontwerp &o, const QByteArray &inhoud, Leesmodus modus)
{
    const char *naam = modus == Leesmodus::Openen ? "open" : "import";
    const QList<Element> slotsVoor = o.p.Tabel.Slots();
    const QSet<QString> geladenVoor = o.geladen();
    if (!LeesOntwerpGegevens(o.blad, inhoud, modus)) {
        if (o.p.Tabel.Slots() != slotsVoor) fout(naam, "refused the file but changed the element table");
        if (o.geladen() != geladenVoor) fout(naam, "refused the file but loaded or unloaded controls");
    }
    QSet<QString> gezien;
    for (const Element &e : o.p.Tabel.Slots()) {
        if (e.isFree()) continue;
        const QString sleutel = QString::number(e.Onderdeel) + QLatin1Char('#') + QString::number(e.Index);
        if (gezien.contains(sleutel)) fout(naam, "two elements of one kind share a control index");
        gezien.insert(sleutel);
        if (!o.blad.besturingen().Getbesturing(e.Naam, e.Index, e.Groep))
            fout(naam, "an element without a control");
    }
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Text in element controls is measured with fonts, so the GUI application must exist. It is never
    // destroyed: Qt's font caches stay reachable through it instead of showing up as leaks at exit.
    static QGuiApplication *app = new QGuiApplication(*argc, *argv);
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzOmgeving omgeving;
    const QByteArray inhoud(reinterpret_cast<const char *>(data), qsizetype(size));

    // A fresh design per input, never one reset between inputs: a fault that depended on earlier inputs
    // could not be replayed from the crash file alone. Making the design costs far more than reading,
    // so one design takes three reads: an import into a few components, an open that replaces them,
    // and, when the open was taken, an import of the file into itself (same names, same indexes).
    Proefontwerp o(omgeving.ini());
    lees(o, inhoud, Leesmodus::Importeren);
    lees(o, inhoud, Leesmodus::Openen);
    lees(o, inhoud, Leesmodus::Importeren);
    return 0;
}
