// Stalls of the user-interface thread when pictures are first needed. Starts the real program offscreen
// and runs a scenario that touches every picture set once: both component palettes in both woods, every
// attribute palette, every page of the style dialog, the colour overview in both woods, the explanation
// window, one picture of every element set and every appliance, then a sheet of sixty parts zoomed in and out
// through every step, fitted and set back to 100%. Between the steps the event loop runs
// freely, as it does while a user moves the mouse. Reports the longest event handler (the time the
// application spends on one event from its event loop) and the step it fell in, then the peak memory after
// every picture of every library is made.
//
// A quote request waits in the outbox, and the relay takes the connection but never says a word: the
// outbox's background try runs through the whole scenario, and its turns count with the rest.
//
// Run: QT_QPA_PLATFORM=offscreen build-rel/bench/picture_stall_bench [pause between steps in ms, default 50]
// Set HORTELBRINK_CACHE to a folder to choose the picture cache (an empty folder: the first run ever). The
// pictures the build painted are read from build/share/hortelbrink/plaatjes, beside the program's folder as
// the program finds them; HORTELBRINK_PLAATJESMAP chooses another folder, empty for none.
#include "core/large_blocks.h"
#include "core/ui/message_box.h"
#include "elements/ui/colour_overview.h"
#include "elements/ui/explanation_window.h"
#include "frame/ui/style_dialog.h"
#include "net/postbode.h"
#include "net/postvak.h"
#include "pictures/element_painters.h"
#include "sheet/ontwerpblad.h"
#include "sheet/plaatsing.h"
#include "sheet/slepen.h"
#include "sheet/ui/design_window.h"
#include "shell/ui/main_window.h"
#include "shell/ui/ontwerpopbouw.h"
#include "shell/ui/postvak_binding.h"
#include "shell/ui/startup.h"
#include "state/programma.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace
{
struct Step {
    QString name;
    std::function<void()> run;
};

struct Turn {
    double ms = 0;
    QString step;
    // What the event was and who got it, to tell a long turn's cause.
    QString what;
};

// Time of every event the application hands out from its event loop, with whatever the handler does
// inside it (events it sends on count with it), labelled with the step running at the time.
class TimedApplication : public QApplication
{
  public:
    using QApplication::QApplication;
    QString *current = nullptr;
    bool recording = false;

    bool notify(QObject *receiver, QEvent *event) override
    {
        // Events of other threads (the outbox's sender) come through here too; only the window's
        // thread can stall the window.
        if (QThread::currentThread() != thread()) return QApplication::notify(receiver, event);
        if (m_depth++ > 0 || !recording) {
            const bool handled = QApplication::notify(receiver, event);
            --m_depth;
            return handled;
        }
        const QEvent::Type type = event->type();
        const char *className = receiver->metaObject()->className();
        QPointer<QObject> guard(receiver);
        QElapsedTimer clock;
        clock.start();
        const bool handled = QApplication::notify(receiver, event);
        const bool alive = !guard.isNull();
        --m_depth;
        const double ms = clock.nsecsElapsed() / 1e6;
        // Naming the event costs a little; only turns that could make the list are named.
        QString what;
        if (ms > 5) {
            // The receiver may be gone by now (a deferred delete): its name was not kept, so only the type.
            what = QStringLiteral("event %1").arg(int(type));
            if (alive) what += QStringLiteral(" to ") + QLatin1String(className);
        }
        m_turns.push_back({ms, *current, what});
        return handled;
    }
    std::vector<Turn> longest(size_t n) const
    {
        std::vector<Turn> sorted = m_turns;
        std::sort(sorted.begin(), sorted.end(), [](const Turn &a, const Turn &b) { return a.ms > b.ms; });
        sorted.resize(std::min(n, sorted.size()));
        return sorted;
    }
    size_t count() const { return m_turns.size(); }

  private:
    int m_depth = 0;
    std::vector<Turn> m_turns;
};

QString Status(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return QStringLiteral("?");
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field)) return QString::fromLatin1(line.mid(qstrlen(field))).simplified();
    return QStringLiteral("?");
}

