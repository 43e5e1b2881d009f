#pragma once
// The one way the program asks the user something in a message box; tests answer in advance.
#include <QMessageBox>
#include <QString>
#include <deque>
#include <functional>
#include <map>

class MessageBox
{
  public:
    // Shows a box with the given buttons and icon and returns the button chosen.
    static QMessageBox::StandardButton show(QWidget *parent, const QString &title, const QString &text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                            QMessageBox::Icon icon = QMessageBox::Information);
    // The same with captions of the program's own on some of the buttons ("Herstellen" on Yes).
    static QMessageBox::StandardButton show(QWidget *parent, const QString &title, const QString &text,
                                            QMessageBox::StandardButtons buttons, QMessageBox::Icon icon,
                                            const std::map<QMessageBox::StandardButton, QString> &captions);

    // Test seam: the next box is not shown but answered with this button.
    static void setNextAnswer(QMessageBox::StandardButton answer);
    // Test seam: the texts of the boxes shown (or answered) since the last clear.
    static const std::deque<QString> &shownTexts();
    static void clearShown();
    // True while answers are queued or recording is on; boxes are then never shown on screen.
    static void setRecordOnly(bool on);
    // Test seam: boxes without a queued answer are answered by this chooser from the offered buttons
    // (an empty function restores the default).
    using Kiezer = std::function<QMessageBox::StandardButton(QMessageBox::StandardButtons)>;
    static void setAnswerChooser(Kiezer kiezer);

  private:
    static std::deque<QMessageBox::StandardButton> &answers();
    static std::deque<QString> &shown();
    static bool &recordOnly();
    static Kiezer &chooser();
};
