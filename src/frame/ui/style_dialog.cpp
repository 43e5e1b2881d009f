/*
 * A modal dialog that edits one page of the design's style: wood, door profile, top, base, frame
 * sizes, hardware, finish or hinges. The constructor builds a Stijlkeuze working copy from the
 * design, builds every page and shows only the page of m_stap. List rows, check boxes and size
 * rows write into m_keuze. toon then redraws all widgets from it, with m_vullen set so that the
 * signals this raises are not written back. Toepassen checks the page, tests whether the result
 * fits the sheet without touching the design, and only then applies it with PasStijlToe and
 * closes.
 */
#include "frame/ui/style_dialog.h"
#include "core/ui/message_box.h"
#include "core/ui/muisaanwijzer.h"
#include "core/ui/twips_plaatsing.h"
#include "core/ui/ui_style.h"
#include "elements/cls_afwerking.h"
#include "frame/pas_stijl_toe.h"
#include "sheet/ontwerpblad.h"
#include "state/programma.h"
#include "style/style_catalogue.h"
#include "style/style_rules.h"
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>

// A preview box: the picture of the chosen entry on a plain background (glass tops show only their
// colour, no top a white box).
class Stijlvoorbeeld : public QWidget
{
  public:
    explicit Stijlvoorbeeld(QWidget *parent) : QWidget(parent) {}
    // Stores the picture and background and schedules a repaint.
    void Zet(const Picture &plaatje, const QColor &achtergrond)
    {
        m_plaatje = plaatje;
        m_achtergrond = achtergrond;
        update();
    }
    const Picture &Plaatje() const { return m_plaatje; }
    QColor Achtergrond() const { return m_achtergrond; }

  protected:
    // Fills the background, then scales the picture to fit while keeping its aspect ratio and
    // centres it. A 200×100 image in a 201×161 box is drawn 201×100.5 at y 30.25. The grey border
    // is drawn one pixel inside the right and bottom edges so it stays visible.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), m_achtergrond);
        if (!m_plaatje.isEmpty() && !m_plaatje.image().isNull()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            const QSizeF doel = QSizeF(m_plaatje.image().size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
            p.drawImage(QRectF((width() - doel.width()) / 2, (height() - doel.height()) / 2, doel.width(),
                               doel.height()),
                        m_plaatje.image());
        }
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

  private:
    Picture m_plaatje;
    // White until Zet is first called.
    QColor m_achtergrond = Qt::white;
};

namespace
{
using UiStijl::Achtergrond;
using UiStijl::Px;

// Literals of this file are UTF-8, so accented captions convert as written.
QString S(const char *tekst)
{
    return QString::fromUtf8(tekst);
}

// Page geometry in pixels of the page frame, which starts 8 pixels left of the dialog.
constexpr int kLinks = 18;
// The list's left edge is kLinks, and the preview box starts at kVoorbeeldX to its right.
constexpr int kLijstBreedte = 297; // 4455 twips
constexpr int kVoorbeeldX = 322;
constexpr int kBovenLijst = 44;
// kRijHoogte is the vertical step between size rows, and kLijstRij is the height of one list item.
constexpr int kRijHoogte = 26;
constexpr int kKopHoogte = 48;       // 720 twips
constexpr int kPaginaHoogte = 344;   // 5160 twips
constexpr int kDialoogBreedte = 521; // 7815 twips
constexpr int kDialoogHoogte = 434;  // 6510 twips
constexpr int kLijstRij = 17;

// Shown at the bottom of every page.
const QString kHint =
    S("Klik op Toepassen om het meubel te wijzigen of Annuleren om naar het meubel te gaan.");
const QString kNvt = S("niet van toepassing");
// Shown when StijlPastOpBlad refuses the chosen values.
const QString kPastNiet = S("Met deze maten past het meubel niet meer op het tekenblad. Kies kleinere maten "
                            "of zet het meubel verder van de rand van het tekenblad.");

// The suffix of the object names of a size row's widgets. A value outside the switch gives an
// empty name.
QString VeldNaam(Maatveld veld)
{
    switch (veld) {
    case Maatveld::OverstekLinks:
        return S("OverstekLinks");
    case Maatveld::OverstekRechts:
        return S("OverstekRechts");
    case Maatveld::OverstekVoor:
        return S("OverstekVoor");
    case Maatveld::OverstekAchter:
        return S("OverstekAchter");
    case Maatveld::Bladdikte:
        return S("Bladdikte");
    case Maatveld::Onderstelhoogte:
        return S("Onderstelhoogte");
    case Maatveld::Pootbreedte:
        return S("Pootbreedte");
    case Maatveld::InvallenZijkant:
        return S("InvallenZijkant");
    case Maatveld::InvallenVoorkant:
        return S("InvallenVoorkant");
    case Maatveld::Breedtestijlfront:
        return S("Breedtestijlfront");
    case Maatveld::Hoogteregelfront:
        return S("Hoogteregelfront");
    case Maatveld::Breedtestijlzijkantlinks:
        return S("Breedtestijlzijkantlinks");
    case Maatveld::Breedtestijlzijkantrechts:
        return S("Breedtestijlzijkantrechts");
    case Maatveld::Hoogtebovenregel:
        return S("Hoogtebovenregel");
    case Maatveld::Hoogteonderregel:
        return S("Hoogteonderregel");
    case Maatveld::Breedtestijldeur:
        return S("Breedtestijldeur");
    case Maatveld::Hoogteregeldeur:
        return S("Hoogteregeldeur");
    }
    return {};
}

// Takes any list whose entries have a Caption. The order is kept, so a list row matches the
// catalogue position.
QStringList Captions(const auto &lijst)
{
    QStringList uit;
    for (const auto &k : lijst)
        uit.append(k.Caption);
    return uit;
}

// Parented to ouder, which deletes it. The colours come from UiStijl: the button colour normally
// and the chosen colour on hover.
QPushButton *Knop(const QString &tekst, const QString &naam, QWidget *ouder)
{
    auto *knop = new QPushButton(tekst, ouder);
    knop->setObjectName(naam);
    knop->setCursor(Qt::PointingHandCursor);
    knop->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #7a9a7a; }"
                                       "QPushButton:hover { background-color: %2; }"
                                       "QPushButton:pressed { border-style: inset; }"
                                       "QPushButton:disabled { color: #8a9a8a; background-color: #e4efe4; }")
                            .arg(UiStijl::Knop().name(), UiStijl::Gekozen().name()));
    return knop;
}

