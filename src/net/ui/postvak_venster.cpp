/*
 * A dialog listing the requests waiting in one outbox folder, with buttons to send the chosen one
 * now or to delete it. Vernieuw rebuilds the table from the files each time and keeps m_ids
 * parallel to the rows, so gekozen maps the current row back to a request id. When a Postbode is
 * given, its round signals update the status line and buttons. Without one, "Nu versturen" stays
 * disabled.
 */
#include "net/ui/postvak_venster.h"
#include "core/bestandslot.h"
#include "core/ui/message_box.h"
#include "core/ui/ui_style.h"
#include "net/postbode.h"
#include "net/postvak.h"
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLockFile>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
// An invalid time, such as the last attempt of a request never tried, shows as "-"; a valid one is
// shown in local time.
QString moment(const QDateTime &t)
{
    return t.isValid() ? t.toLocalTime().toString(QStringLiteral("dd-MM-yyyy hh:mm")) : QStringLiteral("-");
}
} // namespace

PostvakVenster::PostvakVenster(const QString &map, Postbode *postbode, QWidget *parent)
    : QDialog(parent), m_map(map), m_postbode(postbode)
{
    setObjectName(QStringLiteral("frmPostvakUit"));
    setWindowTitle(QStringLiteral("Postvak uit"));
    setFont(UiStijl::Verdana());
    QPalette kleuren = palette();
    kleuren.setColor(QPalette::Window, UiStijl::Dialoog());
    setPalette(kleuren);
    setAutoFillBackground(true);

    auto *uitleg =
        new QLabel(QStringLiteral("Deze prijsaanvragen wachten op verzending. Hortelbrink probeert ze "
                                  "bij het starten en om de paar minuten opnieuw te versturen."),
                   this);
    uitleg->setWordWrap(true);
    m_lijst = new QTableWidget(0, 4, this);
    m_lijst->setObjectName(QStringLiteral("lstPostvak"));
    m_lijst->setHorizontalHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Ontwerp"),
                                        QStringLiteral("Laatste poging"), QStringLiteral("Reden")});
    m_lijst->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lijst->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lijst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lijst->verticalHeader()->hide();
    m_lijst->horizontalHeader()->setStretchLastSection(true);
    m_lijst->setWordWrap(true);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));

    const auto knop = [this](const QString &tekst, const char *naam) {
        auto *b = new QPushButton(tekst, this);
        b->setObjectName(QLatin1String(naam));
        QPalette p = b->palette();
        p.setColor(QPalette::Button, UiStijl::Knop());
        b->setPalette(p);
        b->setAutoDefault(false);
        return b;
    };
    m_nu = knop(QStringLiteral("Nu versturen"), "cmdNuVersturen");
    m_verwijder = knop(QStringLiteral("Verwijderen"), "cmdVerwijderen");
    QPushButton *sluit = knop(QStringLiteral("Sluit"), "cmdSluit");
    connect(m_nu, &QPushButton::clicked, this, &PostvakVenster::NuVersturen);
    connect(m_verwijder, &QPushButton::clicked, this, &PostvakVenster::Verwijderen);
    connect(sluit, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_lijst, &QTableWidget::itemSelectionChanged, this, &PostvakVenster::zetKnoppen);

    auto *knoppen = new QHBoxLayout;
    knoppen->addWidget(m_nu);
    knoppen->addWidget(m_verwijder);
    knoppen->addStretch();
    knoppen->addWidget(sluit);
    auto *indeling = new QVBoxLayout(this);
    indeling->addWidget(uitleg);
    indeling->addWidget(m_lijst, 1);
    indeling->addWidget(m_status);
    indeling->addLayout(knoppen);
    resize(760, 320);

    // Connected with this as context, so the handlers stop once the dialog is gone.
    if (m_postbode) {
        connect(m_postbode, &Postbode::rondeBegonnen, this, [this] {
            m_status->setText(QStringLiteral("Bezig met versturen..."));
            zetKnoppen();
        });
        connect(m_postbode, &Postbode::rondeKlaar, this, &PostvakVenster::rondeKlaar);
    }
    Vernieuw();
    // A round already running when the window opens sent rondeBegonnen before these connects, so
    // the busy text is set here.
    if (m_postbode && m_postbode->Bezig()) m_status->setText(QStringLiteral("Bezig met versturen..."));
}

