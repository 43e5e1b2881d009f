/*
 * Drives the application as a seeded random user and checks its state after every step.
 * DraaiWillekeurigeSessie points the program's settings and outgoing connections at a work folder
 * and a refusing loopback port, starts the main window, and hands both to a WillekeurigeGebruiker.
 * Its Draai loop alternates DoeActie and Controleer until a check returns text or an exception is
 * caught. Every choice comes from one seeded generator through Tussen and Kans, and message boxes,
 * file dialogs, modal windows and popups are answered by hooks and a 5 ms timer guard set up in
 * the constructor. The checks compare the element table with the controls, then save, read back
 * and save again, and the last 60 log lines return with the outcome.
 */
#include "willekeurige_acties.h"
#include "core/fout.h"
#include "core/ui/file_dialog.h"
#include "core/ui/message_box.h"
#include "elements/control_arrays.h"
#include "io/ontwerp_lezer.h"
#include "io/ontwerp_schrijver.h"
#include "sheet/handles.h"
#include "sheet/ontwerpblad.h"
#include "sheet/ui/design_window.h"
#include "sheet/ui/palet_plaatje.h"
#include "sheet/ui/sheet_view.h"
#include "shell/ui/main_window.h"
#include "shell/ui/ontwerpopbouw.h"
#include "shell/ui/startup.h"
#include "state/programma.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>

namespace
{
// Buttons and items that end the program: a user may press them, but then the run is over.
bool BeeindigtProgramma(const QObject *o)
{
    // Matches on object name alone, so both a QAction and a widget with either name are excluded
    // wherever this is asked.
    const QString naam = o->objectName();
    return naam == QLatin1String("mnuAfsluiten") || naam == QLatin1String("cmdVerlaten");
}

// Labels a widget for the log: its object name, or its class name when that is empty, plus a
// button's simplified caption in quotes; a nameless QPushButton reading "Save" gives QPushButton
// "Save".
QString Beschrijf(const QWidget *w)
{
    QString naam = w->objectName();
    if (naam.isEmpty()) naam = QString::fromLatin1(w->metaObject()->className());
    if (const auto *knop = qobject_cast<const QAbstractButton *>(w))
        if (!knop->text().isEmpty())
            naam += QStringLiteral(" \"") + knop->text().simplified() + QLatin1Char('"');
    return naam;
}

// Qt's own dialogs (printer, file, colour) are only ever cancelled: accepting a printer dialog would
// print on a real printer.
bool IsEigenVenster(const QWidget *w)
{
    // Decided by class name alone: any class whose name starts with Q counts as Qt's own, so it
    // gets no actions and is always rejected.
    return !QString::fromLatin1(w->metaObject()->className()).startsWith(QLatin1Char('Q'));
}

// findChildren searches all descendants, not just direct children, so controls inside group boxes
// and tabs are found too; hidden, disabled and quitting controls are left out.
template <typename T> QList<T *> Bruikbaar(QWidget *venster)
{
    QList<T *> uit;
    for (T *w : venster->findChildren<T *>())
        if (w->isVisible() && w->isEnabled() && !BeeindigtProgramma(w)) uit.append(w);
    return uit;
}

// Receives the addresses the program would open in a browser or mail program.
class Adresvanger : public QObject
{
    Q_OBJECT
  public:
    // Each URL passed to open, in its string form, in arrival order.
    QStringList adressen;
  public slots:
    // Registered with QDesktopServices by slot name "open" in DraaiWillekeurigeSessie, so the name
    // and the QUrl parameter must stay as they are for the call to arrive.
    void open(const QUrl &adres) { adressen.append(adres.toString()); }
};

// The schemes redirected to Adresvanger for the whole session and unset again when it ends.
const char *const kSchemas[] = {"http", "https", "file", "mailto", "ftp"};

// A loopback port nobody listens on: bound for a moment to learn a free one, then let go.
quint16 WeigerendePoort()
{
    QTcpServer server;
    // Port 0 asks the system for any free port, which serverPort then reports.
    server.listen(QHostAddress::LocalHost, 0);
    const quint16 poort = server.serverPort();
    // Once closed, nothing listens there, so connections to it are refused.
    server.close();
    return poort;
}
} // namespace

// Installs the answer hooks for message boxes and file dialogs and starts the modal guard. The
// hooks capture this, so the object must outlive every dialog they answer; the destructor removes
// them.
WillekeurigeGebruiker::WillekeurigeGebruiker(Programma &programma, MDIForm1 &hoofd, quint32 zaad,
                                             QString werkmap, std::function<void(const QString &)> melder)
    : m_p(programma), m_hoofd(hoofd), m_rnd(zaad), m_werkmap(std::move(werkmap)), m_melder(std::move(melder))
{
    // Picks uniformly among the offered standard buttons; Yes|No|Cancel gives keus = {Yes, No,
    // Cancel} and Tussen(0, 2), and a box with none of the listed buttons gets NoButton.
    MessageBox::setAnswerChooser([this](QMessageBox::StandardButtons knoppen) {
        QList<QMessageBox::StandardButton> keus;
        // The fixed order ties each drawn index to one button, so the same seed picks the same
        // answer.
        for (QMessageBox::StandardButton b :
             {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel, QMessageBox::Retry,
              QMessageBox::Abort, QMessageBox::Ignore})
            if (knoppen.testFlag(b)) keus.append(b);
        const QMessageBox::StandardButton b =
            keus.isEmpty() ? QMessageBox::NoButton : keus[Tussen(0, int(keus.size()) - 1)];
        // Only the latest recorded text is logged. Clearing afterwards means a later prompt that
        // records no text logs an empty string rather than this one again.
        const QString tekst = MessageBox::shownTexts().empty() ? QString() : MessageBox::shownTexts().back();
        // The chosen button is logged as its enum value in hexadecimal.
        Log(QStringLiteral("  melding \"%1\" -> knop %2")
                .arg(tekst.left(80).simplified())
                .arg(int(b), 0, 16));
        MessageBox::clearShown();
        return b;
    });
    // An empty name returned here stands for Cancel in the dialog.
    FileDialog::setAnswerChooser([this](const QString &titel, const QString &filter, bool opslaan) {
        const QString naam = KiesBestandsnaam(filter, opslaan);
        Log(QStringLiteral("  bestandskeuze \"%1\" -> \"%2\"").arg(titel, naam));
        return naam;
    });
    // The first turn of the guard; each turn schedules the next.
    BewaakModaal();
}

