// libFuzzer entry for the design-file reader: every input is imported into a design that holds a few
// components, opened in its place, and imported into itself.
#include "elements/control_arrays.h"
#include "io/ontwerp_lezer.h"
#include "sheet/ontwerpblad.h"
#include "shell/programma.h"
#include <QByteArray>
#include <QGuiApplication>
#include <QSet>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

// One design as the main window holds it, without windows: a filled catalogue, no pictures, and
// message boxes that are only counted.
struct FuzzOntwerp {
    explicit FuzzOntwerp(const QString &ini) : p(std::make_unique<Instellingen>(ini)), blad(p)
    {
        p.Catalogus.FillCatalogue();
        p.Stijl = Ontwerpstijl::NieuwOntwerp();
        // Painting wood would only cost time; the reader never looks at pictures.
        p.Plaatjesbron().bindNoPictures();
        blad.vraag = [this](const Bladmelding &) {
            ++meldingen;
            return Antwoord::Ok;
        };
    }

    // Places kind k at (x, y) with its catalogue size and drops it there, as a drag from the palette does.
    void plaats(int k, qint16 x, qint16 y, qint16 soort = 0)
    {
        ElementControl *c = blad.PlaatsNieuwOnderdeel(k, soort, x, y, 0, 0, 0);
        if (!c) return;
        blad.ElementMouseDown(*c, Qt::LeftButton, false, 50, 50);
        blad.ElementMouseUp(*c, Qt::LeftButton, false, 50, 50);
    }

    // Every loaded member of every control array, as "array#index".
    QSet<QString> geladen()
    {
        QSet<QString> uit;
        ControlArrays &arrays = p.Besturingen();
        for (const QString &naam : arrays.names())
            for (int index : arrays.array(naam)->indexes())
                uit.insert(naam + QLatin1Char('#') + QString::number(index));
        return uit;
    }

    Programma p;
    Ontwerpblad blad;
    int meldingen = 0;
};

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
static void lees(FuzzOntwerp &o, const QByteArray &inhoud, Leesmodus modus)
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
        if (!o.blad.Getbesturing(e.Naam, e.Index, e.Groep)) fout(naam, "an element without a control");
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
    FuzzOntwerp o(omgeving.ini());
    o.plaats(15, 3000, 1000);
    o.blad.VoegLegplankToe();
    o.plaats(30, 3200, 1100, 3);
    o.plaats(0, 3000, 2600);
    lees(o, inhoud, Leesmodus::Importeren);
    lees(o, inhoud, Leesmodus::Openen);
    lees(o, inhoud, Leesmodus::Importeren);
    return 0;
}