void PostvakVenster::Vernieuw()
{
    // The chosen id is read before the table is emptied, so the same request stays selected if its
    // file still exists, and row 0 is chosen otherwise.
    const QString was = gekozen();
    m_ids.clear();
    m_lijst->setRowCount(0);
    for (const QString &pad : Postvak(m_map).Paden()) {
        // Every file is read anew, so the list shows the changes made by rounds and deletions
        // since the last refresh.
        const std::optional<Postvakbericht> b = Postvak::Lees(pad);
        // A damaged file is set aside by the next round, with a message.
        if (!b) continue;
        const int rij = m_lijst->rowCount();
        m_lijst->insertRow(rij);
        // Given-up requests carry the prefix; "Nu versturen" still sends them, because NuVersturen
        // asks Probeer to include them.
        const QString reden = b->Opgegeven ? QStringLiteral("niet meer geprobeerd: ") + b->Reden : b->Reden;
        const QString cellen[] = {moment(b->Aangemaakt),
                                  b->Ontwerpnaam.isEmpty() ? QStringLiteral("(naamloos)") : b->Ontwerpnaam,
                                  moment(b->LaatstePoging), reden};
        for (int k = 0; k < 4; ++k)
            m_lijst->setItem(rij, k, new QTableWidgetItem(cellen[k]));
        // m_ids gets exactly one entry per inserted row, in the same order, so a row number is
        // also an index into m_ids.
        m_ids << b->Id;
    }
    m_lijst->resizeColumnsToContents();
    m_lijst->resizeRowsToContents();
    const qsizetype terug = m_ids.indexOf(was);
    // On an empty table nothing can be selected; gekozen checks bounds, so it then returns an
    // empty id.
    m_lijst->selectRow(int(terug >= 0 ? terug : 0));
    // The empty-outbox text replaces any earlier status; when requests remain, the status is left
    // to the round handlers.
    if (m_ids.isEmpty()) m_status->setText(QStringLiteral("Er wachten geen prijsaanvragen op verzending."));
    zetKnoppen();
}

QString PostvakVenster::gekozen() const
{
    const int rij = m_lijst->currentRow();
    return rij >= 0 && rij < m_ids.size() ? m_ids[rij] : QString();
}

void PostvakVenster::zetKnoppen()
{
    const bool iets = !gekozen().isEmpty();
    // Sending now is off while a round runs; NuVersturen still handles a refusal from Probeer.
    // Deleting stays allowed and is guarded by the file lock.
    const bool bezig = m_postbode && m_postbode->Bezig();
    m_nu->setEnabled(iets && m_postbode && !bezig);
    m_verwijder->setEnabled(iets);
}

void PostvakVenster::NuVersturen()
{
    const QString id = gekozen();
    // Nothing chosen, or no Postbode: the click does nothing.
    if (id.isEmpty() || !m_postbode) return;
    // The customer asks for it: also a request the outbox had given up on.
    if (!m_postbode->Probeer({id}, true))
        m_status->setText(QStringLiteral("Er wordt al verstuurd; een ogenblik."));
}

void PostvakVenster::Verwijderen()
{
    const QString id = gekozen();
    if (id.isEmpty()) return;
    if (MessageBox::show(
            this, windowTitle(),
            QStringLiteral("Wilt u deze prijsaanvraag verwijderen? Hij wordt dan niet verstuurd."),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Question) != QMessageBox::Yes)
        return;
    const QString pad = Postvak(m_map).Pad(id);
    // Not while a program is sending it: it may be at the server already.
    const std::unique_ptr<QLockFile> slot = NeemSlot(pad);
    if (!slot) {
        MessageBox::show(this, windowTitle(),
                         QStringLiteral("Deze prijsaanvraag wordt op dit moment verstuurd en kan nu niet "
                                        "worden verwijderd."),
                         QMessageBox::Ok, QMessageBox::Information);
        return;
    }
    // A file that is already gone is not an error; the table is refreshed either way.
    if (QFile::exists(pad) && !QFile::remove(pad))
        MessageBox::show(this, windowTitle(), QStringLiteral("De prijsaanvraag kon niet worden verwijderd."),
                         QMessageBox::Ok, QMessageBox::Warning);
    Vernieuw();
}

void PostvakVenster::rondeKlaar(const QList<Bezorging> &uitkomsten)
{
    int verzonden = 0, mislukt = 0;
    // Each comparison adds 0 or 1; an outcome other than Verzonden or Mislukt counts for neither.
    for (const Bezorging &b : uitkomsten) {
        verzonden += b.Resultaat == Bezorging::Uitkomst::Verzonden;
        mislukt += b.Resultaat == Bezorging::Uitkomst::Mislukt;
    }
    // Vernieuw runs first: its empty-outbox text stays only when nothing was sent or failed, and
    // the texts below replace it otherwise.
    Vernieuw();
    if (verzonden)
        m_status->setText(verzonden == 1
                              ? QStringLiteral("1 prijsaanvraag is verstuurd.")
                              : QStringLiteral("%1 prijsaanvragen zijn verstuurd.").arg(verzonden));
    else if (mislukt)
        m_status->setText(
            QStringLiteral("Versturen is niet gelukt; Hortelbrink probeert het later opnieuw."));
    else if (!m_ids.isEmpty())
        m_status->clear();
}
