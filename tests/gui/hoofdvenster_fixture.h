#pragma once
// The real program started as a user starts it, with its settings in a temporary file and every
// message box recorded instead of shown; scenario tests drive its windows.
#include "core/ui/message_box.h"
#include "sheet/plaatsing.h"
#include "sheet/slepen.h"
#include "sheet/ui/design_window.h"
#include "shell/ui/bottom_panel.h"
#include "shell/ui/main_window.h"
#include "shell/ui/ontwerpopbouw.h"
#include "shell/ui/start_screen.h"
#include "shell/ui/startup.h"
#include "shell/ui/tafel_binding.h"
#include "state/programma.h"
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

class HoofdvensterTest : public ::testing::Test
{
  protected:
    QTemporaryDir dir;
    std::unique_ptr<Programma> programma;
    std::unique_ptr<MDIForm1> venster;
    Form1 *form = nullptr;
    BottomPanel *panel = nullptr;

    // Starts the program; it greets with its start screen, which the test may use or pass by.
    void SetUp() override
    {
        MessageBox::clearShown();
        MessageBox::setRecordOnly(true);
        programma = std::make_unique<Programma>(std::make_unique<Instellingen>(dir.filePath("h.ini")));
        // The recovery file of a scenario stays in its own folder.
        programma->instellingen().Schrijf(QStringLiteral("Herstelmap"), dir.path());
        // So is its outbox: requests kept for later never reach the user's own.
        programma->instellingen().Schrijf(QStringLiteral("Postvakmap"),
                                          dir.filePath(QStringLiteral("postvak-uit")));
        venster = StartHortelbrink(*programma, {});
        // The design window is built behind the start screen; scenarios reach it at once.
        form = &Ontwerpopbouw::Van(*venster).Ontwerp();
        panel = venster->Picture2();
    }
    void TearDown() override
    {
        venster.reset();
        MessageBox::setRecordOnly(false);
        MessageBox::clearShown();
    }

    // Closes the start screen and begins a cabinet straight away, for scenarios that start on the sheet.
    void BeginKastZonderStartscherm()
    {
        if (!venster->isVisible()) {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w != venster.get() && w->isVisible()) w->close();
            programma->BeginMeubelstijl();
            venster->show();
        }
        ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
    }

    Ontwerpblad &blad() { return form->Blad(); }
    // A part taken from a palette: placing it and the drop that gives its record its place are one
    // command, as a drag from a palette preview makes them.
    ElementControl *plaats(int kind, qint16 x, qint16 y)
    {
        blad().slepen().BeginSleepstap(QStringLiteral("plaatsen"));
        ElementControl *c = blad().plaatsen().PlaatsNieuwOnderdeel(kind, 0, x, y, 0, 0, 0);
        if (!c) {
            blad().slepen().EindigSleepstap();
            return nullptr;
        }
        blad().slepen().ElementMouseDown(*c, Qt::LeftButton, false, 50, 50);
        blad().slepen().ElementMouseUp(*c, Qt::LeftButton, false, 50, 50);
        return c;
    }
    // The start screen while it shows, else nothing.
    Form3 *startscherm()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<Form3 *>(w); f && f->isVisible()) return f;
        return nullptr;
    }
    Tafelbinding *tafels() { return &Ontwerpopbouw::Van(*venster).Tafels(); }
};
