#include "core/ui/file_dialog.h"
#include <QFileDialog>

namespace
{
struct Seam {
    std::deque<QString> answers;
    QString lastTitle;
    QString lastFilter;
    FileDialog::Kiezer kiezer;
};
Seam &seam()
{
    static Seam s;
    return s;
}
} // namespace

bool FileDialog::takeAnswer(const QString &title, const QString &filter, bool opslaan, QString &answer)
{
    seam().lastTitle = title;
    seam().lastFilter = filter;
    if (seam().answers.empty()) {
        if (!seam().kiezer) return false;
        answer = seam().kiezer(title, filter, opslaan);
        return true;
    }
    answer = seam().answers.front();
    seam().answers.pop_front();
    return true;
}

QString FileDialog::getOpenFileName(QWidget *parent, const QString &title, const QString &folder,
                                    const QString &filter)
{
    QString answer;
    if (takeAnswer(title, filter, false, answer)) return answer;
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QString FileDialog::getSaveFileName(QWidget *parent, const QString &title, const QString &folder,
                                    const QString &filter)
{
    QString answer;
    if (takeAnswer(title, filter, true, answer)) return answer;
    return QFileDialog::getSaveFileName(parent, title, folder, filter);
}

void FileDialog::setNextFileName(const QString &name)
{
    seam().answers.push_back(name);
}
QString FileDialog::lastTitle()
{
    return seam().lastTitle;
}
QString FileDialog::lastFilter()
{
    return seam().lastFilter;
}
void FileDialog::setAnswerChooser(Kiezer kiezer)
{
    seam().kiezer = std::move(kiezer);
}