WillekeurigeGebruiker::~WillekeurigeGebruiker()
{
    // An empty std::function removes the hook, so dialogs opened during later cleanup are no
    // longer answered through this object.
    MessageBox::setAnswerChooser({});
    FileDialog::setAnswerChooser({});
}

// Inclusive at both ends: bounded excludes its upper bound, hence the +1, done in qint64 so that
// INT_MAX + 1 cannot overflow. An empty or reversed range returns laagste without drawing, so
// Tussen(0, -1) is 0 and consumes no random number.
int WillekeurigeGebruiker::Tussen(int laagste, int hoogste)
{
    if (hoogste <= laagste) return laagste;
    return int(m_rnd.bounded(qint64(laagste), qint64(hoogste) + 1));
}

bool WillekeurigeGebruiker::Kans(int procent)
{
    // Kans(30) is true for 30 of the 100 values; 0 or less is never true, 100 or more always.
    return Tussen(1, 100) <= procent;
}

void WillekeurigeGebruiker::Log(const QString &regel)
{
    // Only the last 60 lines are kept, as the tail Draai returns, while the melder, if any,
    // receives every line as it is written.
    m_log.push_back(regel);
    while (m_log.size() > 60)
        m_log.pop_front();
    if (m_melder) m_melder(regel);
}

void WillekeurigeGebruiker::Verwerk()
{
    // Runs pending events, then delivers pending deleteLater requests explicitly, then runs the
    // events that those deletions posted.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Top-level windows a user could act on: visible, enabled, and neither menus nor tooltips.
QList<QWidget *> WillekeurigeGebruiker::ZichtbareVensters() const
{
    QList<QWidget *> uit;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isEnabled() && !qobject_cast<QMenu *>(w) && w->windowType() != Qt::ToolTip)
            uit.append(w);
    // Sorting by object name makes the index a seed picks independent of creation order; windows
    // with equal names keep no guaranteed order, because std::sort is not stable.
    std::sort(uit.begin(), uit.end(),
              [](QWidget *a, QWidget *b) { return a->objectName() < b->objectName(); });
    return uit;
}

Form1 *WillekeurigeGebruiker::Ontwerp() const
{
    // Built behind the start screen; asking for it builds what is left, as a choice there does.
    Ontwerpopbouw::Van(m_hoofd).BouwAlles();
    // Returns null when the main window has no child with that object name.
    return m_hoofd.findChild<Form1 *>(QStringLiteral("Form1"));
}

// Six equally likely cases: empty, a long digit string, a plausible number, and for 3 to 5 a short
// mix from kTekens, so half of all draws are that mix.
QString WillekeurigeGebruiker::WillekeurigeTekst()
{
    static const QString kTekens = QStringLiteral("0123456789.,-abcXYZ ");
    switch (Tussen(0, 5)) {
    case 0:
        return QString();
    case 1: { // a very long number
        // 15 to 320 digits, with a leading minus 30% of the time.
        QString s = Kans(30) ? QStringLiteral("-") : QString();
        const int lengte = Tussen(15, 320);
        for (int i = 0; i < lengte; ++i)
            s += QChar(u'0' + Tussen(0, 9));
        // The comma goes at position 1 to size: for "-123", position 1 gives "-,123" and position
        // 4 gives "-123,".
        if (Kans(30)) s.insert(Tussen(1, int(s.size())), QLatin1Char(','));
        return s;
    }
    case 2: { // a plausible size, sometimes with a decimal comma or point
        // -50 to 400, half the time followed by a comma or point and 0 to 99, such as "37,5" or
        // "-12.80".
        QString s = QString::number(Tussen(-50, 400));
        if (Kans(50)) s += (Kans(50) ? QLatin1Char(',') : QLatin1Char('.')) + QString::number(Tussen(0, 99));
        return s;
    }
    default: {
        QString s;
        const int lengte = Tussen(1, 12);
        for (int i = 0; i < lengte; ++i)
            s += kTekens[Tussen(0, int(kTekens.size()) - 1)];
        return s;
    }
    }
}

QString WillekeurigeGebruiker::KiesBestandsnaam(const QString &filter, bool opslaan)
{
    // The extension the dialog offers first, so saved designs can be opened again.
    QString extensie = QStringLiteral("meu");
    const qsizetype ster = filter.indexOf(QStringLiteral("*."));
    if (ster >= 0) {
        qsizetype eind = ster + 2;
        while (eind < filter.size() && filter[eind].isLetterOrNumber())
            ++eind;
        // For "*.*" nothing follows the dot, eind stays at ster + 2, and the default extension
        // remains.
        if (eind > ster + 2) extensie = filter.mid(ster + 2, eind - ster - 2);
    }
    const int keus = Tussen(0, 9);
    if (keus <= 2) return QString(); // Cancel
    if (keus == 3) return QDir(m_werkmap).filePath(QStringLiteral("bestaat/niet/ontwerp.") + extensie);
    // When saving, a 4 falls through to the ordinary choice below.
    if (keus == 4 && !opslaan) {
        // Something that is no design at all.
        const QString pad = QDir(m_werkmap).filePath(QStringLiteral("rommel.") + extensie);
        QFile f(pad);
        // The file is rewritten on every such pick; its path is returned even if it could not be
        // opened.
        if (f.open(QIODevice::WriteOnly)) f.write(QByteArray("geen ontwerp\n\x01\xff", 15));
        return pad;
    }
    // Opening always reuses a recorded path when one exists; saving reuses one 60% of the time and
    // otherwise takes ontwerp1 to ontwerp4.
    if (!m_opgeslagen.isEmpty() && (Kans(60) || !opslaan))
        return m_opgeslagen[Tussen(0, int(m_opgeslagen.size()) - 1)];
    const QString pad =
        QDir(m_werkmap).filePath(QStringLiteral("ontwerp%1.%2").arg(Tussen(1, 4)).arg(extensie));
    // Only .meu saves are recorded, at the moment they are chosen, whether or not the write that
    // follows succeeds.
    if (opslaan && extensie == QLatin1String("meu") && !m_opgeslagen.contains(pad)) m_opgeslagen.append(pad);
    return pad;
}

// ---- Modal windows ----

void WillekeurigeGebruiker::BewaakModaal()
{
    // Each call schedules one check 5 ms later and BehandelModaal reschedules on every path, so
    // the guard keeps running. With m_wachter as context, a pending turn is dropped once this
    // object is destroyed.
    QTimer::singleShot(5, &m_wachter, [this] { BehandelModaal(); });
}

