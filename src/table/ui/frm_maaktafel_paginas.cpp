// Building the nine pages of the table wizard: their frames, fields, choices and previews.
#include "core/ui/twips_plaatsing.h"
#include "core/ui/ui_style.h"
#include "elements/cnt_tafelpoot.h"
#include "sheet/ui/design_window_bouw.h"
#include "state/programma.h"
#include "table/ui/frm_maaktafel.h"
#include "table/ui/frm_maaktafel_delen.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

using namespace Formbouw;
using UiStijl::Achtergrond;
using UiStijl::Px;
using UiStijl::Zet;

using namespace Tafelwizard;

// Creates a hidden page with its explanation box on the left and appends it to m_paginas, so a
// page's position in that list is the order in which the build calls ran. Each text goes below the
// previous one: its pixel height is turned back into twips and 240 is added. Example: a 30 px
// label at top 360 puts the next text at 360 + 450 + 240 = 1050.
QFrame *frmMaaktafel::maakPagina(int n, const QString &kader, const QStringList &teksten)
{
    auto *pagina = new QFrame(this);
    pagina->setObjectName(QStringLiteral("fraPagina_%1").arg(n));
    Achtergrond(pagina, UiStijl::Venster());
    Zet(pagina, -120, kPaginaTop, kPaginaBreedte, kPaginaHoogte);
    auto *uitleg = new QGroupBox(kader, pagina);
    uitleg->setObjectName(QStringLiteral("fraUitleg_%1").arg(n));
    Zet(uitleg, 360, 240, 3480, 4680);
    double top = 360;
    for (const QString &t : teksten) {
        QLabel *l = Tekst(t, uitleg, 180, top, 3120);
        top += l->height() * 15.0 + 240;
    }
    pagina->hide();
    m_paginas.append(pagina);
    return pagina;
}

// The label sits 45 twips lower so its text lines up with the 315-high field. The field starts 120
// twips past the label or at labelBreedte, whichever is further right. Example: a 60 px label at
// left 4080 with labelBreedte 0 puts the field at 4080 + 900 + 120 = 5100, the minus button at
// +780, the plus button at +1140 and "cm" at +1560.
void frmMaaktafel::bouwVeld(QFrame *pagina, int veld, const QString &tekst, double left, double top,
                            bool alleenLezen, double labelBreedte)
{
    QLabel *l = Tekst(tekst, pagina, left, top + 45);
    const double veldLinks = left + std::max(l->width() * 15.0 + 120, labelBreedte);
    // The drawer fields hold counts, so they get no "cm".
    Tekst(QStringLiteral("cm"), pagina, veldLinks + 1560, top + 45)
        ->setVisible(veld != Tafelveld::LadesLang && veld != Tafelveld::LadesKort);
    auto *v = new QLineEdit(pagina);
    v->setObjectName(QStringLiteral("txtTafel_%1").arg(veld));
    v->setReadOnly(alleenLezen);
    v->setAlignment(Qt::AlignRight);
    // Only digits are accepted, and an empty field is allowed.
    v->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), v));
    Zet(v, veldLinks, top, 720, 315);
    // textEdited fires only on typing, not on setText, so writing the stored value back does not
    // loop. When m_k keeps a different text from what was typed, the field is overwritten with it
    // before the previews are redrawn.
    connect(v, &QLineEdit::textEdited, this, [this, veld, v](const QString &tekst) {
        m_k.ZetVeld(veld, tekst);
        if (v->text() != m_k.Velden[veld]) v->setText(m_k.Velden[veld]);
        ToonVoorbeelden();
    });
    m_velden[veld] = v;
    // Index 0 makes the minus button and index 1 the plus button; m_stappen[veld] keeps them in
    // that order.
    for (int plus = 0; plus < 2; ++plus) {
        QPushButton *k = Knop(plus ? QStringLiteral("+") : QStringLiteral("-"),
                              QString(QLatin1String(plus ? "cmdPlus_%1" : "cmdMin_%1")).arg(veld), pagina);
        Zet(k, veldLinks + 780 + plus * 360, top, 315, 315);
        connect(k, &QPushButton::clicked, this, [this, veld, plus] {
            m_k.Stap(veld, plus == 1);
            ToonKeuzes();
        });
        m_stappen[veld][plus] = k;
    }
}

