/*
 * Builds the design window around the sheet view and binds it to the Ontwerpblad. The constructor
 * creates the view, the palettes, the toolbar, the group options and the labels, then installs the
 * sheet's callbacks, which the destructor clears again. Herschik lays the frames out in twips and
 * tells Slepen where the palettes lie in sheet twips, so a drop on a palette can act on the part.
 * A drag from a palette preview goes from PaletBeweeg into the sheet's placing logic; after that
 * the view holds the mouse, and the preview's later events are forwarded to it. Bijwerken reads
 * the sheet's state back into the labels, the group options and the grid labels after each change
 * notice or command.
 */
#include "sheet/ui/design_window.h"
#include "core/ui/message_box.h"
#include "core/ui/ui_style.h"
#include "elements/control_arrays.h"
#include "model/palette_table.h"
#include "sheet/ui/design_window_bouw.h"
#include "sheet/ui/group_ok_dialog.h"
#include "sheet/ui/onderlaag.h"
#include "sheet/ui/palet_plaatje.h"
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
#include <algorithm>
#include <cmath>

using namespace Formbouw;
using UiStijl::Px;
using UiStijl::Zet;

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

    // Questions become message boxes through Vraag, every change notice runs Bijwerken, and both
    // kinds of context menu open the Uitvoering menu at the click's sheet place.
    m_blad.vraag = [this](const Bladmelding &m) { return Vraag(m); };
    m_blad.changed = [this] { Bijwerken(); };
    m_blad.contextmenu = [this](ElementControl &, QPointF opBlad) { OpenMenu(opBlad, false); };
    m_blad.bladContextmenu = [this](QPointF opBlad) { OpenMenu(opBlad, true); };

    // Hides the handles while a component is being moved; runs only while a move lasts.
    m_timer.setObjectName(QStringLiteral("Timer_0"));
    // Visibility is compared before and after Tik, so the view repaints only when the tick
    // actually changed the handles. The timer stops itself as soon as Verplaatsen is false.
    m_timer.setInterval(1);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        const bool zichtbaar = m_blad.HandlesZichtbaar();
        m_blad.slepen().Tik();
        if (zichtbaar != m_blad.HandlesZichtbaar()) m_picture1->update();
        if (!m_blad.Verplaatsen) m_timer.stop();
    });
    // The palettes stay fixed in window pixels, so a zoom or pan changes their rectangles in sheet
    // twips, and these must be passed to Slepen again.
    connect(m_picture1, &SheetView::transformGewijzigd, this, [this] {
        ZetPaletten();
        Bijwerken();
    });
    // Starts the tick once a mouse event has begun a move. Clears the palette-drag flag as soon as
    // the view no longer holds a drag taken over from a preview.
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

// ---- Layout ----

void Form1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Herschik();
}

