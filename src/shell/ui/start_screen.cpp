/*
 * Builds and lays out the start screen from twips positions: a side frame with the four choices,
 * the introduction, a picture column, the banner and a bottom strip. On each resize, Herschik
 * places every frame from the window's size and draws a new random selection for the picture
 * column. vulPlaatjes then fills in the shown pictures one per turn of the event loop, polling on
 * a timer for those still being painted. A choice sets m_keuzeGemaakt before closing, and
 * closeEvent ends the whole program when the window closes without one.
 */
#include "shell/ui/start_screen.h"
#include "core/ui/na_eerste_tekening.h"
#include "core/ui/twips_plaatsing.h"
#include "core/ui/ui_style.h"
#include "sheet/ui/design_window.h"
#include "sheet/ui/sheet_view.h"
#include "shell/ui/bottom_panel.h"
#include "shell/ui/main_window.h"
#include "shell/ui/ontwerpopbouw.h"
#include "shell/ui/start_screen_onderdelen.h"
#include "state/programma.h"
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

namespace
{

using Startscherm::KeuzeKnop;
using Startscherm::MaakFrame;
using Startscherm::MaakTekst;
using UiStijl::Achtergrond;
using UiStijl::Px;
using UiStijl::Zet;

constexpr double kPlaatjeBreedte = 3000;
constexpr double kPlaatjeHoogte = 2250;
// kOpeningPictures labels are made, but KiesPlaatjes draws only indices below this count.
constexpr int kDeelnemendePlaatjes = 17;
const QColor kGroen = UiStijl::VanBgr(0x008000);

QPixmap Gestrekt(const Picture &p, const QSize &grootte, qreal dpr)
{
    // An empty picture or an empty label size gives a null pixmap. Otherwise the image is
    // stretched to the label's size in device pixels, ignoring aspect ratio, and the ratio is set
    // back so it draws at the label's logical size.
    if (p.isEmpty() || grootte.isEmpty()) return QPixmap();
    QPixmap pix =
        QPixmap::fromImage(p.image().scaled(grootte * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pix.setDevicePixelRatio(dpr);
    return pix;
}

// How often the picture column looks for pictures the workers have finished.
constexpr int kPlaatjesKijkenMs = 25;

} // namespace

Form3::Form3(Programma &programma, MDIForm1 &hoofd, Ontwerpopbouw &opbouw, QWidget *parent)
    : QWidget(parent), m_p(programma), m_hoofd(hoofd), m_opbouw(opbouw)
{
    setObjectName(QStringLiteral("Form3"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(UiStijl::Verdana());
    Achtergrond(this, UiStijl::Venster());

    bouwKeuzes();
    bouwIntro();
    bouwOpenen();
    bouwPlaatjes();
    bouwBanner();
    bouwOnderstrook();

    // The browser takes the place of the introduction once it is asked for.
    m_fraOpen->move(m_fraIntro->pos());
    m_keuzeGemaakt = false;

    setWindowTitle(m_p.Merknaam + QStringLiteral(" Hortelbrink 3"));
    // The four recent-design labels read the settings Meubel1 to Meubel4; an empty one is given
    // zero width after adjustSize.
    for (int k = 1; k <= 4; ++k) {
        QLabel *l = m_lblLaatst[k - 1];
        l->setText(m_p.instellingen().Lees(QStringLiteral("Meubel%1").arg(k)));
        l->adjustSize();
        if (l->text().isEmpty()) l->resize(0, l->height());
    }

    // Design size 13050 x 10665 with the caption bar and borders; this is its inner part.
    resize(Px(13050 - 120), Px(10665 - 405));
    Herschik();
    // The pictures are unpacked and scaled once the window is on screen: the window comes first, and
    // they follow on the next turn of the event loop.
    NaEersteTekening::Plan(*this, [this] {
        // Until this runs, Herschik only places the picture labels and leaves them empty.
        m_getekend = true;
        vulPlaatjes();
    });
}

void Form3::bouwBanner()
{
    m_frame2 = MaakFrame(QStringLiteral("Frame2"), Qt::white, this);
    // Starting at -120 twips puts the frame's border outside the window on the left and top.
    Zet(m_frame2, -120, -120, 13215, 1575);
    m_image1 = new QLabel(m_frame2);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image2 = new QLabel(m_frame2);
    m_image2->setObjectName(QStringLiteral("Image2"));
    Zet(m_image1, 120, 120, 4905, 1395);
    Zet(m_image2, 8520, 360, 4410, 840);
    // The banner lies over the tops of the side frames.
    m_frame2->raise();
}

void Form3::bouwKeuzes()
{
    m_frame1 = MaakFrame(QStringLiteral("Frame1"), Qt::white, this);
    Zet(m_frame1, -120, 1320, 2895, 5440);
    struct Keuze {
        const char *tekst;
        const char *naam;
        double top;
        double hoogte;
    };
    const Keuze keuzes[] = {
        {"Begin met het ontwerpen van een meubel", "cmdBegin", 360, 735},
        {"Maak een tafel aan de hand van een wizard", "cmdTafel", 1320, 735},
        {"Open een al eerder gemaakt meubel", "cmdOpen", 2280, 735},
        {"Verlaat het programma", "cmdVerlaten", 4800, 375},
    };
    for (const Keuze &k : keuzes) {
        // Order matters: index 3 is the leave button, which Herschik moves to the foot of the side
        // frame; indices 0 to 2 are wired below.
        auto *knop = new KeuzeKnop(QString::fromUtf8(k.tekst), QString::fromLatin1(k.naam), m_frame1);
        Zet(knop, 300, k.top, 2295, k.hoogte);
        m_keuzes.append(knop);
    }
    m_verlaten = m_keuzes[3];
    connect(m_keuzes[0], &QPushButton::clicked, this, &Form3::BeginMeubel);
    connect(m_keuzes[1], &QPushButton::clicked, this, &Form3::MaakTafel);
    connect(m_keuzes[2], &QPushButton::clicked, this, &Form3::ToonOpenen);
    connect(m_verlaten, &QPushButton::clicked, this, &Form3::Verlaten);
}

void Form3::bouwIntro()
{
    m_fraIntro = MaakFrame(QStringLiteral("fraIntro"), UiStijl::Venster(), this);
    Zet(m_fraIntro, 2640, 1320, 7580, 6285);
    struct Regel {
        double left;
        double top;
        QString tekst;
        QFont font;
    };
    const QFont gewoon = UiStijl::Verdana();
    const QFont vet = UiStijl::Verdana(8.25, true);
    const QString welkom = QStringLiteral("Welkom bij Hortelbrink van ") + m_p.Merknaam + QStringLiteral(".");
    const Regel regels[] = {
        {360, 360, welkom, UiStijl::Verdana(9.75, true)},
        {360, 960,
         QStringLiteral("Om te beginnen met het programma kunt u links een van de drie opties selecteren."),
         gewoon},
        {600, 1440, QStringLiteral("1. Begin met het ontwerpen van een meubel."), vet},
        {960, 1680, QStringLiteral("Wanneer u hierop klikt start u meteen in het ontwerp programma."),
         gewoon},
        {960, 1890, QStringLiteral("Het blad is leeg."), gewoon},
        {960, 2160,
         QStringLiteral("Aan de linkerkant ziet u de meubel onderdelen en aan de rechterkant de decoraties."),
         gewoon},
        {600, 2760, QStringLiteral("2. Maak een tafel aan de hand van een wizard."), vet},
        {960, 3000,
         QStringLiteral("Aan de hand van deze wizard kunt u in een aantal stappen snel een tafel ontwerpen."),
         gewoon},
        {960, 3480, QStringLiteral("Na afloop van de wizard wordt de tafel geladen in het programma."),
         gewoon},
        {600, 3960, QStringLiteral("3. Open een al eerder gemaakt meubel."), vet},
        {960, 4200,
         QStringLiteral(
             "Door middel van deze optie is het mogelijk om een meubel wat u eerder heeft ontwikkelt weer "
             "te openen."),
         gewoon},
    };
    int i = 0;
    for (const Regel &r : regels) {
        QLabel *l = MaakTekst(r.tekst, m_fraIntro, r.font);
        l->setObjectName(i == 0 ? QStringLiteral("lblWelkom") : QStringLiteral("lblIntro_%1").arg(i));
        // The texts keep the width of the frame as it was designed, so they break where they always did.
        l->setWordWrap(true);
        // The width is the designed frame width less the left offset and a 240-twip right margin:
        // left 960 gives Px(6380). The height then follows from the wrapped text.
        const int breedte = Px(7580 - r.left - 240);
        l->setGeometry(Px(r.left), Px(r.top), breedte, l->heightForWidth(breedte));
        ++i;
    }
    const QString aanhalingsteken = QStringLiteral("\"");
    QLabel *plezier = MaakTekst(QStringLiteral("Veel plezier met het ontwerpen van"), m_fraIntro,
                                UiStijl::Verdana(12.75, true), kGroen);
    plezier->setObjectName(QStringLiteral("lblPlezier_0"));
    plezier->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    plezier->setGeometry(Px(240), Px(5280), Px(7215), plezier->sizeHint().height());
    QLabel *meubel = MaakTekst(aanhalingsteken + QStringLiteral("uw eigen meubel") + aanhalingsteken,
                               m_fraIntro, UiStijl::Verdana(15.75, true), kGroen);
    meubel->setObjectName(QStringLiteral("lblPlezier_1"));
    meubel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    meubel->setGeometry(Px(360), Px(5760), Px(7215), meubel->sizeHint().height());
}

void Form3::bouwPlaatjes()
{
    m_frame6 = MaakFrame(QStringLiteral("Frame6"), Qt::white, this);
    Zet(m_frame6, 10200, 1320, 3100, 9285);
    // On a first run the pictures are painted by the workers, and each is put in place as it comes;
    // the window is there and answers meanwhile.
    m_merk.BestelOpeningen();
    m_plaatjesKlok = new QTimer(this);
    m_plaatjesKlok->setInterval(kPlaatjesKijkenMs);
    connect(m_plaatjesKlok, &QTimer::timeout, this, &Form3::vulPlaatjes);
    for (int k = 0; k < kOpeningPictures; ++k) {
        auto *l = new QLabel(m_frame6);
        l->setObjectName(QStringLiteral("imgOpening_%1").arg(k));
        Zet(l, 0, 0, kPlaatjeBreedte, kPlaatjeHoogte);
        l->hide();
        m_imgOpening.append(l);
    }
}

void Form3::bouwOnderstrook()
{
    m_frame3 = MaakFrame(QStringLiteral("Frame3"), Qt::white, this);
    Zet(m_frame3, -120, 9960, 13215, 735);
    const QString regels[] = {
        QStringLiteral("Hortelbrink is ontwikkeld door Vorlundt in opdracht van Drossaver meubelfabriek."),
        QStringLiteral("Kleuren en houtnerf op het scherm kunnen afwijken van het meubel dat u ontvangt."),
    };
    for (int i = 0; i < 2; ++i) {
        QLabel *l = MaakTekst(regels[i], m_frame3, UiStijl::Verdana(), QColor(64, 64, 64));
        l->setObjectName(QStringLiteral("lblMaker_%1").arg(i));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        Zet(l, 0, 120 + 240 * i, 13215, 225);
        m_onderschrift.append(l);
    }
    // The strip lies over the feet of the side frames.
    m_frame3->raise();
}

QList<QPair<int, int>> Form3::KiesPlaatjes(double kolomHoogte, QRandomGenerator &willekeur)
{
    QList<QPair<int, int>> gekozen;
    if (kolomHoogte < 0) return gekozen;
    // A column of 7080 twips gives int(3.15) + 1 = 4 pictures, one more than fits whole, so the
    // foot of the column is filled. A taller column is capped at 17.
    const int n = qMin(int(kolomHoogte / kPlaatjeHoogte) + 1, kDeelnemendePlaatjes);
    bool getoond[kOpeningPictures] = {};
    int y = -2130;
    // A duplicate index is drawn again. Tops step by the picture height from -2130: 120, 2370,
    // 4620, 6870.
    while (gekozen.size() < n) {
        // generateDouble is below 1, so k stays below 17.
        const int k = int(kDeelnemendePlaatjes * willekeur.generateDouble());
        if (getoond[k]) continue;
        getoond[k] = true;
        y += int(kPlaatjeHoogte);
        gekozen.append({k, y});
    }
    return gekozen;
}

void Form3::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Herschik();
}

void Form3::Herschik()
{
    // Pixels are turned back into twips at 15 a pixel.
    const double W = width() * 15.0;
    const double H = height() * 15.0;
    // Below the minimum height, the layout is left as it was.
    if (H < MinimumHoogte) return;

    // A window 600 pixels high gives H 9000, a side frame of 7095 twips and a picture column of
    // 7080.
    const double frame1Hoogte = H - 1905;
    Zet(m_frame1, -120, 1320, 2895, frame1Hoogte);
    Zet(m_frame2, -120, -120, W + 240, 1575);
    Zet(m_frame3, -120, H - 720, W + 240, 735);
    for (QLabel *l : m_onderschrift)
        l->resize(m_frame3->width(), l->height());
    const double frame6Hoogte = H - 1920;
    Zet(m_frame6, W - 3000, 1320, 3100, frame6Hoogte);
    Zet(m_fraIntro, 2640, 1320, W - 5500, H - 1905);
    Zet(m_fraOpen, 2640, 1320, W - 5500, H - 1905);
    Zet(m_image2, W - 4605, 360, 4410, 840);
    // The leave button stays 640 twips above the foot of the side frame.
    Zet(m_verlaten, 300, frame1Hoogte - 640, 2295, 375);

    const double openBreedte = W - 5500;
    const double openHoogte = H - 1905;
    const double frame5Breedte = openBreedte - 765;
    const double frame5Hoogte = openHoogte - 2675;
    // Both browser frames follow the open frame, 765 twips narrower; frame 5 also leaves 2675
    // twips of height to what lies above it. Its size is stored in twips before the browser is
    // placed.
    Zet(m_frame4, 360, 840, frame5Breedte, 1455);
    Zet(m_frame5, 360, 2400, frame5Breedte, frame5Hoogte);
    m_frame5Twips = QSizeF(frame5Breedte, frame5Hoogte);
    plaatsBladeraar();

    // A new selection of pictures every time, one under the other.
    for (QLabel *l : m_imgOpening)
        l->hide();
    // Labels already filled keep their pixmap while hidden, so vulPlaatjes skips one that is shown
    // again.
    for (const auto &[k, top] : KiesPlaatjes(frame6Hoogte, m_p.Random())) {
        QLabel *l = m_imgOpening[k];
        Zet(l, 0, top, kPlaatjeBreedte, kPlaatjeHoogte);
        l->show();
    }
    // Before the first paint m_getekend is false, so early resizes do not start the unpacking.
    if (m_getekend) vulPlaatjes();
}

void Form3::vulPlaatjes()
{
    // One picture a turn of the event loop: unpacking and scaling them all at once would hold up a click
    // on the start screen for as long.
    const qreal dpr = devicePixelRatioF();
    // The two banner images come first, each on its own turn.
    if (m_image1->pixmap().isNull()) {
        m_image1->setPixmap(Gestrekt(m_merk.Image1(), m_image1->size(), dpr));
        QTimer::singleShot(0, this, &Form3::vulPlaatjes);
        return;
    }
    if (m_image2->pixmap().isNull()) {
        m_image2->setPixmap(Gestrekt(m_merk.Image2(), m_image2->size(), dpr));
        QTimer::singleShot(0, this, &Form3::vulPlaatjes);
        return;
    }
    bool wachten = false;
    for (int k = 0; k < m_imgOpening.size(); ++k) {
        QLabel *l = m_imgOpening[k];
        // Hidden labels and filled ones are skipped. A picture the workers have not finished marks
        // the column as waiting, and the next one is tried.
        if (l->isHidden() || !l->pixmap().isNull()) continue;
        if (!m_merk.OpeningKlaar(k)) {
            wachten = true;
            continue;
        }
        l->setPixmap(Gestrekt(m_merk.Opening(k), l->size(), dpr));
        QTimer::singleShot(0, this, &Form3::vulPlaatjes);
        return;
    }
    // Once nothing waits, the 25 ms timer stops; it starts again whenever a shown picture is still
    // unfinished.
    if (wachten)
        m_plaatjesKlok->start();
    else
        m_plaatjesKlok->stop();
}

// ---- Choices ----

void Form3::KlaarVoorOntwerp()
{
    m_hoofd.show();
    for (const char *naam : {"mnuNieuweGroep", "mnuFile_1"})
        if (QAction *a = m_hoofd.actie(QLatin1String(naam))) a->setEnabled(true);
}

void Form3::SluitNaKeuze()
{
    // The flag must be set before close(), because closeEvent reads it to decide whether the
    // program ends.
    m_keuzeGemaakt = true;
    close();
}

void Form3::BeginMeubel()
{
    Form1 &ontwerp = m_opbouw.Ontwerp();
    KlaarVoorOntwerp();
    Ontwerpblad &blad = ontwerp.Blad();
    // Resets the sheet to an empty cabinet design: no table view, moving and sizing off, the first
    // palettes, no grid and no styling. The design is redrawn before the start screen closes.
    blad.Tafelweergave = false;
    ontwerp.Picture1()->show();
    if (QWidget *tafels = ontwerp.findChild<QWidget *>(QStringLiteral("Picture3"))) tafels->hide();
    m_hoofd.Picture2()->show();

    m_p.BeginMeubelstijl();
    m_hoofd.ZetBewerken(true);
    blad.Verplaatsen = false;
    blad.Vergroten = false;
    ontwerp.Picture1()->unsetCursor();
    ontwerp.KiesPalet(0);
    ontwerp.KiesAttribuutpalet(0);
    blad.raster().Verwijder();
    blad.ZetGestyled(false);
    ontwerp.Bijwerken();
    SluitNaKeuze();
}

void Form3::MaakTafel()
{
    // The main window comes up with its design window in it.
    m_opbouw.BouwAlles();
    m_hoofd.show();
    // The windows are made ready for a table before the start screen closes, and the wizard opens
    // only after it has. SluitNaKeuze sets the flag first, so this close does not end the program.
    if (tafelVoorbereiden) tafelVoorbereiden();
    SluitNaKeuze();
    if (tafelWizard) tafelWizard();
}

void Form3::Verlaten()
{
    // Clearing the flag makes closeEvent end the program.
    m_keuzeGemaakt = false;
    close();
}

void Form3::closeEvent(QCloseEvent *event)
{
    if (!m_keuzeGemaakt) {
        // Leaving the start screen without a choice ends the program: every other window goes too.
        if (!m_hoofd.close()) {
            event->ignore();
            return;
        }
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != this && w->isVisible()) w->close();
    }
    event->accept();
}
