/*
 * The parts explanation dialog: a column of page buttons on the left and a stack of pages on the
 * right, one per entry in Uitlegpaginas. Pages start as empty widgets of fixed width. bouwInhoud
 * builds a page's labels and picture slots once, and vulPlaatjes loads its pictures once per
 * opening, both when the page is chosen. Measuring the dialog needs every page built, so the
 * measured size is kept under a key of font and screen resolution and reused while that key
 * matches. showEvent clears the loaded flags and shows page 0.
 */
#include "elements/ui/explanation_window.h"
#include "core/ui/ui_style.h"
#include "elements/explanation_pages.h"
#include "elements/ui/explanation_kit.h"
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace
{
// The size the window took, and what it depends on besides the fixed texts: the font and the screen's
// resolution.
struct BewaardeMaat {
    // Font key and resolution as built by MaatSleutel; empty until a size has been measured.
    QString sleutel;
    // The window size that was fixed under that key.
    QSize maat;
};
BewaardeMaat &Bewaard()
{
    // A function-local static, shared by every frmUitleg for the rest of the program's run.
    static BewaardeMaat bewaard;
    return bewaard;
}
QString MaatSleutel()
{
    const QScreen *scherm = QGuiApplication::primaryScreen();
    // With no primary screen, the resolution part is 0, and the key is still not empty.
    const qreal dpi = scherm ? scherm->logicalDotsPerInch() : 0;
    return UiStijl::Verdana().key() + QLatin1Char('/') + QString::number(dpi);
}
} // namespace

frmUitleg::frmUitleg(clsAfwerking &afwerking, clsElementen &elementen, QWidget *parent, Maat maat)
    : QDialog(parent), m_afwerking(afwerking), m_elementen(elementen)
{
    setObjectName(QStringLiteral("frmUitleg"));
    setWindowTitle(QStringLiteral("Uitleg Onderdelen"));
    setWindowFlags(Qt::Dialog | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(UiStijl::Verdana());
    setModal(true);
    Uitlegstijl::ZetAchtergrond(this, UiStijl::Dialoog());

    auto *hoofd = new QHBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 8, 8);
    hoofd->setSpacing(8);

    auto *links = new QWidget(this);
    links->setObjectName(QStringLiteral("fraKeuze"));
    Uitlegstijl::ZetAchtergrond(links, UiStijl::Venster());
    auto *linksLayout = new QVBoxLayout(links);
    linksLayout->setContentsMargins(10, 12, 10, 12);
    linksLayout->setSpacing(4);
    linksLayout->addWidget(Uitlegstijl::Tekst(QStringLiteral("Selecteer een onderdeel"), UiStijl::Verdana(),
                                              Uitlegstijl::Rood(), Qt::AlignLeft, links));
    const QList<Uitlegpagina> &paginas = Uitlegpaginas();
    for (int i = 0; i < paginas.size(); ++i) {
        QPushButton *knop =
            Uitlegstijl::Knop(paginas[i].Knop, QStringLiteral("cmdOnderdeel_%1").arg(i), links);
        connect(knop, &QPushButton::clicked, this, [this, i] { KiesPagina(i); });
        linksLayout->addWidget(knop);
        m_knoppen << knop;
    }
    linksLayout->addStretch(1);
    m_sluit = Uitlegstijl::Knop(QStringLiteral("Sluit scherm"), QStringLiteral("cmdSluit"), links);
    connect(m_sluit, &QPushButton::clicked, this, &QDialog::accept);
    linksLayout->addWidget(m_sluit);
    links->setFixedWidth(UiStijl::Px(2250));
    hoofd->addWidget(links);

    // The pages share one place; only the chosen one is shown.
    auto *rechts = new QVBoxLayout;
    rechts->setContentsMargins(0, 8, 0, 0);
    m_stapel = new QStackedWidget(this);
    m_stapel->setObjectName(QStringLiteral("fraPaginas"));
    m_stapel->setFixedWidth(UiStijl::Px(8895));
    for (int i = 0; i < paginas.size(); ++i) {
        QWidget *pagina = maakPagina(i);
        m_stapel->addWidget(pagina);
        m_paginas << pagina;
    }
    m_plaatjes.resize(paginas.size());
    // One built flag per page, all false. m_plaatjes has one empty list per page, which bouwInhoud
    // fills.
    m_gebouwd = QList<bool>(paginas.size(), false);
    rechts->addWidget(m_stapel);
    hoofd->addLayout(rechts, 1);

    // With the size known, a page's texts and pictures are made when it is first chosen; measuring needs
    // them all.
    if (maat == Maat::Later) return;
    // A size stored under the current key is reused. Otherwise every page is built and measured,
    // and the resulting size is stored.
    if (MaatBekend())
        setFixedSize(Bewaard().maat);
    else
        LegMaatVast();
    // The first page is on show when the window opens, so it is there before.
    bouwInhoud(0);
}