// A check box as wide as its caption, ending at x = rechts, so it covers nothing beside it.
void RechtsUitlijnen(QWidget *w, int rechts)
{
    // Keeps y and height and uses the width the caption needs, so a changed caption needs another
    // call.
    const int breedte = w->sizeHint().width();
    w->setGeometry(rechts - breedte, w->y(), breedte, w->height());
}

// Exact caption match. Without a match the list has no current row, and kies ignores row −1.
void Selecteer(QListWidget *lijst, const QString &caption)
{
    const QList<QListWidgetItem *> gevonden = lijst->findItems(caption, Qt::MatchExactly);
    lijst->setCurrentRow(gevonden.isEmpty() ? -1 : lijst->row(gevonden.first()));
}
} // namespace

// m_keuze must exist before bouw, which reads its finishes for the colour list. toon comes last
// because it fills widgets that bouw creates.
frmMaakmeubel::frmMaakmeubel(Ontwerpblad &blad, int stap, QWidget *parent)
    : QDialog(parent), m_blad(blad), m_stap(stap)
{
    setObjectName(QStringLiteral("frmMaakmeubel"));
    setWindowTitle(S("Meubel aanpassen"));
    // A dialog of its owner: no task bar button, no resizing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFont(UiStijl::Verdana());
    setFixedSize(kDialoogBreedte, kDialoogHoogte);
    Achtergrond(this, UiStijl::Dialoog());

    Programma &p = blad.programma();
    // Whether the frame is built and which page is open are passed into the working copy.
    m_keuze = Stijlkeuze::VanOntwerp(p.Stijl, p.Tabel.Slots(), FrameGebouwd(blad), stap);
    bouw();
    toon();
}

frmMaakmeubel::~frmMaakmeubel() = default;

// Looks the index up in kGlobaleWijzigingen. Page 0 when it is absent.
int frmMaakmeubel::cmdWijzigenPagina(int index)
{
    for (const GlobaleWijziging &k : kGlobaleWijzigingen)
        if (k.index == index) return k.pagina;
    return 0;
}

// Built once on the first call, in the table's order, and shared by every later call.
const QStringList &frmMaakmeubel::cmdWijzigenCaptions()
{
    static const QStringList captions = [] {
        QStringList c;
        for (const GlobaleWijziging &k : kGlobaleWijzigingen)
            c.append(QString::fromUtf8(k.tekst));
        return c;
    }();
    return captions;
}

// An empty heading for a step that has no page.
QString frmMaakmeubel::Kopje(int stap)
{
    switch (stap) {
    case Stijlpagina::Houtsoort:
        return S("Welke houtsoort?");
    case Stijlpagina::Deurprofiel:
        return S("Welk profiel in de deuren?");
    case Stijlpagina::Blad:
        return S("Wat voor blad?");
    case Stijlpagina::Onderstel:
        return S("Wat voor plint of poten?");
    case Stijlpagina::Casco:
        return S("Maten regels en stijlen");
    case Stijlpagina::Beslag:
        return S("Welke type beslag?");
    case Stijlpagina::Kleur:
        return S("Welke kleur?");
    case Stijlpagina::Scharnieren:
        return S("Welke type scharnier?");
    default:
        return {};
    }
}

