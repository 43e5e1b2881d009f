/*
 * Builds the nine-page "Tafel maken" dialog around a working copy of the choices, `m_k`.
 * `ToonKeuzes` copies `m_k` into every page control and then redraws the previews through
 * `ToonVoorbeelden`. `Pas` writes `m_k` into the program's table and style under an undo step and
 * emits `toegepast`. Closing emits `gesloten` exactly once, whether the dialog ends through
 * `closeEvent` or through `done`.
 */
#include "table/ui/frm_maaktafel.h"
#include "core/ui/message_box.h"
#include "core/ui/twips_plaatsing.h"
#include "core/ui/ui_style.h"
#include "elements/cnt_tafelpoot.h"
#include "sheet/ui/design_window_bouw.h"
#include "state/programma.h"
#include "table/ui/frm_maaktafel_delen.h"
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Formbouw;
using UiStijl::Achtergrond;
using UiStijl::Px;
using UiStijl::Zet;

using namespace Tafelwizard;

frmMaaktafel::frmMaaktafel(Programma &programma, int tafelstap, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_p(programma)
{
    setObjectName(QStringLiteral("frmMaaktafel"));
    setWindowTitle(QStringLiteral("Tafel maken"));
    setFont(UiStijl::Verdana());
    Achtergrond(this, Qt::white);
    setFixedSize(Px(kVensterBreedte), Px(kVensterHoogte));

    m_kopje = new QLabel(QLatin1String(kKopjes[0]), this);
    m_kopje->setObjectName(QStringLiteral("lblKopje"));
    m_kopje->setFont(UiStijl::Verdana(12, true));
    Zet(m_kopje, 360, 180, 9000, 400);

    m_annuleren = Knop(QStringLiteral("Annuleren"), QStringLiteral("cmdAnnuleren"), this);
    Zet(m_annuleren, 240, 6015, 1335, 375);
    connect(m_annuleren, &QPushButton::clicked, this, &frmMaaktafel::Annuleren);
    m_toepassen = Knop(QStringLiteral("Toepassen"), QStringLiteral("cmdToepassen"), this);
    // The apply button is placed with the same 240 margin from the right edge as "Annuleren" has
    // from the left.
    Zet(m_toepassen, kVensterBreedte - 240 - 1335, 6015, 1335, 375);
    connect(m_toepassen, &QPushButton::clicked, this, &frmMaaktafel::Toepassen);

    // The preview legs must exist before the pages are built, because `ToonKeuzes` at the end of
    // the constructor draws them through `ToonVoorbeelden`.
    for (int i = 0; i < 4; ++i) {
        m_poten[i] = std::make_unique<cntTafelpoot>(QStringLiteral("imgVoorbeeldpoot"), i);
        m_poten[i]->setPictureSource(&m_p.Plaatjesbron());
    }

    bouwType();
    bouwHout();
    bouwAfmetingen();
    bouwBlad();
    bouwOverstek();
    bouwPoten();
    bouwRegel();
    bouwLaatjes();
    bouwKleur();

    // The hardware list starts on "Bronzen Knop"; the type page shows until a table exists to load.
    if (m_p.Stijl.Houtsoort.isEmpty() || tafelstap <= 0) {
        // Without an existing table, the only way to apply is a type choice on page 0, so
        // "Toepassen" stays hidden and `m_k` keeps its defaults.
        m_toepassen->hide();
        ToonKeuzes();
        ToonPagina(0);
        return;
    }
    m_k = Tafelkeuzes::Van(m_p.Tafel, m_p.Stijl);
    ToonKeuzes();
    // A step of 9 or more applies the loaded choices at once and closes the dialog, through
    // `ToonPagina`.
    ToonPagina(tafelstap);
}

frmMaaktafel::~frmMaaktafel() = default;

QString frmMaaktafel::Kopje() const
{
    return m_kopje->text();
}

QPushButton *frmMaaktafel::Stapknop(int veld, bool plus) const
{
    if (veld < 0 || veld >= Tafelveld::Aantal) return nullptr;
    return m_stappen[veld][plus ? 1 : 0];
}

QRadioButton *frmMaaktafel::PootOptie(bool eiken, int nummer) const
{
    // `value` gives nullptr for a number outside the set.
    return (eiken ? m_pootEiken : m_pootGrenen).value(nummer - 1);
}

void frmMaaktafel::ZetHout(bool eiken)
{
    m_k.ZetEiken(eiken);
    ToonKeuzes();
}

void frmMaaktafel::ToonKeuzes()
{
    // The flag stays raised while controls are set from `m_k`, and is lowered before the pictures
    // are drawn.
    m_bijwerken = true;
    m_eiken->setChecked(m_k.Eiken);
    m_grenen->setChecked(!m_k.Eiken);
    for (int v = 0; v < Tafelveld::Aantal; ++v)
        if (m_velden[v] && m_velden[v]->text() != m_k.Velden[v]) m_velden[v]->setText(m_k.Velden[v]);
    (m_k.RondeHoeken ? m_rond : m_recht)->setChecked(true);
    // The thickness index follows `Toepassen`: 18 goes to 0, 28 to 1, and anything else to 2.
    m_dikte[m_k.Dikte == 18 ? 0 : m_k.Dikte == 28 ? 1 : 2]->setChecked(true);
    m_profiel[std::clamp(m_k.Profiel, 0, 2)]->setChecked(true);
    m_pootGrenen[m_k.PootGrenen - 1]->setChecked(true);
    m_pootEiken[m_k.PootEiken - 1]->setChecked(true);
    m_setEiken->setVisible(m_k.Eiken);
    m_setGrenen->setVisible(!m_k.Eiken);
    m_beslag->setCurrentIndex(m_k.Beslag);
    const QList<Lijstkeuze> &kleuren = Tafelkleuren(m_k.Eiken);
    // The colour list is rebuilt only when it holds another wood's captions. For `Kleur` -1,
    // `setCurrentIndex` leaves the list with nothing selected.
    if (m_kleur->count() != kleuren.size() || m_kleur->itemText(0) != kleuren[0].Caption) {
        m_kleur->clear();
        for (const Lijstkeuze &k : kleuren)
            m_kleur->addItem(k.Caption);
    }
    m_kleur->setCurrentIndex(m_k.Kleur);
    m_bijwerken = false;

    const QString hout = m_k.Houtsoort();
    const QString prefix = Houtprefix(m_k.Eiken);
    const QString cijfer =
        QStringList{QString(), QStringLiteral("1"), QStringLiteral("2")}[std::clamp(m_k.Profiel, 0, 2)];
    for (int i = 0; i < m_profielplaatjes.size(); ++i) {
        // Pictures come in pairs per profile: the name suffix is empty for 0 and 1, "1" for 2 and
        // 3, and "2" for 4 and 5, and ends in "1" for even and "3" for odd positions. Position 3
        // thus asks for prefix + "tafelbladkop13".
        const QString d = i / 2 > 0 ? QString::number(i / 2) : QString();
        static_cast<Klikplaatje *>(m_profielplaatjes[i])
            ->zet(m_p.Elementen().Getelement(qint16(m_k.Kleur),
                                             prefix + QStringLiteral("tafelbladkop") + d +
                                                 (i % 2 ? QStringLiteral("3") : QStringLiteral("1"))));
    }
    Q_UNUSED(cijfer);
    m_beslagplaatje->setPixmap(
        QPixmap::fromImage(m_p.Afwerking().getPicture(hout, Tafelbeslagen().value(m_k.Beslag).Code).image()));
    // With no colour selected, the picture of the first colour is shown; an empty picture clears
    // the label.
    const Picture kleur = m_p.Afwerking().getPicture(hout, kleuren.value(std::max(0, m_k.Kleur)).Code);
    m_kleurplaatje->setPixmap(kleur.isEmpty() ? QPixmap() : QPixmap::fromImage(kleur.image()));
    ToonVoorbeelden();
}

void frmMaaktafel::ToonVoorbeelden()
{
    const qint16 kleur = qint16(std::max(0, m_k.Kleur));
    m_verhouding->Toon(Verhoudingsvoorbeeld(m_k.Waarde(Tafelveld::Lengte), m_k.Waarde(Tafelveld::Breedte),
                                            m_k.RondeHoeken, m_k.Eiken),
                       kleur);
    m_gekozenDikte->setText(QStringLiteral("Gekozen dikte %1mm:").arg(m_k.Dikte));
    m_gekozenDikte->adjustSize();
    m_diktevlak->Toon(Diktevoorbeeld(m_k).platen, kleur);

    const QString hout = m_k.Houtsoort();
    // Sets up the preview legs from index eerste onward: 0 and 1 for the overhang page, 2 and 3
    // for the rail page. It returns them so that the panel draws them with its plates.
    const auto zetPoten = [&](const Wizardvoorbeeld &v, int eerste) {
        QList<const ElementControl *> poten;
        for (int i = 0; i < v.poten.size(); ++i) {
            cntTafelpoot &c = *m_poten[eerste + i];
            const ::Voorbeeldpoot &vp = v.poten[i];
            c.sethoutsoort(hout);
            c.setKleur(kleur);
            c.setDetail(0);
            c.setSoortTekst(vp.soort);
            // The picture takes the full height first; Detail 1 then keeps it while the control is cut.
            c.Move(vp.rect.left(), vp.rect.top(), vp.rect.width(), vp.pootHoogte);
            c.setDetail(vp.detail);
            c.setHeight(vp.rect.height());
            c.setVisible(true);
            poten.append(&c);
        }
        return poten;
    };
    const Wizardvoorbeeld overstek = Overstekvoorbeeld(m_k);
    m_overstekvlak->Toon(overstek.platen, kleur, zetPoten(overstek, 0));
    const Wizardvoorbeeld regel = Regelvoorbeeld(m_k);
    m_regelvlak->Toon(regel.platen, kleur, zetPoten(regel, 2));
}

void frmMaaktafel::ToonPagina(int n)
{
    // Page 9 and above means the wizard has run through its pages, so the choices are applied
    // instead of shown.
    if (n >= 9) {
        Toepassen();
        return;
    }
    n = std::clamp(n, 0, 8);
    for (QFrame *f : m_paginas)
        f->hide();
    // The heading of the top page is ours: the old window kept the one of the page before.
    m_kopje->setText(QLatin1String(kKopjes[n]));
    // Page 0 has no previews, so they are only refreshed for pages 1 to 8.
    if (n > 0) ToonVoorbeelden();
    m_paginas[n]->show();
    m_pagina = n;
}

void frmMaaktafel::Pas()
{
    // The views are part of the change: they show the table the step restores.
    Ongedaanstap stap(m_p.Wijzigingen(), QStringLiteral("tafel wijzigen"));
    m_p.Tafel = m_k.Toepassen(m_p.Stijl);
    m_p.Wijzigingen().MarkeerGewijzigd();
    m_toegepast = true;
    emit toegepast();
}

void frmMaaktafel::KiesType(Tafeltype type)
{
    m_k.KiesType(type);
    ToonKeuzes();
    // A type choice always sets length and width above 0, so it applies without `Controleer`.
    Pas();
    m_klaar = true;
    close();
}

void frmMaaktafel::Toepassen()
{
    if (const std::optional<QString> fout = m_k.Controleer()) {
        // The dialog stays open on the same page after the warning, so the user can correct the
        // fields.
        MessageBox::show(this, m_p.Titel(), *fout, QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    Pas();
    m_klaar = true;
    close();
}

void frmMaaktafel::Annuleren()
{
    m_klaar = true;
    close();
}

void frmMaaktafel::closeEvent(QCloseEvent *event)
{
    event->accept();
    // `m_gemeld` keeps `gesloten` to one emission, whether `done`, `closeEvent` or both run.
    if (!m_gemeld) {
        m_gemeld = true;
        emit gesloten(m_toegepast);
    }
    QDialog::closeEvent(event);
}

void frmMaaktafel::done(int resultaat)
{
    // The dialog is first ended by the base class; only then is the close reported.
    QDialog::done(resultaat);
    if (!m_gemeld) {
        m_gemeld = true;
        emit gesloten(m_toegepast);
    }
}
