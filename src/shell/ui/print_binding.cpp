/*
 * Runs the print and photo commands with their preview windows and binds them to the menu and to
 * the design window's toolbar. Each call builds a Printopdracht on the stack for the open sheet.
 * It hands the command callbacks that open, close and refresh a modal preview, runs the command,
 * then redraws the design.
 */
#include "shell/ui/print_binding.h"
#include "print/printopdracht.h"
#include "print/ui/print_preview.h"
#include "sheet/ui/design_window.h"
#include "shell/ui/main_window.h"
#include <QAction>
#include <QPointer>

namespace
{
// Runs a print command whose pages each get a preview window of their own, made when the command
// shows it and gone when it closes.
void MetVoorbeeldvensters(Form1 &ontwerp, Printopdracht &opdracht, const std::function<void()> &commando)
{
    // The callbacks capture locals by reference, so they hold only while commando runs. QPointer
    // turns null once the dialog is destroyed, so a later close or refresh does nothing.
    QPointer<frmPrintPreview1> venster;
    opdracht.toonVoorbeeld = [&] {
        frmPrintPreview1 scherm(opdracht, &ontwerp);
        venster = &scherm;
        scherm.exec();
    };
    opdracht.sluitVoorbeeld = [&] {
        // Accepting ends scherm.exec(), and with it the toonVoorbeeld call that opened the window.
        if (venster) venster->accept();
    };
    opdracht.voorbeeldGewijzigd = [&] {
        if (venster) venster->ToonPagina();
    };
    commando();
    ontwerp.Bijwerken();
}
} // namespace

void PrintMeubelMetVoorbeeld(Form1 &ontwerp, Printerpoort &printer, const Tafelweergaven *tafels)
{
    Printopdracht opdracht(ontwerp.Blad(), printer);
    opdracht.Tafels = tafels;
    MetVoorbeeldvensters(ontwerp, opdracht, [&] { opdracht.Print(); });
}

void PrintFotoMetVoorbeeld(Form1 &ontwerp, Printerpoort &printer, const Tafelweergaven *tafels)
{
    Printopdracht opdracht(ontwerp.Blad(), printer);
    opdracht.Tafels = tafels;
    MetVoorbeeldvensters(ontwerp, opdracht, [&] { opdracht.PrintFoto(); });
}

void KoppelPrinten(MDIForm1 &hoofd, Form1 &ontwerp, Printerpoort &printer, const Tafelweergaven *tafels)
{
    QAction *print = hoofd.actie(QStringLiteral("mnuPrint_0"));
    print->setEnabled(true);
    // The design window is the context object, so the connection goes when that window is
    // destroyed. ontwerp and printer are held by reference and must outlive it.
    QObject::connect(print, &QAction::triggered, &ontwerp,
                     [&ontwerp, &printer, tafels] { PrintMeubelMetVoorbeeld(ontwerp, printer, tafels); });
    // Toolbar command 3 runs the same print as the menu item; the photo print gets no toolbar
    // command here.
    ontwerp.setToolbarCommando(
        3, [&ontwerp, &printer, tafels] { PrintMeubelMetVoorbeeld(ontwerp, printer, tafels); });

    QAction *foto = hoofd.actie(QStringLiteral("mnuPrint_4"));
    foto->setEnabled(true);
    QObject::connect(foto, &QAction::triggered, &ontwerp,
                     [&ontwerp, &printer, tafels] { PrintFotoMetVoorbeeld(ontwerp, printer, tafels); });
}