// ---- Building ----

void frmMaakmeubel::bouw()
{
    // A white header band across the top holds the page heading.
    auto *kop = new QWidget(this);
    kop->setObjectName(QStringLiteral("fraKop"));
    kop->setGeometry(0, 0, kDialoogBreedte, kKopHoogte);
    Achtergrond(kop, Qt::white);
    m_kopje = new QLabel(Kopje(m_stap), kop);
    m_kopje->setObjectName(QStringLiteral("lblKopje"));
    m_kopje->setFont(UiStijl::Verdana(12, true));
    m_kopje->setGeometry(14, 0, kDialoogBreedte - 28, kKopHoogte);
    m_kopje->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);

    // The white footer band starts below the page area and holds both buttons.
    const int voetY = kKopHoogte + kPaginaHoogte;
    auto *voet = new QWidget(this);
    voet->setObjectName(QStringLiteral("fraVoet"));
    voet->setGeometry(0, voetY, kDialoogBreedte, kDialoogHoogte - voetY);
    Achtergrond(voet, Qt::white);
    m_annuleren = Knop(S("Annuleren"), QStringLiteral("cmdAnnuleren"), voet);
    m_annuleren->setGeometry(14, 8, 110, 26);
    // Cancel closes through reject, so the design is left as it was.
    connect(m_annuleren, &QPushButton::clicked, this, &QDialog::reject);
    // Enter belongs to the size boxes, not to a button of the dialog.
    m_annuleren->setAutoDefault(false);
    m_toepassen = Knop(S("Toepassen"), QStringLiteral("cmdToepassen"), voet);
    m_toepassen->setGeometry(kDialoogBreedte - 14 - 110, 8, 110, 26);
    connect(m_toepassen, &QPushButton::clicked, this, &frmMaakmeubel::toepassen);
    m_toepassen->setAutoDefault(false);

    // Page 1: wood.
    QWidget *pagina = maakPagina(Stijlpagina::Houtsoort, QStringLiteral("fraHoutsoort"),
                                 S("Kies de houtsoort waarvan het meubel gemaakt wordt. Rechts ziet u een "
                                   "voorbeeld van het hout."));
    // Items in catalogue order, so a row index is a catalogue position.
    m_houtsoort = maakLijst(pagina, QStringLiteral("lstHoutsoort"), Captions(Houtsoorten()), kBovenLijst);
    m_picHoutsoort = maakVoorbeeld(pagina, QStringLiteral("picHoutsoort"));
    maakNoot(pagina,
             S("Andere houtsoorten zijn ook mogelijk, informeer naar de mogelijkheden bij de hortelbrink."),
             kBovenLijst + m_houtsoort->height() + 10);

    // Page 2: door profile, with the door frame sizes that pass through unchanged.
    pagina = maakPagina(Stijlpagina::Deurprofiel, QStringLiteral("fraDeurprofiel"),
                        S("Kies het profiel van de deuren en kleppen: het raamwerk en het paneel daarin."));
    m_deurprofiel =
        maakLijst(pagina, QStringLiteral("lstDeurprofiel"), Captions(Deurprofielen()), kBovenLijst);
    m_picDeurprofiel = maakVoorbeeld(pagina, QStringLiteral("picDeurprofiel"));
    // Rows start 10 pixels below the list, whose height depends on its item count.
    int y = kBovenLijst + m_deurprofiel->height() + 10;
    for (const Maatveld veld : Stijlkeuze::Rijen(Stijlpagina::Deurprofiel)) {
        maakRij(pagina, veld, y, 200);
        y += kRijHoogte;
    }

    // Page 3: top.
    pagina = maakPagina(Stijlpagina::Blad, QStringLiteral("fraBlad"),
                        S("Kies het blad op het meubel, de dikte ervan en hoever het over de kast steekt."));
    m_bladlijst = maakLijst(pagina, QStringLiteral("lstBlad"), Bladdialoogvolgorde(), kBovenLijst);
    m_picBlad = maakVoorbeeld(pagina, QStringLiteral("picBlad"));
    // Sits below the preview box, at its left edge.
    m_tijdloos = maakVinkje(pagina, QStringLiteral("chkTijdloos"), S("Kap met ornament"), kVoorbeeldX,
                            kBovenLijst + Px(2415) + 8);
    y = kBovenLijst + m_bladlijst->height() + 8;
    for (const Maatveld veld : Stijlkeuze::Rijen(Stijlpagina::Blad)) {
        maakRij(pagina, veld, y, 200);
        y += kRijHoogte;
    }

    // Page 4: base.
    pagina = maakPagina(Stijlpagina::Onderstel, QStringLiteral("fraOnderstel"),
                        S("Kies waar het meubel op staat: een plint, poten of niets."));
    m_onderstel = maakLijst(pagina, QStringLiteral("lstOnderstel"), Captions(Onderstellen()), kBovenLijst);
    m_picOnderstel = maakVoorbeeld(pagina, QStringLiteral("picOnderstel"));
    // The side and middle-feet check boxes stack below the preview, 22 pixels apart. Each nvt
    // label covers the same place as its check box and is shown instead of it.
    int vy = kBovenLijst + Px(2415) + 6;
    m_zijkantLinks = maakVinkje(pagina, QStringLiteral("chkZijkantLinks"), QString(), kVoorbeeldX, vy);
    m_zijkantRechts = maakVinkje(pagina, QStringLiteral("chkZijkantRechts"), QString(), kVoorbeeldX, vy + 22);
    m_zijkantNvt = maakNvt(pagina, QStringLiteral("lblZijkantNvt"), QRect(kVoorbeeldX, vy, Px(3015), 22),
                           Qt::AlignRight);
    m_zijkantNvt->setText(S("Zijkanten: ") + kNvt);
    m_extrapoten =
        maakVinkje(pagina, QStringLiteral("chkExtrapoten"), S("Extra poten midden:"), kVoorbeeldX, vy + 44);
    m_extrapotenNvt = maakNvt(pagina, QStringLiteral("lblExtrapotenNvt"),
                              QRect(kVoorbeeldX, vy + 44, Px(3015), 34), Qt::AlignRight);
    m_extrapotenNvt->setText(S("Extra poten midden:\n") + kNvt);
    y = kBovenLijst + m_onderstel->height() + 8;
    for (const Maatveld veld : Stijlkeuze::Rijen(Stijlpagina::Onderstel)) {
        maakRij(pagina, veld, y, 150);
        if (veld != Maatveld::Onderstelhoogte) y += kRijHoogte; // the width row stays hidden in its place
    }

    // Page 6: frame sizes.
    pagina = maakPagina(Stijlpagina::Casco, QStringLiteral("fraExtra"),
                        S("Geef de maten van de stijlen en regels van de kast in centimeters."));
    m_picCasco = maakVoorbeeld(pagina, QStringLiteral("picCasco"));
    y = kBovenLijst;
    for (const Maatveld veld : Stijlkeuze::Rijen(Stijlpagina::Casco)) {
        maakRij(pagina, veld, y, 160);
        y += kRijHoogte + 4;
    }

    // Page 7: hardware.
    pagina = maakPagina(Stijlpagina::Beslag, QStringLiteral("fraBeslag"),
                        S("Kies de knoppen of grepen op de deuren, laden en kleppen."));
    m_beslag = maakLijst(pagina, QStringLiteral("lstBeslag"), Captions(Beslagen()), kBovenLijst);
    m_picBeslag = maakVoorbeeld(pagina, QStringLiteral("picBeslag"));

    // Page 8: finish.
    pagina = maakPagina(Stijlpagina::Kleur, QStringLiteral("fraKleur"),
                        S("Kies de kleur waarin het hout wordt afgewerkt."));
    // The finishes come from the working copy, and toon replaces them when the wood changes them.
    m_kleur = maakLijst(pagina, QStringLiteral("lstKleur"), m_keuze.Afwerkingen(), kBovenLijst);
    m_picKleur = maakVoorbeeld(pagina, QStringLiteral("picKleur"));
    maakNoot(pagina,
             S("Andere kleuren zijn ook mogelijk, informeer naar de mogelijkheden bij de hortelbrink."),
             kBovenLijst + m_kleur->height() + 10);

    // Page 9: hinges.
    pagina = maakPagina(Stijlpagina::Scharnieren, QStringLiteral("fraScharnieren"),
                        S("Kies de scharnieren van de deuren en kleppen."));
    m_scharnieren = maakLijst(pagina, QStringLiteral("lstScharnieren"), Captions(Scharnieren()), kBovenLijst);
    m_picScharnieren = maakVoorbeeld(pagina, QStringLiteral("picScharnieren"));

    // Each list reports its row to kies, which tells the lists apart by pointer.
    for (QListWidget *lijst :
         {m_houtsoort, m_deurprofiel, m_bladlijst, m_onderstel, m_beslag, m_kleur, m_scharnieren})
        connect(lijst, &QListWidget::currentRowChanged, this, [this, lijst] { kies(lijst); });
    // While toon sets the box, its toggled signal is ignored. A click by the user only updates
    // m_keuze and does not redraw.
    connect(m_tijdloos, &QCheckBox::toggled, this, [this](bool aan) {
        if (!m_vullen) m_keuze.ZetTijdloos(aan);
    });
    connect(m_zijkantLinks, &QCheckBox::toggled, this, [this](bool aan) {
        if (!m_vullen) m_keuze.ZetZijkant(true, aan);
    });
    connect(m_zijkantRechts, &QCheckBox::toggled, this, [this](bool aan) {
        if (!m_vullen) m_keuze.ZetZijkant(false, aan);
    });
    connect(m_extrapoten, &QCheckBox::toggled, this, [this](bool aan) {
        if (!m_vullen) m_keuze.ZetExtrapoten(aan);
    });

    // m_paginas is keyed by step, so exactly the page registered under m_stap is shown.
    for (auto it = m_paginas.cbegin(); it != m_paginas.cend(); ++it)
        it.value()->setVisible(it.key() == m_stap);
}

