/*
 * A top-level window that shows the open design in the room QML through a QQuickWidget. It has
 * buttons for three camera positions, for opening or closing every front, and for saving a PNG or
 * a .glb file. Bijwerken takes a snapshot of the design's inputs and rebuilds the scene in the
 * Scenebron. A 300 ms timer compares those inputs with the program while the window is visible and
 * rebuilds when they differ. File choice and warnings go through KiesBestand and Meld, which can
 * be replaced.
 */
#include "view3d/ui/venster3d.h"
#include "io/foto_export.h"
#include "print/tekening.h"
#include "sheet/besturingen.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"
#include "view3d/glb_schrijver.h"
#include "view3d/ui/kamer.h"
#include "view3d/ui/scenebron.h"
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QVBoxLayout>

namespace
{
// A change on the sheet shows within this.
constexpr int kVolgMs = 300;
// Degrees of the slanted view. It serves both as the QML's startHoek and for the Schuin button, so
// a double click and that button end on the same angle and tilt (12).
constexpr double kSchuin = 35;
} // namespace

Venster3D::Venster3D(Programma &programma, Ontwerpblad &blad, QWidget *parent)
    : QWidget(parent, Qt::Window), m_p(programma), m_blad(blad),
      m_texturen(programma, [&blad](const QString &naam, int index, int groep) -> const ElementControl * {
          return blad.besturingen().Getbesturing(naam, index, groep);
      })
{
    setObjectName(QStringLiteral("frm3D"));
    setWindowTitle(QStringLiteral("Hortelbrink - 3D"));
    resize(960, 720);
    m_bron = std::make_unique<Scenebron>(m_texturen);

    m_weergave = new QQuickWidget(this);
    m_weergave->setObjectName(QStringLiteral("weergave3D"));
    m_weergave->setResizeMode(QQuickWidget::SizeRootObjectToView);
    m_weergave->setClearColor(QColor(0xd9, 0xd3, 0xc8));
    m_weergave->rootContext()->setContextProperty(QStringLiteral("scenebron"), m_bron.get());
    m_weergave->rootContext()->setContextProperty(QStringLiteral("startHoek"), kSchuin);
    m_weergave->rootContext()->setContextProperty(QStringLiteral("stilbeeld"), false);
    // The scene is filled before the QML is created, so the first frame already shows the design
    // instead of an empty scene.
    Bijwerken();
    auto *component = new QQmlComponent(m_weergave->engine(), this);
    component->setData(KamerQml(), QUrl(QStringLiteral("qrc:/hortelbrink/kamer.qml")));
    m_weergave->setContent(QUrl(QStringLiteral("qrc:/hortelbrink/kamer.qml")), component,
                           component->create(m_weergave->rootContext()));

    auto *knoppen = new QHBoxLayout;
    const auto knop = [this, knoppen](const QString &tekst, const char *naam, auto &&actie) {
        auto *k = new QPushButton(tekst, this);
        k->setObjectName(QLatin1String(naam));
        connect(k, &QPushButton::clicked, this, actie);
        knoppen->addWidget(k);
        return k;
    };
    knop(QStringLiteral("Voorkant"), "cmdVoorkant", [this] { Kijk(0, 0); });
    knop(QStringLiteral("Zijkant"), "cmdZijkant", [this] { Kijk(90, 5); });
    knop(QStringLiteral("Schuin"), "cmdSchuin", [this] { Kijk(kSchuin, 12); });
    m_openKnop = knop(QStringLiteral("Open"), "cmdOpen", [this] { WisselAlles(); });
    knoppen->addStretch();
    knop(QStringLiteral("Bewaar afbeelding..."), "cmdBewaarAfbeelding", [this] {
        const QString pad =
            KiesBestand(QStringLiteral("Bewaar afbeelding"), QStringLiteral("PNG-afbeelding (*.png)"));
        if (pad.isEmpty()) return;
        if (const QString reden = BewaarAfbeelding(pad); !reden.isEmpty()) Meld(reden);
    });
    knop(QStringLiteral("Bewaar als 3D-model..."), "cmdBewaarModel", [this] {
        const QString pad =
            KiesBestand(QStringLiteral("Bewaar als 3D-model"), QStringLiteral("glTF-model (*.glb)"));
        if (pad.isEmpty()) return;
        if (const QString reden = BewaarModel(pad); !reden.isEmpty()) Meld(reden);
    });
    auto *indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 6);
    indeling->addWidget(m_weergave, 1);
    knoppen->setContentsMargins(8, 0, 8, 0);
    indeling->addLayout(knoppen);

    // The label follows every change of the flags: it reads Dicht while any front is open and Open
    // when none is.
    connect(m_bron.get(), &Scenebron::openChanged, this, [this] {
        m_openKnop->setText(m_bron->IetsOpen() ? QStringLiteral("Dicht") : QStringLiteral("Open"));
    });
    // These are set after the buttons, but the button lambdas call them only on a click, when they
    // are already filled.
    KiesBestand = [this](const QString &titel, const QString &filter) {
        return QFileDialog::getSaveFileName(this, titel, m_p.Ontwerpmap, filter);
    };
    Meld = [this](const QString &tekst) { QMessageBox::warning(this, windowTitle(), tekst); };
    // The sheet says nothing when it changes; the window looks while it is shown.
    m_volgen.setInterval(kVolgMs);
    connect(&m_volgen, &QTimer::timeout, this, [this] {
        if (isVisible() && ontwerpVeranderd()) Bijwerken();
    });
    m_volgen.start();
}

