/*
 * Builds the design window's fixed widgets on m_picture1: the toolbar frame, the component palette
 * with its hidden global-changes frame, the attribute palette, the group buttons and the sheet's
 * labels. Each method makes its widgets, places them in twips through Zet, and wires their clicks
 * to Form1 methods, lambdas or signals. Buttons are appended to their lists in index order, so a
 * list position equals the toolbar or palette index. bouwToolbar must run before
 * bouwAttribuutpalet, which installs an event filter on m_frame3.
 */
#include "sheet/ui/design_window_bouw.h"
#include "core/ui/message_box.h"
#include "core/ui/ui_style.h"
#include "elements/control_arrays.h"
#include "model/palette_table.h"
#include "sheet/ui/design_window.h"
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
#include <cmath>

using namespace Formbouw;
using UiStijl::Px;
using UiStijl::Zet;

// ---- Building ----

void Form1::bouwToolbar()
{
    m_frame3 = MaakFrame(QStringLiteral("Frame3"), m_picture1);
    // Nine slots, one per button including the 3D button at index 8; the click lambdas index it,
    // so it is sized before any button exists.
    m_toolbarCommando.resize(9);
    for (int i = 0; i < 8; ++i) {
        auto *knop = new QToolButton(m_frame3);
        knop->setObjectName(QStringLiteral("cmdToolbar_%1").arg(i));
        knop->setToolTip(QString::fromLatin1(kToolbarTips[i]));
        knop->setIcon(QIcon(QPixmap::fromImage(m_merk.Toolbar(i).image())));
        knop->setIconSize(QSize(Px(240), Px(240)));
        knop->setAutoRaise(true);
        // Buttons step 360 twips and are 300 wide, which leaves a 60 twip gap: button 3 sits at
        // 120 + 3 * 360 = 1200.
        Zet(knop, 120 + i * 360, 105, 300, 315);
        // Only Beginraster (4) and Meetlint (5) start enabled.
        knop->setEnabled(i == 4 || i == 5);
        connect(knop, &QToolButton::clicked, this, [this, i] {
            // Buttons 4 and 5 call their methods directly; the others run the command in their
            // slot, and do nothing while that slot is empty.
            if (i == 4)
                Beginraster();
            else if (i == 5)
                Meetlint();
            else if (m_toolbarCommando[i])
                m_toolbarCommando[i]();
        });
        m_cmdToolbar.append(knop);
    }
    // "3D" has no picture of its own in the brand's toolbar set: a caption shows what it does.
    auto *drieD = new QToolButton(m_frame3);
    drieD->setObjectName(QStringLiteral("cmdToolbar_8"));
    drieD->setText(QStringLiteral("3D"));
    drieD->setToolTip(QStringLiteral("Bekijk in 3D"));
    drieD->setFont(UiStijl::Verdana(8.25, true));
    drieD->setAutoRaise(true);
    // Index 8 continues the row: 120 + 8 * 360 = 3000 twips.
    Zet(drieD, 120 + 8 * 360, 105, 300, 315);
    drieD->setEnabled(false);
    connect(drieD, &QToolButton::clicked, this, [this] {
        if (m_toolbarCommando[8]) m_toolbarCommando[8]();
    });
    m_cmdToolbar.append(drieD);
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
        // Buttons are made in kPaletten order, so m_cmdInvoegen[k] and KiesPalet(k) use the
        // palette index, not the row.
        auto *knop = new QPushButton(QString::fromLatin1(kPaletten[k]), m_frame1);
        knop->setObjectName(QStringLiteral("cmdInvoegen_%1").arg(k));
        knop->setFont(UiStijl::Verdana());
        knop->setStyleSheet(KnopStijl(UiStijl::Knop()));
        connect(knop, &QPushButton::clicked, this, [this, k] { KiesPalet(k); });
        m_cmdInvoegen.append(knop);
    }
    // Rows follow kPaletVolgorde: row 1 gets palette 6, Schuifdeuren, at 540 + 315 = 855 twips,
    // which moves Open ruimte down to row 2.
    for (int rij = 0; rij < 7; ++rij)
        Zet(m_cmdInvoegen[kPaletVolgorde[rij]], kPreviewLeft, kKnopTop + rij * kKnopStap, kPreviewBreedte,
            285);
    m_paletStap2 =
        MaakLabel(QStringLiteral("2. Sleep onderdeel naar blad"), QStringLiteral("lblStap2"), m_frame1);
    m_paletStap2->setFont(UiStijl::Verdana());
    // Just below the seventh row: 540 + 7 * 315 + 120 = 2865 twips.
    Zet(m_paletStap2, kPreviewLeft, kKnopTop + 7 * kKnopStap + 120, 2400, 255);
    for (int i = 0; i < 4; ++i) {
        // Four preview pictures, each with an empty centred caption kept in m_lblOnderdeel at the
        // same index.
        m_imgOnderdeel.append(maakPaletPlaatje(false, i, m_frame1));
        auto *bijschrift = MaakLabel(QString(), QStringLiteral("lblOnderdeel_%1").arg(i), m_frame1);
        bijschrift->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_lblOnderdeel.append(bijschrift);
    }
    // The global-changes frame is built here, so every call of bouwPalet also makes Frame6.
    bouwGlobaleWijzigingen();
    // Form1's eventFilter receives this frame's events.
    m_frame1->installEventFilter(this);
}