std::vector<Step> Scenario(Programma &p, MDIForm1 &hoofd, Form1 &form)
{
    std::vector<Step> steps;
    for (const char *hout : {"grenen", "eiken"}) {
        const QString houtsoort = QLatin1String(hout);
        steps.push_back(
            {QStringLiteral("hout ") + houtsoort, [&p, houtsoort] { p.Stijl.Houtsoort = houtsoort; }});
        for (int k = 0; k < 7; ++k)
            steps.push_back(
                {QStringLiteral("palet %1 %2").arg(houtsoort).arg(k), [&form, k] { form.KiesPalet(k); }});
        for (int stap : {1, 2, 3, 4, 6, 7, 8, 9})
            steps.push_back(
                {QStringLiteral("stijlpagina %1 %2").arg(houtsoort).arg(stap), [&form, &hoofd, stap] {
                     auto *dialoog = new frmMaakmeubel(form.Blad(), stap, &hoofd);
                     dialoog->setAttribute(Qt::WA_DeleteOnClose);
                     dialoog->show();
                     QTimer::singleShot(20, dialoog, &QWidget::close);
                 }});
    }
    for (int k = 0; k < 4; ++k)
        steps.push_back(
            {QStringLiteral("attribuutpalet %1").arg(k), [&form, k] { form.KiesAttribuutpalet(k); }});
    steps.push_back({QStringLiteral("kleurenoverzicht"), [&p, &hoofd] {
                         auto *kleuren = new frmKleuren(p.Afwerking(), &hoofd);
                         kleuren->setAttribute(Qt::WA_DeleteOnClose);
                         kleuren->show();
                         kleuren->KiesHoutsoort(1);
                         QTimer::singleShot(20, kleuren, &QWidget::close);
                     }});
    steps.push_back({QStringLiteral("uitleg"), [&p, &hoofd] {
                         auto *uitleg = new frmUitleg(p.Afwerking(), p.Elementen(), &hoofd);
                         uitleg->setAttribute(Qt::WA_DeleteOnClose);
                         uitleg->show();
                         QTimer::singleShot(20, uitleg, &QWidget::close);
                     }});
    // What element controls on the sheet ask for: one picture of every set.
    for (const ElementSetInfo &set : ElementSets()) {
        const QString name = set.set, array = set.arrays.first().array;
        const int variant = set.arrays.first().variants.first();
        steps.push_back({QStringLiteral("set ") + name,
                         [&p, name, array, variant] { (void)p.Elementen().picture(name, array, variant); }});
    }
    // Sixty doors and drawers on the sheet, each placed as a drop from a palette, then every zoom step.
    for (int i = 0; i < 60; ++i)
        steps.push_back({QStringLiteral("plaatsen %1").arg(i), [&form, i] {
                             Ontwerpblad &blad = form.Blad();
                             blad.slepen().BeginSleepstap(QStringLiteral("plaatsen"));
                             ElementControl *c = blad.plaatsen().PlaatsNieuwOnderdeel(
                                 i % 3 == 0 ? 13 : 0, 0, qint16(3000 + (i % 10) * 1000),
                                 qint16(1500 + (i / 10) * 900), 0, 0, 0);
                             if (!c) {
                                 blad.slepen().EindigSleepstap();
                                 return;
                             }
                             blad.slepen().ElementMouseDown(*c, Qt::LeftButton, false, 10, 10);
                             blad.slepen().ElementMouseUp(*c, Qt::LeftButton, false, 10, 10);
                         }});
    const std::pair<const char *, void (Form1::*)()> zoom[] = {
        {"inzoomen", &Form1::Inzoomen},       {"inzoomen", &Form1::Inzoomen},
        {"inzoomen", &Form1::Inzoomen},       {"inzoomen", &Form1::Inzoomen},
        {"uitzoomen", &Form1::Uitzoomen},     {"uitzoomen", &Form1::Uitzoomen},
        {"uitzoomen", &Form1::Uitzoomen},     {"uitzoomen", &Form1::Uitzoomen},
        {"uitzoomen", &Form1::Uitzoomen},     {"uitzoomen", &Form1::Uitzoomen},
        {"uitzoomen", &Form1::Uitzoomen},     {"passend", &Form1::Passend},
        {"ware grootte", &Form1::WareGrootte}};
    for (const auto &[naam, commando] : zoom)
        steps.push_back({QStringLiteral("zoom ") + QLatin1String(naam),
                         [&form, commando = commando] { (form.*commando)(); }});
    for (const char *k : {"audiotv", "computer", "extracomputer", "boeken", "ordner", "cds"}) {
        const QString kind = QLatin1String(k);
        for (qint16 i = 0; i < p.Aparatuur().getAantal(kind); ++i)
            steps.push_back({QStringLiteral("apparaat %1 %2").arg(kind).arg(i),
                             [&p, kind, i] { (void)p.Aparatuur().getModule(i, kind); }});
    }
    return steps;
}
} // namespace

