/*
 * Shows one appliance picture from an appliance library: one shared through setBibliotheek, or the
 * control's own, made on the first call of bibliotheek. Initialization and each change of `Soort`
 * pick picture `Soort` − 1 of the kind soortAparaat returns. Only the `Soort` change also takes
 * the control's height and width from the library.
 */
#include "elements/cnt_aparatuur.h"

namespace
{
const QString kAparaat = QStringLiteral("imgAparaat");
} // namespace

cntAparatuur::cntAparatuur(const QString &arrayName, int index)
    : ElementControl(QStringLiteral("cntAparatuur"), arrayName, index)
{
    ensurePart(kAparaat, 0, PartKind::Picture);
    finishConstruction();
}

cntAparatuur::~cntAparatuur() = default;

const clsAparatuur &cntAparatuur::bibliotheek()
{
    if (m_gedeeld) return *m_gedeeld;
    if (!m_eigen) m_eigen = std::make_unique<clsAparatuur>();
    return *m_eigen;
}

QString cntAparatuur::soortAparaat() const
{
    return m_aparaat.isEmpty() ? QStringLiteral("audiotv") : m_aparaat;
}

void cntAparatuur::onInitialize()
{
    // `Soort` 0 takes picture 0 here instead of −1, so a fresh control still has a picture;
    // `Soort` 3 takes picture 2.
    const qint16 n = m_soort == 0 ? 0 : static_cast<qint16>(m_soort - 1);
    findPart(kAparaat, 0)->picture = bibliotheek().getModule(n, soortAparaat());
}

void cntAparatuur::ownStep(ControlProperty p)
{
    if (p != ControlProperty::Soort) return;
    // The picture number is one below `Soort`; an index outside the kind's array raises to the caller.
    const qint16 n = static_cast<qint16>(m_soort - 1);
    const QString kind = soortAparaat();
    const clsAparatuur &bieb = bibliotheek();
    findPart(kAparaat, 0)->picture = bieb.getModule(n, kind);
    setHeight(bieb.getHoogte(n, kind));
    setWidth(bieb.getBreedte(n, kind));
}

void cntAparatuur::layout()
{
    const double W = Width(), H = Height();
    // A negative width or height leaves the picture's previous rectangle in place.
    if (W >= 0 && H >= 0) findPart(kAparaat, 0)->rect = QRectF(0, 0, W, H);
}
