#pragma once
// The one way the program asks for a file name; tests answer in advance.
#include <QString>
#include <deque>
#include <functional>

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
    // Test seam: dialogs without a queued answer are answered by this chooser (title, filter, whether
    // a name to save under is asked; "" = Cancel). An empty function shows the dialog again.
    using Kiezer = std::function<QString(const QString &title, const QString &filter, bool opslaan)>;
    static void setAnswerChooser(Kiezer kiezer);

  private:
    static bool takeAnswer(const QString &title, const QString &filter, bool opslaan, QString &answer);
};
