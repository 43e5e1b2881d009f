#include "sheet/ui/design_window.h"
#include "core/ui/message_box.h"
#include "core/ui/ui_style.h"
#include "elements/control_arrays.h"
#include "model/palette_table.h"
#include "sheet/ui/group_ok_dialog.h"
#include "sheet/ui/onderlaag.h"
#include "sheet/ui/palette_preview_source.h"
#include "sheet/ui/sheet_view.h"
#include "sheet/ui/start_grid_dialog.h"
#include "state/programma.h"
#include <QCheckBox>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <cmath>

namespace
{

using UiStijl::Px;

constexpr double kPaletBreedte = 2535;
constexpr double kPaletTop = -120;
constexpr double kToolbarHoogte = 495;
constexpr double kPreviewLeft = 120;
constexpr double kPreviewBreedte = 2055;
constexpr double kPreviewHoogte = 1095;
constexpr double kEerstePreview = 3180;
constexpr double kEersteAttribuut = 2280;
constexpr double kKnopTop = 540;
constexpr double kKnopStap = 315;

// The palette buttons by index, and the order they are shown in from the top.
const char *const kPaletten[7] = {"Deuren", "Open ruimte", "Kleppen",     "Rolluiken",
                                  "Laden",  "Werkbladen",  "Schuifdeuren"};
const int kPaletVolgorde[7] = {0, 6, 1, 2, 3, 4, 5};
const char *const kAttribuutpaletten[4] = {"TV/Audio apparatuur", "Computers", "Computer apparatuur",
                                           "Boeken/CDs/DVDs"};
const char *const kToolbarTips[8] = {"Begin een nieuw meubel",
                                     "Openen",
                                     "Opslaan",
                                     "Print",
                                     "Beginraster",
                                     "Meetlint",
                                     "Prijs",
                                     "Opmerkingen"};

// Places a widget by twips.
void Zet(QWidget *w, double left, double top, double breedte, double hoogte)
{
    w->setGeometry(Px(left), Px(top), Px(breedte), Px(hoogte));
}

QPalette Achtergrond(QPalette pal, const QColor &kleur)
{
    pal.setColor(QPalette::Window, kleur);
    return pal;
}

// A palette or group button in its own colour, bright green while the mouse is over it.
QString KnopStijl(const QColor &kleur)
{
    return QStringLiteral("QPushButton { background-color: %1; border: 1px solid #7a9a7a; padding: 1px 4px; }"
                          "QPushButton:hover { background-color: %2; }"
                          "QPushButton:pressed { border-style: inset; }")
        .arg(kleur.name(), UiStijl::Gekozen().name());
}

QFrame *MaakFrame(const QString &naam, QWidget *ouder)
{
    auto *f = new QFrame(ouder);
    f->setObjectName(naam);
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Plain);
    f->setAutoFillBackground(true);
    f->setPalette(Achtergrond(f->palette(), UiStijl::Venster()));
    QPalette pal = f->palette();
    pal.setColor(QPalette::WindowText, QColor(0x7a, 0x9a, 0x7a));
    f->setPalette(pal);
    return f;
}

QLabel *MaakLabel(const QString &tekst, const QString &naam, QWidget *ouder)
{
    auto *l = new QLabel(tekst, ouder);
    l->setObjectName(naam);
    l->setFont(UiStijl::Verdana());
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    return l;
}

} // namespace

// A preview picture of a palette: the mouse pressed on it starts a drag onto the sheet.
class PaletPlaatje : public QLabel
{
  public:
    PaletPlaatje(Form1 &form, bool attribuut, int index, QWidget *parent)
        : QLabel(parent), m_form(form), m_attribuut(attribuut), m_index(index)
    {
        setObjectName(QStringLiteral("%1_%2")
                          .arg(attribuut ? QStringLiteral("imgAparatuur") : QStringLiteral("imgOnderdeel"))
                          .arg(index));
        setFrameShape(QFrame::Box);
        setFrameShadow(QFrame::Plain);
        setAlignment(Qt::AlignCenter);
        setAutoFillBackground(true);
        setPalette(Achtergrond(palette(), Qt::white));
        setCursor(Qt::OpenHandCursor);
        hide();
    }
    bool attribuut() const { return m_attribuut; }
    int index() const { return m_index; }
    double topTwips = 0;
    Picture plaatje;

