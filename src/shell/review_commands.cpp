/*
 * Runs the two review commands. It looks for "--contact-sheet", or else "--gallery", in the
 * arguments and takes the argument after it as the PNG path. It then renders either the element
 * gallery or one contact sheet of the carried pictures. Success or the write error goes to the
 * console, and the result becomes the exit code.
 */
#include "shell/review_commands.h"
#include "elements/gallery.h"
#include "io/foto_export.h"
#include "pictures/brand_pictures.h"
#include "pictures/contact_sheet.h"
#include "state/programma.h"
#include <cstdio>

namespace
{

int Schrijf(const QImage &image, const QString &pad)
{
    // SchrijfFoto returns an empty reason on success; any text is the reason the write failed.
    const QString reden = SchrijfFoto(image, pad, "png");
    if (!reden.isEmpty()) {
        std::fprintf(stderr, "Kan %s niet schrijven: %s\n", qPrintable(pad), qPrintable(reden));
        return 1;
    }
    std::printf("%s geschreven (%d x %d)\n", qPrintable(pad), image.width(), image.height());
    return 0;
}

} // namespace

std::optional<int> RunReviewCommand(Programma &programma, const QStringList &arguments)
{
    // indexOf gives -1 for an absent flag, so "--contact-sheet" wins when both flags are present.
    const qsizetype plaats = arguments.indexOf(QStringLiteral("--contact-sheet")) >= 0
                                 ? arguments.indexOf(QStringLiteral("--contact-sheet"))
                                 : arguments.indexOf(QStringLiteral("--gallery"));
    if (plaats < 0) return std::nullopt;
    // A flag given as the last argument has no path: usage goes to stderr with exit code 2, apart
    // from the write failure's 1.
    if (plaats + 1 >= arguments.size()) {
        std::fprintf(stderr, "Gebruik: hortelbrink %s bestand.png\n", qPrintable(arguments[plaats]));
        return 2;
    }
    const QString pad = arguments[plaats + 1];
    if (arguments[plaats] == QLatin1String("--gallery"))
        return Schrijf(
            RenderGallery(GallerySource(programma.Elementen(), programma.Afwerking(), programma.Beslag()),
                          DefaultGallerySections()),
            pad);

    // The sheet collects Elementen, Afwerking, Aparatuur (pictures and previews), Beslag and
    // Merkplaatjes into one list, in that order.
    NamedPictures alles = programma.Elementen().AllPictures();
    alles += programma.Afwerking().allPictures();
    alles += programma.Aparatuur().allPictures();
    alles += programma.Aparatuur().allPreviews();
    alles += programma.Beslag().allPictures();
    alles += Merkplaatjes().allPictures();
    return Schrijf(RenderContactSheet(alles), pad);
}
