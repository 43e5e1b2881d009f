#include "shell/ui/start_screen.h"
#include "core/ui/muisaanwijzer.h"
#include "core/ui/na_eerste_tekening.h"
#include "core/ui/twips_plaatsing.h"
#include "core/ui/ui_style.h"
#include "io/bestand_opdrachten.h"
#include "sheet/ui/design_window.h"
#include "sheet/ui/sheet_view.h"
#include "shell/opstart.h"
#include "shell/ui/bottom_panel.h"
#include "shell/ui/main_window.h"
#include "shell/ui/ontwerpopbouw.h"
#include "state/programma.h"
#include <QAbstractFileIconProvider>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QStandardItemModel>
#include <QStorageInfo>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <functional>

namespace
{

using UiStijl::Achtergrond;
using UiStijl::Px;
using UiStijl::Zet;

constexpr double kPlaatjeBreedte = 3000;
constexpr double kPlaatjeHoogte = 2250;
constexpr int kDeelnemendePlaatjes = 17;
const QColor kGroen = UiStijl::VanBgr(0x008000);
const QColor kBlauw = UiStijl::VanBgr(0xFF0000);

// A frame with the thin etched border the old frames had.
QFrame *MaakFrame(const QString &naam, const QColor &kleur, QWidget *ouder)
{
    auto *f = new QFrame(ouder);
    f->setObjectName(naam);
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    f->setLineWidth(1);
    f->setMidLineWidth(0);
    Achtergrond(f, kleur);
    return f;
}

QGroupBox *MaakGroep(const QString &titel, const QString &naam, QWidget *ouder)
{
    auto *g = new QGroupBox(titel, ouder);
    g->setObjectName(naam);
    g->setFont(UiStijl::Verdana());
    g->setFlat(false);
    return g;
}

QLabel *MaakTekst(const QString &tekst, QWidget *ouder, const QFont &font = UiStijl::Verdana(),
                  const QColor &kleur = Qt::black)
{
    auto *l = new QLabel(tekst, ouder);
    l->setFont(font);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, kleur);
    l->setPalette(pal);
    // Transparent: the frame's colour shows through.
    l->setAutoFillBackground(false);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

QPixmap Gestrekt(const Picture &p, const QSize &grootte, qreal dpr)
{
    if (p.isEmpty() || grootte.isEmpty()) return QPixmap();
    QPixmap pix =
        QPixmap::fromImage(p.image().scaled(grootte * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pix.setDevicePixelRatio(dpr);
    return pix;
}

// A light-green button in the old graphical style: raised bevel, sunken while pressed, its caption
// broken over as many lines as the button needs.
class KeuzeKnop : public QPushButton
{
  public:
    KeuzeKnop(const QString &tekst, const QString &naam, QWidget *ouder) : QPushButton(tekst, ouder)
    {
        setObjectName(naam);
        setFont(UiStijl::Verdana());
        setCursor(Qt::ArrowCursor);
    }

  protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect r = rect();
        p.fillRect(r, UiStijl::Knop());
        const bool in = isDown();
        const QColor licht = in ? QColor(64, 64, 64) : Qt::white;
        const QColor donker = in ? Qt::white : QColor(64, 64, 64);
        const QColor schaduw = in ? QColor(0xe0, 0xe0, 0xe0) : QColor(128, 128, 128);
        // Outer bevel.
        p.setPen(licht);
        p.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
        p.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
        p.setPen(donker);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        // Inner shadow.
        p.setPen(schaduw);
        p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() - QPoint(1, 1));
        p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() - QPoint(1, 1));

        QRect tekstvak = r.adjusted(4, 3, -4, -3);
        if (in) tekstvak.translate(1, 1);
        p.setFont(font());
        const int vlag = Qt::AlignCenter | Qt::TextWordWrap;
        if (!isEnabled()) {
            // Disabled captions are engraved: a white copy under a grey one.
            p.setPen(Qt::white);
            p.drawText(tekstvak.translated(1, 1), vlag, text());
            p.setPen(QColor(128, 128, 128));
        } else {
            p.setPen(Qt::black);
        }
        p.drawText(tekstvak, vlag, text());
        if (hasFocus()) {
            QPen stip(Qt::black);
            stip.setStyle(Qt::DotLine);
            p.setPen(stip);
            p.drawRect(r.adjusted(3, 3, -4, -4));
        }
    }
};