void frmMaaktafel::bouwType()
{
    QFrame *p =
        maakPagina(0, QStringLiteral("Type tafel"),
                   {QStringLiteral("Hier kunt u bepalen wat voor type tafel u wilt maken."),
                    QStringLiteral("Klik op de eettafel om te beginnen met een eettafel of op de salontafel "
                                   "om daar mee te beginnen.")});
    // Per type: lengte is in centimetres, hoogte and breedte are leg measures that are divided by
    // 30 for the picture, and poot selects the leg picture.
    const struct {
        Tafeltype type;
        const char *naam;
        double lengte, hoogte, breedte;
        int poot;
    } typen[] = {{Tafeltype::Eettafel, "Eettafel", 200, 2250, 300, 1},
                 {Tafeltype::Salontafel, "Salontafel", 130, 1290, 300, 10}};
    for (int i = 0; i < 2; ++i) {
        const auto &t = typen[i];
        auto *vak = new QFrame(p);
        vak->setFrameStyle(QFrame::Box | QFrame::Plain);
        Achtergrond(vak, Qt::white);
        Zet(vak, kRechts + i * 3720, 600, 3360, 3000);
        auto *img = new Klikplaatje(vak, [this, t] { KiesType(t.type); });
        img->setObjectName(QStringLiteral("imgType_%1").arg(i));
        Zet(img, 15, 15, 3330, 2970);
        // The picture: the oak table of the type seen from the front, at 14 twips per centimetre.
        QImage beeld(Px(3330), Px(2970), QImage::Format_ARGB32_Premultiplied);
        beeld.fill(Qt::white);
        {
            QPainter g(&beeld);
            g.setRenderHint(QPainter::SmoothPixmapTransform);
            // Eettafel example: L = 200 × 14 = 2800, dikte = 62.72, links = (3330 − 2800) / 2 =
            // 265, and top = 2970 − 300 − 1050 − 62.72 = 1557.28. The legs therefore end exactly
            // 300 twips above the bottom edge.
            const double s = 14, L = t.lengte * s, dikte = 2.8 * s * 1.6;
            const double links = (3330 - L) / 2, top = 2970 - 300 - t.hoogte * s / 30 - dikte;
            // Draws one element in colour 0. Rectangles are given in twips and converted to
            // pixels; empty pictures are skipped.
            const auto teken = [&](const QString &naam, QRectF r) {
                const Picture pic = m_p.Elementen().Getelement(0, naam);
                if (!pic.isEmpty()) g.drawImage(QRectF(r.topLeft() / 15, r.size() / 15), pic.image());
            };
            for (const Voorbeeldplaatje &v : Bladstrook(QRectF(links, top, L, dikte), 0, true, true))
                teken(v.naam, v.rect);
            const double pb = t.breedte * s / 30 * 1.5, ph = t.hoogte * s / 30;
            // The strip under the top runs between the legs, inset by the leg width pb. Its height
            // is 9 × 14 = 126 twips for the eettafel and 13 × 14 = 182 for the salontafel.
            teken(QStringLiteral("eikentafelblad5"),
                  QRectF(links + pb, top + dikte, L - 2 * pb, (i ? 13 : 9) * s));
            const QString poot = QStringLiteral("eikentafelpoot") + QString::number(t.poot);
            // The same leg picture is drawn at both ends. For the eettafel, pb = 300 × 14 / 30 ×
            // 1.5 = 210 and ph = 1050.
            teken(poot, QRectF(links, top + dikte, pb, ph));
            teken(poot, QRectF(links + L - pb, top + dikte, pb, ph));
        }
        img->setPixmap(QPixmap::fromImage(beeld));
        QLabel *onder =
            Tekst(QLatin1String(t.naam), p, kRechts + i * 3720, 3720, 3360, UiStijl::Verdana(9.75, true));
        onder->setAlignment(Qt::AlignCenter);
    }
}

