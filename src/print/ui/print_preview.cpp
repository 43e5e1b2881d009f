/*
 * Shows the rendered page of a Printopdracht in a modal dialog. A label holds the page image below
 * a tool strip. Two scroll bars move the label, and the buttons and boxes forward to the
 * Printopdracht. Every change that can alter the page ends in ToonPagina, which fetches the image
 * and page size again and lays out the scroll bars. Geometry is kept in twips and turned into
 * pixels by UiStijl::Px. The page's unscrolled top lies at 360 twips, under the strip.
 */
#include "print/ui/print_preview.h"
#include "core/ui/file_dialog.h"
#include "core/ui/message_box.h"
#include "core/ui/ui_style.h"
#include "print/printopdracht.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <functional>

namespace
{
constexpr double kBalk = 255; // thickness of a scroll bar, twips

// Each of the four values is converted to pixels separately.
QRect vak(double left, double top, double breedte, double hoogte)
{
    return QRect(UiStijl::Px(left), UiStijl::Px(top), UiStijl::Px(breedte), UiStijl::Px(hoogte));
}

// W must take (text, parent), as QPushButton, QLabel and QCheckBox do. The parent widget owns the
// new widget.
template <typename W> W *maak(QWidget *ouder, const char *naam, const QString &tekst, QRect plaats)
{
    auto *w = new W(tekst, ouder);
    w->setObjectName(QLatin1String(naam));
    w->setFont(UiStijl::Verdana());
    w->setGeometry(plaats);
    return w;
}
} // namespace

frmPrintPreview1::frmPrintPreview1(Printopdracht &opdracht, QWidget *parent)
    : QDialog(parent), m_opdracht(opdracht)
{
    // Set before the first page is requested at the end of the constructor.
    m_opdracht.VoorbeeldPixelverhouding = devicePixelRatioF();
    setObjectName(QStringLiteral("frmPrintPreview1"));
    setWindowTitle(QStringLiteral("Hortelbrink - Print voorbeeld"));
    setFont(UiStijl::Verdana());
    setModal(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, UiStijl::Venster());
    setPalette(pal);
    setAutoFillBackground(true);
    // The widgets must exist before ToonPagina, which uses the label and the scroll bars.
    bouw();
    move(UiStijl::Px(100), UiStijl::Px(100));
    resize(UiStijl::Px(14000), UiStijl::Px(10000));
    setWindowState(Qt::WindowMaximized);
    ToonPagina();
}