// Registers the page under stap. A second page with the same stap would replace the first in the
// map.
QWidget *frmMaakmeubel::maakPagina(int stap, const QString &naam, const QString &uitleg)
{
    auto *pagina = new QWidget(this);
    pagina->setObjectName(naam);
    pagina->setGeometry(Px(-120), Px(720), Px(8055), Px(5160));
    Achtergrond(pagina, UiStijl::Venster());
    auto *tekst = new QLabel(uitleg, pagina);
    tekst->setObjectName(QStringLiteral("lblUitleg_%1").arg(stap));
    tekst->setWordWrap(true);
    tekst->setGeometry(kLinks, 6, kDialoogBreedte - 2 * kLinks + 8, 34);
    auto *hint = new QLabel(kHint, pagina);
    hint->setObjectName(QStringLiteral("lblHint_%1").arg(stap));
    hint->setWordWrap(true);
    // The hint label sits 36 pixels above the bottom of the page area.
    hint->setGeometry(kLinks, kPaginaHoogte - 36, kDialoogBreedte - 2 * kLinks + 8, 32);
    QPalette pal = hint->palette();
    pal.setColor(QPalette::WindowText, UiStijl::VanBgr(0x008000));
    hint->setPalette(pal);
    m_paginas.insert(stap, pagina);
    return pagina;
}