void WillekeurigeGebruiker::BehandelModaal()
{
    // A popup is handled before any modal window, so a menu opened over a dialog is dealt with
    // first.
    QWidget *popup = QApplication::activePopupWidget();
    QWidget *modaal = QApplication::activeModalWidget();
    // m_behandeld holds the windows now being handled; a timer turn firing inside a nested event
    // loop skips them instead of acting on them a second time.
    if (popup && !m_behandeld.contains(popup)) {
        BehandelPopup(popup);
        BewaakModaal();
        return;
    }
    if (!modaal || m_behandeld.contains(modaal)) {
        BewaakModaal();
        return;
    }
    // The actions below may close and delete the window, and the QPointer becomes null when that
    // happens.
    QPointer<QWidget> venster = modaal;
    m_behandeld.insert(modaal);
    // A window opened from inside this one is found by the next turn of the guard.
    BewaakModaal();
    Log(QStringLiteral("  modaal venster %1 \"%2\"").arg(Beschrijf(modaal), modaal->windowTitle()));
    // Program windows get up to five actions, stopping as soon as the window is gone or hidden;
    // Qt's dialogs go straight to Sluit.
    if (IsEigenVenster(modaal)) {
        const int aantal = Tussen(0, 5);
        for (int i = 0; i < aantal && venster && venster->isVisible(); ++i)
            DoeInVenster(venster);
    }
    if (venster && venster->isVisible()) Sluit(venster);
    // The raw pointer serves only as a set key here, so removing it is fine even if the window was
    // deleted.
    m_behandeld.remove(modaal);
}

// 70% of the time a random enabled leaf entry is triggered, otherwise the popup is just closed.
// The popup closes before the trigger, so the entry's handler runs without the popup still open;
// entries with submenus are skipped, not opened.
void WillekeurigeGebruiker::BehandelPopup(QWidget *popup)
{
    m_behandeld.insert(popup);
    QList<QAction *> items;
    for (QAction *a : popup->actions())
        if (a->isEnabled() && a->isVisible() && !a->isSeparator() && !a->menu() && !BeeindigtProgramma(a))
            items.append(a);
    QPointer<QWidget> menu = popup;
    if (!items.isEmpty() && Kans(70)) {
        QAction *a = items[Tussen(0, int(items.size()) - 1)];
        Log(QStringLiteral("  contextmenu %1").arg(a->objectName().isEmpty() ? a->text() : a->objectName()));
        if (menu) menu->close();
        a->trigger();
    } else {
        Log(QStringLiteral("  contextmenu gesloten"));
        if (menu) menu->close();
    }
    m_behandeld.remove(popup);
}

// Program dialogs are rejected half the time and closed otherwise; Qt's own dialogs are always
// rejected. Whatever stays visible is rejected and then hidden, so the guard no longer finds it as
// the active modal window.
void WillekeurigeGebruiker::Sluit(QWidget *venster)
{
    QPointer<QWidget> w = venster;
    auto *dialoog = qobject_cast<QDialog *>(venster);
    if (dialoog && (Kans(50) || !IsEigenVenster(venster))) {
        dialoog->reject();
    } else {
        venster->close();
    }
    // A window that refuses to close (a question about unsaved input, say) is cancelled.
    if (w && w->isVisible() && (dialoog = qobject_cast<QDialog *>(w.data()))) dialoog->reject();
    if (w && w->isVisible()) w->hide();
}

// ---- Actions ----

bool WillekeurigeGebruiker::KlikKnop(QWidget *venster)
{
    const QList<QAbstractButton *> knoppen = Bruikbaar<QAbstractButton>(venster);
    // Returning false lets the caller draw a different kind of action.
    if (knoppen.isEmpty()) return false;
    QAbstractButton *knop = knoppen[Tussen(0, int(knoppen.size()) - 1)];
    Log(QStringLiteral("klik op %1").arg(Beschrijf(knop)));
    // QTest sends a press and a release at the centre, so the button emits clicked as it would for
    // a real mouse.
    QTest::mouseClick(knop, Qt::LeftButton, {}, knop->rect().center());
    return true;
}

bool WillekeurigeGebruiker::TypTekst(QWidget *venster)
{
    const QList<QLineEdit *> vakken = Bruikbaar<QLineEdit>(venster);
    if (vakken.isEmpty()) return false;
    QPointer<QLineEdit> vak = vakken[Tussen(0, int(vakken.size()) - 1)];
    const QString tekst = WillekeurigeTekst();
    const int einde = Tussen(0, 3);
    static const char *const kEinden[] = {"Enter", "Tab", "focus weg", "niets"};
    Log(QStringLiteral("typ \"%1\" in %2, dan %3")
            .arg(tekst.left(60), Beschrijf(vak), QLatin1String(kEinden[einde])));
    // Activating the window and focusing the field first makes the typed keys land where a user's
    // would. Selecting all 70% of the time makes the text replace the contents, not append to
    // them.
    QApplication::setActiveWindow(vak->window());
    vak->setFocus(Qt::MouseFocusReason);
    if (Kans(70)) vak->selectAll();
    QTest::keyClicks(vak, tekst);
    // Handlers run by typing can delete the field, so its QPointer is checked before the ending.
    if (!vak) return true;
    switch (einde) {
    case 0:
        QTest::keyClick(vak, Qt::Key_Return);
        break;
    case 1:
        QTest::keyClick(vak, Qt::Key_Tab);
        break;
    case 2:
        vak->clearFocus();
        break;
    default:
        break;
    }
    return true;
}

