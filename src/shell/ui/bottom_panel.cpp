/*
 * Builds the main window's bottom panel in fixed twip coordinates converted by Px: six titled
 * frames from left to right, two style buttons in one spot, and a status line under the frames.
 * Each button comes from maakKnop, so allButtons lists them in creation order. The constructor's
 * build calls fix that order and every position; after construction only the status line's width
 * and the design-size frame's position follow resizes.
 */
#include "shell/ui/bottom_panel.h"
#include "core/ui/ui_style.h"
#include "shell/ui/panel_button.h"
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>

using UiStijl::Px;

namespace
{
// Frame positions in twips, left to right; the last frame follows the right edge.
constexpr int kTop = 30;
// With kTop 30 each frame ends at 1410 twips, above the status line at FramesHoogteTwips, 1470.
constexpr int kFrameHoogte = 1380;

// Frames share top and height; only the left edge and width differ.
QGroupBox *maakFrame(const QString &titel, const QString &naam, QWidget *ouder, int left, int breedte)
{
    auto *f = new QGroupBox(titel, ouder);
    f->setObjectName(naam);
    f->setFont(UiStijl::Verdana());
    f->setGeometry(Px(left), Px(kTop), Px(breedte), Px(kFrameHoogte));
    return f;
}

// Coordinates are twips relative to the parent; 255 is one text row.
QLabel *maakLabel(const QString &tekst, QWidget *ouder, int left, int top, int breedte, int hoogte = 255)
{
    auto *l = new QLabel(tekst, ouder);
    l->setFont(UiStijl::Verdana());
    l->setGeometry(Px(left), Px(top), Px(breedte), Px(hoogte));
    return l;
}

// Value labels are 780 wide and right-aligned so numbers line up; the object name lets other code
// find them.
QLabel *maakWaarde(const QString &naam, QWidget *ouder, int left, int top)
{
    QLabel *l = maakLabel(QString(), ouder, left, top, 780);
    l->setObjectName(naam);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}
} // namespace

BottomPanel::BottomPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Picture2"));
    // HoogteTwips is 1470 + 300 = 1770: frames plus status line.
    setFixedHeight(Px(HoogteTwips));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, UiStijl::Venster());
    setPalette(pal);
    setFont(UiStijl::Verdana());
    setFrameShape(QFrame::NoFrame);
    // Every frame must fit beside the right-aligned outer sizes.
    setMinimumWidth(Px(MinimumBreedteTwips));

    // This order sets m_knoppen: six inner-size buttons, two style buttons, then three component,
    // four panel and six add buttons, 21 in all.
    bouwBinnenmaat();
    bouwBuitenmaten();
    bouwStijlknoppen();
    bouwOnderdeel();
    bouwPaneel();
    bouwToevoegen();
    bouwBuitenmatenMeubel();
    bouwStatusregel();
}

// The parent owns the button; m_knoppen only lists it.
PanelButton *BottomPanel::maakKnop(const QString &tekst, const QString &naam, QWidget *ouder)
{
    auto *b = new PanelButton(tekst, ouder);
    b->setObjectName(naam);
    m_knoppen.append(b);
    return b;
}

void BottomPanel::bouwBinnenmaat()
{
    m_binnenmaat =
        maakFrame(QStringLiteral("Binnenmaat onderdeel"), QStringLiteral("fraBinnenmaat"), this, 60, 2580);
    const QString rijen[] = {QStringLiteral("Hoogte:"), QStringLiteral("Breedte:"),
                             QStringLiteral("Diepte:")};
    for (int i = 0; i < 3; ++i) {
        // Rows are 345 apart: tops 300, 645 and 990.
        const int top = 300 + i * 345;
        maakLabel(rijen[i], m_binnenmaat, 120, top, 900);
        auto *box = new QLineEdit(m_binnenmaat);
        box->setObjectName(QStringLiteral("txtMaten_%1").arg(i));
        box->setFont(UiStijl::Verdana());
        box->setAlignment(Qt::AlignRight);
        // Box and buttons start 15 above the label and are 300 tall, so they straddle its 255-twip
        // row.
        box->setGeometry(Px(1020), Px(top - 15), Px(780), Px(300));
        m_maten.append(box);
        // Each row's buttons share index i with txtMaten_i.
        PanelButton *min = maakKnop(QStringLiteral("-"), QStringLiteral("cmdMin_%1").arg(i), m_binnenmaat);
        min->setGeometry(Px(1860), Px(top - 15), Px(300), Px(300));
        PanelButton *plus = maakKnop(QStringLiteral("+"), QStringLiteral("cmdPlus_%1").arg(i), m_binnenmaat);
        plus->setGeometry(Px(2190), Px(top - 15), Px(300), Px(300));
    }
}