    void zetPlaatje(const Picture &p)
    {
        plaatje = p;
        if (p.isEmpty()) {
            clear();
            return;
        }
        const double dpr = devicePixelRatioF();
        const QSize binnen = contentsRect().size() * dpr;
        QPixmap pix =
            QPixmap::fromImage(p.image().scaled(binnen, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        pix.setDevicePixelRatio(dpr);
        setPixmap(pix);
    }

  protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton) m_form.PaletDruk(this);
    }
    void mouseMoveEvent(QMouseEvent *e) override { m_form.PaletBeweeg(this, e); }
    void mouseReleaseEvent(QMouseEvent *e) override { m_form.PaletLos(this, e); }

  private:
    Form1 &m_form;
    bool m_attribuut;
    int m_index;
};

Form1::Form1(Programma &programma, QWidget *parent) : QWidget(parent), m_p(programma), m_blad(programma)
{
    setObjectName(QStringLiteral("Form1"));
    setFont(UiStijl::Verdana());
    OpenAdres = [](const QUrl &adres) { QDesktopServices::openUrl(adres); };

    // The previews show the real controls the palette creates.
    m_p.Elementen().setPreviewSource(MaakPaletPreviewBron(m_p));

    m_picture1 = new SheetView(m_blad, m_p.Besturingen().Picture1(), this);
    m_picture1->setPaletBreedte(kPaletBreedte);
    m_picture1->setAchtergrond(m_merk.Achtergrond());
    m_picture3 = new QWidget(this);
    m_picture3->setObjectName(QStringLiteral("Picture3"));
    m_picture3->hide();

    bouwToolbar();
    bouwPalet();
    bouwAttribuutpalet();
    bouwGroepen();
    bouwLabels();

    m_blad.vraag = [this](const Bladmelding &m) { return Vraag(m); };
    m_blad.changed = [this] { Bijwerken(); };
    m_blad.contextmenu = [this](ElementControl &, QPointF opBlad) { OpenMenu(opBlad, false); };
    m_blad.bladContextmenu = [this](QPointF opBlad) { OpenMenu(opBlad, true); };

    // Hides the handles while a component is being moved; runs only while a move lasts.
    m_timer.setObjectName(QStringLiteral("Timer_0"));
    m_timer.setInterval(1);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        const bool zichtbaar = m_blad.HandlesZichtbaar();
        m_blad.slepen().Tik();
        if (zichtbaar != m_blad.HandlesZichtbaar()) m_picture1->update();
        if (!m_blad.Verplaatsen) m_timer.stop();
    });
    connect(m_picture1, &SheetView::muisVerwerkt, this, [this] {
        if (m_blad.Verplaatsen && !m_timer.isActive()) m_timer.start();
        if (!m_picture1->SleepOvergenomen()) m_paletSleept = false;
        Bijwerken();
    });

    resize(Px(14685), Px(13155));
}

Form1::~Form1()
{
    // The seams point into this window.
    m_blad.vraag = nullptr;
    m_blad.changed = nullptr;
    m_blad.contextmenu = nullptr;
    m_blad.bladContextmenu = nullptr;
}

// ---- Building ----