// One index runs over the three lists end to end: 2 combo boxes, 3 views and 1 slider give totaal
// 6, k = 4 becomes view 2 after subtracting 2, and k = 5 becomes slider 0.
bool WillekeurigeGebruiker::KiesInLijst(QWidget *venster)
{
    const QList<QComboBox *> lijsten = Bruikbaar<QComboBox>(venster);
    const QList<QAbstractItemView *> overzichten = Bruikbaar<QAbstractItemView>(venster);
    const QList<QAbstractSlider *> schuiven = Bruikbaar<QAbstractSlider>(venster);
    const int totaal = int(lijsten.size() + overzichten.size() + schuiven.size());
    if (totaal == 0) return false;
    int k = Tussen(0, totaal - 1);
    static const Qt::Key kToetsen[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown};
    // The key is drawn before the kind of control is known, so it consumes a number even when a
    // view is chosen.
    const Qt::Key toets = kToetsen[Tussen(0, 4)];
    if (k < lijsten.size()) {
        QComboBox *lijst = lijsten[k];
        Log(QStringLiteral("toets %1 in keuzelijst %2").arg(int(toets), 0, 16).arg(Beschrijf(lijst)));
        QTest::keyClick(lijst, toets);
        return true;
    }
    k -= int(lijsten.size());
    if (k < overzichten.size()) {
        QAbstractItemView *overzicht = overzichten[k];
        QAbstractItemModel *model = overzicht->model();
        const int rijen = model ? model->rowCount(overzicht->rootIndex()) : 0;
        // An empty view returns false so the caller can draw again.
        if (rijen == 0) return false;
        const QModelIndex index = model->index(Tussen(0, rijen - 1), 0, overzicht->rootIndex());
        // Scrolling first keeps the row's rectangle inside the viewport, where the click is aimed.
        overzicht->scrollTo(index);
        const QPoint punt = overzicht->visualRect(index).center();
        const bool dubbel = Kans(40);
        Log(QStringLiteral("%1 op rij %2 \"%3\" van %4")
                .arg(dubbel ? QStringLiteral("dubbelklik") : QStringLiteral("klik"))
                .arg(index.row())
                .arg(index.data().toString(), Beschrijf(overzicht)));
        QPointer<QWidget> vlak = overzicht->viewport();
        QTest::mouseClick(vlak, Qt::LeftButton, {}, punt);
        // The viewport can be deleted by the first click's handler, so it is checked before the
        // double click.
        if (dubbel && vlak) QTest::mouseDClick(vlak, Qt::LeftButton, {}, punt);
        return true;
    }
    k -= int(overzichten.size());
    QAbstractSlider *schuif = schuiven[k];
    Log(QStringLiteral("toets %1 op schuif %2").arg(int(toets), 0, 16).arg(Beschrijf(schuif)));
    QTest::keyClick(schuif, toets);
    return true;
}

// Walks every enabled, visible menu of the menu bar and its submenus and collects the enabled,
// visible leaf entries, leaving out separators and quitting entries. A disabled submenu is skipped
// with everything under it. The chosen entry is triggered directly, without opening the menu.
bool WillekeurigeGebruiker::KiesMenuItem()
{
    if (!m_hoofd.isVisible() || !m_hoofd.isEnabled()) return false;
    QList<QAction *> items;
    std::function<void(QMenu *)> verzamel = [&](QMenu *menu) {
        for (QAction *a : menu->actions()) {
            if (!a->isEnabled() || !a->isVisible() || a->isSeparator() || BeeindigtProgramma(a)) continue;
            if (a->menu())
                verzamel(a->menu());
            else
                items.append(a);
        }
    };
    for (QAction *a : m_hoofd.menuBar()->actions())
        if (a->menu() && a->isEnabled() && a->isVisible()) verzamel(a->menu());
    if (items.isEmpty()) return false;
    QAction *a = items[Tussen(0, int(items.size()) - 1)];
    Log(QStringLiteral("menu %1 \"%2\"").arg(a->objectName(), a->text()));
    a->trigger();
    return true;
}

bool WillekeurigeGebruiker::SleepVanPalet()
{
    // Asking for the design window also builds it, so this can act even while the start screen is
    // up.
    Form1 *ontwerp = Ontwerp();
    if (!ontwerp || !ontwerp->isVisible() || !ontwerp->isEnabled()) return false;
    const QList<PaletPlaatje *> plaatjes = Bruikbaar<PaletPlaatje>(ontwerp);
    if (plaatjes.isEmpty()) return false;
    PaletPlaatje *plaatje = plaatjes[Tussen(0, int(plaatjes.size()) - 1)];
    SheetView *blad = ontwerp->Picture1();
    // The press falls 1 to width - 2 inside the preview; qMax keeps the range valid for tiny
    // widgets, so a width of 2 gives Tussen(1, 1) = 1.
    const QPoint begin(Tussen(1, qMax(1, plaatje->width() - 2)), Tussen(1, qMax(1, plaatje->height() - 2)));
    // Where it lands: on the sheet (also past its edges), on another preview, or back on itself.
    QPointer<QWidget> doel = blad;
    // Of ten, 0 to 7 drop on the sheet, 8 on a random preview, which may be the source itself, and
    // 9 on the source.
    const int soort = Tussen(0, 9);
    if (soort == 8) doel = plaatjes[Tussen(0, int(plaatjes.size()) - 1)];
    if (soort == 9) doel = plaatje;
    // On the sheet, x and y may lie up to 200 pixels outside it, so a width of 600 gives x from
    // -200 to 800.
    const QPoint los = doel == blad
                           ? QPoint(Tussen(-200, blad->width() + 200), Tussen(-200, blad->height() + 200))
                           : QPoint(Tussen(0, doel->width()), Tussen(0, doel->height()));
    Log(QStringLiteral("sleep %1 naar %2 (%3,%4)")
            .arg(Beschrijf(plaatje), Beschrijf(doel))
            .arg(los.x())
            .arg(los.y()));
    QPointer<QWidget> bron = plaatje;
    QTest::mousePress(bron, Qt::LeftButton, {}, begin);
    // A first small move on the source itself before the pointer travels over the target.
    if (bron) QTest::mouseMove(bron, begin + QPoint(3, 2));
    const int tussenstappen = Tussen(0, 3);
    // Intermediate moves stop as soon as the target is deleted.
    for (int i = 0; i < tussenstappen && doel; ++i)
        QTest::mouseMove(doel, QPoint(Tussen(0, doel->width()), Tussen(0, doel->height())));
    if (doel) QTest::mouseMove(doel, los);
    if (doel) QTest::mouseRelease(doel, Qt::LeftButton, {}, los);
    // A release the preview never saw still leaves it holding the mouse: a user lets go only once.
    if (bron && bron != doel && Kans(20)) QTest::mouseRelease(bron, Qt::LeftButton, {}, begin);
    return true;
}

