/*
 * One frameless dialog serves four modes: bouw creates every widget once, and kiesStand then
 * shows, hides, moves and fills them for m_stand and fixes the window size. In the remarks mode
 * Verstuur writes the text into the design; in the quote mode it stores the customer details,
 * checks them and sends through Offerteaanvraag. While m_versturen is set, a second send is
 * ignored and cancel or close asks the send to stop. A failed send may be kept in the outbox
 * through bewaarVoorLater. The link labels react to hover and clicks through eventFilter.
 */
#include "net/ui/form5.h"
#include "core/fout.h"
#include "core/ui/message_box.h"
#include "core/ui/twips_plaatsing.h"
#include "core/ui/ui_style.h"
#include "net/offerteaanvraag.h"
#include "net/versiecontrole.h"
#include "pictures/brand_pictures.h"
#include "state/programma.h"
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using UiStijl::Px;
using UiStijl::Zet;

namespace
{
// kVeldnamen and kVeldlabels are parallel. Index i of both belongs to the same field, and the same
// index is used for m_velden, for the Klantgegevens fields copied in kiesStand and Verstuur, and
// for the Gegevensveld value that picks the field to focus.
const char *const kVeldnamen[6] = {"txtNaam",   "txtAdres",    "txtPostcode",
                                   "txtPlaats", "txtTelefoon", "txtEmail"};
const char *const kVeldlabels[6] = {"Naam:", "Adres:", "Postcode:", "Plaats:", "Telefoon:", "E-mail:"};

// palette() cannot be changed in place, so a copy is edited and set back; only the one role
// changes.
void Kleur(QWidget *w, QPalette::ColorRole rol, const QColor &kleur)
{
    QPalette pal = w->palette();
    pal.setColor(rol, kleur);
    w->setPalette(pal);
}

// "a&b" becomes "a&&b", which a label shows as "a&b".
QString Verdubbel(const QString &tekst)
{
    // A label shows "&" as an access key otherwise.
    QString t = tekst;
    return t.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
} // namespace

Form5::Form5(Programma &programma, int Vensterstand, Ontwerpblad *blad, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_p(programma), m_stand(Vensterstand),
      m_blad(blad)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Drossaver Meubelfabriek - Hortelbrink"));
    setFont(UiStijl::Verdana());
    setAutoFillBackground(true);
    Kleur(this, QPalette::Window, Qt::white);
    // The default opener. OpenAdres is only called on a click, so a test can replace it after
    // construction.
    OpenAdres = [](const QUrl &adres) { QDesktopServices::openUrl(adres); };
    // Without a design no request object exists, and Verstuur reports a failure instead of
    // sending.
    if (m_blad) m_aanvraag = std::make_unique<Offerteaanvraag>(m_p, *m_blad);
    bouw();
    kiesStand();
    // kiesStand has run by now, so the size it fixed decides where the centre of the available
    // screen area puts the dialog.
    if (QScreen *scherm = screen()) {
        QRect vak = geometry();
        vak.moveCenter(scherm->availableGeometry().center());
        move(vak.topLeft());
    }
}

Form5::~Form5() = default;

// Builds the widgets of all modes at once; nothing is deleted later, and kiesStand only hides what
// a mode does not use.
void Form5::bouw()
{
    m_frame1 = new QFrame(this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setFrameShape(QFrame::Box);
    m_frame1->setMouseTracking(true);
    m_frame1->installEventFilter(this);

    // The numbers passed to Zet and Px are layout units; Px turns them into the pixels that
    // setGeometry and setFixedSize take.
    const Merkplaatjes merk;
    const auto plaatje = [this](const Picture &p, const char *naam, double l, double t, double b, double h) {
        auto *label = new QLabel(m_frame1);
        label->setObjectName(QLatin1String(naam));
        label->setPixmap(QPixmap::fromImage(p.image()));
        label->setScaledContents(true);
        Zet(label, l, t, b, h);
    };
    plaatje(merk.Image1(), "Image1", 120, 240, 4905, 1395);
    plaatje(merk.Image2(), "Image2", 360, 1560, 4410, 840);

    // Every label made here goes into m_labels and is a child of m_frame1, which is where
    // kiesStand looks names up.
    const auto label = [this](const QString &tekst, const char *naam) {
        auto *l = new QLabel(tekst, m_frame1);
        l->setObjectName(QLatin1String(naam));
        m_labels.append(l);
        return l;
    };
    const QString merkmail = Merkmailadres(m_p);
    const QString ontwikkelaar = m_p.instellingen().Verbinding(QLatin1String(Verbindingen::Ontwikkelaar));
    Zet(label(QStringLiteral("Bezig met laden"), "Label17"), 1680, 1440);
    m_bezigLabel = label(QStringLiteral("..."), "lblBezig");
    Zet(m_bezigLabel, 3060, 1440, 600, 255);
    Zet(label(QStringLiteral("Versie:"), "Label16"), 3840, 2505);
    QLabel *versie = label(Programmaversie::Huidig().Tekst(), "Label2");
    versie->setFont(UiStijl::Verdana(6.75));
    Zet(versie, 4560, 2520, 600, 255);
    // The shown link texts have "&" doubled, but the URLs built below use the raw values.
    QLabel *web = label(Verdubbel(m_p.Merkadres), "Label4");
    Zet(web, 1200, 2520, 2535, 255);
    QLabel *mail = label(Verdubbel(merkmail), "Label5");
    Zet(mail, 1200, 2760, 3255, 255);
    QLabel *copyright = label(QStringLiteral("Copyright \u00a9 2026 Drossaver Meubelfabriek"), "Label6");
    copyright->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Zet(copyright, 165, 3120, 4935, 255);
    QLabel *credit = label(QStringLiteral("Programma ontwikkeld door"), "Label1");
    // Ends where the developer's link begins, so the two read as one line.
    credit->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Kleur(credit, QPalette::WindowText, Qt::red);
    Zet(credit, 120, 3360, 2955, 255);
    QLabel *ontwikkelaarLink = label(Verdubbel(ontwikkelaar), "Label3");
    Zet(ontwikkelaarLink, 3135, 3360, 1800, 255);

    // Entry i of m_links and entry i of adressen belong together: web, mail, developer.
    m_links = {web, mail, ontwikkelaarLink};
    const QUrl adressen[3] = {QUrl(QStringLiteral("http://") + m_p.Merkadres),
                              QUrl(QStringLiteral("mailto:") + merkmail),
                              QUrl(QStringLiteral("http://") + ontwikkelaar)};
    for (int i = 0; i < 3; ++i) {
        QLabel *link = m_links[i];
        Kleur(link, QPalette::WindowText, Qt::blue);
        link->setCursor(Qt::PointingHandCursor);
        link->setAttribute(Qt::WA_Hover);
        link->installEventFilter(this);
        // The URL is kept on the label as a property, so eventFilter can open it without a
        // separate table.
        link->setProperty("adres", adressen[i]);
    }

    m_kruis = new QPushButton(QStringLiteral("X"), m_frame1);
    m_kruis->setObjectName(QStringLiteral("Command1"));
    m_kruis->setFont(UiStijl::Verdana(6.75, true));
    m_kruis->setFlat(true);
    m_kruis->setAutoFillBackground(true);
    Kleur(m_kruis, QPalette::Button, Qt::red);
    Kleur(m_kruis, QPalette::ButtonText, Qt::white);
    Zet(m_kruis, 4960, 100, 230, 240);
    // The X button runs the same slot as "Annuleren", so it also stops a send in progress.
    connect(m_kruis, &QPushButton::clicked, this, &Form5::Annuleren);

    m_frame3 = new QGroupBox(QStringLiteral("Eigen gegevens"), m_frame1);
    m_frame3->setObjectName(QStringLiteral("Frame3"));
    Zet(m_frame3, 240, 3720, 4695, 2655);
    // Rows are 360 units apart, and each caption sits 30 lower than its field: row 2 has the field
    // at 1080 and the caption at 1110.
    for (int i = 0; i < 6; ++i) {
        auto *kop = new QLabel(QLatin1String(kVeldlabels[i]), m_frame3);
        Zet(kop, 240, 360 + i * 360 + 30);
        auto *veld = new QLineEdit(m_frame3);
        veld->setObjectName(QLatin1String(kVeldnamen[i]));
        Kleur(veld, QPalette::Base, UiStijl::Knop());
        Zet(veld, 1200, 360 + i * 360, 3255, 285);
        m_velden.append(veld);
    }

    m_frame2 = new QGroupBox(QStringLiteral("Opmerkingen bij meubel"), m_frame1);
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    Zet(m_frame2, 240, 6480, 4695, 1575);
    m_opmerkingen = new QPlainTextEdit(m_frame2);
    m_opmerkingen->setObjectName(QStringLiteral("txtOpmerkingen"));
    m_opmerkingen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Kleur(m_opmerkingen, QPalette::Base, UiStijl::Knop());
    Zet(m_opmerkingen, 240, 360, 4215, 1005);

    const auto knop = [this](const QString &tekst, const char *naam) {
        auto *k = new QPushButton(tekst, m_frame1);
        k->setObjectName(QLatin1String(naam));
        k->setAutoFillBackground(true);
        Kleur(k, QPalette::Button, UiStijl::Knop());
        return k;
    };
    m_annuleren = knop(QStringLiteral("Annuleren"), "Command2");
    Zet(m_annuleren, 240, 8160, 1335, 375);
    connect(m_annuleren, &QPushButton::clicked, this, &Form5::Annuleren);
    m_verstuur = knop(QStringLiteral("Verstuur"), "Command5");
    Zet(m_verstuur, 3600, 8160, 1335, 375);
    connect(m_verstuur, &QPushButton::clicked, this, &Form5::Verstuur);
    // The default button, so Enter in a line edit triggers Verstuur.
    m_verstuur->setDefault(true);

    m_versturenLabel = new QLabel(QStringLiteral("Bezig met versturen..."), m_frame1);
    m_versturenLabel->setObjectName(QStringLiteral("lblVersturen"));
    m_versturenLabel->setAlignment(Qt::AlignCenter);
    Kleur(m_versturenLabel, QPalette::WindowText, Qt::red);
    Zet(m_versturenLabel, 1575, 8220, 2025, 255);
    m_versturenLabel->hide();

    m_uitleg = new QLabel(m_frame1);
    m_uitleg->setObjectName(QStringLiteral("Label14"));
    m_uitleg->setWordWrap(true);
    m_uitleg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Zet(m_uitleg, 240, 8640, 4695, 1215);

    // The timer runs in every mode; tikPunten ignores the ticks unless the window is the low
    // loading one.
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(200);
    connect(m_timer1, &QTimer::timeout, this, &Form5::tikPunten);
    m_timer1->start();
}

void Form5::kiesStand()
{
    // Names are looked up under m_frame1 at run time; a name with no matching widget is skipped
    // without notice.
    const auto zichtbaar = [this](std::initializer_list<const char *> namen, bool aan) {
        for (const char *naam : namen)
            if (auto *w = m_frame1->findChild<QWidget *>(QLatin1String(naam))) w->setVisible(aan);
    };
    const std::initializer_list<const char *> alleLabels = {
        "lblBezig", "Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label16", "Label17"};
    // frame is the height of the inner frame and venster the height of the dialog, both in layout
    // units.
    double frame = 0, venster = 0;
    switch (m_stand) {
    case Vensterstanden::Laden:
        frame = 2865, venster = 2770;
        zichtbaar({"lblBezig", "Label2", "Label16", "Label17"}, true);
        zichtbaar({"Label1", "Label3", "Label4", "Label5", "Command1"}, false);
        break;
    case Vensterstanden::Informatie:
        frame = 3665, venster = 3570;
        zichtbaar({"Label1", "Label2", "Label3", "Label4", "Label5", "Label16", "Command1"}, true);
        zichtbaar({"lblBezig", "Label17"}, false);
        break;
    case Vensterstanden::Opmerkingen:
        frame = 5665, venster = 5580;
        // The remarks mode hides every label and the close button and removes the customer group.
        // It moves the remark box, the buttons and the explanation up and renames the send button
        // to "Opslaan", the text Verstuur checks.
        zichtbaar(alleLabels, false);
        zichtbaar({"Command1"}, false);
        m_frame3->hide();
        m_uitleg->setText(
            QStringLiteral("Hier kunt u opmerkingen bij het meubel plaatsen, zoals bijvoorbeeld voor een "
                           "afwijkende kleur die "
                           "niet in het programma staat. Deze worden ook opgeslagen met het meubel."));
        Zet(m_uitleg, 240, 2450, 4695, 1215);
        Zet(m_frame2, 240, 3400, 4695, 1575);
        Zet(m_annuleren, 240, 5100, 1335, 375);
        Zet(m_verstuur, 3600, 5100, 1335, 375);
        Zet(m_versturenLabel, 1575, 5160, 2025, 255);
        m_verstuur->setText(QStringLiteral("Opslaan"));
        // The remark box starts from the design's current remarks, as it does in the quote mode.
        m_opmerkingen->setPlainText(m_p.Stijl.Opmerkingen);
        break;
    // Any other value, Offerte included, gives the quote request, with the stored customer details
    // filled in from the settings.
    default: {
        frame = 8765, venster = 8680;
        zichtbaar(alleLabels, false);
        zichtbaar({"Command1"}, false);
        const Klantgegevens g = Klantgegevens::Lees(m_p.instellingen());
        const QString waarden[6] = {g.Naam, g.Adres, g.Postcode, g.Plaats, g.Telefoon, g.Email};
        for (int i = 0; i < 6; ++i)
            m_velden[i]->setText(waarden[i]);
        m_opmerkingen->setPlainText(m_p.Stijl.Opmerkingen);
        m_uitleg->setText(QStringLiteral(
            "De gegevens die u hieronder invult, worden via een e-mail samen met het meubel wat u heeft "
            "gemaakt "
            "naar de hortelbrink gestuurd. U zal dan zo spoedig mogelijk weer via e-mail een offerte voor "
            "het "
            "meubel ontvangen. Uiteraard dient u wel met Internet verbonden te zijn om de aanvraag te kunnen "
            "sturen."));
        Zet(m_uitleg, 240, 2450, 4695, 1215);
        break;
    }
    }
    // The width is 5205 units in every mode; only the heights differ.
    m_frame1->setGeometry(0, 0, Px(5205), Px(frame));
    setFixedSize(Px(5205), Px(venster));
}

QLineEdit *Form5::veld(const char *naam) const
{
    return findChild<QLineEdit *>(QLatin1String(naam));
}

// Each tick adds a dot until there are three, then starts over: "", ".", "..", "...", "".
void Form5::tikPunten()
{
    // Only the loading window is this low.
    if (height() >= Px(3000)) return;
    const QString t = m_bezigLabel->text();
    m_bezigLabel->setText(t.size() >= 3 ? QString() : t + QLatin1Char('.'));
}

void Form5::onderstreep(QLabel *link)
{
    // At most one link is underlined: the one passed, or none for nullptr.
    for (QLabel *l : m_links) {
        QFont f = l->font();
        f.setUnderline(l == link);
        l->setFont(f);
    }
}

bool Form5::eventFilter(QObject *object, QEvent *event)
{
    auto *link = qobject_cast<QLabel *>(object);
    // Entering a link underlines it, and releasing the mouse on it opens its address. A move
    // reported for m_frame1 itself clears the underline, and the frame has mouse tracking so such
    // moves arrive without a pressed button.
    if (link && m_links.contains(link)) {
        if (event->type() == QEvent::Enter) onderstreep(link);
        if (event->type() == QEvent::MouseButtonRelease) OpenAdres(link->property("adres").toUrl());
    } else if (object == m_frame1 && event->type() == QEvent::MouseMove) {
        onderstreep(nullptr);
    }
    // The base result is returned, so no event is swallowed here.
    return QDialog::eventFilter(object, event);
}

// The label text is reset each time because stopVersturen may have replaced it with the waiting
// text.
void Form5::zetBezig(bool bezig)
{
    m_versturen = bezig;
    m_versturenLabel->setText(QStringLiteral("Bezig met versturen..."));
    m_verstuur->setEnabled(!bezig);
    m_frame3->setEnabled(!bezig);
    m_frame2->setEnabled(!bezig);
    m_versturenLabel->setVisible(bezig);
    if (bezig)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void Form5::Verstuur()
{
    // A click during sending does nothing; the button is disabled by zetBezig as well.
    if (m_versturen) return;
    // The button text is what tells the remarks mode apart from the quote mode.
    if (m_verstuur->text() == QLatin1String("Opslaan")) {
        const QString tekst = m_opmerkingen->toPlainText();
        // Remarks changed here are part of the design: the save-first question must know of them.
        if (tekst != m_p.Stijl.Opmerkingen) {
            Ongedaanstap stap(m_p.Wijzigingen(), QStringLiteral("opmerkingen wijzigen"));
            m_p.Stijl.Opmerkingen = tekst;
            m_p.Wijzigingen().MarkeerGewijzigd();
        }
        accept();
        return;
    }
    Klantgegevens g;
    // Pointers into g in field order, so the loop fills the Klantgegevens fields in the order of
    // m_velden.
    QString *waarden[6] = {&g.Naam, &g.Adres, &g.Postcode, &g.Plaats, &g.Telefoon, &g.Email};
    for (int i = 0; i < 6; ++i)
        *waarden[i] = m_velden[i]->text();
    const QString titel = windowTitle();
    const QString support = m_p.instellingen().Verbinding(QLatin1String(Verbindingen::Supportadres));
    // Stored before any check, so that the next request starts from what was typed.
    if (!g.Bewaar(m_p.instellingen())) {
        MessageBox::show(this, titel, Mislukmelding(support), QMessageBox::Ok, QMessageBox::Critical);
        return;
    }
    // ControleerGegevens returns a rejection that names a field. The focus then goes to the remark
    // box or to the line edit with that index.
    if (const auto afkeuring = ControleerGegevens(g, m_opmerkingen->toPlainText())) {
        MessageBox::show(this, titel, afkeuring->Melding, QMessageBox::Ok, QMessageBox::Warning);
        if (afkeuring->Veld == Gegevensveld::Opmerkingen)
            m_opmerkingen->setFocus();
        else
            m_velden[int(afkeuring->Veld)]->setFocus();
        return;
    }
    if (!m_aanvraag) {
        MessageBox::show(this, titel, Mislukmelding(support), QMessageBox::Ok, QMessageBox::Critical);
        return;
    }
    // m_versturen is set before the call, so an Annuleren or a close that reaches the dialog
    // during sending stops the send instead of closing.
    zetBezig(true);
    try {
        m_aanvraag->Verstuur(g, m_opmerkingen->toPlainText());
    } catch (...) {
        const bool afgebroken = m_aanvraag->Afgebroken();
        zetBezig(false);
        if (afgebroken)
            MessageBox::show(this, titel, Afgebrokenmelding(), QMessageBox::Ok, QMessageBox::Information);
        else if (m_aanvraag->Bewaarbaar())
            bewaarVoorLater(titel, support);
        else
            MessageBox::show(this, titel, Mislukmelding(support), QMessageBox::Ok, QMessageBox::Critical);
        return;
    }
    // On success a confirmation naming the firm's mail address is shown and the dialog closes as
    // accepted.
    zetBezig(false);
    MessageBox::show(this, QLatin1String(kVerzondenTitel), Verzondenmelding(Merkmailadres(m_p)),
                     QMessageBox::Ok, QMessageBox::Information);
    accept();
}

void Form5::bewaarVoorLater(const QString &titel, const QString &support)
{
    // Only reached when Bewaarbaar() gave a value, so the dereference has a message to copy.
    Postvakbericht bericht = *m_aanvraag->Bewaarbaar();
    const auto antwoord = MessageBox::show(this, titel, Latervraag(bericht.Reden),
                                           QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning,
                                           {{QMessageBox::Yes, QStringLiteral("Later versturen")},
                                            {QMessageBox::No, QStringLiteral("Niet versturen")}});
    // "Niet versturen": the window stays as it was, so the customer can try again or cancel.
    if (antwoord != QMessageBox::Yes) return;
    // Bewaar returns an empty string on success and a reason otherwise; Postvakmap takes the
    // folder from the settings.
    const QString reden = Postvak(Postvakmap(m_p.instellingen())).Bewaar(bericht);
    if (!reden.isEmpty()) {
        MessageBox::show(this, titel,
                         QStringLiteral("De prijsaanvraag kon niet worden bewaard: %1.\n\n").arg(reden) +
                             Mislukmelding(support),
                         QMessageBox::Ok, QMessageBox::Critical);
        return;
    }
    MessageBox::show(
        this, titel,
        QStringLiteral("De prijsaanvraag is bewaard in het postvak uit (menu \"Prijs\", \"Postvak "
                       "uit...\"). Hortelbrink verstuurt hem zodra het lukt."),
        QMessageBox::Ok, QMessageBox::Information);
    // The dialog closes as accepted once the request sits in the outbox.
    accept();
}

void Form5::stopVersturen()
{
    // The dialog stays open here; what the stopped send leads to is handled in Verstuur's catch.
    m_aanvraag->Afbreken();
    // The message has already left: the server's answer decides, and the user sees why nothing ends.
    if (m_aanvraag->Afrondend()) m_versturenLabel->setText(QStringLiteral("Wacht op de mailserver..."));
}

void Form5::Annuleren()
{
    // While sending, cancel means stop, not close.
    if (m_versturen) {
        stopVersturen();
        return;
    }
    QDialog::reject();
}

// Escape calls reject, so it goes through Annuleren and keeps the same rule during sending.
void Form5::reject()
{
    Annuleren();
}

// The window's own close is refused during sending for the same reason; the ignored event keeps
// the dialog open.
void Form5::closeEvent(QCloseEvent *event)
{
    if (m_versturen) {
        stopVersturen();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