void frmMaaktafel::bouwHout()
{
    QFrame *p =
        maakPagina(1, QStringLiteral("Houtsoort"),
                   {QStringLiteral("Hier kunt u bepalen in welke houtsoort de tafel gemaakt moet worden."),
                    QStringLiteral("Selecteer een type en klik op 'Toepassen' om de tafel in deze houtsoort "
                                   "te zetten."),
                    QStringLiteral("Andere houtsoorten zijn ook mogelijk, informeer naar de mogelijkheden "
                                   "bij de hortelbrink.")});
    m_eiken = new QRadioButton(QStringLiteral("Eiken"), p);
    m_eiken->setObjectName(QStringLiteral("optEiken"));
    m_grenen = new QRadioButton(QStringLiteral("Geloogd Grenen"), p);
    m_grenen->setObjectName(QStringLiteral("optGrenen"));
    Zet(m_eiken, kRechts, 480, 3000, 285);
    Zet(m_grenen, kRechts + 3720, 480, 3000, 285);
    const char *const namen[2] = {"eikentafelblad5", "tafelblad5"};
    for (int i = 0; i < 2; ++i) {
        // Picture 0 is oak. Clicking a picture calls ZetHout directly, without going through the
        // radio buttons.
        auto *img = new Klikplaatje(p, [this, i] { ZetHout(i == 0); });
        img->setObjectName(QStringLiteral("imgHout_%1").arg(i));
        img->setFrameStyle(QFrame::Box | QFrame::Plain);
        img->zet(m_p.Elementen().Getelement(0, QLatin1String(namen[i])));
        Zet(img, kRechts + i * 3720, 900, 3360, 2520);
        m_houtplaatjes[i] = img;
    }
    // Only the button being switched on acts. m_bijwerken is checked so that checking the buttons
    // while the page is being filled is not taken as the user's choice.
    connect(m_eiken, &QRadioButton::toggled, this, [this](bool aan) {
        if (aan && !m_bijwerken) ZetHout(true);
    });
    connect(m_grenen, &QRadioButton::toggled, this, [this](bool aan) {
        if (aan && !m_bijwerken) ZetHout(false);
    });
}

void frmMaaktafel::bouwAfmetingen()
{
    QFrame *p =
        maakPagina(2, QStringLiteral("Bladvorm"),
                   {QStringLiteral("Hier kunt u de afmetingen en vorm van het blad van de tafel bepalen."),
                    QStringLiteral("U kunt hier de lengte en breedte van het blad invullen. U ziet dan ook "
                                   "meteen de verhoudingen van het blad."),
                    QStringLiteral("Klik op 'Toepassen' om de wijzigingen door te voeren.")});
    bouwVeld(p, Tafelveld::Lengte, QStringLiteral("Lengte:"), kRechts, 300, false);
    bouwVeld(p, Tafelveld::Breedte, QStringLiteral("Breedte:"), kRechts, 780, false);
    m_recht = new QRadioButton(QStringLiteral("Rechte hoeken"), p);
    m_recht->setObjectName(QStringLiteral("optRechteHoeken"));
    m_rond = new QRadioButton(QStringLiteral("Ronde hoeken"), p);
    m_rond->setObjectName(QStringLiteral("optRondeHoeken"));
    Zet(m_recht, kRechts + 4200, 300, 2400, 285);
    Zet(m_rond, kRechts + 4200, 780, 2400, 285);
    auto *groep = new QButtonGroup(p);
    groep->addButton(m_recht);
    groep->addButton(m_rond);
    // Only "Ronde hoeken" is connected: toggled fires both when it is checked and when it is
    // unchecked, so choosing "Rechte hoeken" arrives here with rond false.
    connect(m_rond, &QRadioButton::toggled, this, [this](bool rond) {
        if (m_bijwerken) return;
        m_k.RondeHoeken = rond;
        ToonVoorbeelden();
    });
    Tekst(QStringLiteral("Verhouding blad:"), p, kRechts, 1380);
    // The preview layer spans the whole page and draws the proportions of the top.
    m_verhouding = new Voorbeeldvlak(m_p, p);
}

