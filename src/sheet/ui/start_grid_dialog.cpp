/*
 * Builds the fixed-size tool dialog that asks for a height and a width and hands them to the
 * caller's callbacks. Two local helpers create the line edits and the styled buttons at fixed
 * positions, and the constructor places them under an explanation label. The make button passes
 * both box texts to maak and closes the dialog only when it returns true or when no maak was
 * given. The remove button calls verwijder, if set, and always closes. Accessors in the header
 * expose the boxes and buttons to callers.
 */
#include "sheet/ui/start_grid_dialog.h"
#include "core/ui/ui_style.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using UiStijl::Px;

namespace
{

// Both boxes share left, width and height; only top differs per call.
QLineEdit *MaakVak(const QString &naam, const QString &tekst, QWidget *ouder, int top)
{
    auto *vak = new QLineEdit(tekst, ouder);
    vak->setObjectName(naam);
    vak->setGeometry(Px(960), Px(top), Px(1095), Px(285));
    // A typed full stop becomes the decimal comma, as in every size box of the program.
    QObject::connect(vak, &QLineEdit::textEdited, vak, [vak](const QString &t) {
        if (t.contains(QLatin1Char('.'))) {
            // setText moves the cursor to the end; because ',' replaces '.' one for one, the old
            // position stays valid, e.g. typing "12." leaves the cursor after "12,".
            const int cursor = vak->cursorPosition();
            vak->setText(QString(t).replace(QLatin1Char('.'), QLatin1Char(',')));
            vak->setCursorPosition(cursor);
        }
    });
    return vak;
}

// Both buttons share top and height; left and width come from the caller.
QPushButton *MaakKnop(const QString &tekst, const QString &naam, QWidget *ouder, int left, int breedte)
{
    auto *knop = new QPushButton(tekst, ouder);
    knop->setObjectName(naam);
    knop->setGeometry(Px(left), Px(405), Px(breedte), Px(390));
    knop->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #7a9a7a; }"
                                       "QPushButton:hover { background-color: %2; }")
                            .arg(UiStijl::Knop().name(), UiStijl::Gekozen().name()));
    return knop;
}

} // namespace

frmBeginraster::frmBeginraster(const QString &hoogte, const QString &breedte,
                               std::function<bool(const QString &, const QString &)> maak,
                               std::function<void()> verwijder, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmBeginraster"));
    setWindowTitle(QStringLiteral("Beginraster"));
    setFont(UiStijl::Verdana());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, UiStijl::Venster());
    setPalette(pal);
    // 5580 x 1260 with the tool window's border and title.
    setFixedSize(Px(5490), Px(975));

    auto *uitleg =
        new QLabel(QStringLiteral("Geef hier de afmetingen in cm's op van het te maken meubel."), this);
    uitleg->setGeometry(Px(120), Px(60), Px(5280), Px(255));
    auto *h = new QLabel(QStringLiteral("Hoogte:"), this);
    h->setGeometry(Px(120), Px(375), Px(840), Px(255));
    auto *b = new QLabel(QStringLiteral("Breedte:"), this);
    b->setGeometry(Px(120), Px(675), Px(840), Px(255));
    m_hoogte = MaakVak(QStringLiteral("txtHoogte"), hoogte, this, 360);
    m_breedte = MaakVak(QStringLiteral("txtBreedte"), breedte, this, 660);
    m_maak = MaakKnop(QStringLiteral("Maak raster"), QStringLiteral("cmdMaakRaster"), this, 2280, 1335);
    m_verwijder = MaakKnop(QStringLiteral("Verwijder huidig raster"), QStringLiteral("cmdVerwijderRaster"),
                           this, 3705, 1665);
    // As the default button, Enter in either box presses it.
    m_maak->setDefault(true);

    // When maak returns false the dialog stays open, so the typed values can be corrected.
    connect(m_maak, &QPushButton::clicked, this, [this, maak = std::move(maak)] {
        if (!maak || maak(m_hoogte->text(), m_breedte->text())) accept();
    });
    // Closes whether or not a callback was given.
    connect(m_verwijder, &QPushButton::clicked, this, [this, verwijder = std::move(verwijder)] {
        if (verwijder) verwijder();
        accept();
    });
}