bool frmUitleg::MaatBekend()
{
    // False before any measurement, since the stored key starts empty, and also when the font or
    // resolution differs from the stored key.
    return !Bewaard().sleutel.isEmpty() && Bewaard().sleutel == MaatSleutel();
}

// Builds the page if needed, then asks its layout for the height at the page's current width. The
// result is not kept.
void frmUitleg::MeetPagina(int index)
{
    bouwInhoud(index);
    if (QWidget *pagina = m_paginas.value(index); pagina && pagina->layout())
        pagina->layout()->totalHeightForWidth(pagina->width());
}

void frmUitleg::LegMaatVast()
{
    // All pages are built first, so the size hints include the fullest page.
    for (int i = 0; i < m_paginas.size(); ++i)
        bouwInhoud(i);
    // As wide as the pages need, and as high as the fullest page needs at that width.
    const int breedte = std::max(sizeHint().width(), UiStijl::Px(11355));
    const int hoogte =
        layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(breedte) : sizeHint().height();
    setFixedSize(breedte, std::max(hoogte, UiStijl::Px(5430)));
    // Stores the current key with the size actually taken, for the next window under the same key.
    Bewaard() = {MaatSleutel(), size()};
}

QWidget *frmUitleg::maakPagina(int index)
{
    auto *pagina = new QWidget(this);
    pagina->setObjectName(QStringLiteral("fraPagina_%1").arg(index));
    Uitlegstijl::ZetAchtergrond(pagina, Qt::white);
    // Every page has the same fixed width as the stack, so heights measured at that width hold for
    // all pages.
    pagina->setFixedWidth(UiStijl::Px(8895));
    pagina->setMinimumHeight(UiStijl::Px(5655));
    return pagina;
}