void frmMaaktafel::bouwBlad()
{
    QFrame *p =
        maakPagina(3, QStringLiteral("Blad"),
                   {QStringLiteral("Hier kunt u bepalen wat voor dikte en profiel het blad van de tafel "
                                   "krijgt."),
                    QStringLiteral("Links ziet u de standaard dikte van 18mm. U kunt zelf de dikte aanpassen "
                                   "en u ziet dan meteen het resultaat."),
                    QStringLiteral("Klik op 'Toepassen' om de wijzigingen door te voeren.")});
    Tekst(QStringLiteral("Dikte blad:"), p, kRechts, 240);
    auto *dikteGroep = new QButtonGroup(p);
    const int diktes[3] = {18, 28, 38};
    for (int i = 0; i < 3; ++i) {
        auto *o = new QRadioButton(QStringLiteral("%1 mm").arg(diktes[i]), p);
        o->setObjectName(QStringLiteral("optDikte_%1").arg(i));
        Zet(o, kRechts, 600 + i * 420, 1500, 285);
        dikteGroep->addButton(o);
        // Each button captures its own thickness in millimetres; the signal sent when a button is
        // switched off is ignored.
        connect(o, &QRadioButton::toggled, this, [this, d = diktes[i]](bool aan) {
            if (!aan || m_bijwerken) return;
            m_k.Dikte = d;
            ToonVoorbeelden();
        });
        m_dikte.append(o);
    }
    Tekst(QStringLiteral("Profiel:"), p, kRechts + 2160, 240);
    auto *profielGroep = new QButtonGroup(p);
    const char *const profielen[3] = {"Recht", "Profiel 1", "Profiel 2"};
    for (int i = 0; i < 3; ++i) {
        auto *o = new QRadioButton(QLatin1String(profielen[i]), p);
        o->setObjectName(QStringLiteral("optProfiel_%1").arg(i));
        Zet(o, kRechts + 2160, 600 + i * 780, 1500, 285);
        profielGroep->addButton(o);
        // The radio button and the profile's two pictures share this one action. Unlike the
        // thickness buttons, it ends in ToonKeuzes.
        const auto kies = [this, i] {
            if (m_bijwerken) return;
            m_k.Profiel = i;
            ToonKeuzes();
        };
        connect(o, &QRadioButton::toggled, this, [kies](bool aan) {
            if (aan) kies();
        });
        m_profiel.append(o);
        for (int kant = 0; kant < 2; ++kant) {
            auto *img = new Klikplaatje(p, kies);
            // The pictures are numbered i × 2 + kant, so profile 1 owns pictures 2 and 3.
            img->setObjectName(QStringLiteral("imgProfiel_%1").arg(i * 2 + kant));
            Zet(img, kRechts + 3840 + kant * 720, 480 + i * 780, 540, 600);
            m_profielplaatjes.append(img);
        }
    }
    // The heights of these captions come from Voorbeeldmaat, so they line up with the drawn
    // thickness previews.
    Tekst(QStringLiteral("Dikte 18mm:"), p, kRechts, Voorbeeldmaat::Dikte18Top);
    m_gekozenDikte = Tekst(QStringLiteral("Gekozen dikte 28mm:"), p, kRechts, Voorbeeldmaat::GekozenTop);
    m_gekozenDikte->setObjectName(QStringLiteral("lblGekozenDikte"));
    m_diktevlak = new Voorbeeldvlak(m_p, p);
}

void frmMaaktafel::bouwOverstek()
{
    QFrame *p = maakPagina(4, QStringLiteral("Overstek blad"),
                           {QStringLiteral("Hier kunt u bepalen hoeveel het blad oversteekt."),
                            QStringLiteral("Klik op 'Toepassen' om de wijzigingen door te voeren.")});
    // Both overhang fields are read-only; they change only through their plus and minus buttons.
    bouwVeld(p, Tafelveld::OverstekKop, QStringLiteral("Overstek blad aan de kopse kant:"), kRechts, 240,
             true);
    bouwVeld(p, Tafelveld::OverstekLang, QStringLiteral("Overstek blad aan de lange zijde:"), kRechts, 660,
             true);
    m_overstekvlak = new Voorbeeldvlak(m_p, p);
    // The white area in twips that the legs are drawn on.
    m_overstekvlak->achtergrond = QRectF(kRechts - 120, 1200, 7200, 3720);
}

