#include "sheet/ui/group_ok_dialog.h"
#include "core/ui/ui_style.h"
#include <QPushButton>

using UiStijl::Px;

frmGroepok::frmGroepok(std::function<void()> sluiten, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint), m_sluiten(std::move(sluiten))
{
    setObjectName(QStringLiteral("frmGroepok"));
    setWindowTitle(QStringLiteral("Hortelbrink"));
    setFont(UiStijl::Verdana());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, UiStijl::Venster());
    setPalette(pal);
    // 1890 x 885 with the tool window's border and title; this is what lies inside.
    setFixedSize(Px(1800), Px(600));
    m_gaVerder = new QPushButton(QStringLiteral("Ga verder"), this);
    m_gaVerder->setObjectName(QStringLiteral("cmdGaVerder"));
    m_gaVerder->setGeometry(Px(240), Px(120), Px(1320), Px(360));
    m_gaVerder->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; border: 1px solid #7a9a7a; }")
            .arg(UiStijl::Knop().name()));
    m_gaVerder->setDefault(true);
    connect(m_gaVerder, &QPushButton::clicked, this, &QDialog::accept);
    // Escape and the close box reject the dialog: every way out passes here, so no number stays on
    // the components once the window is gone.
    connect(this, &QDialog::finished, this, [this] {
        if (m_sluiten) m_sluiten();
    });
}