// The height grows with the item count, with room for at least two rows. 5 items give 5·17+6 = 91
// pixels, and 0 or 1 item give 40.
QListWidget *frmMaakmeubel::maakLijst(QWidget *pagina, const QString &naam, const QStringList &items, int y)
{
    auto *lijst = new QListWidget(pagina);
    lijst->setObjectName(naam);
    lijst->addItems(items);
    lijst->setUniformItemSizes(true);
    lijst->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int hoogte = std::max(2, int(items.size())) * kLijstRij + 6;
    lijst->setGeometry(kLinks, y, kLijstBreedte, hoogte);
    lijst->setStyleSheet(QStringLiteral("QListWidget { background: white; border: 1px solid #808080; }"
                                        "QListWidget::item { height: %1px; }"
                                        "QListWidget::item:selected { background: #316ac5; color: white; }")
                             .arg(kLijstRij));
    return lijst;
}

Stijlvoorbeeld *frmMaakmeubel::maakVoorbeeld(QWidget *pagina, const QString &naam)
{
    auto *voorbeeld = new Stijlvoorbeeld(pagina);
    voorbeeld->setObjectName(naam);
    // Every page places its preview in the same spot.
    voorbeeld->setGeometry(kVoorbeeldX, kBovenLijst, Px(3015), Px(2415));
    return voorbeeld;
}