void Form1::Herschik()
{
    // Both views fill the whole window, so window pixels and view pixels share one origin;
    // ZetPaletten and VrijVlak rely on this.
    m_picture1->setGeometry(rect());
    m_picture3->setGeometry(rect());
    const double bladBreedte = m_picture1->BladBreedte();
    const double bladHoogte = m_picture1->BladHoogte();

    Zet(m_frame1, 0, kPaletTop, kPaletBreedte, bladHoogte + 1000);
    Zet(m_frame6, 0, kPaletTop, kPaletBreedte, bladHoogte + 1000);

    // The toolbar is the sheet width less 4800 twips, so a 12000-twip sheet gives 7200. On a sheet
    // of 4800 twips or less, the frame keeps its current width, converted from pixels to twips at
    // 15 a pixel.
    const double toolbarBreedte = bladBreedte > 4800 ? bladBreedte - 4800 : m_frame3->width() * 15.0;
    // Starts 135 twips left of the palette's right edge and 60 twips above the window. Its height
    // grows by the same 60, so its bottom stays at kToolbarHoogte.
    Zet(m_frame3, kPaletBreedte - 135, -60, toolbarBreedte, kToolbarHoogte + 60);

    const double attribuutHoogte = bladHoogte + 100;
    // When hidden, top = 380 - height, so only the bottom 380 twips stay in view. With a 9000-twip
    // sheet the frame is 9100 high and its top lies at -8720. The check box sits 350 twips above
    // the frame's bottom, inside that strip.
    const double attribuutTop = m_attributenVerborgen ? 380 - attribuutHoogte : kPaletTop;
    Zet(m_frame4, bladBreedte - kPaletBreedte, attribuutTop, kPaletBreedte, attribuutHoogte);
    Zet(m_chkVerberg, kPreviewLeft, attribuutHoogte - 350, 2400, 255);

    // The component label keeps to the toolbar's right edge.
    m_lblPicture2->adjustSize();
    m_lblPicture2->move(Px(toolbarBreedte - m_lblPicture2->width() * 15.0 - 220), Px(150));

    m_picture1->MaakAchtergrond();

    m_lblPicture1->move(Px(kPaletBreedte + 105), Px(bladHoogte - 500));
    // Right-aligned 120 twips short of the attribute palette's left edge, and 100 twips lower than
    // lblPicture1.
    m_lblMaakaf->move(Px(bladBreedte - m_lblMaakaf->width() * 15.0 - kPaletBreedte - 120),
                      m_lblPicture1->y() + Px(100));

    // Both steps read the frame geometry set above, so they must come after the Zet calls.
    PlaatsPreviews();
    ZetPaletten();
    // The palettes lie over the sheet's labels; the toolbar lies between them.
    m_frame3->raise();
    // Each raise puts its frame above all its siblings, so the last one raised lies highest:
    // frame4, then frame6 over frame1 (which covers the same place), then the toolbar.
    m_frame1->raise();
    m_frame6->raise();
    m_frame4->raise();
    LegOnderDeOnderdelen(m_picture1->Onderdelenvlak(), Onderlaag());
    m_picture1->update();
}

QList<QWidget *> Form1::Onderlaag() const
{
    // Built fresh on each call, because SyncGroepen adds and deletes group options.
    QList<QWidget *> widgets{m_lblPicture1,     m_lblMaakaf,    m_lblRasterBreedte,
                             m_lblRasterHoogte, m_cmdShowgroep, m_cmdVerwijdergroep};
    for (QRadioButton *optie : m_optMeubel)
        widgets.append(optie);
    return widgets;
}