void Form1::bouwToolbar()
{
    m_frame3 = MaakFrame(QStringLiteral("Frame3"), m_picture1);
    m_toolbarCommando.resize(8);
    for (int i = 0; i < 8; ++i) {
        auto *knop = new QToolButton(m_frame3);
        knop->setObjectName(QStringLiteral("cmdToolbar_%1").arg(i));
        knop->setToolTip(QString::fromLatin1(kToolbarTips[i]));
        knop->setIcon(QIcon(QPixmap::fromImage(m_merk.Toolbar(i).image())));
        knop->setIconSize(QSize(Px(240), Px(240)));
        knop->setAutoRaise(true);
        Zet(knop, 120 + i * 360, 105, 300, 315);
        knop->setEnabled(i == 4 || i == 5);
        connect(knop, &QToolButton::clicked, this, [this, i] {
            if (i == 4)
                Beginraster();
            else if (i == 5)
                Meetlint();
            else if (m_toolbarCommando[i])
                m_toolbarCommando[i]();
        });
        m_cmdToolbar.append(knop);
    }
    m_lblPicture2 = MaakLabel(QString(), QStringLiteral("lblPicture_2"), m_frame3);
    QPalette rood = m_lblPicture2->palette();
    rood.setColor(QPalette::WindowText, Qt::red);
    m_lblPicture2->setPalette(rood);
    m_lblPicture2->setFont(UiStijl::Verdana(8.25, true));
}

void Form1::bouwPalet()
{
    m_frame1 = MaakFrame(QStringLiteral("Frame1"), m_picture1);
    auto *stap1 =
        MaakLabel(QStringLiteral("1. Selecteer een onderdeel"), QStringLiteral("lblStap1"), m_frame1);
    stap1->setFont(UiStijl::Verdana());
    Zet(stap1, kPreviewLeft, 240, 2400, 255);
    for (int k = 0; k < 7; ++k) {
        auto *knop = new QPushButton(QString::fromLatin1(kPaletten[k]), m_frame1);
        knop->setObjectName(QStringLiteral("cmdInvoegen_%1").arg(k));
        knop->setFont(UiStijl::Verdana());
        knop->setStyleSheet(KnopStijl(UiStijl::Knop()));
        connect(knop, &QPushButton::clicked, this, [this, k] { KiesPalet(k); });
        m_cmdInvoegen.append(knop);
    }
    for (int rij = 0; rij < 7; ++rij)
        Zet(m_cmdInvoegen[kPaletVolgorde[rij]], kPreviewLeft, kKnopTop + rij * kKnopStap, kPreviewBreedte,
            285);
    m_paletStap2 =
        MaakLabel(QStringLiteral("2. Sleep onderdeel naar blad"), QStringLiteral("lblStap2"), m_frame1);
    m_paletStap2->setFont(UiStijl::Verdana());
    Zet(m_paletStap2, kPreviewLeft, kKnopTop + 7 * kKnopStap + 120, 2400, 255);
    for (int i = 0; i < 4; ++i) {
        m_imgOnderdeel.append(new PaletPlaatje(*this, false, i, m_frame1));
        auto *bijschrift = MaakLabel(QString(), QStringLiteral("lblOnderdeel_%1").arg(i), m_frame1);
        bijschrift->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_lblOnderdeel.append(bijschrift);
    }
    // Global changes take the palette's place after the frame construction.
    m_frame6 = MaakFrame(QStringLiteral("Frame6"), m_picture1);
    m_frame6->hide();
    m_frame1->installEventFilter(this);
}