// A row is a caption, a text box with a cm label and − and + buttons, plus a hidden nvt label over
// the text box's place. toonRij decides which are shown. m_rijen holds one row per field, keyed by
// int(veld).
void frmMaakmeubel::maakRij(QWidget *pagina, Maatveld veld, int y, int captionBreedte)
{
    const QString naam = VeldNaam(veld);
    Rij rij;
    rij.caption = new QLabel(Stijlkeuze::Caption(veld), pagina);
    rij.caption->setObjectName(QStringLiteral("lbl") + naam);
    rij.caption->setGeometry(kLinks, y, captionBreedte, 22);
    const int x = kLinks + captionBreedte + 4;
    rij.tekst = new QLineEdit(pagina);
    rij.tekst->setObjectName(QStringLiteral("txt") + naam);
    rij.tekst->setGeometry(x, y, 56, 22);
    rij.tekst->setAlignment(Qt::AlignRight);
    // Digits and one decimal comma; a typed full stop is turned into the comma by the key filter.
    rij.tekst->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("-?\\d{0,3}(,\\d{0,2})?")), rij.tekst));
    // Routes key presses of the box to eventFilter, for Enter and the full stop.
    rij.tekst->installEventFilter(this);
    rij.cm = new QLabel(S("cm"), pagina);
    rij.cm->setObjectName(QStringLiteral("lblCm") + naam);
    rij.cm->setGeometry(x + 60, y, 24, 22);
    rij.min = Knop(S("-"), QStringLiteral("cmd") + naam + QStringLiteral("Min"), pagina);
    rij.min->setGeometry(x + 86, y, 24, 22);
    rij.plus = Knop(S("+"), QStringLiteral("cmd") + naam + QStringLiteral("Plus"), pagina);
    rij.plus->setGeometry(x + 112, y, 24, 22);
    rij.nvt = maakNvt(pagina, QStringLiteral("lblNvt") + naam, QRect(x, y, 150, 22), Qt::AlignLeft);
    rij.nvt->setText(kNvt);

    // textEdited fires only for user edits, so the text toonRij puts back is not typed into
    // m_keuze again.
    connect(rij.tekst, &QLineEdit::textEdited, this, [this, veld](const QString &tekst) {
        if (!m_vullen) m_keuze.Typ(veld, tekst);
    });
    // A step changes the value in m_keuze, then only this row is redrawn.
    connect(rij.min, &QPushButton::clicked, this, [this, veld] {
        m_keuze.Stap(veld, -1);
        toonRij(veld);
    });
    connect(rij.plus, &QPushButton::clicked, this, [this, veld] {
        m_keuze.Stap(veld, +1);
        toonRij(veld);
    });
    m_rijen.insert(int(veld), rij);
}

// Laid out a full preview width wide, then narrowed to its caption and kept ending at the
// preview's right edge.
QCheckBox *frmMaakmeubel::maakVinkje(QWidget *pagina, const QString &naam, const QString &tekst, int x, int y)
{
    auto *vinkje = new QCheckBox(tekst, pagina);
    vinkje->setObjectName(naam);
    // Caption first, box after it, as the other rows read.
    vinkje->setLayoutDirection(Qt::RightToLeft);
    vinkje->setGeometry(x, y, Px(3015), 22);
    RechtsUitlijnen(vinkje, x + Px(3015));
    return vinkje;
}

// Grey italic text, hidden until toon or toonRij shows it.
QLabel *frmMaakmeubel::maakNvt(QWidget *pagina, const QString &naam, const QRect &vak,
                               Qt::Alignment uitlijning)
{
    auto *label = new QLabel(pagina);
    label->setObjectName(naam);
    label->setGeometry(vak);
    label->setAlignment(uitlijning | Qt::AlignVCenter);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(0x60, 0x60, 0x60));
    label->setPalette(pal);
    QFont f = label->font();
    f.setItalic(true);
    label->setFont(f);
    label->hide();
    return label;
}

// Named after its page, so each page's note has its own object name.
QLabel *frmMaakmeubel::maakNoot(QWidget *pagina, const QString &tekst, int y)
{
    auto *noot = new QLabel(tekst, pagina);
    noot->setObjectName(QStringLiteral("lblNoot_%1").arg(pagina->objectName()));
    noot->setWordWrap(true);
    noot->setGeometry(kLinks, y, kLijstBreedte, 48);
    QPalette pal = noot->palette();
    pal.setColor(QPalette::WindowText, UiStijl::VanBgr(0x0000C0));
    noot->setPalette(pal);
    return noot;
}

// ---- Showing the working copy ----

void frmMaakmeubel::toon()
{
    // Set for the whole refill: setCurrentRow and setChecked raise signals that would otherwise
    // write the shown values back as new choices.
    m_vullen = true;
    const Stijlwaarden &w = m_keuze.Waarden();
    Selecteer(m_houtsoort, w.Houtsoort);
    Selecteer(m_deurprofiel, w.Deurprofiel);
    Selecteer(m_bladlijst, w.Blad);
    Selecteer(m_onderstel, w.Onderstel);
    Selecteer(m_beslag, w.Beslag);
    Selecteer(m_scharnieren, w.Scharnier);
    const QStringList afwerkingen = m_keuze.Afwerkingen();
    QStringList getoond;
    for (int i = 0; i < m_kleur->count(); ++i)
        getoond.append(m_kleur->item(i)->text());
    // The list is rebuilt only when the finishes differ, for example after a wood change, so an
    // unchanged list keeps its scroll position.
    if (getoond != afwerkingen) {
        m_kleur->clear();
        m_kleur->addItems(afwerkingen);
    }
    // A position past the end of the list leaves no row selected.
    m_kleur->setCurrentRow(w.Afwerkingpositie < m_kleur->count() ? w.Afwerkingpositie : -1);

    m_tijdloos->setChecked(w.Tijdloos);
    // When the sides are not editable, both side boxes give way to the single nvt label.
    const bool zijkant = m_keuze.ZijkantStand() == Rijstand::Bewerkbaar;
    m_zijkantLinks->setVisible(zijkant);
    m_zijkantRechts->setVisible(zijkant);
    m_zijkantNvt->setVisible(!zijkant);
    m_zijkantLinks->setText(m_keuze.ZijkantCaption(true));
    m_zijkantRechts->setText(m_keuze.ZijkantCaption(false));
    // The side captions can change with the base, so their width is measured again.
    RechtsUitlijnen(m_zijkantLinks, kVoorbeeldX + Px(3015));
    RechtsUitlijnen(m_zijkantRechts, kVoorbeeldX + Px(3015));
    m_zijkantLinks->setChecked(m_keuze.Zijkant(true));
    m_zijkantRechts->setChecked(m_keuze.Zijkant(false));
    const Rijstand extra = m_keuze.ExtrapotenStand();
    m_extrapoten->setVisible(extra == Rijstand::Bewerkbaar);
    m_extrapotenNvt->setVisible(extra == Rijstand::NietVanToepassing);
    m_extrapoten->setChecked(m_keuze.Extrapoten());

    // Every size row, on every page, follows its state in m_keuze.
    for (auto it = m_rijen.cbegin(); it != m_rijen.cend(); ++it)
        toonRij(Maatveld(it.key()));
    toonVoorbeelden();
    m_vullen = false;
}

