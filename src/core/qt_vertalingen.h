#pragma once
// Qt's own texts (the buttons and labels of file, print and message dialogs) in Dutch, like the rest
// of the program, whatever language the desktop is set to.
#include <QStringList>

class QCoreApplication;

// Folders searched for Qt's Dutch catalogues, most specific first: the folder Qt was built with,
// then the ones Debian and a local install use.
QStringList QtVertalingsmappen();

// Installs Qt's Dutch catalogues on the application (they live as long as it does). Returns false when
// none was found; the dialogs then keep Qt's English texts, which is no reason to stop the program.
bool LaadQtVertalingen(QCoreApplication &app, const QStringList &mappen = QtVertalingsmappen());