void Form1::bouwAttribuutpalet()
{
    m_frame4 = MaakFrame(QStringLiteral("Frame4"), m_picture1);
    auto *stap1 =
        MaakLabel(QStringLiteral("1. Selecteer een attribuut"), QStringLiteral("lblAttribuut1"), m_frame4);
    stap1->setFont(UiStijl::Verdana());
    Zet(stap1, kPreviewLeft, 240, 2400, 255);
    for (int k = 0; k < 4; ++k) {
        auto *knop = new QPushButton(QString::fromLatin1(kAttribuutpaletten[k]), m_frame4);
        knop->setObjectName(QStringLiteral("cmdAparatuur_%1").arg(k));
        knop->setFont(UiStijl::Verdana());
        knop->setStyleSheet(KnopStijl(UiStijl::Knop()));
        Zet(knop, kPreviewLeft, kKnopTop + k * kKnopStap, kPreviewBreedte, 285);
        connect(knop, &QPushButton::clicked, this, [this, k] { KiesAttribuutpalet(k); });
        m_cmdAparatuur.append(knop);
    }
    m_attribuutStap2 =
        MaakLabel(QStringLiteral("2. Sleep attribuut naar blad"), QStringLiteral("lblAttribuut2"), m_frame4);
    m_attribuutStap2->setFont(UiStijl::Verdana());
    Zet(m_attribuutStap2, kPreviewLeft, kKnopTop + 4 * kKnopStap + 120, 2400, 255);
    for (int i = 0; i < 4; ++i)
        m_imgAparatuur.append(new PaletPlaatje(*this, true, i, m_frame4));
    m_chkVerberg = new QCheckBox(QStringLiteral("Verberg de attributen"), m_frame4);
    m_chkVerberg->setObjectName(QStringLiteral("chkVerberg"));
    m_chkVerberg->setFont(UiStijl::Verdana());
    QPalette zwart = m_chkVerberg->palette();
    zwart.setColor(QPalette::WindowText, Qt::black);
    m_chkVerberg->setPalette(zwart);
    connect(m_chkVerberg, &QCheckBox::clicked, this, [this](bool aan) { VerbergAttributen(aan); });
    m_frame4->installEventFilter(this);
    m_frame3->installEventFilter(this);
}

void Form1::bouwGroepen()
{
    m_cmdShowgroep = new QPushButton(QStringLiteral("laat groep zien"), m_picture1);
    m_cmdShowgroep->setObjectName(QStringLiteral("cmdShowgroep"));
    m_cmdVerwijdergroep = new QPushButton(QStringLiteral("verwijder groep"), m_picture1);
    m_cmdVerwijdergroep->setObjectName(QStringLiteral("cmdVerwijdergroep"));
    for (QPushButton *b : {m_cmdShowgroep, m_cmdVerwijdergroep}) {
        b->setFont(UiStijl::Verdana());
        b->setStyleSheet(KnopStijl(UiStijl::Knop()));
        b->hide();
    }
    connect(m_cmdShowgroep, &QPushButton::clicked, this, &Form1::ToonGroep);
    connect(m_cmdVerwijdergroep, &QPushButton::clicked, this, &Form1::VerwijderGroep);
    SyncGroepen();
}

void Form1::bouwLabels()
{
    m_lblPicture1 = MaakLabel(m_p.Merkadres, QStringLiteral("lblPicture_1"), m_picture1);
    m_lblPicture1->setFont(UiStijl::Verdana(14.25, true));
    QPalette link = m_lblPicture1->palette();
    link.setColor(QPalette::WindowText, UiStijl::VanBgr(0xFFDFDD));
    m_lblPicture1->setPalette(link);
    m_lblPicture1->setCursor(Qt::PointingHandCursor);
    m_lblPicture1->adjustSize();
    m_lblPicture1->installEventFilter(this);

    m_lblMaakaf = MaakLabel(
        QStringLiteral("Om dit meubel te voltooien klikt u op 'Zet het meubel in de gekozen stijl'."),
        QStringLiteral("lblMaakaf"), m_picture1);
    QPalette rood = m_lblMaakaf->palette();
    rood.setColor(QPalette::WindowText, Qt::red);
    m_lblMaakaf->setPalette(rood);
    m_lblMaakaf->adjustSize();

    m_lblRasterBreedte = MaakLabel(QString(), QStringLiteral("lblRasterBreedte"), m_picture1);
    m_lblRasterBreedte->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    m_lblRasterHoogte = MaakLabel(QString(), QStringLiteral("lblRasterHoogte"), m_picture1);
    m_lblRasterHoogte->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lblRasterBreedte->hide();
    m_lblRasterHoogte->hide();
    m_lblRasterBreedte->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lblRasterHoogte->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// ---- Layout ----

void Form1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Herschik();
}