// Verborgen hides the whole row. NietVanToepassing shows the caption and the nvt label. Bewerkbaar
// shows an editable box. AlleenStappen makes the box read-only but keeps − and +. Uit shows the
// row disabled.
void frmMaakmeubel::toonRij(Maatveld veld)
{
    const auto it = m_rijen.constFind(int(veld));
    if (it == m_rijen.cend()) return;
    const Rij &rij = it.value();
    const Rijstand stand = m_keuze.Stand(veld);
    const bool vak =
        stand == Rijstand::Bewerkbaar || stand == Rijstand::AlleenStappen || stand == Rijstand::Uit;
    rij.caption->setVisible(stand != Rijstand::Verborgen);
    for (QWidget *w : {static_cast<QWidget *>(rij.tekst), static_cast<QWidget *>(rij.cm),
                       static_cast<QWidget *>(rij.min), static_cast<QWidget *>(rij.plus)}) {
        w->setVisible(vak);
        w->setEnabled(stand != Rijstand::Uit);
    }
    rij.nvt->setVisible(stand == Rijstand::NietVanToepassing);
    rij.tekst->setReadOnly(stand == Rijstand::AlleenStappen);
    const QString tekst = m_keuze.Tekst(veld);
    // Written only when it differs, so the text and cursor the user is typing in are left alone.
    // m_vullen is restored afterwards rather than cleared, because toon calls this while it is
    // filling.
    if (rij.tekst->text() != tekst) {
        const bool vullen = m_vullen;
        m_vullen = true;
        rij.tekst->setText(tekst);
        m_vullen = vullen;
    }
}

// Each case looks up the chosen entry in its catalogue and asks clsAfwerking for that entry's
// picture in the chosen wood. Without a match the box shows an empty picture.
void frmMaakmeubel::toonVoorbeelden()
{
    // The dialog shows one page for as long as it is open: only that page's example is drawn.
    clsAfwerking &bib = m_blad.programma().Afwerking();
    const Stijlwaarden &w = m_keuze.Waarden();
    const QString hout = HoutsoortCode(w.Houtsoort);
    switch (m_stap) {
    case Stijlpagina::Houtsoort:
        m_picHoutsoort->Zet(bib.getPicture(hout, kHoutsoortPreview), Qt::white);
        break;
    case Stijlpagina::Deurprofiel:
    // The frame size page shows the door profile picture as well.
    case Stijlpagina::Casco: {
        const Deurprofielkeuze *profiel = ZoekDeurprofiel(DeurprofielCode(w.Deurprofiel));
        const Picture profielplaatje = profiel ? bib.getPicture(hout, profiel->Preview) : Picture();
        (m_stap == Stijlpagina::Casco ? m_picCasco : m_picDeurprofiel)->Zet(profielplaatje, Qt::white);
        break;
    }
    // Entries with a colour, such as glass, show only that colour. No match or geenblad gives a
    // white box, and any other top gives its picture in the wood.
    case Stijlpagina::Blad: {
        const Bladkeuze *blad = ZoekBladCaption(w.Blad);
        if (blad && blad->Kleur)
            m_picBlad->Zet(Picture(), *blad->Kleur);
        else if (!blad || blad->Code == QLatin1String("geenblad"))
            m_picBlad->Zet(Picture(), Qt::white);
        else
            m_picBlad->Zet(bib.getPicture(hout, blad->Preview), Qt::white);
        break;
    }
    case Stijlpagina::Onderstel: {
        const Onderstelkeuze *onderstel = ZoekOnderstel(OnderstelCode(w.Onderstel));
        m_picOnderstel->Zet(onderstel ? bib.getPicture(hout, onderstel->Preview) : Picture(), Qt::white);
        break;
    }
    case Stijlpagina::Beslag: {
        const int beslag = BeslagPositie(w.Beslag);
        m_picBeslag->Zet(beslag >= 0 ? bib.getPicture(hout, Beslagen()[beslag].Preview) : Picture(),
                         Qt::white);
        break;
    }
    case Stijlpagina::Kleur: {
        const Afwerkingkeuze *afwerking = ZoekAfwerking(hout, w.Afwerkingpositie);
        // The finish picture is keyed by the lower-case wood caption and the finish code.
        m_picKleur->Zet(afwerking ? bib.getPicture(w.Houtsoort.toLower(), afwerking->Code) : Picture(),
                        Qt::white);
        break;
    }
    case Stijlpagina::Scharnieren: {
        const int scharnier = ScharnierPositie(w.Scharnier);
        m_picScharnieren->Zet(
            scharnier >= 0 ? bib.getPicture(hout, Scharnieren()[scharnier].Preview) : Picture(), Qt::white);
        break;
    }
    default:
        break;
    }
}

