/*
 * Shows message boxes through one function that tests can steer. Each text is recorded first. The
 * answer then comes from the queued answers, then the chooser, then the record-only rule, and only
 * after all of those from a real QMessageBox. The queue, text list, flag and chooser are
 * function-local statics, so every call shares them for the whole run.
 */
#include "core/ui/message_box.h"
#include <QAbstractButton>

std::deque<QMessageBox::StandardButton> &MessageBox::answers()
{
    static std::deque<QMessageBox::StandardButton> queue;
    return queue;
}

std::deque<QString> &MessageBox::shown()
{
    static std::deque<QString> texts;
    return texts;
}

bool &MessageBox::recordOnly()
{
    static bool on = false;
    return on;
}

MessageBox::Kiezer &MessageBox::chooser()
{
    static Kiezer kiezer;
    return kiezer;
}

QMessageBox::StandardButton MessageBox::show(QWidget *parent, const QString &title, const QString &text,
                                             QMessageBox::StandardButtons buttons, QMessageBox::Icon icon)
{
    // The same box with Qt's own button texts.
    return show(parent, title, text, buttons, icon, {});
}

QMessageBox::StandardButton MessageBox::show(QWidget *parent, const QString &title, const QString &text,
                                             QMessageBox::StandardButtons buttons, QMessageBox::Icon icon,
                                             const std::map<QMessageBox::StandardButton, QString> &captions)
{
    // Recorded even when a queued answer or the chooser replies, so tests can see every box that
    // was asked for.
    shown().push_back(text);
    if (!answers().empty()) {
        QMessageBox::StandardButton answer = answers().front();
        answers().pop_front();
        return answer;
    }
    // The chooser sees only the offered buttons, not the title or text.
    if (chooser()) return chooser()(buttons);
    if (recordOnly()) {
        // Unattended: take the first offered button, as Enter would.
        for (QMessageBox::StandardButton b :
             {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            if (buttons.testFlag(b)) return b;
        return QMessageBox::NoButton;
    }
    QMessageBox box(icon, title, text, buttons, parent);
    for (const auto &[button, caption] : captions)
        if (QAbstractButton *b = box.button(button)) b->setText(caption);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void MessageBox::setNextAnswer(QMessageBox::StandardButton answer)
{
    answers().push_back(answer);
}
const std::deque<QString> &MessageBox::shownTexts()
{
    return shown();
}
void MessageBox::clearShown()
{
    shown().clear();
}
void MessageBox::setRecordOnly(bool on)
{
    recordOnly() = on;
}
void MessageBox::setAnswerChooser(Kiezer kiezer)
{
    chooser() = std::move(kiezer);
}
