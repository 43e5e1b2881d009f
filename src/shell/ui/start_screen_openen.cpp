// The start screen's way to an earlier design: the recent list and the drive, folder and file browser
// of "Open een al eerder gemaakt meubel".
#include "core/ui/muisaanwijzer.h"
#include "core/ui/twips_plaatsing.h"
#include "core/ui/ui_style.h"
#include "io/bestand_opdrachten.h"
#include "sheet/ui/design_window.h"
#include "shell/opstart.h"
#include "shell/ui/main_window.h"
#include "shell/ui/ontwerpopbouw.h"
#include "shell/ui/start_screen.h"
#include "shell/ui/start_screen_onderdelen.h"
#include "state/programma.h"
#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStorageInfo>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <functional>

namespace
{

using Startscherm::KeuzeKnop;
using Startscherm::MaakFrame;
using Startscherm::MaakTekst;
using UiStijl::Px;
using UiStijl::Zet;

const QColor kBlauw = UiStijl::VanBgr(0xFF0000);

QGroupBox *MaakGroep(const QString &titel, const QString &naam, QWidget *ouder)
{
    auto *g = new QGroupBox(titel, ouder);
    g->setObjectName(naam);
    g->setFont(UiStijl::Verdana());
    g->setFlat(false);
    return g;
}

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

} // namespace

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