void frmMaaktafel::bouwPoten()
{
    QFrame *p =
        maakPagina(5, QStringLiteral("Poten"),
                   {QStringLiteral("Hier kunt u bepalen wat voor poten de tafel krijgt."),
                    QStringLiteral("Afhankelijk van de houtsoort kunt u hier kiezen voor een aantal poten op "
                                   "2 verschillende hoogtes."),
                    QStringLiteral("Selecteer een tafelpoot en klik op 'Toepassen' om de wijzigingen door te "
                                   "voeren.")});
    // salon is where the salon-table column starts; voet is the line in twips on which every leg
    // picture stands.
    const double salon = kRechts + 3840, voet = 3360;
    // e = 0 builds the pine set and e = 1 the oak set. Each set covers the whole page with a
    // transparent background and is kept in m_setGrenen or m_setEiken.
    for (int e = 0; e < 2; ++e) {
        const bool eiken = e == 1;
        auto *set = new QWidget(p);
        set->setObjectName(eiken ? QStringLiteral("fraPotenEiken") : QStringLiteral("fraPotenGrenen"));
        Zet(set, 0, 0, kPaginaBreedte, kPaginaHoogte);
        set->setAttribute(Qt::WA_TranslucentBackground);
        const QFont vet = UiStijl::Verdana(8.25, true);
        Tekst(QStringLiteral("Eetkamertafels"), set, kRechts, 240, 0, vet);
        Tekst(QStringLiteral("Salontafels"), set, salon, 240, 0, vet);
        Tekst(QStringLiteral("75 cm hoog:"), set, kRechts, 600);
        if (eiken) {
            Tekst(QStringLiteral("49 cm:"), set, salon, 600);
            Tekst(QStringLiteral("43 cm:"), set, salon + kPootvak + 180, 600);
        } else {
            Tekst(QStringLiteral("43 cm hoog:"), set, salon, 600);
        }
        // Each set has its own group, so one pine leg and one oak leg are checked at the same
        // time, each written to its own field.
        auto *groep = new QButtonGroup(set);
        int eet = 0, sal = 0;
        for (const Tafelpootmaat &m : Pootset(eiken)) {
            // Legs 2250 high go in the dining-table column; all others go in the salon column.
            const bool hoog = m.Hoogte == 2250;
            // The one oak leg of 49 cm stands a little apart from the 43 cm ones.
            const double apart = eiken && m.Hoogte == 1290 ? 180 : 0;
            // Each column steps kPootvak to the right per leg. Example: the third dining leg (eet
            // = 2) is at 4080 + 2 × 560 = 5200.
            const double x = hoog ? kRechts + eet++ * kPootvak : salon + apart + sal++ * kPootvak;
            const QString naam =
                (eiken ? QStringLiteral("Eiken_") : QStringLiteral("_")) + QString::number(m.Nummer);
            auto *o = new QRadioButton(QString::number(m.Nummer), set);
            o->setObjectName(QStringLiteral("optPoot") + naam);
            Zet(o, x, voet + 240, kPootvak - 20, 285);
            groep->addButton(o);
            // Clicking the picture checks the radio button, so picture clicks go through the same
            // toggled handler.
            auto *img = new Klikplaatje(set, [o] { o->setChecked(true); });
            img->setObjectName(QStringLiteral("imgPoot") + naam);
            img->zet(m_p.Elementen().Getelement(
                0, (eiken ? QStringLiteral("eikentafelpoot") : QStringLiteral("tafelpoot")) +
                       QString::number(m.Nummer)));
            // The top of the picture is voet minus the leg's height, so every leg's foot rests on
            // voet whatever its height.
            Zet(img, x, voet - m.Hoogte, m.Breedte, m.Hoogte);
            connect(o, &QRadioButton::toggled, this, [this, eiken, n = m.Nummer](bool aan) {
                if (!aan || m_bijwerken) return;
                (eiken ? m_k.PootEiken : m_k.PootGrenen) = n;
                ToonVoorbeelden();
            });
            (eiken ? m_pootEiken : m_pootGrenen).append(o);
            (eiken ? m_imgPootEiken : m_imgPoot).append(img);
        }
        (eiken ? m_setEiken : m_setGrenen) = set;
    }
}