void Form1::Herschik()
{
    m_picture1->setGeometry(rect());
    m_picture3->setGeometry(rect());
    const double bladBreedte = m_picture1->BladBreedte();
    const double bladHoogte = m_picture1->BladHoogte();

    Zet(m_frame1, 0, kPaletTop, kPaletBreedte, bladHoogte + 1000);
    Zet(m_frame6, 0, kPaletTop, kPaletBreedte, bladHoogte + 1000);

    const double toolbarBreedte = bladBreedte > 4800 ? bladBreedte - 4800 : m_frame3->width() * 15.0;
    Zet(m_frame3, kPaletBreedte - 135, -60, toolbarBreedte, kToolbarHoogte + 60);

    const double attribuutHoogte = bladHoogte + 100;
    const double attribuutTop = m_attributenVerborgen ? 380 - attribuutHoogte : kPaletTop;
    Zet(m_frame4, bladBreedte - kPaletBreedte, attribuutTop, kPaletBreedte, attribuutHoogte);
    Zet(m_chkVerberg, kPreviewLeft, attribuutHoogte - 350, 2400, 255);

    // The component label keeps to the toolbar's right edge.
    m_lblPicture2->adjustSize();
    m_lblPicture2->move(Px(toolbarBreedte - m_lblPicture2->width() * 15.0 - 220), Px(150));

    m_picture1->MaakAchtergrond();

    m_lblPicture1->move(Px(kPaletBreedte + 105), Px(bladHoogte - 500));
    m_lblMaakaf->move(Px(bladBreedte - m_lblMaakaf->width() * 15.0 - kPaletBreedte - 120),
                      m_lblPicture1->y() + Px(100));

    PlaatsPreviews();
    ZetPaletten();
    // The palettes lie over the sheet's labels; the toolbar lies between them.
    m_frame3->raise();
    m_frame1->raise();
    m_frame6->raise();
    m_frame4->raise();
    LegOnderDeOnderdelen(m_picture1->Onderdelenvlak(), Onderlaag());
    m_picture1->update();
}

QList<QWidget *> Form1::Onderlaag() const
{
    QList<QWidget *> widgets{m_lblPicture1,     m_lblMaakaf,    m_lblRasterBreedte,
                             m_lblRasterHoogte, m_cmdShowgroep, m_cmdVerwijdergroep};
    for (QRadioButton *optie : m_optMeubel)
        widgets.append(optie);
    return widgets;
}

void Form1::PlaatsPreviews()
{
    const double paletHoogte = m_frame1->height() * 15.0;
    const double gat = std::min((paletHoogte - 3400) / 4, 1500.0);
    for (int i = 0; i < 4; ++i) {
        const double top = kEerstePreview + i * gat;
        m_imgOnderdeel[i]->topTwips = top;
        Zet(m_imgOnderdeel[i], kPreviewLeft, top, kPreviewBreedte, kPreviewHoogte);
        Zet(m_lblOnderdeel[i], kPreviewLeft - 60, top + 1120, kPreviewBreedte + 120, 255);
    }
    const double attribuutHoogte = m_frame4->height() * 15.0;
    const double attribuutGat = std::min((attribuutHoogte - 3160) / 4, 1500.0);
    for (int i = 0; i < 4; ++i) {
        const double top = kEersteAttribuut + i * attribuutGat;
        m_imgAparatuur[i]->topTwips = top;
        Zet(m_imgAparatuur[i], kPreviewLeft, top, kPreviewBreedte, kPreviewHoogte);
    }
    // The pictures follow the preview size.
    for (PaletPlaatje *p : m_imgOnderdeel + m_imgAparatuur)
        if (!p->plaatje.isEmpty()) p->zetPlaatje(p->plaatje);
}

void Form1::ZetPaletten()
{
    const auto twips = [](const QWidget *w) {
        return QRectF(w->x() * 15.0, w->y() * 15.0, w->width() * 15.0, w->height() * 15.0);
    };
    m_blad.slepen().ZetPaletten(twips(m_frame1), twips(m_frame4), !m_attributenVerborgen);
}