// Ignored while toon is filling and when the list has no current row.
void frmMaakmeubel::kies(QListWidget *lijst)
{
    if (m_vullen) return;
    const int rij = lijst->currentRow();
    if (rij < 0) return;
    // Entries are passed by caption, except the finish, which is passed by its row.
    const QString caption = lijst->item(rij)->text();
    if (lijst == m_houtsoort)
        m_keuze.KiesHoutsoort(caption);
    else if (lijst == m_deurprofiel)
        m_keuze.KiesDeurprofiel(caption);
    else if (lijst == m_bladlijst)
        m_keuze.KiesBlad(caption);
    else if (lijst == m_onderstel)
        m_keuze.KiesOnderstel(caption);
    else if (lijst == m_beslag)
        m_keuze.KiesBeslag(caption);
    else if (lijst == m_kleur)
        m_keuze.KiesAfwerking(rij);
    else if (lijst == m_scharnieren)
        m_keuze.KiesScharnier(caption);
    // A full redraw, since one choice can change the state of other rows, the side captions and
    // the finish list.
    toon();
}

// ---- Events ----

void frmMaakmeubel::showEvent(QShowEvent *event)
{
    // Centred on the window that owns it.
    if (QWidget *eigenaar = parentWidget()) {
        // Centred on the owner's whole window, frame included, not on the widget itself.
        const QRect buiten = eigenaar->window()->frameGeometry();
        move(buiten.center() - QPoint(width() / 2, height() / 2));
    }
    QDialog::showEvent(event);
}

// Only the text boxes of size rows install this filter.
bool frmMaakmeubel::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *toets = static_cast<QKeyEvent *>(event);
        auto *vak = qobject_cast<QLineEdit *>(object);
        // Enter is consumed even in a read-only box, so it never reaches the dialog's default
        // handling and closes nothing. Only an editable box passes its text to Typ.
        if (vak && (toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter)) {
            // Enter takes what was typed, as it stands, and the dialog stays open for the next size.
            for (auto it = m_rijen.cbegin(); it != m_rijen.cend(); ++it)
                if (it.value().tekst == vak && !vak->isReadOnly()) {
                    m_keuze.Typ(Maatveld(it.key()), vak->text());
                    toonRij(Maatveld(it.key()));
                }
            return true;
        }
        // The full stop is swallowed and a comma is sent in its place. That comma passes this
        // filter again but matches neither case, so it reaches the box normally.
        if (vak && !vak->isReadOnly() && toets->text() == QLatin1String(".")) {
            // Sizes take a decimal comma, whatever the keyboard sends.
            QKeyEvent komma(QEvent::KeyPress, Qt::Key_Comma, toets->modifiers(), QStringLiteral(","));
            QApplication::sendEvent(vak, &komma);
            return true;
        }
    }
    return QDialog::eventFilter(object, event);
}

// Checks run in order: the page's own check gives its message first, then the fit test on the
// resulting values, and either warning keeps the dialog open. Only after both pass is the design
// changed, with Wachtmelding bracketing the frame construction.
void frmMaakmeubel::toepassen()
{
    if (const std::optional<QString> fout = m_keuze.Controleer(m_stap)) {
        MessageBox::show(this, m_blad.programma().Titel(), *fout, QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    const Stijlwaarden waarden = m_keuze.Toepassen(m_stap);
    if (!StijlPastOpBlad(m_blad.programma(), waarden)) {
        MessageBox::show(this, m_blad.programma().Titel(), kPastNiet, QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    PasStijlToe(m_blad, waarden, Wachtmelding());
    accept();
}