bool WillekeurigeGebruiker::MuisOpBlad()
{
    // Makes one press on the sheet, optionally moves, then releases or double clicks.
    Form1 *ontwerp = Ontwerp();
    if (!ontwerp || !ontwerp->isVisible() || !ontwerp->isEnabled()) return false;
    QPointer<SheetView> blad = ontwerp->Picture1();
    if (!blad->isVisible()) return false;
    Ontwerpblad &logica = ontwerp->Blad();
    // Where the press lands: a component, a handle of the selected one, or anywhere.
    QPoint druk(Tussen(0, blad->width()), Tussen(0, blad->height()));
    QString waar = QStringLiteral("blad");
    const int soort = Tussen(0, 9);
    // 0 to 4 aim at a component and 5 to 6 at a handle when handles show; otherwise, and whenever
    // no visible component or no non-empty handle rectangle is found, the random point stays.
    if (soort <= 4) {
        QList<QRectF> vlakken;
        for (const Element &e : m_p.Tabel.Slots()) {
            if (e.isFree()) continue;
            const ElementControl *c = logica.besturingen().Getbesturing(e.Naam, e.Index, e.Groep);
            if (c && c->Visible()) vlakken.append(QRectF(blad->OpBlad(*c), QSizeF(c->Width(), c->Height())));
        }
        if (!vlakken.isEmpty()) {
            const QRectF r = vlakken[Tussen(0, int(vlakken.size()) - 1)];
            // Control rectangles are divided by 15 to get sheet pixels: left 1500 and width 600
            // give x from 100 to 140.
            druk = QPoint(int(r.left() / 15) + Tussen(0, qMax(0, int(r.width() / 15))),
                          int(r.top() / 15) + Tussen(0, qMax(0, int(r.height() / 15))));
            waar = QStringLiteral("onderdeel");
        }
    } else if (soort <= 6 && logica.HandlesZichtbaar()) {
        const int handle = Tussen(0, 7);
        const QRectF r = logica.handles().Rect(handle);
        if (!r.isEmpty()) {
            druk = (r.center() / 15).toPoint();
            waar = QStringLiteral("handle %1").arg(handle);
        }
    }
    // The left button 80% of the time, the right one otherwise; Shift is held 15% of the time.
    const Qt::MouseButton knop = Kans(80) ? Qt::LeftButton : Qt::RightButton;
    const Qt::KeyboardModifiers toetsen = Kans(15) ? Qt::ShiftModifier : Qt::NoModifier;
    const int stappen = Tussen(0, 4);
    QList<QPoint> route;
    QPoint p = druk;
    // 70% of the steps move up to 120 pixels from the last point, the rest jump anywhere up to 300
    // pixels outside the sheet. p ends on the last point, or on druk when there are no steps, and
    // the release happens there.
    for (int i = 0; i < stappen; ++i) {
        p = Kans(70) ? p + QPoint(Tussen(-120, 120), Tussen(-120, 120))
                     : QPoint(Tussen(-300, blad->width() + 300), Tussen(-300, blad->height() + 300));
        route.append(p);
    }
    Log(QStringLiteral("muis %1%2 op %3 (%4,%5), %6 stappen naar (%7,%8)")
            .arg(knop == Qt::LeftButton ? QStringLiteral("links") : QStringLiteral("rechts"),
                 toetsen ? QStringLiteral("+shift") : QString(), waar)
            .arg(druk.x())
            .arg(druk.y())
            .arg(stappen)
            .arg(p.x())
            .arg(p.y()));
    // 5% of the time a double click replaces the whole press, move and release; the route was
    // still drawn and logged.
    if (Kans(5)) {
        QTest::mouseDClick(blad, knop, toetsen, druk);
        return true;
    }
    QTest::mousePress(blad, knop, toetsen, druk);
    for (const QPoint &q : route)
        if (blad) QTest::mouseEvent(QTest::MouseMove, blad, Qt::NoButton, toetsen, q);
    if (blad) QTest::mouseRelease(blad, knop, toetsen, p);
    return true;
}

bool WillekeurigeGebruiker::DrukToets(QWidget *venster)
{
    struct Toets {
        Qt::Key toets;
        Qt::KeyboardModifiers met;
    };
    // Fourteen equally likely keys, several with Control, sent to the focused widget or else to
    // the window itself.
    static const Toets kToetsen[] = {{Qt::Key_Delete, {}},
                                     {Qt::Key_Z, Qt::ControlModifier},
                                     {Qt::Key_Y, Qt::ControlModifier},
                                     {Qt::Key_C, Qt::ControlModifier},
                                     {Qt::Key_V, Qt::ControlModifier},
                                     {Qt::Key_X, Qt::ControlModifier},
                                     {Qt::Key_S, Qt::ControlModifier},
                                     {Qt::Key_N, Qt::ControlModifier},
                                     {Qt::Key_Escape, {}},
                                     {Qt::Key_Return, {}},
                                     {Qt::Key_Left, {}},
                                     {Qt::Key_Tab, {}},
                                     {Qt::Key_F1, {}},
                                     {Qt::Key_Space, {}}};
    const Toets &t = kToetsen[Tussen(0, int(std::size(kToetsen)) - 1)];
    QWidget *doel = venster->focusWidget() ? venster->focusWidget() : venster;
    Log(QStringLiteral("toets %1 (mod %2) op %3")
            .arg(int(t.toets), 0, 16)
            .arg(int(t.met), 0, 16)
            .arg(Beschrijf(doel)));
    // Activating the window lets shortcuts that belong to it respond to the key.
    QApplication::setActiveWindow(venster);
    QTest::keyClick(doel, t.toets, t.met);
    return true;
}

bool WillekeurigeGebruiker::SluitVenster()
{
    // Only windows the program opens on top; leaving the start screen or the main window ends it.
    QList<QWidget *> vensters;
    for (QWidget *w : ZichtbareVensters())
        if (w != &m_hoofd && w->objectName() != QLatin1String("Form3")) vensters.append(w);
    if (vensters.isEmpty()) return false;
    QWidget *w = vensters[Tussen(0, int(vensters.size()) - 1)];
    Log(QStringLiteral("sluit venster %1").arg(Beschrijf(w)));
    // A window may refuse the close, but the action still counts as done.
    w->close();
    return true;
}

bool WillekeurigeGebruiker::OpslaanEnHeropenen()
{
    // Both actions are looked up by object name; if either is missing or disabled, the action is
    // not possible and returns false.
    QAction *opslaan = m_hoofd.actie(QStringLiteral("mnuFile_3"));
    QAction *open = m_hoofd.actie(QStringLiteral("mnuFile_0"));
    if (!m_hoofd.isVisible() || !m_hoofd.isEnabled() || !opslaan || !open || !opslaan->isEnabled() ||
        !open->isEnabled())
        return false;
    const QString pad = QDir(m_werkmap).filePath(QStringLiteral("heropend.meu"));
    Log(QStringLiteral("opslaan als en heropenen %1").arg(pad));
    // Presets the answer of the next file dialog, so save-as and open both use heropend.meu
    // instead of the random chooser.
    FileDialog::setNextFileName(pad);
    opslaan->trigger();
    if (!m_opgeslagen.contains(pad)) m_opgeslagen.append(pad);
    Verwerk();
    // Reopening only happens if saving left the open action enabled and the main window visible.
    if (!open->isEnabled() || !m_hoofd.isVisible()) return true;
    FileDialog::setNextFileName(pad);
    open->trigger();
    return true;
}