// ---- Palettes ----

void Form1::KiesPalet(int k)
{
    if (k < 0 || k > 6) return;
    for (int i = 0; i < 7; ++i)
        m_cmdInvoegen[i]->setStyleSheet(KnopStijl(i == k ? UiStijl::Gekozen() : UiStijl::Knop()));
    for (int i = 0; i < 4; ++i) {
        m_imgOnderdeel[i]->zetPlaatje(Picture());
        m_imgOnderdeel[i]->hide();
        m_lblOnderdeel[i]->clear();
    }
    m_palet = k;
    for (const PaletteItem &item : PaletteVanKnop(QString::fromLatin1(kPaletten[k]))) {
        if (item.Plaatje < 0 || item.Plaatje > 3) continue;
        const Picture p = m_p.Elementen().getPreview(qint16(item.PlaatjeNummer),
                                                     PalettePlaatjeNaam(item, m_p.Stijl.Houtsoort));
        m_imgOnderdeel[item.Plaatje]->zetPlaatje(p);
        m_imgOnderdeel[item.Plaatje]->show();
        m_lblOnderdeel[item.Plaatje]->setText(item.Bijschrift);
        m_lblOnderdeel[item.Plaatje]->show();
    }
}

void Form1::KiesAttribuutpalet(int k)
{
    if (k < 0 || k > 3) return;
    for (int i = 0; i < 4; ++i) {
        m_cmdAparatuur[i]->setStyleSheet(KnopStijl(i == k ? UiStijl::Gekozen() : UiStijl::Knop()));
        m_imgAparatuur[i]->zetPlaatje(Picture());
        m_imgAparatuur[i]->hide();
    }
    m_attribuutpalet = k;
    for (const PaletteItem &item : PaletteVanKnop(QString::fromLatin1(kAttribuutpaletten[k]))) {
        if (item.Plaatje < 0 || item.Plaatje > 3) continue;
        m_imgAparatuur[item.Plaatje]->zetPlaatje(
            m_p.Aparatuur().getPreview(qint16(item.PlaatjeNummer), item.PlaatjeNaam));
    }
    for (PaletPlaatje *p : m_imgAparatuur)
        p->show();
}

void Form1::VerbergAttributen(bool verbergen)
{
    // The frame slides up until only its bottom with the check box stays in view, and back.
    m_attributenVerborgen = verbergen;
    if (m_chkVerberg->isChecked() != verbergen) m_chkVerberg->setChecked(verbergen);
    Herschik();
}

void Form1::PaletDruk(PaletPlaatje *plaatje)
{
    Q_UNUSED(plaatje);
    m_paletIngedrukt = true;
}

void Form1::PaletBeweeg(PaletPlaatje *plaatje, QMouseEvent *event)
{
    if (m_paletSleept) {
        // The preview still holds the mouse: the new control gets the moves.
        if (m_picture1->SleepOvergenomen()) m_picture1->StuurDoor(event);
        return;
    }
    if (!m_paletIngedrukt || !event->buttons().testFlag(Qt::LeftButton)) return;
    m_paletSleept = true;
    m_paletIngedrukt = false;
    PaletSleep sleep;
    sleep.attribuut = plaatje->attribuut();
    sleep.palet = plaatje->attribuut() ? m_attribuutpalet : m_palet;
    sleep.plaatje = plaatje->index();
    sleep.muis = event->position() * 15.0;
    sleep.previewTop = plaatje->topTwips;
    sleep.attribuutFrameLeft = m_frame4->x() * 15.0;
    sleep.muisOpBlad = SheetView::NaarTwips(m_picture1->mapFromGlobal(event->globalPosition()));
    const Overdracht overdracht = m_blad.plaatsen().PaletSleepStart(sleep);
    if (overdracht.control) {
        m_picture1->NeemSleepOver(overdracht.control, overdracht.punt);
        if (m_blad.Verplaatsen && !m_timer.isActive()) m_timer.start();
    } else {
        m_paletSleept = false;
    }
    Bijwerken();
}

