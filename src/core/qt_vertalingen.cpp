#include "core/qt_vertalingen.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QStringList QtVertalingsmappen()
{
    QStringList mappen{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                       QStringLiteral("/usr/share/qt6/translations"),
                       QCoreApplication::applicationDirPath() + QStringLiteral("/../share/qt6/translations")};
    mappen.removeDuplicates();
    return mappen;
}

bool LaadQtVertalingen(QCoreApplication &app, const QStringList &mappen)
{
    const QLocale nederlands(QLocale::Dutch, QLocale::Netherlands);
    // "qt" is the catalogue that pulls in the module catalogues beside it; "qtbase" alone holds the
    // dialog texts, for an install that ships only that one.
    for (const char *catalogus : {"qt", "qtbase"}) {
        for (const QString &map : mappen) {
            auto *vertaler = new QTranslator(&app);
            if (vertaler->load(nederlands, QLatin1String(catalogus), QStringLiteral("_"), map) &&
                QCoreApplication::installTranslator(vertaler))
                return true;
            delete vertaler;
        }
    }
    return false;
}
