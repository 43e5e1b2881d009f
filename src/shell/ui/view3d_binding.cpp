/*
 * Connects the 3D menu action and the design window's toolbar command 8 to one 3D window, which is
 * parented to the main window and made on the first request; both triggers run the same Toon().
 */
#include "shell/ui/view3d_binding.h"
#include "sheet/ui/design_window.h"
#include "shell/ui/main_window.h"
#include "view3d/ui/venster3d.h"
#include <QAction>

View3DBinding::View3DBinding(Programma &programma, MDIForm1 &hoofd, Form1 &ontwerp)
    : QObject(&hoofd), m_p(programma), m_hoofd(hoofd), m_ontwerp(ontwerp)
{
    setObjectName(QStringLiteral("View3DBinding"));
    if (QAction *actie = hoofd.actie(QStringLiteral("mnuBekijk3D"))) {
        actie->setEnabled(true);
        connect(actie, &QAction::triggered, this, [this] { Toon(); });
    }
    ontwerp.setToolbarCommando(8, [this] { Toon(); });
}

Venster3D *View3DBinding::Toon()
{
    if (!m_venster) {
        m_venster = new Venster3D(m_p, m_ontwerp.Blad(), &m_hoofd);
        // Deleted on close, so the QPointer turns null and the next Toon() makes a fresh window
        // instead of reusing a dead one.
        m_venster->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        m_venster->Bijwerken();
    }
    m_venster->show();
    m_venster->raise();
    m_venster->activateWindow();
    return m_venster;
}

Venster3D *View3DBinding::Venster() const
{
    return m_venster;
}