void frmMaaktafel::bouwRegel()
{
    QFrame *p = maakPagina(6, QStringLiteral("Regel"),
                           {QStringLiteral("Hier kunt u bepalen wat voor regels de tafel krijgt."),
                            QStringLiteral("Klik op 'Toepassen' om de wijzigingen door te voeren.")});
    // The rail width is read-only and changes only by stepping.
    bouwVeld(p, Tafelveld::Regel, QStringLiteral("Breedte regel:"), kRechts, 300, true);
    m_regelvlak = new Voorbeeldvlak(m_p, p);
    m_regelvlak->achtergrond = QRectF(kRechts - 120, 1080, 7200, 3840);
}

void frmMaaktafel::bouwLaatjes()
{
    QFrame *p = maakPagina(7, QStringLiteral("Laatjes"),
                           {QStringLiteral("Hier kunt u bepalen hoeveel laatjes in de tafel komen."),
                            QStringLiteral("Voor de laatjes kunt u dan weer bepalen welk beslag er op komt"),
                            QStringLiteral("Klik op 'Toepassen' om de wijzigingen door te voeren.")});
    // Both drawer counts are read-only and change only by stepping.
    bouwVeld(p, Tafelveld::LadesLang, QStringLiteral("Aantal laatjes aan de lange zijde:"), kRechts, 300,
             true);
    bouwVeld(p, Tafelveld::LadesKort, QStringLiteral("Aantal laatjes aan de korte zijde:"), kRechts, 780,
             true);
    Tekst(QStringLiteral("Beslag:"), p, kRechts, 1500);
    QStringList beslagen;
    // The items follow the order of Tafelbeslagen, so the list's index is the index that
    // Tafelkeuzes::Beslag stores.
    for (const Lijstkeuze &b : Tafelbeslagen())
        beslagen << b.Caption;
    bouwKeuzelijst(p, QStringLiteral("Beslag"), beslagen, QRectF(kRechts, 1800, 3000, 315),
                   QRectF(kRechts + 3600, 1500, 2400, 2400), &Tafelkeuzes::Beslag, m_beslag, m_beslagplaatje);
}

// Creates a list and a framed picture and hands both back through the reference parameters into
// the caller's members. keuze picks which Tafelkeuzes field receives the selected index.
void frmMaaktafel::bouwKeuzelijst(QFrame *pagina, const QString &naam, const QStringList &items,
                                  const QRectF &lijstvak, const QRectF &plaatjevak, int Tafelkeuzes::*keuze,
                                  QComboBox *&lijst, QLabel *&plaatje)
{
    lijst = new QComboBox(pagina);
    lijst->setObjectName(QStringLiteral("cmb") + naam);
    // Filled before it is connected, so filling does not count as the user's choice.
    lijst->addItems(items);
    Zet(lijst, lijstvak.x(), lijstvak.y(), lijstvak.width(), lijstvak.height());
    plaatje = new QLabel(pagina);
    plaatje->setObjectName(QStringLiteral("img") + naam);
    plaatje->setScaledContents(true);
    plaatje->setFrameStyle(QFrame::Box | QFrame::Plain);
    Zet(plaatje, plaatjevak.x(), plaatjevak.y(), plaatjevak.width(), plaatjevak.height());
    // An index of −1, which QComboBox sends when it is emptied, is stored as it is unless
    // m_bijwerken is set.
    connect(lijst, &QComboBox::currentIndexChanged, this, [this, keuze](int i) {
        if (m_bijwerken) return;
        m_k.*keuze = i;
        ToonKeuzes();
    });
}

void frmMaaktafel::bouwKleur()
{
    QFrame *p =
        maakPagina(8, QStringLiteral("Kleur"),
                   {QStringLiteral("Hier kunt u bepalen wat voor kleur de tafel krijgt."),
                    QStringLiteral("Selecteer een kleur uit de lijst en klik op 'Toepassen' om de tafel te "
                                   "maken en dit scherm te verlaten."),
                    QStringLiteral("Andere kleuren zijn ook mogelijk, informeer naar de mogelijkheden bij de "
                                   "hortelbrink.")});
    Tekst(QStringLiteral("Kleur:"), p, kRechts, 300);
    // The colour list is created with no items.
    bouwKeuzelijst(p, QStringLiteral("Kleur"), {}, QRectF(kRechts, 600, 3000, 315),
                   QRectF(kRechts + 3600, 300, 3600, 3600), &Tafelkeuzes::Kleur, m_kleur, m_kleurplaatje);
}
