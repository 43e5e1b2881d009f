// libFuzzer entry for the design-file reader: every input is opened into an empty design and imported
// into a design that already holds a few components.
#include "io/ontwerp_lezer.h"
#include "sheet/ontwerpblad.h"
#include "shell/programma.h"
#include <QByteArray>
#include <QGuiApplication>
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
        p.Plaatjesbron().element = [](qint16, const QString &) { return Picture(); };
        p.Plaatjesbron().finish = [](const QString &, const QString &) { return Picture(); };
        p.Plaatjesbron().hardware = [](int) { return Picture(); };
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

    Programma p;
    Ontwerpblad blad;
    int meldingen = 0;
};

struct FuzzOmgeving {
    QTemporaryDir dir;
    QString ini() const { return dir.filePath(QStringLiteral("hortelbrink.ini")); }
};

// The reader may not touch the open design when it refuses a file. A refused file that still changed
// the element table is a fault as real as a crash, so it aborts like one.
static void eisOngewijzigd(const FuzzOntwerp &voor, const QList<Element> &slots, const char *modus)
{
    if (voor.p.Tabel.Slots() == slots) return;
    std::fprintf(stderr,
                 "design reader refused the input in %s mode but changed the element table "
                 "(%lld slots before, %lld after)\n",
                 modus, static_cast<long long>(slots.size()),
                 static_cast<long long>(voor.p.Tabel.Slots().size()));
    std::abort();
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Text in element controls is measured with fonts, so the GUI application must exist.
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzOmgeving omgeving;
    const QByteArray inhoud(reinterpret_cast<const char *>(data), qsizetype(size));

    // Fresh objects per input: a fault found after a reset would depend on the inputs before it and
    // could not be replayed from the crash file alone.
    {
        FuzzOntwerp leeg(omgeving.ini());
        const QList<Element> voor = leeg.p.Tabel.Slots();
        if (!LeesOntwerpGegevens(leeg.blad, inhoud, Leesmodus::Openen)) eisOngewijzigd(leeg, voor, "open");
    }
    {
        FuzzOntwerp vol(omgeving.ini());
        vol.plaats(15, 3000, 1000);
        vol.blad.VoegLegplankToe();
        vol.plaats(30, 3200, 1100, 3);
        vol.plaats(0, 3000, 2600);
        const QList<Element> voor = vol.p.Tabel.Slots();
        if (!LeesOntwerpGegevens(vol.blad, inhoud, Leesmodus::Importeren))
            eisOngewijzigd(vol, voor, "import");
    }
    return 0;
}