void frmUitleg::bouwInhoud(int index)
{
    // A page that is out of range or already built is left as it is, so repeated calls change
    // nothing.
    if (index < 0 || index >= m_gebouwd.size() || m_gebouwd[index]) return;
    m_gebouwd[index] = true;
    const Uitlegpagina &p = Uitlegpaginas()[index];
    QWidget *pagina = m_paginas[index];
    auto *layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(8);
    auto *kop = Uitlegstijl::Tekst(p.Kop, UiStijl::Verdana(14.25, true), Qt::black, Qt::AlignLeft, pagina);
    kop->setObjectName(QStringLiteral("lblKop"));
    layout->addWidget(kop);

    const QFont omschrijvingFont = p.KleineOmschrijvingen ? UiStijl::Verdana(6.75) : UiStijl::Verdana();
    // The row count is rounded up: 7 items in 3 columns make (7 + 2) / 3 = 3 rows.
    const int rijen = (p.Items.size() + p.Kolommen - 1) / p.Kolommen;
    auto *raster = new QGridLayout;
    raster->setHorizontalSpacing(10);
    raster->setVerticalSpacing(3);
    QList<StretchedPicture *> plaatjes;
    int rasterRij = 0;
    // Each item row takes three grid rows: caption, picture and description. A fourth grid row is
    // added when a separator line follows.
    for (int rij = 0; rij < rijen; ++rij) {
        const int bijschriftRij = rasterRij++;
        const int plaatjeRij = rasterRij++;
        const int omschrijvingRij = rasterRij++;
        for (int k = 0; k < p.Kolommen; ++k) {
            const int n = rij * p.Kolommen + k;
            // The last row may be short; its empty columns get no widgets.
            if (n >= p.Items.size()) break;
            const Uitlegitem &item = p.Items[n];
            const QFont bijschriftFont =
                p.KleineBijschriften && rij == 0 ? UiStijl::Verdana(6.75) : UiStijl::Verdana();
            auto *bijschrift = Uitlegstijl::Tekst(item.Bijschrift, bijschriftFont, Uitlegstijl::Rood(),
                                                  Qt::AlignHCenter | Qt::AlignBottom, pagina);
            bijschrift->setObjectName(QStringLiteral("lblBijschrift_%1").arg(n));
            auto *plaatje = new StretchedPicture(pagina);
            plaatje->setObjectName(QStringLiteral("imgOnderdeel_%1").arg(n));
            // A page of one row gives its pictures the room; two rows share it.
            plaatje->setMaximumHeight(rijen == 1 ? 190 : 100);
            raster->addWidget(bijschrift, bijschriftRij, k);
            raster->addWidget(plaatje, plaatjeRij, k);
            if (!item.Omschrijving.isEmpty()) {
                auto *omschrijving = Uitlegstijl::Tekst(item.Omschrijving, omschrijvingFont, Qt::black,
                                                        Qt::AlignLeft | Qt::AlignTop, pagina);
                omschrijving->setObjectName(QStringLiteral("lblOmschrijving_%1").arg(n));
                raster->addWidget(omschrijving, omschrijvingRij, k);
            }
            plaatjes << plaatje;
        }
        // Each shared description spans g.Kolommen columns, starting at g.EersteKolom, on its
        // row's description line.
        for (const Gedeeldeomschrijving &g : p.Gedeeld) {
            if (g.Rij != rij) continue;
            auto *omschrijving = Uitlegstijl::Tekst(g.Tekst, omschrijvingFont, Qt::black,
                                                    Qt::AlignHCenter | Qt::AlignTop, pagina);
            raster->addWidget(omschrijving, omschrijvingRij, g.EersteKolom, 1, g.Kolommen);
        }
        // No line follows the last row.
        if (p.Scheidingslijn && rij + 1 < rijen) {
            auto *lijn = new QFrame(pagina);
            lijn->setObjectName(QStringLiteral("linScheiding"));
            lijn->setFrameShape(QFrame::HLine);
            lijn->setFrameShadow(QFrame::Plain);
            raster->addWidget(lijn, rasterRij++, 0, 1, p.Kolommen);
        }
    }
    // Equal stretch gives every column the same share of the width, whatever its text.
    for (int k = 0; k < p.Kolommen; ++k)
        raster->setColumnStretch(k, 1);
    layout->addLayout(raster);
    layout->addStretch(1);

    if (!p.Noot.isEmpty()) {
        auto *noot =
            Uitlegstijl::Tekst(p.Noot, UiStijl::Verdana(), Uitlegstijl::Groen(), Qt::AlignLeft, pagina);
        noot->setObjectName(QStringLiteral("lblNoot"));
        layout->addWidget(noot);
    }
    // The slots are kept in item order, which vulPlaatjes indexes by item number.
    m_plaatjes[index] = plaatjes;
}

void frmUitleg::vulPlaatjes(int pagina)
{
    // Only the page on show: the window opens without drawing the pictures of all eleven.
    if (m_gevuld.value(pagina, true)) return;
    m_gevuld[pagina] = true;
    const Uitlegpagina &p = Uitlegpaginas()[pagina];
    for (int n = 0; n < p.Items.size(); ++n)
        m_plaatjes[pagina][n]->setPicture(Uitlegplaatje(p.Items[n], m_afwerking, m_elementen));
}

int frmUitleg::HuidigePagina() const
{
    return m_stapel->currentIndex();
}

void frmUitleg::KiesPagina(int index)
{
    if (index < 0 || index >= m_paginas.size()) return;
    bouwInhoud(index);
    vulPlaatjes(index);
    // The page is shown only after its content and pictures are in place.
    m_stapel->setCurrentIndex(index);
    for (int i = 0; i < m_knoppen.size(); ++i)
        Uitlegstijl::ZetGekozen(m_knoppen[i], i == index);
}

void frmUitleg::showEvent(QShowEvent *event)
{
    // Each opening takes the pictures afresh.
    m_gevuld = QList<bool>(m_paginas.size(), false);
    // Choosing page 0 loads its pictures, shows it and marks its button.
    KiesPagina(0);
    QDialog::showEvent(event);
}