bool WillekeurigeGebruiker::OngedaanOfOpnieuw()
{
    // Undo 60% of the time, redo 40%; a missing or disabled action returns false so the caller
    // draws again.
    const QString naam = Kans(60) ? QStringLiteral("mnuOngedaan") : QStringLiteral("mnuOpnieuw");
    QAction *a = m_hoofd.actie(naam);
    if (!a || !a->isEnabled() || !m_hoofd.isVisible() || !m_hoofd.isEnabled()) return false;
    Log(QStringLiteral("menu %1").arg(naam));
    a->trigger();
    return true;
}

// Up to four draws: 50% click, 30% type, 10% list, 10% key. A helper that finds nothing to act on
// lets the loop draw again, and false comes back after four such misses.
bool WillekeurigeGebruiker::DoeInVenster(QWidget *venster)
{
    for (int poging = 0; poging < 4; ++poging) {
        const int k = Tussen(0, 9);
        if (k <= 4 && KlikKnop(venster)) return true;
        if (k >= 5 && k <= 7 && TypTekst(venster)) return true;
        if (k == 8 && KiesInLijst(venster)) return true;
        if (k == 9 && DrukToets(venster)) return true;
    }
    return false;
}

void WillekeurigeGebruiker::DoeActie()
{
    // The counter rises even when no window is left, so the reported count includes the failing
    // step.
    ++m_actie;
    const QList<QWidget *> vensters = ZichtbareVensters();
    if (vensters.isEmpty()) {
        // Nothing left on screen means the program ended itself: a fault of its own.
        Log(QStringLiteral("#%1 geen venster meer zichtbaar").arg(m_actie));
        return;
    }
    // The window is chosen once; only the kind of action is drawn again after a miss.
    QWidget *venster = vensters[Tussen(0, int(vensters.size()) - 1)];
    Log(QStringLiteral("#%1").arg(m_actie));
    bool gedaan = false;
    // Weights out of 100: click 18, menu 12, type 12, list 5, drag 17, sheet 20, key 5, close 2,
    // save and reopen 3, undo or redo 6. If all six draws miss, nothing happens, but events are
    // still processed.
    for (int poging = 0; poging < 6 && !gedaan; ++poging) {
        const int k = Tussen(0, 99);
        if (k < 18)
            gedaan = KlikKnop(venster);
        else if (k < 30)
            gedaan = KiesMenuItem();
        else if (k < 42)
            gedaan = TypTekst(venster);
        else if (k < 47)
            gedaan = KiesInLijst(venster);
        else if (k < 64)
            gedaan = SleepVanPalet();
        else if (k < 84)
            gedaan = MuisOpBlad();
        else if (k < 89)
            gedaan = DrukToets(venster);
        else if (k < 91)
            gedaan = SluitVenster();
        else if (k < 94)
            gedaan = OpslaanEnHeropenen();
        else
            gedaan = OngedaanOfOpnieuw();
    }
    Verwerk();
    LaatKnoppenLos();
}