// A recent-design label: blue, underlined, a hand pointer, a click opens the design.
class Koppeling : public QLabel
{
  public:
    Koppeling(const QString &naam, QWidget *ouder, std::function<void()> klik)
        : QLabel(ouder), m_klik(std::move(klik))
    {
        setObjectName(naam);
        QFont f = UiStijl::Verdana();
        f.setUnderline(true);
        setFont(f);
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, kBlauw);
        setPalette(pal);
        setAttribute(Qt::WA_TranslucentBackground);
        setCursor(Qt::PointingHandCursor);
    }

  protected:
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && m_klik) m_klik();
    }

  private:
    std::function<void()> m_klik;
};

// Icons and type names straight from the file kind. The platform's provider looks every file up in
// the MIME database, which makes the lists fill seconds late (and far later on a busy machine).
class LichtePictogrammen : public QAbstractFileIconProvider
{
  public:
    QIcon icon(IconType type) const override
    {
        return QApplication::style()->standardIcon(type == Folder || type == Drive ? QStyle::SP_DirIcon
                                                                                   : QStyle::SP_FileIcon);
    }
    QIcon icon(const QFileInfo &info) const override { return icon(info.isDir() ? Folder : File); }
    QString type(const QFileInfo &info) const override
    {
        return info.isDir() ? QStringLiteral("Map") : QStringLiteral("Bestand");
    }
};

// The models keep a pointer to their provider: one that lives as long as the program.
LichtePictogrammen &PictogrammenVoorLijsten()
{
    static LichtePictogrammen pictogrammen;
    return pictogrammen;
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
        m_getekend = true;
        vulPlaatjes();
    });
}