// Members are destroyed after this body and before the QWidget base deletes its children. Without
// this delete, m_bron would be gone while the QML bound to it was still alive.
Venster3D::~Venster3D()
{
    // The QML reads the scene source until it goes.
    delete m_weergave;
}

bool Venster3D::ontwerpVeranderd()
{
    // Any difference from the snapshot taken in Bijwerken counts as a change; the first tick after
    // construction finds none.
    return m_elementen != m_p.Tabel.Slots() || m_groepen != m_p.Stijl.Groepsstijlen ||
           m_hout != m_p.Stijl.Houtsoort || m_kleur != m_p.Stijl.Kleurindex || !(m_tafel == m_p.Tafel) ||
           m_tafelweergave != m_blad.Tafelweergave;
}

void Venster3D::Bijwerken()
{
    m_elementen = m_p.Tabel.Slots();
    m_groepen = m_p.Stijl.Groepsstijlen;
    m_hout = m_p.Stijl.Houtsoort;
    m_kleur = m_p.Stijl.Kleurindex;
    m_tafel = m_p.Tafel;
    m_tafelweergave = m_blad.Tafelweergave;
    BladBron bron(m_blad);
    m_bron->ZetScene(Scene3D::BouwScene(m_p, m_blad.Tafelweergave, &bron));
}

void Venster3D::Kijk(double hoek, double helling)
{
    // rootObject is null when the QML failed to load, and the call is then skipped; otherwise zet
    // animates to the new angles over 400 ms.
    if (QQuickItem *kamer = m_weergave->rootObject())
        QMetaObject::invokeMethod(kamer, "zet", Q_ARG(QVariant, hoek), Q_ARG(QVariant, helling));
}

void Venster3D::WisselAlles()
{
    // When any front is open, this closes them all; it opens all fronts only when every one is
    // closed.
    m_bron->ZetAllesOpen(!m_bron->IetsOpen());
}

QImage Venster3D::Afbeelding()
{
    return m_weergave->grabFramebuffer();
}

QString Venster3D::BewaarAfbeelding(const QString &pad)
{
    const QString reden = SchrijfFoto(Afbeelding(), pad, QByteArrayLiteral("png"));
    if (reden.isEmpty()) return QString();
    return QStringLiteral("De afbeelding kon niet worden opgeslagen als %1: %2").arg(pad, reden);
}

QString Venster3D::BewaarModel(const QString &pad)
{
    const QString reden = SchrijfGlb(
        m_bron->Scene(), [this](const QString &sleutel) { return m_texturen.Beeld(sleutel); }, pad);
    if (reden.isEmpty()) return QString();
    return QStringLiteral("Het 3D-model kon niet worden opgeslagen als %1: %2").arg(pad, reden);
}
