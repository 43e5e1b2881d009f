/*
 * Gives the program its open and save dialogs, with a test route in front of them. Both getters
 * first call takeAnswer, which records title and filter and answers from the queued names, then
 * from the chooser. Only when neither is set does toonDialoog show Qt's own non-native dialog.
 * That dialog's file model is wrapped in NederlandseKolommen, which gives the size, type and date
 * columns Dutch text and names matching files after the filter's description. All test state lives
 * in one function-local static Seam, shared by every call for the whole run.
 */
#include "core/ui/file_dialog.h"
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QRegularExpression>
#include <QTreeView>

namespace
{
struct Seam {
    // Names handed out first-in, first-out, one per dialog; "" stands for Cancel.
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

// The file system model writes sizes and dates in the language of the system and names the types
// after the system's file type database, where a design is "unknown". The program speaks Dutch
// whatever the desktop is set to, and a file the dialog shows is of the kind its filter names.
class NederlandseKolommen : public QIdentityProxyModel
{
  public:
    NederlandseKolommen(const QString &filter, QObject *ouder) : QIdentityProxyModel(ouder)
    {
        // "Afbeeldingen (*.png *.jpg)" gives the kind "Afbeeldingen" and the patterns *.png and
        // *.jpg. A filter without a closing parenthesised list does not match, leaving both empty,
        // so every file falls back to its suffix.
        static const QRegularExpression vorm(QStringLiteral("^(.*?)\\s*\\((.*)\\)$"));
        const QRegularExpressionMatch m = vorm.match(filter);
        if (!m.hasMatch()) return;
        m_soort = m.captured(1);
        for (const QString &patroon : m.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            m_patronen << QRegularExpression::fromWildcard(patroon, Qt::CaseInsensitive);
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *bron = qobject_cast<const QFileSystemModel *>(sourceModel());
        // Column 0, the name, and every role but display keep the source model's data. A source
        // that is not a QFileSystemModel is passed through whole.
        if (role != Qt::DisplayRole || index.column() == 0 || !bron)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex b = mapToSource(index);
        const QFileInfo info = bron->fileInfo(b);
        switch (index.column()) {
        case 1:
            return info.isDir()
                       ? QString()
                       : m_taal.formattedDataSize(info.size(), 1, QLocale::DataSizeTraditionalFormat);
        case 2:
            return soort(info);
        case 3:
            // The date and time always use this one fixed pattern.
            return m_taal.toString(bron->lastModified(b), QStringLiteral("dd-MM-yyyy HH:mm"));
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }

  private:
    QString soort(const QFileInfo &info) const
    {
        if (info.isDir()) return QStringLiteral("Map");
        for (const QRegularExpression &patroon : m_patronen)
            if (patroon.match(info.fileName()).hasMatch()) return m_soort;
        // A file matching no pattern is named after its suffix, so "plan.pdf" becomes
        // "PDF-bestand".
        if (info.suffix().isEmpty()) return QStringLiteral("Bestand");
        return info.suffix().toUpper() + QStringLiteral("-bestand");
    }

    QLocale m_taal{QLocale::Dutch, QLocale::Netherlands};
    QString m_soort;
    QList<QRegularExpression> m_patronen;
};

QString toonDialoog(QWidget *parent, const QString &title, const QString &folder, const QString &filter,
                    bool opslaan)
{
    // Qt's own dialog on every desktop, so its columns can be given Dutch texts and room for them.
    QFileDialog dialoog(parent, title, folder, filter);
    dialoog.setOption(QFileDialog::DontUseNativeDialog);
    dialoog.setAcceptMode(opslaan ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialoog.setFileMode(opslaan ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialoog.setProxyModel(new NederlandseKolommen(filter, &dialoog));
    // The list is found by the object name Qt gives it inside its dialog. When it is not found,
    // the columns keep Qt's sizing.
    if (auto *lijst = dialoog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        // The name takes the room that is left; size, type and date are always read whole.
        QHeaderView *kop = lijst->header();
        kop->setStretchLastSection(false);
        kop->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int kolom = 1; kolom < kop->count(); ++kolom)
            kop->setSectionResizeMode(kolom, QHeaderView::ResizeToContents);
    }
    // Cancel, or an accept without a selection, gives "".
    if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty()) return QString();
    return dialoog.selectedFiles().first();
}
} // namespace

bool FileDialog::takeAnswer(const QString &title, const QString &filter, bool opslaan, QString &answer)
{
    // Recorded before any answer is chosen, so lastTitle and lastFilter also reflect dialogs that
    // were really shown.
    seam().lastTitle = title;
    seam().lastFilter = filter;
    // Queued names win over the chooser. The chooser is asked only once the queue is empty.
    if (seam().answers.empty()) {
        // False sends the caller on to the real dialog.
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
    return toonDialoog(parent, title, folder, filter, false);
}

QString FileDialog::getSaveFileName(QWidget *parent, const QString &title, const QString &folder,
                                    const QString &filter)
{
    QString answer;
    if (takeAnswer(title, filter, true, answer)) return answer;
    return toonDialoog(parent, title, folder, filter, true);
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
