// Window scenarios get a QApplication; logic tests a QGuiApplication, enough to draw pictures and
// lay out text offscreen without linking a single widget.
#ifdef HORTELBRINK_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // No test reads pictures another run left in the user's cache folder, nor leaves any there, nor
    // reads the pictures the build made for the program; the cache tests give their own folders.
    qputenv("HORTELBRINK_CACHE", QByteArray());
    qputenv("HORTELBRINK_PLAATJESMAP", QByteArray());
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
