/*
 * A fixed-height bar that shows six texts from left to right with grey vertical lines between
 * them. Toon sets the first five texts and ToonPrijs sets the last. Both end in legUit, which
 * sizes each label, moves it and records the x positions of the lines that paintEvent draws.
 */
#include "table/ui/tafel_infobalk.h"
#include "core/ui/ui_style.h"
#include <QLabel>
#include <QPainter>

using UiStijl::Px;

TafelInfobalk::TafelInfobalk(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TafelPicture1"));
    setFont(UiStijl::Verdana());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, UiStijl::Venster());
    setPalette(pal);
    setFixedHeight(Px(495));
    const char *const namen[] = {"lblHoogte", "lblHoogteOnderRegel", "lblAfmetingen", "lblHoutsoort",
                                 "lblKleur",  "lblIndicatieprijs"};
    for (const char *naam : namen) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(naam));
        m_labels.append(l);
    }
    // Starting with an empty Tafelinformatie lays the labels out before any real data arrives.
    Toon(Tafelinformatie());
}

void TafelInfobalk::Toon(const Tafelinformatie &info)
{
    const QString teksten[] = {info.Hoogte, info.HoogteOnderRegel, info.Afmetingen, info.Houtsoort,
                               info.Kleur};
    for (int i = 0; i < 5; ++i)
        m_labels[i]->setText(teksten[i]);
    legUit();
}

void TafelInfobalk::ToonPrijs(const QString &prijs)
{
    // An unchanged price skips the relayout and repaint.
    if (m_labels.last()->text() == prijs) return;
    m_labels.last()->setText(prijs);
    legUit();
}

void TafelInfobalk::legUit()
{
    m_lijnen.clear();
    int x = Px(120);
    // The price, when there is one, is the last text; the line before it goes with it.
    const int laatste = int(m_labels.size()) - (m_labels.last()->text().isEmpty() ? 2 : 1);
    for (int i = 0; i < m_labels.size(); ++i) {
        QLabel *l = m_labels[i];
        l->adjustSize();
        // Each label is centred vertically in the bar.
        l->move(x, (height() - l->height()) / 2);
        if (i >= laatste) continue;
        const int lijn = l->x() + l->width() + Px(120);
        m_lijnen.append(lijn);
        x = lijn + Px(120);
    }
    update();
}

void TafelInfobalk::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QColor(128, 128, 128));
    for (int x : m_lijnen)
        p.drawLine(x, Px(60), x, height() - Px(60));
}
