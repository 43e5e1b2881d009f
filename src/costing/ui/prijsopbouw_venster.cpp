/*
 * Builds the price-breakdown dialog in its constructor from an Indicatieprijs. When there is no
 * price, it shows only the Fout text in dark red. Otherwise it shows a read-only table with a row
 * per Prijsregel, a grid with subtotal, VAT and total, and the name and date of the price list
 * used. Both cases end with the italic non-binding notice and a default Sluit button that accepts
 * the dialog. m_regels is set only in the priced case, so Regels() returns nullptr when the dialog
 * shows an error.
 */
#include "costing/ui/prijsopbouw_venster.h"
#include "core/ui/twips_plaatsing.h"
#include "core/ui/ui_style.h"
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

namespace
{
// Plain-text format makes a part name or Fout message containing '<' show literally instead of as
// rich text; point size and weight go to UiStijl::Verdana.
QLabel *maakLabel(const QString &tekst, const QString &naam, QWidget *ouder, double punten = 8.25,
                  bool vet = false)
{
    auto *l = new QLabel(tekst, ouder);
    l->setObjectName(naam);
    l->setFont(UiStijl::Verdana(punten, vet));
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The flags leave out Qt::ItemIsEditable, so cells can be selected but not edited, in line with
// NoEditTriggers on the table.
QTableWidgetItem *cel(const QString &tekst, Qt::Alignment uitlijning = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *c = new QTableWidgetItem(tekst);
    c->setTextAlignment(uitlijning);
    c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return c;
}

// Four significant digits in Dutch notation: 21 gives "21%" and 9.5 gives "9,5%".
QString procent(double p)
{
    return QLocale(QLocale::Dutch, QLocale::Netherlands).toString(p, 'g', 4) + QStringLiteral("%");
}
} // namespace

Prijsopbouwvenster::Prijsopbouwvenster(const Indicatieprijs &prijs, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrijsopbouw"));
    setWindowTitle(QStringLiteral("Prijsopbouw"));
    setFont(UiStijl::Verdana());
    UiStijl::Achtergrond(this, UiStijl::Dialoog());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(UiStijl::Px(300), UiStijl::Px(240), UiStijl::Px(300), UiStijl::Px(240));
    layout->setSpacing(UiStijl::Px(150));
    layout->addWidget(maakLabel(QStringLiteral("Vrijblijvende indicatieprijs van dit meubel"),
                                QStringLiteral("lblKop"), this, 12, true));

    // Without a price only the reason is shown; word wrap with a minimum width makes a long Fout
    // run onto several lines instead of widening the dialog.
    if (!prijs.Prijs) {
        QLabel *fout = maakLabel(prijs.Fout, QStringLiteral("lblFout"), this);
        fout->setWordWrap(true);
        fout->setMinimumWidth(UiStijl::Px(7200));
        QPalette rood = fout->palette();
        rood.setColor(QPalette::WindowText, QColor(0xB0, 0, 0));
        fout->setPalette(rood);
        layout->addWidget(fout);
    } else {
        const Prijsopbouw &p = *prijs.Prijs;
        // The row count is set up front from the number of price lines, so every row i filled in
        // the loop below already exists.
        m_regels = new QTableWidget(int(p.Regels.size()), 3, this);
        m_regels->setObjectName(QStringLiteral("tblRegels"));
        m_regels->setHorizontalHeaderLabels(
            {QStringLiteral("Onderdeel"), QStringLiteral("Aantal"), QStringLiteral("Bedrag")});
        m_regels->verticalHeader()->hide();
        m_regels->setAlternatingRowColors(true);
        m_regels->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_regels->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_regels->setShowGrid(false);
        const auto rechts = Qt::AlignRight | Qt::AlignVCenter;
        for (int i = 0; i < p.Regels.size(); ++i) {
            const Prijsregel &r = p.Regels[i];
            m_regels->setItem(i, 0, cel(r.Onderdeel));
            m_regels->setItem(i, 1, cel(QString::number(r.Aantal), rechts));
            m_regels->setItem(i, 2, cel(Euro(r.Centen), rechts));
        }
        QHeaderView *kop = m_regels->horizontalHeader();
        kop->setSectionResizeMode(0, QHeaderView::Stretch);
        kop->setSectionResizeMode(1, QHeaderView::ResizeToContents);
        kop->setSectionResizeMode(2, QHeaderView::ResizeToContents);
        kop->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // These header items exist because setHorizontalHeaderLabels created them; the number and
        // amount headers are right-aligned to sit over their figures.
        m_regels->horizontalHeaderItem(1)->setTextAlignment(rechts);
        m_regels->horizontalHeaderItem(2)->setTextAlignment(rechts);
        // The table's minimum height holds between 4 and 14 rows: 2 lines still reserve room for
        // 4, and 20 lines scroll after 14.
        const int rijen = std::clamp(int(p.Regels.size()), 4, 14);
        m_regels->setMinimumSize(
            UiStijl::Px(7800), kop->height() + rijen * m_regels->verticalHeader()->defaultSectionSize() + 4);
        layout->addWidget(m_regels, 1);

        auto *totalen = new QGridLayout();
        totalen->setColumnStretch(0, 1);
        totalen->setHorizontalSpacing(UiStijl::Px(300));
        // Each row holds the caption, the amount in cents, the object name of the amount label,
        // and whether it is bold at 9.75 points; only the total is bold.
        const std::tuple<QString, qint64, const char *, bool> regels[] = {
            {QStringLiteral("Subtotaal (excl. btw)"), p.Subtotaal, "lblSubtotaal", false},
            {QStringLiteral("Btw ") + procent(p.BtwProcent), p.Btw, "lblBtw", false},
            {QStringLiteral("Indicatieprijs (incl. btw)"), p.Totaal, "lblTotaal", true},
        };
        int rij = 0;
        for (const auto &[tekst, centen, naam, vet] : regels) {
            // Column 0 is empty and takes all the stretch, which pushes captions and amounts to
            // the right. Caption labels get no object name; only the amount labels can be found by
            // name.
            totalen->addWidget(maakLabel(tekst, QString(), this, vet ? 9.75 : 8.25, vet), rij, 1);
            QLabel *bedrag = maakLabel(Euro(centen), QLatin1String(naam), this, vet ? 9.75 : 8.25, vet);
            bedrag->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            totalen->addWidget(bedrag, rij++, 2);
        }
        layout->addLayout(totalen);
        // The label shows just the file name and the list's date; the tooltip holds the full path.
        QLabel *lijst = maakLabel(QStringLiteral("Prijslijst: %1 van %2")
                                      .arg(QFileInfo(p.Lijstpad).fileName(), Prijslijstdatum(p.Lijstdatum)),
                                  QStringLiteral("lblPrijslijst"), this);
        lijst->setToolTip(p.Lijstpad);
        layout->addWidget(lijst);
    }
    // The notice follows both branches, so it also appears under an error.
    QLabel *vrijblijvend =
        maakLabel(QString::fromUtf8(kVrijblijvend), QStringLiteral("lblVrijblijvend"), this);
    QFont schuin = vrijblijvend->font();
    schuin.setItalic(true);
    vrijblijvend->setFont(schuin);
    vrijblijvend->setWordWrap(true);
    layout->addWidget(vrijblijvend);

    auto *sluit = new QPushButton(QStringLiteral("Sluit"), this);
    sluit->setObjectName(QStringLiteral("cmdSluit"));
    // As the default button it is pressed by Enter, which closes the dialog through accept.
    sluit->setDefault(true);
    sluit->setMinimumWidth(UiStijl::Px(1500));
    connect(sluit, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(sluit, 0, Qt::AlignRight);
}