void Form3::bouwBanner()
{
    m_frame2 = MaakFrame(QStringLiteral("Frame2"), Qt::white, this);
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

void Form3::bouwOpenen()
{
    m_fraOpen = MaakFrame(QStringLiteral("fraOpen"), UiStijl::Venster(), this);
    Zet(m_fraOpen, 2640, 1320, 8340, 5450);
    m_fraOpen->hide();
    QLabel *kop = MaakTekst(QStringLiteral("Open een al eerder gemaakt meubel."), m_fraOpen,
                            UiStijl::Verdana(9.75, true));
    kop->setObjectName(QStringLiteral("lblOpen"));
    kop->move(Px(360), Px(360));
    kop->adjustSize();

    m_frame4 = MaakGroep(QStringLiteral("Laatst geopende meubelen"), QStringLiteral("Frame4"), m_fraOpen);
    Zet(m_frame4, 360, 840, 7575, 1455);
    for (int k = 0; k < 4; ++k) {
        auto *l =
            new Koppeling(QStringLiteral("lblLaatst_%1").arg(k), m_frame4, [this, k] { KiesLaatst(k); });
        l->move(Px(240), Px(360 + 240 * k));
        m_lblLaatst.append(l);
    }

    m_frame5 = MaakGroep(QStringLiteral("Open een ander meubel"), QStringLiteral("Frame5"), m_fraOpen);
    Zet(m_frame5, 360, 2400, 7695, 2775);
}

void Form3::bouwBladeraar()
{
    // The drives, the folder tree and its file system model take longer to make than the rest of the
    // window together; most users never open the browser, and whoever does waits for it no longer.
    if (m_drive1) return;
    m_drive1 = new QComboBox(m_frame5);
    m_drive1->setObjectName(QStringLiteral("Drive1"));
    Zet(m_drive1, 240, 360, 3135, 315);
    VulStations();
    connect(m_drive1, &QComboBox::activated, this,
            [this](int i) { ZetStation(m_drive1->itemData(i).toString()); });

    m_mappen = new QFileSystemModel(this);
    m_mappen->setIconProvider(&PictogrammenVoorLijsten());
    m_mappen->setObjectName(QStringLiteral("Dir1Model"));
    m_mappen->setReadOnly(true);
    m_mappen->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_dir1 = new QTreeView(m_frame5);
    m_dir1->setObjectName(QStringLiteral("Dir1"));
    m_dir1->setModel(m_mappen);
    m_dir1->setHeaderHidden(true);
    for (int c = 1; c < m_mappen->columnCount(); ++c)
        m_dir1->hideColumn(c);
    m_dir1->setIndentation(Px(180));
    m_dir1->setUniformRowHeights(true);
    Zet(m_dir1, 240, 720, 3135, 1890);
    connect(m_dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &huidig) {
                // While the program keeps the design folder in view, the view moves its current row
                // on its own as rows arrive and sort; only the user's moves choose a folder.
                if (!huidig.isValid() || m_volgMap) return;
                const QString map = m_mappen->filePath(huidig);
                if (map == m_map) return;
                m_map = map;
                ToonBestanden(map);
            });

    // The folder list fills and sorts itself in the background: keep the current folder in view until
    // it has settled, or until the user takes over.
    connect(m_mappen, &QFileSystemModel::directoryLoaded, this, [this](const QString &geladen) {
        if (!m_volgMap) return;
        toonHuidigeMap();
        if (QDir::cleanPath(geladen) == QDir::cleanPath(m_map))
            QTimer::singleShot(300, this, [this] {
                if (m_volgMap) toonHuidigeMap();
                m_volgMap = false;
            });
    });
    connect(m_mappen, &QAbstractItemModel::layoutChanged, this, [this] {
        if (m_volgMap) toonHuidigeMap();
    });
    // A click or a key in the folder list is the user taking over, before the list acts on it.
    m_dir1->installEventFilter(this);
    m_dir1->viewport()->installEventFilter(this);

    // The file list is read at once when its folder is set, like a file list box: a background
    // model would show the designs some unknown time later.
    m_bestandenModel = new QStandardItemModel(this);
    m_bestandenModel->setObjectName(QStringLiteral("File1Model"));
    m_file1 = new QListView(m_frame5);
    m_file1->setObjectName(QStringLiteral("File1"));
    m_file1->setModel(m_bestandenModel);
    m_file1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_file1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_file1->setUniformItemSizes(true);
    Zet(m_file1, 3480, 360, 3855, 1845);
    connect(m_file1, &QListView::doubleClicked, this, [this] { Openen(); });

    m_openen = new KeuzeKnop(QStringLiteral("Openen"), QStringLiteral("cmdOpenen"), m_frame5);
    Zet(m_openen, 5760, 2280, 1575, 255);
    connect(m_openen, &QPushButton::clicked, this, &Form3::Openen);
    plaatsBladeraar();
}