void frmPrintPreview1::bouw()
{
    // The page lies under the tool strip and the scroll bars, so it is made first.
    m_pagina = new QLabel(this);
    m_pagina->setObjectName(QStringLiteral("picPFScroll"));
    m_pagina->setAutoFillBackground(true);
    QPalette wit = m_pagina->palette();
    wit.setColor(QPalette::Window, Qt::white);
    m_pagina->setPalette(wit);
    m_pagina->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_sluit = maak<QPushButton>(this, "Command1", QStringLiteral("Sluit scherm"), vak(0, 0, 1215, 375));
    m_printPagina =
        maak<QPushButton>(this, "Command4", QStringLiteral("Print pagina"), vak(1200, 0, 1215, 375));
    m_printAlles =
        maak<QPushButton>(this, "Command7", QStringLiteral("Print alles"), vak(2400, 0, 1095, 375));
    // Printing everything is offered only for the cabinet printout, not in photo or table mode.
    const bool alles = !m_opdracht.FotoModus && !m_opdracht.Tafelmodus();
    m_printAlles->setVisible(alles);

    m_strip = new QWidget(this);
    m_strip->setObjectName(QStringLiteral("picLeeg1"));
    // With the print-all button hidden, the strip moves left to close the gap.
    m_strip->setGeometry(vak(alles ? 3480 : 2400, 0, 10095, 375));
    m_strip->setAutoFillBackground(true);

    maak<QLabel>(m_strip, "Label1", QStringLiteral("Schaal:"), vak(240, 60, 700, 255));
    m_schaal = new QLineEdit(m_opdracht.Staat().Text1, m_strip);
    m_schaal->setObjectName(QStringLiteral("Text1"));
    m_schaal->setGeometry(vak(960, 20, 615, 285));
    auto *min = maak<QPushButton>(m_strip, "Command2", QStringLiteral("-"), vak(1680, 30, 375, 255));
    auto *plus = maak<QPushButton>(m_strip, "Command3", QStringLiteral("+"), vak(2040, 30, 375, 255));
    maak<QLabel>(m_strip, "Label2", QStringLiteral("Papier:"), vak(2640, 60, 700, 255));
    auto *a4 = maak<QPushButton>(m_strip, "Command5", QStringLiteral("A4"), vak(3360, 30, 375, 255));
    auto *a3 = maak<QPushButton>(m_strip, "Command6", QStringLiteral("A3"), vak(3720, 30, 375, 255));
    auto *staand = maak<QPushButton>(m_strip, "Command8", QStringLiteral("staand"), vak(4200, 30, 735, 255));
    auto *liggend =
        maak<QPushButton>(m_strip, "Command9", QStringLiteral("liggend"), vak(4920, 30, 855, 255));
    m_zijaanzicht =
        maak<QCheckBox>(m_strip, "chkZijaanzicht", QStringLiteral("Zijaanzicht"), vak(5880, 50, 1335, 255));
    m_maten = maak<QCheckBox>(m_strip, "chkMaten", QStringLiteral("Maten"), vak(7200, 50, 1215, 255));
    m_zijaanzicht->setChecked(m_opdracht.Staat().Zijaanzicht);
    m_maten->setChecked(m_opdracht.Staat().Maten);
    // Only the cabinet printout reads the sizes box.
    const bool kast = !m_opdracht.FotoModus && !m_opdracht.Tafelmodus();
    m_zijaanzicht->setVisible(kast);
    m_maten->setVisible(kast);
    m_pdf =
        maak<QPushButton>(m_strip, "cmdPdf", QStringLiteral("Opslaan als PDF..."), vak(8520, 30, 1500, 255));

    // findChildren searches recursively, so the buttons inside the strip get the button colour
    // too.
    for (QPushButton *knop : findChildren<QPushButton *>()) {
        QPalette p = knop->palette();
        p.setColor(QPalette::Button, UiStijl::Knop());
        knop->setPalette(p);
    }

    m_h = new QScrollBar(Qt::Horizontal, this);
    m_h->setObjectName(QStringLiteral("HScroll1"));
    m_v = new QScrollBar(Qt::Vertical, this);
    m_v->setObjectName(QStringLiteral("VScroll1"));
    // Scroll values are twips of page offset, so a step moves the page 500 twips and a page step
    // 1000.
    for (QScrollBar *b : {m_h, m_v}) {
        b->setSingleStep(500);
        b->setPageStep(1000);
    }
    m_hoek = new QWidget(this);
    m_hoek->setObjectName(QStringLiteral("picLeeg"));
    m_hoek->setAutoFillBackground(true);

    connect(m_sluit, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_printPagina, &QPushButton::clicked, this, [this] { m_opdracht.PrintPagina(); });
    connect(m_printAlles, &QPushButton::clicked, this, [this] { m_opdracht.PrintAlles(); });
    connect(m_pdf, &QPushButton::clicked, this, &frmPrintPreview1::opslaanAlsPdf);
    // The typed scale counts from the next redraw.
    connect(m_schaal, &QLineEdit::textEdited, this,
            [this](const QString &t) { m_opdracht.ZetSchaaltekst(t); });
    // Kleiner and Groter report whether the scale changed. At a limit, neither the field nor the
    // page is refreshed. Otherwise the field shows the scale from the Staat.
    const auto schaalKnop = [this](bool veranderd) {
        if (!veranderd) return;
        m_schaal->setText(m_opdracht.Staat().Text1);
        ToonPagina();
    };
    connect(min, &QPushButton::clicked, this, [this, schaalKnop] { schaalKnop(m_opdracht.Kleiner()); });
    connect(plus, &QPushButton::clicked, this, [this, schaalKnop] { schaalKnop(m_opdracht.Groter()); });
    // Plain calls rather than pointers to member functions: g++ 12's sanitizer build reports a call
    // through such a pointer here as a member access through null.
    const std::pair<QPushButton *, std::function<void()>> paginaKnoppen[] = {
        {a4, [this] { m_opdracht.A4(); }},
        {a3, [this] { m_opdracht.A3(); }},
        {staand, [this] { m_opdracht.Staand(); }},
        {liggend, [this] { m_opdracht.Liggend(); }}};
    // Each paper or orientation button runs its action first and then redraws with the new page
    // size.
    for (const auto &[knop, actie] : paginaKnoppen)
        connect(knop, &QPushButton::clicked, this, [this, actie] {
            actie();
            ToonPagina();
        });
    connect(m_zijaanzicht, &QCheckBox::clicked, this, [this](bool aan) {
        m_opdracht.ZetZijaanzicht(aan);
        ToonPagina();
    });
    connect(m_maten, &QCheckBox::clicked, this, [this](bool aan) {
        m_opdracht.ZetMaten(aan);
        ToonPagina();
    });
    connect(m_h, &QScrollBar::valueChanged, this, [this](int waarde) {
        // A horizontal value v shifts the page left by v twips.
        m_paginaLeft = -waarde;
        plaatsPagina();
    });
    connect(m_v, &QScrollBar::valueChanged, this, [this](int waarde) {
        // The vertical offset counts from 360, so value 0 keeps the page just below the strip.
        m_paginaTop = 360 - waarde;
        plaatsPagina();
    });
}

