/*
 * Shows the indicative price of the open design in the bottom panel and, in table mode, on the
 * table information bar. Changes to the sheet or the table only call plan, which arms a
 * single-shot timer; its timeout runs Bijwerken, or waits again while a change step is still open.
 * The constructor also enables the price build-up menu item and plans a first update.
 */
#include "shell/ui/prijs_binding.h"
#include "costing/ontwerpprijs.h"
#include "costing/ui/prijsopbouw_venster.h"
#include "model/element_table.h"
#include "sheet/ontwerpblad.h"
#include "sheet/ui/design_window.h"
#include "shell/ui/bottom_panel.h"
#include "shell/ui/main_window.h"
#include "shell/ui/tafel_binding.h"
#include "state/programma.h"
#include "table/ui/tafel_infobalk.h"
#include <QAction>
#include <QLabel>

namespace
{
// While a step is open (a drag, a handle held) the price waits this long before it looks again.
constexpr int kStapOpenMs = 100;
} // namespace

Prijsbinding::Prijsbinding(Programma &programma, MDIForm1 &hoofd, Form1 &ontwerp, Tafelbinding &tafels)
    : QObject(&hoofd), m_p(programma), m_hoofd(hoofd), m_ontwerp(ontwerp), m_tafels(tafels)
{
    setObjectName(QStringLiteral("Prijsbinding"));
    m_later.setSingleShot(true);
    // The timer is single-shot, so while a step stays open it re-arms itself every kStapOpenMs,
    // and the price is worked out once, after the step has closed.
    connect(&m_later, &QTimer::timeout, this, [this] {
        if (m_p.Wijzigingen().StapOpen())
            m_later.start(kStapOpenMs);
        else
            Bijwerken();
    });
    connect(&ontwerp, &Form1::bladGewijzigd, this, &Prijsbinding::plan);
    connect(&tafels, &Tafelbinding::tafelGewijzigd, this, &Prijsbinding::plan);
    QAction *opbouw = hoofd.actie(QStringLiteral("mnuPrijsopbouw"));
    opbouw->setEnabled(true);
    connect(opbouw, &QAction::triggered, this, &Prijsbinding::ToonPrijsopbouw);
    plan();
}

void Prijsbinding::plan()
{
    // A zero delay fires on the next turn of the event loop, so every signal of one burst lands
    // before it. A timer that is already armed, including a 100 ms wait for an open step, is left
    // as it is.
    if (!m_later.isActive()) m_later.start(0);
}

bool Prijsbinding::heeftOntwerp() const
{
    // In table mode there is a design only once the table views report a composed table; otherwise
    // any slot of the element table that is not free counts.
    if (m_ontwerp.Blad().Tafelweergave) return m_tafels.Weergaven().Samengesteld();
    for (const Element &e : m_p.Tabel.Slots())
        if (!e.isFree()) return true;
    return false;
}

void Prijsbinding::Bijwerken()
{
    const bool tafel = m_ontwerp.Blad().Tafelweergave;
    QString tekst, uitleg;
    bool fout = false;
    // With no design, the text and tooltip stay empty and the label keeps the panel's own colour.
    if (heeftOntwerp()) {
        const Indicatieprijs prijs = HuidigeIndicatieprijs(m_p, tafel);
        tekst = Paneeltekst(prijs);
        fout = !prijs.Prijs;
        uitleg = fout ? prijs.Fout : QString::fromUtf8(kVrijblijvend);
    }
    QLabel *label = m_hoofd.Picture2()->lblIndicatieprijs();
    if (label->text() != tekst) label->setText(tekst);
    label->setToolTip(uitleg);
    // The panel's palette is taken afresh on each update, so the red of an earlier failure goes
    // once a price comes out again.
    QPalette kleur = m_hoofd.Picture2()->palette();
    if (fout) kleur.setColor(QPalette::WindowText, QColor(0xB0, 0, 0));
    label->setPalette(kleur);
    if (TafelInfobalk *balk = m_tafels.Infobalk()) {
        balk->ToonPrijs(tafel ? tekst : QString());
        balk->setToolTip(tafel ? uitleg : QString());
    }
}

void Prijsbinding::ToonPrijsopbouw()
{
    Prijsopbouwvenster venster(HuidigeIndicatieprijs(m_p, m_ontwerp.Blad().Tafelweergave), &m_hoofd);
    venster.exec();
}