void Form3::plaatsBladeraar()
{
    if (!m_drive1) return;
    const double frame5Breedte = m_frame5Twips.width();
    const double frame5Hoogte = m_frame5Twips.height();
    Zet(m_dir1, 240, 720, 3135, frame5Hoogte - 885);
    Zet(m_file1, 3480, 360, frame5Breedte - 3840, frame5Hoogte - 930);
    Zet(m_openen, frame5Breedte - 1935, frame5Hoogte - 495, 1575, 255);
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
    const int n = qMin(int(kolomHoogte / kPlaatjeHoogte) + 1, kDeelnemendePlaatjes);
    bool getoond[kOpeningPictures] = {};
    int y = -2130;
    while (gekozen.size() < n) {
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
    const double W = width() * 15.0;
    const double H = height() * 15.0;
    if (H < MinimumHoogte) return;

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
    Zet(m_verlaten, 300, frame1Hoogte - 640, 2295, 375);

    const double openBreedte = W - 5500;
    const double openHoogte = H - 1905;
    const double frame5Breedte = openBreedte - 765;
    const double frame5Hoogte = openHoogte - 2675;
    Zet(m_frame4, 360, 840, frame5Breedte, 1455);
    Zet(m_frame5, 360, 2400, frame5Breedte, frame5Hoogte);
    m_frame5Twips = QSizeF(frame5Breedte, frame5Hoogte);
    plaatsBladeraar();

    // A new selection of pictures every time, one under the other.
    for (QLabel *l : m_imgOpening)
        l->hide();
    for (const auto &[k, top] : KiesPlaatjes(frame6Hoogte, m_p.Random())) {
        QLabel *l = m_imgOpening[k];
        Zet(l, 0, top, kPlaatjeBreedte, kPlaatjeHoogte);
        l->show();
    }
    if (m_getekend) vulPlaatjes();
}

void Form3::vulPlaatjes()
{
    // One picture a turn of the event loop: unpacking and scaling them all at once would hold up a click
    // on the start screen for as long.
    const qreal dpr = devicePixelRatioF();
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
        if (l->isHidden() || !l->pixmap().isNull()) continue;
        if (!m_merk.OpeningKlaar(k)) {
            wachten = true;
            continue;
        }
        l->setPixmap(Gestrekt(m_merk.Opening(k), l->size(), dpr));
        QTimer::singleShot(0, this, &Form3::vulPlaatjes);
        return;
    }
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
    m_keuzeGemaakt = true;
    close();
}

void Form3::BeginMeubel()
{
    Form1 &ontwerp = m_opbouw.Ontwerp();
    KlaarVoorOntwerp();
    Ontwerpblad &blad = ontwerp.Blad();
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
    blad.programma().Modus = Ontwerpmodus::Maken;
    ontwerp.Bijwerken();
    SluitNaKeuze();
}

void Form3::MaakTafel()
{
    // The main window comes up with its design window in it.
    m_opbouw.BouwAlles();
    m_hoofd.show();
    if (tafelVoorbereiden) tafelVoorbereiden();
    SluitNaKeuze();
    if (tafelWizard) tafelWizard();
}

void Form3::VulStations()
{
    m_drive1->clear();
    QStringList wortels;
    for (const QStorageInfo &s : QStorageInfo::mountedVolumes()) {
        if (!s.isValid() || !s.isReady()) continue;
        // Real disks and the root; the kernel's own file systems are no place for designs.
        const bool schijf = s.isRoot() || s.device().startsWith("/dev/");
        if (!schijf || s.fileSystemType() == "squashfs" || wortels.contains(s.rootPath())) continue;
        wortels << s.rootPath();
    }
    if (!wortels.contains(QStringLiteral("/"))) wortels.prepend(QStringLiteral("/"));
    std::sort(wortels.begin(), wortels.end());
    for (const QString &w : wortels) {
        const QStorageInfo s(w);
        const QString label =
            s.isRoot() || s.name().isEmpty() ? w : QStringLiteral("%1 [%2]").arg(w, s.name());
        m_drive1->addItem(label, w);
    }
}

void Form3::ZetStation(const QString &wortel)
{
    bouwBladeraar();
    int i = m_drive1->findData(wortel);
    if (i < 0) {
        m_drive1->addItem(wortel, wortel);
        i = m_drive1->count() - 1;
    }
    m_drive1->setCurrentIndex(i);
    m_mappen->setRootPath(wortel);
    m_dir1->setRootIndex(m_mappen->index(wortel));
    ZetMap(wortel);
}

void Form3::ZetMap(const QString &map)
{
    bouwBladeraar();
    m_map = map;
    m_volgMap = true;
    toonHuidigeMap();
    ToonBestanden(map);
}