void Form1::PaletLos(PaletPlaatje *plaatje, QMouseEvent *event)
{
    Q_UNUSED(plaatje);
    if (m_paletSleept && m_picture1->SleepOvergenomen()) m_picture1->StuurDoor(event);
    m_paletIngedrukt = false;
    m_paletSleept = false;
}

// ---- Toolbar and commands ----

void Form1::setToolbarCommando(int i, std::function<void()> commando)
{
    if (i < 0 || i > 7 || i == 4 || i == 5) return;
    m_cmdToolbar[i]->setEnabled(static_cast<bool>(commando));
    m_toolbarCommando[i] = std::move(commando);
}

void Form1::Beginraster()
{
    frmBeginraster dialoog(
        m_blad.raster().Hoogte(), m_blad.raster().Breedte(),
        [this](const QString &hoogte, const QString &breedte) {
            return m_blad.raster().Maak(hoogte, breedte, m_picture1->BladBreedte(), m_picture1->BladHoogte());
        },
        [this] { m_blad.raster().Verwijder(); }, this);
    dialoog.exec();
    Bijwerken();
}

void Form1::Meetlint()
{
    m_blad.meetlint().Start();
    m_picture1->setCursor(Qt::CrossCursor);
}

void Form1::NieuweGroep()
{
    m_blad.groepen().NieuweGroep();
    Bijwerken();
}

void Form1::NieuwOntwerp()
{
    m_blad.besturingen().WisBesturingen();
    m_blad.Leegmaken();
    m_picture1->unsetCursor();
    Bijwerken();
}

// ---- Groups ----

void Form1::SyncGroepen()
{
    const int aantal = qMax<int>(1, m_p.Stijl.AantalGroepen);
    while (m_optMeubel.size() > aantal)
        delete m_optMeubel.takeLast();
    while (m_optMeubel.size() < aantal) {
        const int groep = int(m_optMeubel.size()) + 1;
        auto *optie = new QRadioButton(QStringLiteral("meubel %1").arg(groep), m_picture1);
        optie->setObjectName(QStringLiteral("optMeubel_%1").arg(groep - 1));
        optie->setFont(UiStijl::Verdana());
        optie->setStyleSheet(QStringLiteral("QRadioButton { background-color: white; }"
                                            "QRadioButton:hover { background-color: %1; }")
                                 .arg(UiStijl::Gekozen().name()));
        connect(optie, &QRadioButton::clicked, this, [this, groep] {
            m_blad.groepen().KiesGroep(groep);
            Bijwerken();
        });
        optie->show();
        m_optMeubel.append(optie);
    }
    for (int k = 0; k < int(m_optMeubel.size()); ++k) {
        const QRectF r = m_blad.groepen().GroepOptie(k + 1);
        Zet(m_optMeubel[k], r.x(), r.y(), r.width(), r.height());
        m_optMeubel[k]->setChecked(k + 1 == m_p.Stijl.HuidigeGroep);
    }
    const bool knoppen = m_blad.groepen().GroepKnoppenZichtbaar();
    const QRectF toon = m_blad.groepen().ToonGroepKnop(), weg = m_blad.groepen().VerwijderGroepKnop();
    Zet(m_cmdShowgroep, toon.x(), toon.y(), toon.width(), toon.height());
    Zet(m_cmdVerwijdergroep, weg.x(), weg.y(), weg.width(), weg.height());
    m_cmdShowgroep->setVisible(knoppen);
    m_cmdVerwijdergroep->setVisible(knoppen);
}