// The label takes the page's size in twips, converted to pixels. The scroll bars are recomputed
// because paper and orientation change that size.
void frmPrintPreview1::ToonPagina()
{
    const QImage &beeld = m_opdracht.Voorbeeldpagina();
    const Paginamaten maten = m_opdracht.Voorbeeldmaten();
    m_pagina->setPixmap(QPixmap::fromImage(beeld));
    m_pagina->resize(UiStijl::Px(maten.Breedte), UiStijl::Px(maten.Hoogte));
    plaatsSchuifbalken();
    plaatsPagina();
}

void frmPrintPreview1::plaatsPagina()
{
    m_pagina->move(UiStijl::Px(m_paginaLeft), UiStijl::Px(m_paginaTop));
}

void frmPrintPreview1::plaatsSchuifbalken()
{
    // Widget pixels to twips at 15 twips per pixel.
    const QSizeF binnen(width() * 15.0, height() * 15.0);
    const Paginamaten maten = m_opdracht.Voorbeeldmaten();
    const Schuifbalken s =
        BerekenSchuifbalken(binnen, QSizeF(maten.Breedte, maten.Hoogte), m_paginaTop, kBalk);
    const int dikte = UiStijl::Px(kBalk);
    m_h->setGeometry(0, height() - dikte, UiStijl::Px(s.HBreedte), dikte);
    // The vertical bar starts at 360, below the strip.
    m_v->setGeometry(width() - dikte, UiStijl::Px(360), dikte, UiStijl::Px(s.VHoogte));
    m_h->setRange(0, int(s.HMaximum));
    m_v->setRange(0, int(s.VMaximum));
    m_h->setVisible(s.HZichtbaar);
    m_v->setVisible(s.VZichtbaar);
    // When a bar is hidden, its offset resets so the page cannot stay scrolled out of reach.
    if (!s.HZichtbaar) m_paginaLeft = 0;
    if (!s.VZichtbaar) m_paginaTop = 360;
    m_hoek->setGeometry(width() - dikte, height() - dikte, dikte, dikte);
    m_hoek->setVisible(s.HoekZichtbaar);
    // The strip is stretched to the window's right edge but never made narrower than it is.
    m_strip->resize(qMax(m_strip->width(), width() - m_strip->x()), m_strip->height());
}

void frmPrintPreview1::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Opened maximised; where no window manager does that, the window takes the screen's free area.
    if (QScreen *scherm = screen()) setGeometry(scherm->availableGeometry());
}

void frmPrintPreview1::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // A new window size changes the room for the page, so the bars and the page are placed again.
    plaatsSchuifbalken();
    plaatsPagina();
}

void frmPrintPreview1::opslaanAlsPdf()
{
    QString pad = FileDialog::getSaveFileName(this, QStringLiteral("Opslaan als PDF"), QString(),
                                              QStringLiteral("PDF-bestanden (*.pdf)"));
    // An empty path means the dialog was cancelled.
    if (pad.isEmpty()) return;
    // The extension check ignores case: "plan" becomes "plan.pdf", and "plan.PDF" stays as it is.
    if (!pad.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) pad += QStringLiteral(".pdf");
    const QString reden = m_opdracht.SlaOpAlsPdf(pad);
    // SlaOpAlsPdf returns an empty string on success; otherwise the returned reason is shown.
    if (!reden.isEmpty())
        MessageBox::show(
            this, QStringLiteral("Hortelbrink"),
            QStringLiteral("Het bestand %1 kon niet worden geschreven: %2.\n\nEen bestand dat er al "
                           "stond, is niet veranderd.")
                .arg(pad, reden),
            QMessageBox::Ok, QMessageBox::Critical);
}