void Form3::toonHuidigeMap()
{
    const QModelIndex index = m_mappen->index(m_map);
    if (!index.isValid()) return;
    m_dir1->setCurrentIndex(index);
    m_dir1->expand(index);
    m_dir1->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

bool Form3::eventFilter(QObject *object, QEvent *event)
{
    if (m_dir1 && ((object == m_dir1 && event->type() == QEvent::KeyPress) ||
                   (object == m_dir1->viewport() && event->type() == QEvent::MouseButtonPress)))
        m_volgMap = false;
    return QWidget::eventFilter(object, event);
}

void Form3::ToonBestanden(const QString &map)
{
    m_bestandenMap = map;
    m_bestandenModel->clear();
    const QIcon pictogram = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    const QStringList namen =
        QDir(map).entryList({QStringLiteral("*.meu")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &naam : namen) {
        auto *item = new QStandardItem(pictogram, naam);
        item->setEditable(false);
        m_bestandenModel->appendRow(item);
    }
    m_file1->clearSelection();
}

bool Form3::KiesBestand(const QString &naam)
{
    if (!m_bestandenModel) return false;
    const QList<QStandardItem *> gevonden = m_bestandenModel->findItems(naam);
    if (gevonden.isEmpty()) return false;
    m_file1->setCurrentIndex(gevonden.first()->index());
    return true;
}

QStringList Form3::Bestanden() const
{
    QStringList namen;
    for (int r = 0; m_bestandenModel && r < m_bestandenModel->rowCount(); ++r)
        namen << m_bestandenModel->item(r)->text();
    return namen;
}

void Form3::ToonOpenen()
{
    const Muisaanwijzer wacht;
    // A design folder that no longer exists: the browser opens where the user keeps documents; the
    // program's own folder holds nothing of the user's once the program is installed.
    if (!QFileInfo(m_p.Ontwerpmap).isDir()) m_p.Ontwerpmap = Documentenmap();
    const QString map = QDir::cleanPath(QFileInfo(m_p.Ontwerpmap).absoluteFilePath());
    QString station = QStorageInfo(map).rootPath();
    if (station.isEmpty()) station = QStringLiteral("/");
    ZetStation(station);
    QCoreApplication::processEvents();
    ZetMap(map);
    QCoreApplication::processEvents();
    m_fraIntro->hide();
    m_fraOpen->show();
}

void Form3::Openen()
{
    if (!m_file1) return;
    const QModelIndex gekozen = m_file1->currentIndex();
    if (!gekozen.isValid() || !m_file1->selectionModel()->isSelected(gekozen)) return;
    const QString naam = gekozen.data().toString();
    const QString map = m_bestandenMap;
    const QString p = map.endsWith(QLatin1Char('/')) ? map + naam : map + QLatin1Char('/') + naam;

    const Muisaanwijzer wacht;
    m_p.Ontwerpmap = m_map;
    m_p.instellingen().Schrijf(QStringLiteral("Map"), m_map);
    // A file that is refused leaves the start screen up, with the recent list as it was, so the user
    // can choose another.
    if (!m_opbouw.Bestanden().LaadOntwerp(p, OntwerpnaamVanTitel(naam))) return;
    RecenteOntwerpen oud;
    for (int k = 0; k < 4; ++k)
        oud[k] = m_lblLaatst[k]->text();
    SchrijfRecenteLijst(m_p.instellingen(), NieuweRecenteLijst(oud, p));

    KlaarVoorOntwerp();
    SluitNaKeuze();
    if (Form1 &ontwerp = m_opbouw.Ontwerp(); !ontwerp.Blad().Tafelweergave) {
        ontwerp.KiesPalet(0);
        ontwerp.KiesAttribuutpalet(0);
    }
    m_hoofd.VulRecenteOntwerpen();
}

void Form3::KiesLaatst(int k)
{
    const QString p = m_lblLaatst.value(k) ? m_lblLaatst[k]->text() : QString();
    if (p.isEmpty()) return;
    const Muisaanwijzer wacht;
    if (!m_opbouw.Bestanden().LaadOntwerp(p, OntwerpnaamVanTitel(BestandstitelVanPad(p)))) return;
    KlaarVoorOntwerp();
    SluitNaKeuze();
    m_opbouw.Ontwerp().KiesPalet(0);
    m_opbouw.Ontwerp().KiesAttribuutpalet(0);
}

void Form3::Verlaten()
{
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