void WillekeurigeGebruiker::LaatKnoppenLos()
{
    // A real pointer always comes up again. When the widget under a press went away before its
    // release (a menu item that rebuilt the sheet), Qt would go on believing the button is held, and
    // the program would wait for the end of a drag that no user is making.
    const Qt::MouseButtons vast = QGuiApplication::mouseButtons();
    // Qt's own record of the held buttons, which is still set when a release never arrived.
    if (vast == Qt::NoButton) return;
    // The sheet is where a held part waits for its release; otherwise any window takes it.
    const QList<QWidget *> vensters = ZichtbareVensters();
    Form1 *ontwerp = Ontwerp();
    QWidget *doel = ontwerp && ontwerp->Picture1()->isVisible() ? ontwerp->Picture1()
                    : vensters.isEmpty()                        ? nullptr
                                                                : vensters.first();
    if (!doel) return;
    // Each held button is released at (1, 1), and the events that follow are processed.
    for (Qt::MouseButton knop : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (vast.testFlag(knop)) QTest::mouseRelease(doel, knop, {}, QPoint(1, 1));
    Log(QStringLiteral("  knoppen losgelaten"));
    Verwerk();
}

// ---- Checks ----

QString WillekeurigeGebruiker::ControleerBesturingen()
{
    Form1 *ontwerp = Ontwerp();
    if (!ontwerp) return QStringLiteral("het ontwerpvenster is weg");
    Ontwerpblad &blad = ontwerp->Blad();
    QHash<const ElementControl *, QString> eigenaar;
    for (const Element &e : m_p.Tabel.Slots()) {
        if (e.isFree()) continue;
        const QString naam = QStringLiteral("%1/%2 (groep %3)").arg(e.Naam).arg(e.Index).arg(e.Groep);
        const ElementControl *c = blad.besturingen().Getbesturing(e.Naam, e.Index, e.Groep);
        if (!c) return QStringLiteral("element %1 heeft geen besturing").arg(naam);
        // Keyed by control pointer, so a second element reaching the same control is caught, and
        // both elements are named.
        if (eigenaar.contains(c))
            return QStringLiteral("elementen %1 en %2 delen besturing %3(%4)")
                .arg(eigenaar.value(c), naam, c->arrayName())
                .arg(c->index());
        eigenaar.insert(c, naam);
    }
    // NaN, infinity and anything outside -32768 to 32767 count as out of range; a Left of 40000
    // fails.
    const auto buiten = [](double v) {
        return !std::isfinite(v) || v < std::numeric_limits<qint16>::min() ||
               v > std::numeric_limits<qint16>::max();
    };
    ControlArrays &arrays = m_p.Besturingen();
    for (const QString &naam : arrays.names())
        for (int i : arrays.array(naam)->indexes()) {
            const ElementControl *c = arrays.array(naam)->member(i);
            if (!c->Visible()) continue;
            if (buiten(c->Left()) || buiten(c->Top()) || buiten(c->Width()) || buiten(c->Height()))
                return QStringLiteral("besturing %1(%2) ligt buiten het bereik: %3,%4 %5x%6")
                    .arg(naam)
                    .arg(i)
                    .arg(c->Left())
                    .arg(c->Top())
                    .arg(c->Width())
                    .arg(c->Height());
        }
    return QString();
}

namespace
{
// What a design file keeps of an element: the rest is derived from the catalogue when it is read, or
// belongs to the slot (the frame construction's work flags, the catalogue's control name), or is drawn
// anew when the element is added (a front's sequence number).
Element Opgeslagen(Element e)
{
    // Zeroing these on both sides makes the comparison ignore them.
    e.Nummer = 0;
    e.Apparaatnummer = 0;
    e.MinDiepte = 0;
    e.ZijVrij = e.BovenVrij = 0;
    e.Besturing.clear();
    return e;
}

// The used elements, reduced to what a file keeps and stably sorted by group, name and index, so
// two tables compare pair by pair whatever slots they occupy.
std::vector<Element> Gebruikt(const Programma &p)
{
    std::vector<Element> uit;
    for (const Element &e : p.Tabel.Slots())
        if (!e.isFree()) uit.push_back(Opgeslagen(e));
    std::stable_sort(uit.begin(), uit.end(), [](const Element &a, const Element &b) {
        return std::tie(a.Groep, a.Naam, a.Index) < std::tie(b.Groep, b.Naam, b.Index);
    });
    return uit;
}

QByteArray Bytes(Ontwerpblad &blad)
{
    // The design is written by the file writer into memory; a Fout thrown while writing reaches
    // the caller.
    QByteArray uit;
    QBuffer buffer(&uit);
    buffer.open(QIODevice::WriteOnly);
    SchrijfOntwerpNaar(blad, buffer);
    return uit;
}

QString Rij(const Element &e)
{
    // A one-line summary of an element for failure messages.
    return QStringLiteral("%1/%2 g%3 %4,%5 %6x%7x%8 soort %9")
        .arg(e.Naam)
        .arg(e.Index)
        .arg(e.Groep)
        .arg(e.Left)
        .arg(e.Top)
        .arg(e.Breedte)
        .arg(e.Hoogte)
        .arg(e.Diepte)
        .arg(e.Soort);
}

// The fields in which two records differ, with both values.
QString Verschil(const Element &a, const Element &b)
{
    QStringList uit;
    // Each compared type must support == and QString::arg, and the values are shown in that order.
    const auto veld = [&uit](const char *naam, const auto &x, const auto &y) {
        if (!(x == y)) uit << QStringLiteral("%1 %2 <-> %3").arg(QLatin1String(naam)).arg(x).arg(y);
    };
    veld("Index", a.Index, b.Index);
    veld("Nummer", a.Nummer, b.Nummer);
    veld("Naam", a.Naam, b.Naam);
    veld("Besturing", a.Besturing, b.Besturing);
    veld("Onderdeel", a.Onderdeel, b.Onderdeel);
    veld("Ouder", a.Ouder, b.Ouder);
    veld("OuderIndex", a.OuderIndex, b.OuderIndex);
    veld("Soort", a.Soort, b.Soort);
    veld("Hoogte", a.Hoogte, b.Hoogte);
    veld("Breedte", a.Breedte, b.Breedte);
    veld("Diepte", a.Diepte, b.Diepte);
    veld("Left", a.Left, b.Left);
    veld("Top", a.Top, b.Top);
    veld("ZijVrij", a.ZijVrij, b.ZijVrij);
    veld("BovenVrij", a.BovenVrij, b.BovenVrij);
    veld("Beslag", a.Beslag, b.Beslag);
    veld("Scharnieren", a.Scharnieren, b.Scharnieren);
    veld("Groep", a.Groep, b.Groep);
    veld("MaxBreedte", a.MaxBreedte, b.MaxBreedte);
    veld("MaxHoogte", a.MaxHoogte, b.MaxHoogte);
    veld("MinBreedte", a.MinBreedte, b.MinBreedte);
    veld("MinHoogte", a.MinHoogte, b.MinHoogte);
    veld("MargeLinks", a.MargeLinks, b.MargeLinks);
    veld("MargeRechts", a.MargeRechts, b.MargeRechts);
    veld("MargeBoven", a.MargeBoven, b.MargeBoven);
    veld("MargeOnder", a.MargeOnder, b.MargeOnder);
    veld("BreedteCorrectie", a.BreedteCorrectie, b.BreedteCorrectie);
    veld("HoogteCorrectie", a.HoogteCorrectie, b.HoogteCorrectie);
    veld("DiepteCorrectie", a.DiepteCorrectie, b.DiepteCorrectie);
    return uit.join(QLatin1String(", "));
}
} // namespace

namespace
{
// A fresh program that reads a saved design, as opening it in a new session would.
struct Leesproef {
    // A settings file of its own in the work folder keeps the read-back from touching the
    // session's settings. blad(p) relies on p being declared first, since members are built in
    // declaration order.
    explicit Leesproef(const QString &werkmap)
        : p(std::make_unique<Instellingen>(QDir(werkmap).filePath(QStringLiteral("leesproef.ini")))), blad(p)
    {
        p.Catalogus.FillCatalogue();
        p.Stijl = Ontwerpstijl::NieuwOntwerp();
        p.Plaatjesbron().bindNoPictures();
        // Every sheet message is answered Ok and its text kept; any kept text makes Lees report a
        // failure.
        blad.vraag = [this](const Bladmelding &m) {
            meldingen << m.tekst;
            return Antwoord::Ok;
        };
    }
    // "" when the bytes were read without a word.
    QString Lees(const QByteArray &bytes)
    {
        // The bytes are read in the mode used to open a design.
        if (!LeesOntwerpGegevens(blad, bytes, Leesmodus::Openen))
            return QStringLiteral("het opgeslagen ontwerp is niet te lezen: %1")
                .arg(meldingen.join(QLatin1String(" | ")));
        if (!meldingen.isEmpty())
            return QStringLiteral("lezen van het opgeslagen ontwerp meldt: %1")
                .arg(meldingen.join(QLatin1String(" | ")));
        return QString();
    }
    Programma p;
    Ontwerpblad blad;
    QStringList meldingen;
};

QString Bytesverschil(const QByteArray &eerst, const QByteArray &tweede)
{
    // Returns empty when the bytes are equal. Otherwise i stops at the first differing byte, or at
    // the shorter length when one is a prefix of the other.
    if (tweede == eerst) return QString();
    qsizetype i = 0;
    while (i < eerst.size() && i < tweede.size() && eerst[i] == tweede[i])
        ++i;
    // Up to 60 bytes of each side in hex, starting 20 before the difference; for i = 5 they start
    // at byte 0.
    return QStringLiteral(
               "opnieuw opgeslagen verschilt het bestand vanaf byte %1 (%2 tegen %3 bytes): %4 <-> %5")
        .arg(i)
        .arg(eerst.size())
        .arg(tweede.size())
        .arg(QString::fromLatin1(eerst.mid(qMax<qsizetype>(0, i - 20), 60).toHex(' ')),
             QString::fromLatin1(tweede.mid(qMax<qsizetype>(0, i - 20), 60).toHex(' ')));
}
} // namespace

// Saves the live design to bytes, reads them into a fresh program and compares the element lists,
// then saves the read design again and compares the bytes. The first difference found is returned.
QString WillekeurigeGebruiker::ControleerOpslaanEnLezen()
{
    Form1 *ontwerp = Ontwerp();
    QByteArray eerst;
    try {
        // Only this first save is caught here; the later saves let a Fout reach Draai.
        eerst = Bytes(ontwerp->Blad());
    } catch (const Fout &f) {
        return QStringLiteral("opslaan mislukt: %1").arg(f.Description);
    }
    Leesproef eerste(m_werkmap);
    if (QString fout = eerste.Lees(eerst); !fout.isEmpty()) return fout;
    const std::vector<Element> voor = Gebruikt(m_p), na = Gebruikt(eerste.p);
    // The loop runs to the longer list: an equal pair is skipped, a differing pair is reported
    // field by field, and an element on one side only is paired with "(geen)". With 3 against 2, i
    // = 2 reports the third element against (geen).
    for (size_t i = 0; i < std::max(voor.size(), na.size()); ++i) {
        if (i < voor.size() && i < na.size() && voor[i] == na[i]) continue;
        if (i < voor.size() && i < na.size())
            return QStringLiteral("teruggelezen element %1 verschilt: %2")
                .arg(Rij(voor[i]), Verschil(voor[i], na[i]));
        return QStringLiteral("teruggelezen elementen verschillen: %1 <-> %2")
            .arg(i < voor.size() ? Rij(voor[i]) : QStringLiteral("(geen)"),
                 i < na.size() ? Rij(na[i]) : QStringLiteral("(geen)"));
    }
    const QByteArray tweede = Bytes(eerste.blad);
    // Before a design is begun the style holds the program's start values, which reading turns into
    // today's style once; from then on a design is written as it was read.
    if (m_p.Stijl.Stijl != QLatin1String("rustiek") && !ontwerp->Blad().Tafelweergave) {
        Leesproef volgende(m_werkmap);
        if (QString fout = volgende.Lees(tweede); !fout.isEmpty()) return fout;
        return Bytesverschil(tweede, Bytes(volgende.blad));
    }
    return Bytesverschil(eerst, tweede);
}

QString WillekeurigeGebruiker::Controleer()
{
    // The checks run in this order and stop at the first failure.
    if (ZichtbareVensters().isEmpty()) return QStringLiteral("geen venster meer zichtbaar");
    if (QString fout = ControleerBesturingen(); !fout.isEmpty()) return fout;
    return ControleerOpslaanEnLezen();
}

Sessieuitkomst WillekeurigeGebruiker::Draai(int aantal)
{
    // Exceptions from either the action or the check become the failure text of that step.
    Sessieuitkomst uitkomst;
    for (int i = 0; i < aantal; ++i) {
        QString fout;
        try {
            DoeActie();
            fout = Controleer();
        } catch (const Fout &f) {
            fout =
                QStringLiteral("uitzondering Fout %1 uit %2: %3").arg(f.Number).arg(f.Source, f.Description);
        } catch (const std::exception &e) {
            fout = QStringLiteral("uitzondering: %1").arg(QString::fromLocal8Bit(e.what()));
        }
        // Set on every step, so the count includes the step that failed.
        uitkomst.acties = m_actie;
        if (!fout.isEmpty()) {
            uitkomst.geslaagd = false;
            uitkomst.fout = fout;
            break;
        }
    }
    // The log tail is copied whether the run failed or not.
    for (const QString &regel : m_log)
        uitkomst.logstaart << regel;
    return uitkomst;
}

// Runs one full session in the work folder and restores the global hooks afterwards. Closing
// windows must not end the event loop, message boxes only record their texts, and URL openings are
// captured. The inner block ends the user object before windows are hidden and the main window is
// deleted, and the program after that.
Sessieuitkomst DraaiWillekeurigeSessie(quint32 zaad, int aantal, const QString &werkmap,
                                       std::function<void(const QString &)> melder)
{
    QApplication::setQuitOnLastWindowClosed(false);
    Adresvanger vanger;
    for (const char *schema : kSchemas)
        QDesktopServices::setUrlHandler(QLatin1String(schema), &vanger, "open");
    MessageBox::clearShown();
    MessageBox::setRecordOnly(true);

    Sessieuitkomst uitkomst;
    {
        auto programma = std::make_unique<Programma>(
            std::make_unique<Instellingen>(QDir(werkmap).filePath(QStringLiteral("hortelbrink.ini"))));
        Instellingen &instellingen = programma->instellingen();
        instellingen.Schrijf(QStringLiteral("Herstelmap"), werkmap);
        instellingen.Schrijf(QStringLiteral("Postvakmap"),
                             QDir(werkmap).filePath(QStringLiteral("postvak-uit")));
        instellingen.Schrijf(QStringLiteral("Map"), werkmap);
        // Mail, the version check and the web site go to a loopback port that refuses.
        const QString nergens = QStringLiteral("127.0.0.1:%1").arg(WeigerendePoort());
        {
            // A separate QSettings on the same ini file; the block ends it before the program
            // starts, so the redirected addresses are written first.
            QSettings s(instellingen.path(), QSettings::IniFormat);
            for (const char *naam :
                 {Verbindingen::Merkadres, Verbindingen::Ontwikkelaar, Verbindingen::Relay})
                s.setValue(QStringLiteral("Verbindingen/") + QLatin1String(naam), nergens);
            s.setValue(QStringLiteral("Verbindingen/Maildomein"), QStringLiteral("localhost"));
        }
        const QDateTime vast(QDate(2026, 3, 2), QTime(10, 0));
        // A fixed clock keeps output that depends on the time the same from one run to the next.
        programma->Klok = [vast] { return vast; };
        std::unique_ptr<MDIForm1> venster = StartHortelbrink(*programma, {});
        QCoreApplication::processEvents();
        {
            // Its scope ends before cleanup, so its destructor has removed the dialog hooks by
            // then.
            WillekeurigeGebruiker gebruiker(*programma, *venster, zaad, werkmap, melder);
            uitkomst = gebruiker.Draai(aantal);
        }
        // Other windows are hidden before the main window is deleted.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != venster.get() && w->isVisible()) w->hide();
        venster.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Override cursors form a stack; this pops any left behind by the run.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    for (const char *schema : kSchemas)
        QDesktopServices::unsetUrlHandler(QLatin1String(schema));
    MessageBox::setRecordOnly(false);
    MessageBox::clearShown();
    return uitkomst;
}

#include "willekeurige_acties.moc"