void Form1::ToonGroep()
{
    m_blad.groepen().ToonGroep();
    Bijwerken();
    frmGroepok venster([this] { m_blad.groepen().VerbergGroepen(); }, this);
    const QRectF weg = m_blad.groepen().VerwijderGroepKnop();
    venster.move(m_picture1->mapToGlobal(QPoint(Px(weg.right() + 240), Px(weg.top()))));
    venster.exec();
    Bijwerken();
}

void Form1::VerwijderGroep()
{
    m_blad.groepen().VerwijderGroep();
    Bijwerken();
}

// ---- Seams ----

Antwoord Form1::Vraag(const Bladmelding &melding)
{
    const QMessageBox::StandardButtons knoppen = melding.knoppen == Bladmelding::Knoppen::JaNee
                                                     ? QMessageBox::Yes | QMessageBox::No
                                                     : QMessageBox::StandardButtons(QMessageBox::Ok);
    const QMessageBox::Icon icoon = melding.icoon == Bladmelding::Icoon::Vraag  ? QMessageBox::Question
                                    : melding.icoon == Bladmelding::Icoon::Fout ? QMessageBox::Critical
                                                                                : QMessageBox::Information;
    const QString titel = melding.titel.isEmpty() ? QStringLiteral("Hortelbrink") : melding.titel;
    switch (MessageBox::show(this, titel, melding.tekst, knoppen, icoon)) {
    case QMessageBox::Yes:
        return Antwoord::Ja;
    case QMessageBox::No:
        return Antwoord::Nee;
    case QMessageBox::Cancel:
        return Antwoord::Annuleren;
    default:
        return Antwoord::Ok;
    }
}

void Form1::OpenMenu(QPointF opBlad, bool leegBlad)
{
    emit contextmenuGevraagd(leegBlad);
    if (m_uitvoering) m_uitvoering->popup(m_picture1->mapToGlobal(SheetView::NaarPixels(opBlad).toPoint()));
}

void Form1::Bijwerken()
{
    // The component label stays right-aligned in the toolbar.
    if (m_lblPicture2->text() != m_blad.Onderdeellabel()) {
        m_lblPicture2->setText(m_blad.Onderdeellabel());
        m_lblPicture2->adjustSize();
        m_lblPicture2->move(m_frame3->width() - m_lblPicture2->width() - Px(220), Px(150));
    }
    SyncGroepen();

    const bool raster = m_blad.raster().Zichtbaar();
    m_lblRasterBreedte->setVisible(raster);
    m_lblRasterHoogte->setVisible(raster);
    if (raster) {
        const double labelHoogte = 255;
        m_lblRasterBreedte->setText(m_blad.raster().Breedte());
        m_lblRasterHoogte->setText(m_blad.raster().Hoogte());
        const QRectF b = m_blad.raster().BreedteLabel(labelHoogte);
        Zet(m_lblRasterBreedte, b.x(), b.y(), b.width(), b.height());
        const double labelBreedte =
            (m_lblRasterHoogte->fontMetrics().horizontalAdvance(m_blad.raster().Hoogte()) + 4) * 15.0;
        const QRectF h = m_blad.raster().HoogteLabel(labelBreedte, labelHoogte);
        Zet(m_lblRasterHoogte, h.x(), h.y(), h.width(), h.height());
    }
    m_frame6->setVisible(m_blad.programma().Modus == Ontwerpmodus::Wijzigen);
    LegOnderDeOnderdelen(m_picture1->Onderdelenvlak(), Onderlaag());
    if (m_blad.meetlint().Actief()) m_picture1->setCursor(Qt::CrossCursor);
    m_picture1->update();
    emit bladGewijzigd();
}

bool Form1::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (object == m_lblPicture1) {
            OpenAdres(QUrl(QStringLiteral("http://") + m_p.Merkadres));
            return true;
        }
        if (object == m_frame1 || object == m_frame3 || object == m_frame4) {
            // A click beside the sheet ends whatever drag or resize was going on.
            m_blad.slepen().BuitenBladGeklikt();
            m_picture1->unsetCursor();
            Bijwerken();
        }
    }
    return QWidget::eventFilter(object, event);
}
