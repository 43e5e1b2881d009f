#include "shell/ui/print_binding.h"
#include "print/printopdracht.h"
#include "print/ui/print_preview.h"
#include "sheet/ui/design_window.h"
#include "shell/ui/main_window.h"
#include <QAction>
#include <QPointer>

void PrintMeubelMetVoorbeeld(Form1 &ontwerp, Printerpoort &printer, const Tafelweergaven *tafel)
{
    Printopdracht opdracht(ontwerp.Blad(), printer);
    opdracht.tafelweergaven = tafel;
    QPointer<frmPrintPreview1> venster;
    // Every page gets a window of its own, made when the command shows it and gone when it closes.
    opdracht.toonVoorbeeld = [&] {
        frmPrintPreview1 scherm(opdracht, &ontwerp);
        venster = &scherm;
        scherm.exec();
    };
    opdracht.sluitVoorbeeld = [&] {
        if (venster) venster->accept();
    };
    opdracht.voorbeeldGewijzigd = [&] {
        if (venster) venster->ToonPagina();
    };
    opdracht.Print();
    ontwerp.Bijwerken();
}

void KoppelPrinten(MDIForm1 &hoofd, Form1 &ontwerp, Printerpoort &printer, const Tafelweergaven *tafel)
{
    QAction *print = hoofd.actie(QStringLiteral("mnuPrint_0"));
    print->setEnabled(true);
    QObject::connect(print, &QAction::triggered, &ontwerp,
                     [&ontwerp, &printer, tafel] { PrintMeubelMetVoorbeeld(ontwerp, printer, tafel); });
    ontwerp.setToolbarCommando(
        3, [&ontwerp, &printer, tafel] { PrintMeubelMetVoorbeeld(ontwerp, printer, tafel); });
}
