/*
 * The colour overview dialog: a column of wood buttons on the left and, on the right, three
 * captioned samples with a note below them. The constructor makes one button per entry in
 * Kleurenkeuzes and three caption and picture slots. KiesHoutsoort fills the slots from the chosen
 * entry and marks its button. showEvent calls KiesHoutsoort(0) before the dialog appears, so the
 * slots are filled each time it opens.
 */
#include "elements/ui/colour_overview.h"
#include "core/ui/ui_style.h"
#include "elements/cls_afwerking.h"
#include "elements/explanation_pages.h"
#include "elements/ui/explanation_kit.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmKleuren::frmKleuren(clsAfwerking &afwerking, QWidget *parent) : QDialog(parent), m_afwerking(afwerking)
{
    setObjectName(QStringLiteral("frmKleuren"));
    setWindowTitle(QStringLiteral("Overzicht mogelijke kleuren"));
    setWindowFlags(Qt::Dialog | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(UiStijl::Verdana());
    setModal(true);

    auto *hoofd = new QHBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);

    auto *links = new QWidget(this);
    links->setObjectName(QStringLiteral("fraKeuze"));
    Uitlegstijl::ZetAchtergrond(links, UiStijl::Venster());
    auto *linksLayout = new QVBoxLayout(links);
    linksLayout->setContentsMargins(10, 12, 10, 12);
    linksLayout->setSpacing(6);
    linksLayout->addWidget(Uitlegstijl::Tekst(QStringLiteral("Selecteer een houtsoort"), UiStijl::Verdana(),
                                              Uitlegstijl::Rood(), Qt::AlignLeft, links));
    const QList<Kleurenkeuze> &keuzes = Kleurenkeuzes();
    for (int i = 0; i < keuzes.size(); ++i) {
        QPushButton *knop =
            Uitlegstijl::Knop(keuzes[i].Knop, QStringLiteral("cmdHoutsoort_%1").arg(i), links);
        // The index is captured by value, so each button passes its own position in Kleurenkeuzes.
        connect(knop, &QPushButton::clicked, this, [this, i] { KiesHoutsoort(i); });
        linksLayout->addWidget(knop);
        m_houtsoort << knop;
    }
    linksLayout->addStretch(1);
    m_sluit = Uitlegstijl::Knop(QStringLiteral("Sluit scherm"), QStringLiteral("cmdSluit"), links);
    connect(m_sluit, &QPushButton::clicked, this, &QDialog::accept);
    linksLayout->addWidget(m_sluit);
    links->setFixedWidth(UiStijl::Px(2160));
    hoofd->addWidget(links);

    auto *rechts = new QWidget(this);
    rechts->setObjectName(QStringLiteral("fraKleuren"));
    Uitlegstijl::ZetAchtergrond(rechts, Qt::white);
    auto *rechtsLayout = new QVBoxLayout(rechts);
    rechtsLayout->setContentsMargins(14, 10, 14, 10);
    rechtsLayout->setSpacing(8);
    rechtsLayout->addWidget(
        Uitlegstijl::Tekst(QStringLiteral("U kunt in het programma kiezen uit de volgende kleuren"),
                           UiStijl::Verdana(14.25, true), Qt::black, Qt::AlignLeft, rechts));

    // Two samples side by side, the third centred below them.
    auto *stalen = new QGridLayout;
    stalen->setHorizontalSpacing(24);
    stalen->setVerticalSpacing(4);
    for (int i = 0; i < 3; ++i) {
        auto *bijschrift =
            Uitlegstijl::Tekst(QString(), UiStijl::Verdana(), Uitlegstijl::Rood(), Qt::AlignHCenter, rechts);
        bijschrift->setObjectName(QStringLiteral("lblKleur_%1").arg(i));
        auto *plaatje = new StretchedPicture(rechts);
        plaatje->setObjectName(QStringLiteral("imgKleur_%1").arg(i));
        plaatje->setMinimumSize(UiStijl::Px(3300), UiStijl::Px(1650));
        plaatje->setMaximumHeight(UiStijl::Px(2100));
        // Four grid columns. Samples 0 and 1 take columns 0-1 and 2-3 in grid rows 0 and 1. Sample
        // 2 takes columns 1-2 in rows 2 and 3, which centres it under the other two.
        const int rij = i < 2 ? 0 : 2;
        const int kolom = i < 2 ? i * 2 : 1;
        stalen->addWidget(bijschrift, rij, kolom, 1, 2);
        stalen->addWidget(plaatje, rij + 1, kolom, 1, 2);
        m_bijschrift << bijschrift;
        m_plaatje << plaatje;
    }
    rechtsLayout->addLayout(stalen);
    rechtsLayout->addStretch(1);
    auto *noot = Uitlegstijl::Tekst(
        QStringLiteral("Het is uiteraard mogelijk om het meubel in een andere kleur af te werken. Informeer "
                       "daarvoor naar de mogelijkheden bij uw Hortelbrink."),
        UiStijl::Verdana(9), Uitlegstijl::Groen(), Qt::AlignLeft, rechts);
    noot->setObjectName(QStringLiteral("lblNoot"));
    rechtsLayout->addWidget(noot);
    hoofd->addWidget(rechts, 1);

    // expandedTo takes the larger value per dimension, so the fixed size is the size hint raised,
    // where needed, to this minimum width or height.
    const QSize minimaal(UiStijl::Px(10245), UiStijl::Px(6900) - 30);
    setFixedSize(sizeHint().expandedTo(minimaal));
}

void frmKleuren::KiesHoutsoort(int index)
{
    const QList<Kleurenkeuze> &keuzes = Kleurenkeuzes();
    // An index outside Kleurenkeuzes leaves captions, pictures and buttons unchanged.
    if (index < 0 || index >= keuzes.size()) return;
    const Kleurenkeuze &keuze = keuzes[index];
    for (int i = 0; i < m_plaatje.size(); ++i) {
        // value(i) gives an empty string when a choice has fewer than three captions or names, so
        // a short list does not index past its end.
        m_bijschrift[i]->setText(keuze.Bijschriften.value(i));
        m_plaatje[i]->setPicture(m_afwerking.getPicture(keuze.Houtsoort, keuze.Namen.value(i)));
    }
    // Every button is restyled, so only the chosen one shows as chosen.
    for (int i = 0; i < m_houtsoort.size(); ++i)
        Uitlegstijl::ZetGekozen(m_houtsoort[i], i == index);
}

void frmKleuren::showEvent(QShowEvent *event)
{
    KiesHoutsoort(0);
    QDialog::showEvent(event);
}