void Form1::bouwGlobaleWijzigingen()
{
    // Global changes take the palette's place after the frame construction: one button per aspect
    // of the style, each opening the style dialog on its page.
    m_frame6 = MaakFrame(QStringLiteral("Frame6"), m_picture1);
    auto *kop =
        MaakLabel(QStringLiteral("Voer globale wijzigingen door"), QStringLiteral("lblWijzigen"), m_frame6);
    kop->setFont(UiStijl::Verdana(8.25, true));
    kop->setWordWrap(true);
    Zet(kop, kPreviewLeft, 240, 2300, 480);
    for (int rij = 0; rij < int(std::size(kGlobaleWijzigingen)); ++rij) {
        const GlobaleWijziging &w = kGlobaleWijzigingen[rij];
        auto *knop = new QPushButton(QString::fromLatin1(w.tekst), m_frame6);
        // Object names and the emitted index come from the table's index field, not the row, so
        // the rows' order does not change what each button asks for.
        knop->setObjectName(QStringLiteral("cmdWijzigen_%1").arg(w.index));
        knop->setFont(UiStijl::Verdana());
        knop->setStyleSheet(KnopStijl(UiStijl::Knop()));
        // Rows are 420 twips apart and 360 tall: row 2 starts at 840 + 2 * 420 = 1680.
        Zet(knop, kPreviewLeft, 840 + rij * 420, kPreviewBreedte, 360);
        const int index = w.index;
        connect(knop, &QPushButton::clicked, this, [this, index] { emit globaleWijzigingGevraagd(index); });
    }
    // The style the cabinet is in, under its buttons.
    m_lblStijl = MaakLabel(QString(), QStringLiteral("lblStijl"), m_frame6);
    m_lblStijl->setFont(UiStijl::Verdana());
    m_lblStijl->setWordWrap(true);
    m_lblStijl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The style label sits 120 twips below the slot after the last row, so it follows the table's
    // length.
    Zet(m_lblStijl, kPreviewLeft, 840 + int(std::size(kGlobaleWijzigingen)) * 420 + 120, 2300, 900);
    // Frame6 starts hidden, unlike Frame1.
    m_frame6->hide();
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
        // Unlike the component palette, these buttons sit in index order: button 3 at 540 + 3 *
        // 315 = 1485 twips.
        Zet(knop, kPreviewLeft, kKnopTop + k * kKnopStap, kPreviewBreedte, 285);
        connect(knop, &QPushButton::clicked, this, [this, k] { KiesAttribuutpalet(k); });
        m_cmdAparatuur.append(knop);
    }
    m_attribuutStap2 =
        MaakLabel(QStringLiteral("2. Sleep attribuut naar blad"), QStringLiteral("lblAttribuut2"), m_frame4);
    m_attribuutStap2->setFont(UiStijl::Verdana());
    // Below the fourth row: 540 + 4 * 315 + 120 = 1920 twips.
    Zet(m_attribuutStap2, kPreviewLeft, kKnopTop + 4 * kKnopStap + 120, 2400, 255);
    for (int i = 0; i < 4; ++i)
        m_imgAparatuur.append(maakPaletPlaatje(true, i, m_frame4));
    m_chkVerberg = new QCheckBox(QStringLiteral("Verberg de attributen"), m_frame4);
    m_chkVerberg->setObjectName(QStringLiteral("chkVerberg"));
    m_chkVerberg->setFont(UiStijl::Verdana());
    QPalette zwart = m_chkVerberg->palette();
    zwart.setColor(QPalette::WindowText, Qt::black);
    m_chkVerberg->setPalette(zwart);
    // clicked, not toggled, so only a click on the box reaches VerbergAttributen; setChecked from
    // code does not emit it.
    connect(m_chkVerberg, &QCheckBox::clicked, this, [this](bool aan) { VerbergAttributen(aan); });
    m_frame4->installEventFilter(this);
    // m_frame3 is made by bouwToolbar, which must therefore have run first.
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
    // Runs only after both buttons exist and are connected.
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
    // Sized to its text, so only the text itself is the clickable area.
    m_lblPicture1->adjustSize();
    // A QLabel has no click signal, so its clicks reach Form1 through the event filter.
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
    // Mouse events pass through the grid labels to the widget beneath them.
    m_lblRasterBreedte->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lblRasterHoogte->setAttribute(Qt::WA_TransparentForMouseEvents);
}
