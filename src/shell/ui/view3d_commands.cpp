/*
 * Runs the --3d and --glb command-line requests without a window. RunView3DCommand finds the
 * option and takes the design and output paths after it. It checks the output folder and options
 * before the slow work, then opens the design into an off-screen sheet and builds a 3D scene.
 * Finally it either writes the scene as a binary glTF file or renders it to a PNG. Every failure
 * is reported through MeldOpdrachtfout and gives exit code 1; success prints one line to standard
 * output and gives 0.
 */
#include "shell/ui/view3d_commands.h"
#include "io/bestand_opdrachten.h"
#include "io/foto_export.h"
#include "print/tekening.h"
#include "sheet/besturingen.h"
#include "sheet/ontwerpblad.h"
#include "shell/ontwerp_zonder_venster.h"
#include "shell/print_commands.h"
#include "state/programma.h"
#include "view3d/glb_schrijver.h"
#include "view3d/scene3d.h"
#include "view3d/textuurbron.h"
#include "view3d/ui/beeld3d.h"
#include <QFileInfo>
#include <cstdio>

namespace
{

void meld(const QString &tekst)
{
    MeldOpdrachtfout(tekst);
}

bool openOntwerp(Programma &p, Ontwerpblad &blad, const QString &pad)
{
    return OpenOntwerpZonderVenster(p, blad, pad);
}

// Options of --3d: picture size in pixels, camera angle in degrees and the --open flag; each
// default holds when its option is absent.
struct Keuzes3D {
    int breedte = 1200;
    int hoogte = 900;
    double hoek = 30;
    bool open = false;
};

// Reads the options that follow the two paths; the first unknown or out-of-range option stops the
// loop with its message in fout. Example: "--breedte 800 --hoek 45" gives 800 x 900 pixels at 45
// degrees.
std::optional<Keuzes3D> leesKeuzes(const QStringList &rest, QString &fout)
{
    Keuzes3D k;
    for (int i = 0; i < rest.size(); ++i) {
        const QString &o = rest[i];
        if (o == QLatin1String("--open")) {
            k.open = true;
            continue;
        }
        const bool metGetal =
            o == QLatin1String("--breedte") || o == QLatin1String("--hoogte") || o == QLatin1String("--hoek");
        if (!metGetal) {
            fout = QStringLiteral("Onbekende keuze \"%1\".\n\n%2").arg(o, Gebruikstekst());
            return std::nullopt;
        }
        bool goed = false;
        // The value is the next argument; a missing one leaves goed false and so fails the range
        // check, and i skips past the value either way.
        const double waarde = i + 1 < rest.size() ? rest[i + 1].toDouble(&goed) : 0;
        ++i;
        if (o == QLatin1String("--hoek")) {
            if (!goed || waarde < -360 || waarde > 360) {
                fout = QStringLiteral("--hoek vraagt een aantal graden van -360 tot 360.");
                return std::nullopt;
            }
            k.hoek = waarde;
            continue;
        }
        // Sizes must also be whole numbers: "--hoogte 600.5" is refused.
        if (!goed || waarde < 16 || waarde > 8192 || waarde != std::floor(waarde)) {
            fout = QStringLiteral("%1 vraagt een aantal beeldpunten van 16 tot 8192.").arg(o);
            return std::nullopt;
        }
        (o == QLatin1String("--breedte") ? k.breedte : k.hoogte) = int(waarde);
    }
    return k;
}

Textuurbron::Besturingzoeker zoeker(Ontwerpblad &blad)
{
    // The lambda holds blad by reference, so the texture source built from it must not outlive the
    // sheet.
    return [&blad](const QString &naam, int index, int groep) -> const ElementControl * {
        return blad.besturingen().Getbesturing(naam, index, groep);
    };
}

} // namespace

std::optional<int> RunView3DCommand(Programma &programma, const QStringList &arguments)
{
    const qsizetype drieD = arguments.indexOf(QStringLiteral("--3d"));
    const qsizetype glb = arguments.indexOf(QStringLiteral("--glb"));
    // When both options are given, --3d wins.
    const qsizetype plaats = drieD >= 0 ? drieD : glb;
    if (plaats < 0) return std::nullopt;
    const auto paden = OntwerpEnUitvoer(arguments, plaats);
    // Without a design and output path the command ends with exit code 1.
    if (!paden) return 1;
    const auto &[ontwerp, uit] = *paden;
    // Refused before the design is read and drawn, which takes a few seconds.
    const QString wat = plaats == glb ? QStringLiteral("Het 3D-model") : QStringLiteral("Het 3D-beeld");
    if (const QFileInfo map(QFileInfo(uit).absolutePath()); !map.isDir() || !map.isWritable()) {
        meld(QStringLiteral("%1 kon niet worden opgeslagen als %2: de map %3 bestaat niet of mag niet worden "
                            "beschreven.")
                 .arg(wat, uit, map.filePath()));
        return 1;
    }
    QString fout;
    std::optional<Keuzes3D> keuzes = Keuzes3D{};
    if (plaats == glb) {
        // --glb takes no options: any argument at plaats + 3 or later, past the two paths, is
        // refused.
        if (plaats + 3 < arguments.size()) {
            meld(QStringLiteral("Onbekende keuze \"%1\".\n\n%2").arg(arguments[plaats + 3], Gebruikstekst()));
            return 1;
        }
    } else {
        if (!uit.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
            meld(QStringLiteral("Het 3D-beeld %1 moet de extensie .png hebben.").arg(uit));
            return 1;
        }
        keuzes = leesKeuzes(arguments.mid(plaats + 3), fout);
        if (!keuzes) {
            meld(fout);
            return 1;
        }
    }
    Ontwerpblad blad(programma);
    if (!openOntwerp(programma, blad, ontwerp)) return 1;
    const BladBron bron(blad);
    const Scene3D::Scene scene = Scene3D::BouwScene(programma, blad.Tafelweergave, &bron);
    // A design with no parts yet gives an empty scene, with nothing to draw or write.
    if (scene.delen.isEmpty()) {
        meld(QStringLiteral("Het ontwerp %1 heeft nog geen meubel om in 3D te tonen.").arg(ontwerp));
        return 1;
    }
    Textuurbron texturen(programma, zoeker(blad));
    if (plaats == glb) {
        const QString reden = SchrijfGlb(
            scene, [&texturen](const QString &s) { return texturen.Beeld(s); }, uit);
        if (!reden.isEmpty()) {
            meld(QStringLiteral("Het 3D-model kon niet worden opgeslagen als %1: %2").arg(uit, reden));
            return 1;
        }
        std::printf("%s geschreven (%d delen)\n", qPrintable(uit), int(scene.delen.size()));
        return 0;
    }
    // keuzes is set here: only the --3d branch reaches this line, and that branch returned on a
    // failed parse.
    const QImage beeld = TekenScene(scene, texturen, QSize(keuzes->breedte, keuzes->hoogte), keuzes->hoek,
                                    keuzes->open, &fout);
    if (beeld.isNull()) {
        meld(QStringLiteral("Het 3D-beeld kon niet worden gemaakt: %1").arg(fout));
        return 1;
    }
    if (const QString reden = SchrijfFoto(beeld, uit, QByteArrayLiteral("png")); !reden.isEmpty()) {
        meld(QStringLiteral("Het 3D-beeld kon niet worden opgeslagen als %1: %2").arg(uit, reden));
        return 1;
    }
    std::printf("%s geschreven (%d x %d)\n", qPrintable(uit), beeld.width(), beeld.height());
    return 0;
}