void Form1::PlaatsPreviews()
{
    const double paletHoogte = m_frame1->height() * 15.0;
    // The gap is (palette height - 3400) / 4, capped at 1500. A 9400-twip palette gives 1500, and
    // a 7400-twip palette gives 1000.
    const double gat = std::min((paletHoogte - 3400) / 4, 1500.0);
    for (int i = 0; i < 4; ++i) {
        const double top = kEerstePreview + i * gat;
        // Kept on the preview so that PaletBeweeg can pass the preview's top to PaletGreep.
        m_imgOnderdeel[i]->topTwips = top;
        Zet(m_imgOnderdeel[i], kPreviewLeft, top, kPreviewBreedte, kPreviewHoogte);
        // The caption lies 1120 twips below the preview's top and reaches 60 twips past it on each
        // side.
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
    // The palettes stand still on the window while the sheet zooms beneath them.
    const auto twips = [this](const QWidget *w) {
        // The frames' geometry is in Form1 pixels, which equal view pixels here, so the view's
        // transform turns them into sheet twips.
        return m_picture1->Transform().NaarTwips(QRectF(w->geometry()));
    };
    // The visibility flag goes with the rectangles, so Slepen can tell whether the attribute
    // palette is in view.
    m_blad.slepen().ZetPaletten(twips(m_frame1), twips(m_frame4), !m_attributenVerborgen);
}

// ---- Palettes ----

void Form1::KiesPalet(int k)
{
    // There are seven palette buttons; any other k is ignored, and nothing changes.
    if (k < 0 || k > 6) return;
    for (int i = 0; i < 7; ++i)
        m_cmdInvoegen[i]->setStyleSheet(KnopStijl(i == k ? UiStijl::Gekozen() : UiStijl::Knop()));
    // All four places are emptied and hidden first, so a place that has no item in the new palette
    // stays hidden.
    for (int i = 0; i < 4; ++i) {
        m_imgOnderdeel[i]->zetPlaatje(Picture());
        m_imgOnderdeel[i]->hide();
        m_lblOnderdeel[i]->clear();
    }
    m_palet = k;
    for (const PaletteItem &item : PaletteVanKnop(QString::fromLatin1(kPaletten[k]))) {
        // Only four preview widgets exist, so items whose place lies outside 0..3 are skipped.
        if (item.Plaatje < 0 || item.Plaatje > 3) continue;
        // The preview name depends on the style's wood type, so the same item gives a different
        // picture per Houtsoort.
        const Picture p = m_p.Elementen().getPreview(qint16(item.PlaatjeNummer),
                                                     PalettePlaatjeNaam(item, m_p.Stijl.Houtsoort));
        m_imgOnderdeel[item.Plaatje]->zetPlaatje(p);
        m_imgOnderdeel[item.Plaatje]->show();
        m_lblOnderdeel[item.Plaatje]->setText(item.Bijschrift);
        m_lblOnderdeel[item.Plaatje]->show();
    }
}

void Form1::MaakPaletPlaatje(int k, int plaatje)
{
    if (k < 0 || k > 6) return;
    // Same lookup as KiesPalet, but the returned picture is dropped; only the getPreview call
    // matters here.
    for (const PaletteItem &item : PaletteVanKnop(QString::fromLatin1(kPaletten[k])))
        if (item.Plaatje == plaatje)
            m_p.Elementen().getPreview(qint16(item.PlaatjeNummer),
                                       PalettePlaatjeNaam(item, m_p.Stijl.Houtsoort));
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
    // Unlike the component palette, all four attribute places are shown, including those that got
    // an empty picture.
    for (PaletPlaatje *p : m_imgAparatuur)
        p->show();
}

void Form1::VerbergAttributen(bool verbergen)
{
    // The frame slides up until only its bottom with the check box stays in view, and back.
    m_attributenVerborgen = verbergen;
    // The check box is set only when it differs, so a call that comes from the check box itself
    // does not set it again.
    if (m_chkVerberg->isChecked() != verbergen) m_chkVerberg->setChecked(verbergen);
    Herschik();
}

PaletPlaatje *Form1::maakPaletPlaatje(bool attribuut, int index, QWidget *frame)
{
    auto *plaatje = new PaletPlaatje(attribuut, index, frame);
    plaatje->gedrukt = [this](PaletPlaatje &p) { PaletDruk(&p); };
    plaatje->bewogen = [this](PaletPlaatje &p, QMouseEvent *e) { PaletBeweeg(&p, e); };
    plaatje->losgelaten = [this](PaletPlaatje &p, QMouseEvent *e) { PaletLos(&p, e); };
    return plaatje;
}

void Form1::PaletDruk(PaletPlaatje *plaatje)
{
    Q_UNUSED(plaatje);
    // A press only arms the drag. The drag starts at the first move made with the left button
    // held.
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
    // Clearing the pressed flag keeps a second move from starting another placement.
    m_paletSleept = true;
    m_paletIngedrukt = false;
    PaletSleep sleep;
    sleep.attribuut = plaatje->attribuut();
    sleep.palet = plaatje->attribuut() ? m_attribuutpalet : m_palet;
    sleep.plaatje = plaatje->index();
    // The mouse position is in the preview's own pixels, so it is scaled to twips. It goes with
    // the preview's top and the attribute frame's left edge.
    sleep.greep = PaletGreep(sleep.attribuut, sleep.palet, event->position() * 15.0, plaatje->topTwips,
                             m_frame4->x() * 15.0);
    // The mouse position is mapped from global coordinates into the view, then into sheet twips.
    sleep.muisOpBlad = m_picture1->NaarTwips(m_picture1->mapFromGlobal(event->globalPosition()));
    const Overdracht overdracht = m_blad.plaatsen().PaletSleepStart(sleep);
    // When the placement yields a control, the view takes over the drag at the grip point the
    // placement returns. Otherwise the drag is dropped, and a fresh press is needed.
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
    // The release is forwarded only while the view holds the drag. Both flags are cleared in every
    // case.
    if (m_paletSleept && m_picture1->SleepOvergenomen()) m_picture1->StuurDoor(event);
    m_paletIngedrukt = false;
    m_paletSleept = false;
}

// ---- Toolbar and commands ----

void Form1::setToolbarCommando(int i, std::function<void()> commando)
{
    // Indices out of range, and 4 and 5, are refused. An empty function disables its button.
    if (i < 0 || i >= m_cmdToolbar.size() || i == 4 || i == 5) return;
    m_cmdToolbar[i]->setEnabled(static_cast<bool>(commando));
    m_toolbarCommando[i] = std::move(commando);
}

void Form1::Beginraster()
{
    frmBeginraster dialoog(
        m_blad.raster().Hoogte(), m_blad.raster().Breedte(),
        [this](const QString &hoogte, const QString &breedte) {
            // The dialog's callbacks build the grid from the entered strings at the current sheet
            // size, or remove it.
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
    // The controls are wiped before the sheet's own state is emptied.
    m_blad.besturingen().WisBesturingen();
    m_blad.Leegmaken();
    m_picture1->unsetCursor();
    Bijwerken();
    emit ontwerpGeleegd();
}

// ---- Groups ----

void Form1::SyncGroepen()
{
    // At least one option is kept, even when AantalGroepen is 0 or negative.
    const int aantal = qMax<int>(1, m_p.Stijl.AantalGroepen);
    while (m_optMeubel.size() > aantal)
        delete m_optMeubel.takeLast();
    while (m_optMeubel.size() < aantal) {
        // Groups count from 1 while object names count from 0: the third option reads "meubel 3"
        // and is named optMeubel_2.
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
        // The group options are a row of the window under the toolbar, not marks on the drawing: they
        // keep their place whatever the zoom.
        const QRectF r = m_blad.groepen().GroepOptie(k + 1);
        Zet(m_optMeubel[k], r.x(), r.y(), r.width(), r.height());
        // Only the option whose number equals HuidigeGroep is checked; when it is out of range,
        // none is.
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
    // Modal: its callback hides the groups again, and the dialog stands 240 twips right of the
    // delete button.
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
    // JaNee offers Yes and No; any other kind offers only Ok.
    const QMessageBox::StandardButtons knoppen = melding.knoppen == Bladmelding::Knoppen::JaNee
                                                     ? QMessageBox::Yes | QMessageBox::No
                                                     : QMessageBox::StandardButtons(QMessageBox::Ok);
    const QMessageBox::Icon icoon = melding.icoon == Bladmelding::Icoon::Vraag  ? QMessageBox::Question
                                    : melding.icoon == Bladmelding::Icoon::Fout ? QMessageBox::Critical
                                                                                : QMessageBox::Information;
    // An empty title falls back to a fixed one.
    const QString titel = melding.titel.isEmpty() ? QStringLiteral("Hortelbrink") : melding.titel;
    switch (MessageBox::show(this, titel, melding.tekst, knoppen, icoon)) {
    case QMessageBox::Yes:
        return Antwoord::Ja;
    case QMessageBox::No:
        return Antwoord::Nee;
    case QMessageBox::Cancel:
        return Antwoord::Annuleren;
    // Any result other than Yes, No or Cancel answers Ok.
    default:
        return Antwoord::Ok;
    }
}

void Form1::OpenMenu(QPointF opBlad, bool leegBlad)
{
    emit contextmenuGevraagd(leegBlad);
    // The signal goes out before the popup, so directly connected slots can adjust the menu first.
    // With no menu set, only the signal happens.
    if (m_uitvoering) m_uitvoering->popup(m_picture1->mapToGlobal(m_picture1->NaarPixels(opBlad).toPoint()));
}

void Form1::ZetOpBlad(QWidget *w, const QRectF &twips, bool breedteMee)
{
    const QRectF op = m_picture1->NaarPixels(twips);
    // The position follows the zoom. The width scales only with breedteMee; the height always
    // keeps its unzoomed pixel size.
    w->setGeometry(qRound(op.x()), qRound(op.y()), breedteMee ? qRound(op.width()) : Px(twips.width()),
                   Px(twips.height()));
}

QRectF Form1::VrijVlak() const
{
    // Lies right of the component palette and below the toolbar. Its right edge is the attribute
    // palette, or the window's edge when that palette is hidden. Width and height are at least 1
    // pixel.
    const double links = m_frame1->x() + m_frame1->width();
    const double rechts = m_attributenVerborgen ? width() : m_frame4->x();
    const double boven = m_frame3->y() + m_frame3->height();
    return QRectF(links, boven, std::max(1.0, rechts - links), std::max(1.0, height() - boven));
}

void Form1::ZoomStap(int richting)
{
    Bladtransform t = m_picture1->Transform();
    t.ZoomOm(t.Stap(richting), VrijVlak().center());
    m_picture1->ZetTransform(t);
}

void Form1::Inzoomen()
{
    ZoomStap(1);
}

void Form1::Uitzoomen()
{
    ZoomStap(-1);
}

void Form1::WareGrootte()
{
    Bladtransform t = m_picture1->Transform();
    t.WareGrootte();
    m_picture1->ZetTransform(t);
}

void Form1::Passend()
{
    using O = ElementTable::Omvang;
    const ElementTable &tabel = m_p.Tabel;
    const QRectF ontwerp(QPointF(tabel.ExtentElements(O::MinX, 0, false, false, false),
                                 tabel.ExtentElements(O::MinY, 0, false, false, false)),
                         QPointF(tabel.ExtentElements(O::MaxX, 0, false, false, false),
                                 tabel.ExtentElements(O::MaxY, 0, false, false, false)));
    Bladtransform t = m_picture1->Transform();
    // An empty or flat design has nothing to fit, so the view goes back to 100%.
    if (ontwerp.width() <= 0 || ontwerp.height() <= 0)
        t.WareGrootte();
    else
        t.Passend(ontwerp, VrijVlak());
    m_picture1->ZetTransform(t);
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
        // The label height of 255 screen twips is scaled to sheet twips by TwipsPerPixel / 15. At
        // 30 twips a pixel the factor is 2, so the label takes up 510 sheet twips.
        const QRectF b =
            m_blad.raster().BreedteLabel(labelHoogte * m_picture1->Transform().TwipsPerPixel() / 15);
        ZetOpBlad(m_lblRasterBreedte, QRectF(b.topLeft(), QSizeF(b.width(), labelHoogte)), true);
        // The text's pixel width plus 4, converted to twips at 15 a pixel.
        const double labelBreedte =
            (m_lblRasterHoogte->fontMetrics().horizontalAdvance(m_blad.raster().Hoogte()) + 4) * 15.0;
        const double schaal = m_picture1->Transform().TwipsPerPixel() / 15;
        const QRectF h = m_blad.raster().HoogteLabel(labelBreedte * schaal, labelHoogte * schaal);
        ZetOpBlad(m_lblRasterHoogte, QRectF(h.topLeft(), QSizeF(labelBreedte, labelHoogte)));
    }
    // The panel of global changes shows only in Wijzigen mode.
    m_frame6->setVisible(m_blad.programma().Modus() == Ontwerpmodus::Wijzigen);
    m_lblStijl->setText(m_blad.programma().Stijl.Stijlregel());
    // The hint to finish the cabinet goes once its frame is built.
    m_lblMaakaf->setVisible(!m_blad.VerderOntwerpenZichtbaar());
    LegOnderDeOnderdelen(m_picture1->Onderdelenvlak(), Onderlaag());
    if (m_blad.meetlint().Actief()) m_picture1->setCursor(Qt::CrossCursor);
    m_picture1->update();
    emit bladGewijzigd();
}

bool Form1::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (object == m_lblPicture1) {
            // A click on lblPicture1 opens the brand address through OpenAdres and is consumed.
            OpenAdres(QUrl(QStringLiteral("http://") + m_p.Merkadres));
            return true;
        }
        // These clicks are not consumed: after ending the drag, the event still reaches the frame.
        if (object == m_frame1 || object == m_frame3 || object == m_frame4) {
            // A click beside the sheet ends whatever drag or resize was going on.
            m_blad.slepen().BuitenBladGeklikt();
            m_picture1->unsetCursor();
            Bijwerken();
        }
    }
    return QWidget::eventFilter(object, event);
}
