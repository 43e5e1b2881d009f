#pragma once
// The one way the program asks for a file name; tests answer in advance.
#include <QString>
#include <deque>

class QWidget;

class FileDialog
{
  public:
    // "" when the user cancels.
    static QString getOpenFileName(QWidget *parent, const QString &title, const QString &folder,
                                   const QString &filter);
    static QString getSaveFileName(QWidget *parent, const QString &title, const QString &folder,
                                   const QString &filter);

    // Test seam: the next dialog is not shown but answered with this name ("" = Cancel).
    static void setNextFileName(const QString &name);
    // Test seam: title and filter of the last dialog asked for.
    static QString lastTitle();
    static QString lastFilter();

  private:
    static bool takeAnswer(const QString &title, const QString &filter, QString &answer);
};
