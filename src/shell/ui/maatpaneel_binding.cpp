#include "shell/ui/maatpaneel_binding.h"
#include "elements/element_control.h"
#include "sheet/maatpaneel.h"
#include "sheet/ui/design_window.h"
#include "sheet/ui/sheet_view.h"
#include "shell/ui/bottom_panel.h"
#include "shell/ui/main_window.h"
#include <QAbstractButton>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>

namespace
{

// Lives as long as the design window, whose sheet it drives; the main window's boxes only hold it
// as their event filter.
class Maatpaneelbinding : public QObject
{
  public:
    Maatpaneelbinding(BottomPanel &panel, Form1 &ontwerp)
        : QObject(&ontwerp), m_panel(panel), m_ontwerp(ontwerp), m_blad(ontwerp.Blad())
    {
        for (int k = 0; k < 3; ++k) {
            QLineEdit *box = panel.txtMaten(k);
            m_boxen[k] = box;
            box->installEventFilter(this);
            // A value is applied when the user is done with it, never half typed: "8" on the way to
            // "80" would meet the proportion rules and limits of a number nobody meant.
            connect(box, &QLineEdit::textEdited, this,
                    [this, k](const QString &tekst) { m_blad.maatpaneel().Typ(k, tekst); });
            connect(box, &QLineEdit::editingFinished, this,
                    [this, k] { bezig([&] { m_blad.maatpaneel().Bevestig(k); }); });
            m_min[k] = panel.findChild<QAbstractButton *>(QStringLiteral("cmdMin_%1").arg(k));
            m_plus[k] = panel.findChild<QAbstractButton *>(QStringLiteral("cmdPlus_%1").arg(k));
            if (m_min[k])
                connect(m_min[k], &QAbstractButton::clicked, this,
                        [this, k] { bezig([&] { m_blad.maatpaneel().Stap(k, -1); }); });
            if (m_plus[k])
                connect(m_plus[k], &QAbstractButton::clicked, this,
                        [this, k] { bezig([&] { m_blad.maatpaneel().Stap(k, +1); }); });
        }
        ontwerp.Picture1()->installEventFilter(this);
        connect(&ontwerp, &Form1::bladGewijzigd, this, [this] {
            if (m_bezig == 0) Bijwerken();
        });
        Bijwerken();
    }

  protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip && object == m_ontwerp.Picture1()) return toonTooltip(event);
        if (event->type() == QEvent::KeyPress)
            for (QLineEdit *box : m_boxen)
                if (object == box) return filterToets(*box, *static_cast<QKeyEvent *>(event));
        return QObject::eventFilter(object, event);
    }

  private:
    // Runs a panel action; the panel is read back once, after the handler and every pass it
    // started are done, so no box is rewritten while its own change is still being handled.
    template <typename F> void bezig(F &&actie)
    {
        ++m_bezig;
        actie();
        --m_bezig;
        if (m_bezig == 0) Bijwerken();
    }

    // True when the key is dropped or was handled here.
    bool filterToets(QLineEdit &box, const QKeyEvent &toets)
    {
        if (toets.key() == Qt::Key_Backspace) return false;
        const QString tekst = toets.text();
        // Keys without a character (arrows, Delete, Home ...) edit the box as usual.
        if (tekst.isEmpty()) return false;
        // Control characters (cut, copy, paste, undo with Ctrl) are keys like any other: dropped.
        if (toets.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return true;
        if (tekst.size() != 1 || !tekst.at(0).isPrint()) return false;
        const QChar wordt = Maatpaneel::Toetsfilter(box.text(), tekst.at(0));
        if (wordt.isNull()) return true;
        if (wordt == tekst.at(0)) return false;
        box.insert(QString(wordt));
        return true;
    }

    bool toonTooltip(QEvent *event)
    {
        auto *help = static_cast<QHelpEvent *>(event);
        SheetView *blad = m_ontwerp.Picture1();
        const SheetView::Treffer t = blad->ZoekOp(blad->NaarTwips(help->pos()));
        const QString tekst = t.soort == SheetView::Treffer::Soort::Element && t.control
                                  ? m_blad.maatpaneel().Tooltip(*t.control)
                                  : QString();
        if (tekst.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tekst, blad);
        return true;
    }

    // Reads the sheet's panel values into the boxes, buttons and labels.
    void Bijwerken()
    {
        const Paneelwaarden &w = m_blad.Paneel();
        for (int k = 0; k < 3; ++k) {
            // Only a different text is written, so the caret stays where the user is typing.
            if (m_boxen[k]->text() != w.Maten[k]) m_boxen[k]->setText(w.Maten[k]);
            m_boxen[k]->setEnabled(w.MatenBewerkbaar);
            if (m_min[k]) m_min[k]->setEnabled(w.MatenBewerkbaar);
            if (m_plus[k]) m_plus[k]->setEnabled(w.MatenBewerkbaar);
        }
        const std::pair<QLabel *, const QString *> labels[] = {
            {m_panel.lblOnderdeelHoogte(), &w.OnderdeelHoogte},
            {m_panel.lblOnderdeelBreedte(), &w.OnderdeelBreedte},
            {m_panel.lblOnderdeelDiepte(), &w.OnderdeelDiepte},
            {m_panel.lblHoogte(), &w.MeubelHoogte},
            {m_panel.lblBreedte(), &w.MeubelBreedte},
            {m_panel.lblDiepte(), &w.MeubelDiepte},
        };
        for (const auto &[label, tekst] : labels)
            if (label->text() != *tekst) label->setText(*tekst);
    }

    BottomPanel &m_panel;
    Form1 &m_ontwerp;
    Ontwerpblad &m_blad;
    QLineEdit *m_boxen[3] = {};
    QAbstractButton *m_min[3] = {};
    QAbstractButton *m_plus[3] = {};
    int m_bezig = 0;
};

} // namespace

void KoppelMaatpaneel(MDIForm1 &hoofd, Form1 &ontwerp)
{
    new Maatpaneelbinding(*hoofd.Picture2(), ontwerp);
}