int main(int argc, char **argv)
{
    // As the program's main() does.
    ReturnLargeBlocksToTheSystem();
    TimedApplication app(argc, argv);
    const int pause = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50;
    QTemporaryDir dir;
    // A question a step raises (a part placed where it cannot stay) is answered at once: a box left
    // open would hold the scenario in its own loop.
    MessageBox::setRecordOnly(true);
    Programma programma(std::make_unique<Instellingen>(dir.filePath(QStringLiteral("stall.ini"))));
    programma.instellingen().Schrijf(QStringLiteral("Herstelmap"), dir.path());

    // A relay that takes connections and never answers, and one request waiting for it.
    QTcpServer stilleRelay;
    stilleRelay.listen(QHostAddress::LocalHost, 0);
    const QString postvakmap = dir.filePath(QStringLiteral("postvak-uit"));
    programma.instellingen().Schrijf(QStringLiteral("Postvakmap"), postvakmap);
    {
        QSettings s(programma.instellingen().path(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Verbindingen/Relay"),
                   QStringLiteral("127.0.0.1:%1").arg(stilleRelay.serverPort()));
    }
    Postvakbericht wachtend;
    wachtend.Aangemaakt = QDateTime::currentDateTimeUtc();
    wachtend.MessageID = NieuwMessageID(QStringLiteral("klant@voorbeeld.nl"), wachtend.Aangemaakt);
    wachtend.Van = QStringLiteral("klant@voorbeeld.nl");
    wachtend.Aan = QStringLiteral("tornavelde@tornavelde.nl");
    wachtend.Bericht = QByteArray("Subject: proef\r\n\r\n") + QByteArray(200000, 'x') + "\r\n\r\n";
    Postvak(postvakmap).Bewaar(wachtend);

    QString current = QStringLiteral("start");
    QElapsedTimer start;
    start.start();
    std::unique_ptr<MDIForm1> hoofd = StartHortelbrink(programma, {});
    std::printf("start-up (StartHortelbrink): %.1f ms\n", start.nsecsElapsed() / 1e6);
    app.current = &current;
    app.recording = true;
    // The design window is built behind the start screen, a step per event; those steps count too.
    Ontwerpopbouw &opbouw = Ontwerpopbouw::Van(*hoofd);
    current = QStringLiteral("opbouw achter het startscherm");
    QElapsedTimer opbouwKlok;
    opbouwKlok.start();
    double opbouwMs = -1;
    {
        QEventLoop wachten;
        QTimer kijk;
        QObject::connect(&kijk, &QTimer::timeout, [&] {
            if (opbouw.Klaar() && opbouwMs < 0) opbouwMs = opbouwKlok.nsecsElapsed() / 1e6;
            // The outbox is bound a moment after start-up.
            if ((opbouwMs >= 0 && hoofd->findChild<Postvakbinding *>()) || opbouwKlok.elapsed() > 30000)
                wachten.quit();
        });
        kijk.start(5);
        wachten.exec();
    }
    std::printf("design window built behind the start screen %.1f ms after start-up\n", opbouwMs);
    current = QStringLiteral("start");
    Form1 *form = &opbouw.Ontwerp();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != hoofd.get() && w->isVisible()) w->close();
    programma.BeginMeubelstijl();
    hoofd->show();

    std::vector<Step> steps = Scenario(programma, *hoofd, *form);
    Postvakbinding *postvak = hoofd->findChild<Postvakbinding *>();
    steps.insert(steps.begin(), {QStringLiteral("postvak op de achtergrond"), [postvak] {
                                     if (postvak) postvak->postbode().Probeer();
                                 }});
    size_t next = 0;
    QTimer driver;
    driver.setInterval(pause);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (next == steps.size()) {
            driver.stop();
            current = QStringLiteral("einde");
            // The parts placed are no work to keep: closing asks nothing and opens no save dialog.
            programma.Wijzigingen().MarkeerOngewijzigd();
            QTimer::singleShot(200, &app, &QCoreApplication::quit);
            return;
        }
        current = steps[next].name;
        steps[next++].run();
    });
    driver.start();
    app.exec();

    std::printf("scenario: %zu steps, %zu events handled, pause %d ms\n", steps.size(), app.count(), pause);
    std::printf("outbox: %s; its try against the silent relay %s at the end\n",
                postvak ? "bound" : "NOT bound",
                postvak && postvak->postbode().Bezig() ? "still under way" : "not under way");
    for (const Turn &t : app.longest(8))
        std::printf("  %8.1f ms  %s (%s)\n", t.ms, qPrintable(t.step), qPrintable(t.what));

    // Every picture of every library, as the review contact sheet makes them.
    QElapsedTimer all;
    all.start();
    const NamedPictures alles = programma.Elementen().AllPictures() + programma.Afwerking().allPictures() +
                                programma.Aparatuur().allPictures() + programma.Aparatuur().allPreviews() +
                                programma.Beslag().allPictures();
    const double ms = all.nsecsElapsed() / 1e6;
    // Shared pictures count once; what each holds itself (packed pixels, or an image), not what is unpacked
    // for use at the moment.
    std::vector<Picture> seen;
    qint64 bytes = 0;
    for (const NamedPicture &p : alles) {
        if (std::any_of(seen.begin(), seen.end(), [&p](const Picture &s) { return s.sameAs(p.picture); }))
            continue;
        seen.push_back(p.picture);
        bytes += p.picture.keptBytes();
    }
    std::printf(
        "every picture (%lld, %zu distinct, %.1f MB kept) made in %.1f ms more; peak RSS %s, RSS now %s\n",
        static_cast<long long>(alles.size()), seen.size(), bytes / 1048576.0, ms,
        qPrintable(Status("VmHWM:")), qPrintable(Status("VmRSS:")));
    return 0;
}