void BottomPanel::bouwBuitenmaten()
{
    m_buitenmaten =
        maakFrame(QStringLiteral("Buitenmaten"), QStringLiteral("fraBuitenmaten"), this, 2700, 1560);
    const QString rijen[] = {QStringLiteral("Hoog:"), QStringLiteral("Breed:"), QStringLiteral("Diep:")};
    const QString namen[] = {QStringLiteral("lblOnderdeelHoogte"), QStringLiteral("lblOnderdeelBreedte"),
                             QStringLiteral("lblOnderdeelDiepte")};
    for (int i = 0; i < 3; ++i) {
        const int top = 300 + i * 345;
        maakLabel(rijen[i], m_buitenmaten, 120, top, 720);
        // Values start at 720, where the 720-wide captions end, and reach 1500 in the 1560-wide
        // frame.
        m_onderdeelMaat[i] = maakWaarde(namen[i], m_buitenmaten, 720, top);
    }
}

void BottomPanel::bouwStijlknoppen()
{
    // Two buttons in one place: only one is shown at a time.
    m_maakMeubel =
        maakKnop(QStringLiteral("Zet het meubel in de gekozen stijl"), QStringLiteral("cmdMaakmeubel"), this);
    m_verderOntwerpen =
        maakKnop(QStringLiteral("Ga verder met het ontwerpen"), QStringLiteral("cmdVerderOntwerpen"), this);
    // The text test takes the first caption to mean the styling button; any other gets the
    // "verder" lines.
    for (PanelButton *b : {m_maakMeubel, m_verderOntwerpen}) {
        b->setFont(UiStijl::Verdana(11.25, true));
        b->setGeometry(Px(4320), Px(90), Px(2400), Px(1320));
        // The captions are long for the button: break them over three lines.
        b->setText(b->text() == QLatin1String("Zet het meubel in de gekozen stijl")
                       ? QStringLiteral("Zet het meubel\nin de gekozen\nstijl")
                       : QStringLiteral("Ga verder\nmet het\nontwerpen"));
        // text() returns a copy, so replace leaves the shown caption with its line breaks.
        b->setAccessibleName(b->text().replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    // The styling button is the visible one at start.
    m_verderOntwerpen->hide();
}

void BottomPanel::bouwOnderdeel()
{
    m_onderdeel = maakFrame(QStringLiteral("Onderdeel"), QStringLiteral("fraOnderdeel"), this, 6780, 1380);
    m_verwijder = maakKnop(QStringLiteral("Verwijder"), QStringLiteral("cmdVerwijder"), m_onderdeel);
    m_openen = maakKnop(QStringLiteral("Openen"), QStringLiteral("cmdOpenen"), m_onderdeel);
    m_sluiten = maakKnop(QStringLiteral("Sluiten"), QStringLiteral("cmdSluiten"), m_onderdeel);
    // Buttons step 360 from 270: 270, 630, 990, each 315 tall.
    int top = 270;
    for (PanelButton *b : {m_verwijder, m_openen, m_sluiten}) {
        b->setGeometry(Px(120), Px(top), Px(1140), Px(315));
        top += 360;
    }
}

void BottomPanel::bouwPaneel()
{
    m_paneelInDeur =
        maakFrame(QStringLiteral("Paneel in deur"), QStringLiteral("fraPaneel"), this, 8220, 2040);
    const QString teksten[] = {QStringLiteral("Hout"), QStringLiteral("Glas met roedes"),
                               QStringLiteral("Glas"), QStringLiteral("Glas en hout")};
    for (int i = 0; i < 4; ++i) {
        PanelButton *b = maakKnop(teksten[i], QStringLiteral("cmdPaneel_%1").arg(i), m_paneelInDeur);
        // Tops 255, 525, 795 and 1065; the last ends at 1320, inside the 1380 frame.
        b->setGeometry(Px(120), Px(255 + i * 270), Px(1800), Px(255));
        m_paneel.append(b);
    }
}

void BottomPanel::bouwToevoegen()
{
    m_voegToe = maakFrame(QStringLiteral("Voeg aan onderdeel toe"), QStringLiteral("fraToevoegen"), this,
                          10320, 5040);
    const QString teksten[] = {QStringLiteral("Legplank"),    QStringLiteral("Uitschuifbaar werkblad"),
                               QStringLiteral("Schuifplank"), QStringLiteral("Tussenschot"),
                               QStringLiteral("Binnen lade"), QStringLiteral("Legplank van glas")};
    for (int i = 0; i < 6; ++i) {
        PanelButton *b = maakKnop(teksten[i], QStringLiteral("cmdToevoegen_%1").arg(i), m_voegToe);
        // Two columns 2430 apart, three rows 360 apart: i = 3 goes to column 1, row 1, at (2550,
        // 630).
        b->setGeometry(Px(120 + (i % 2) * 2430), Px(270 + (i / 2) * 360), Px(2370), Px(315));
        m_toevoegen.append(b);
    }
}

void BottomPanel::bouwBuitenmatenMeubel()
{
    // At 15420 and 2040 wide it ends at 17460, inside the 17640 minimum width.
    m_buitenmatenMeubel = maakFrame(QStringLiteral("Buitenmaten meubel"),
                                    QStringLiteral("fraBuitenmatenMeubel"), this, 15420, 2040);
    const QString rijen[] = {QStringLiteral("Hoogte"), QStringLiteral("Breedte"), QStringLiteral("Diepte")};
    const QString namen[] = {QStringLiteral("lblHoogte"), QStringLiteral("lblBreedte"),
                             QStringLiteral("lblDiepte")};
    for (int i = 0; i < 3; ++i) {
        const int top = 300 + i * 345;
        maakLabel(rijen[i], m_buitenmatenMeubel, 120, top, 900);
        // Values start at 1080, past the captions' end at 1020, and end at 1860.
        m_meubelMaat[i] = maakWaarde(namen[i], m_buitenmatenMeubel, 1080, top);
    }
}

void BottomPanel::bouwStatusregel()
{
    auto *regel = new QWidget(this);
    regel->setObjectName(QStringLiteral("Statusregel"));
    // The row starts at 1470, under the frames, with the panel's width at this moment; resizeEvent
    // keeps it matched later.
    regel->setGeometry(0, Px(FramesHoogteTwips), width(), Px(StatusHoogteTwips));
    auto *layout = new QHBoxLayout(regel);
    layout->setContentsMargins(Px(120), 0, Px(120), Px(30));
    layout->setSpacing(Px(600));
    const char *const namen[] = {"lblIndicatieprijs", "lblPostvak", "lblBeginraster", "lblZoom"};
    for (int i = 0; i < 4; ++i) {
        m_status[i] = new QLabel(regel);
        m_status[i]->setObjectName(QLatin1String(namen[i]));
        m_status[i]->setFont(UiStijl::Verdana());
        // Plain text keeps later messages from being read as markup.
        m_status[i]->setTextFormat(Qt::PlainText);
        layout->addWidget(m_status[i]);
        // The price stands on its own at the left; the rest keep to the right edge.
        if (i == 0) layout->addStretch(1);
    }
}

void BottomPanel::WisMaten()
{
    // Only the three inner-size boxes are cleared; the size labels keep their text.
    for (QLineEdit *box : m_maten)
        box->clear();
}

void BottomPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The row is found by name among direct children only and gets the new width at the same
    // height. The width is multiplied by 15 and compared with 2655: 177 pixels leaves the frame in
    // place, 178 moves it so its right edge is Px(120) from the panel's edge, at the same y.
    if (QWidget *regel = findChild<QWidget *>(QStringLiteral("Statusregel"), Qt::FindDirectChildrenOnly))
        regel->resize(width(), regel->height());
    // Above 2655 twips the design's outer sizes stay 120 twips from the right edge.
    if (event->size().width() * 15 > 2655)
        m_buitenmatenMeubel->move(width() - m_buitenmatenMeubel->width() - Px(120), m_buitenmatenMeubel->y());
}
