#include "elements/cnt_tafelpoot.h"

namespace
{
const QString kPoot = QStringLiteral("imgPoot");
} // namespace

const QString cntTafelpoot::kAchtergrond = QStringLiteral("Achtergrond");

cntTafelpoot::cntTafelpoot(const QString &arrayName, int index)
    : ElementControl(QStringLiteral("cntTafelpoot"), arrayName, index)
{
    ControlPart &achter = ensurePart(kAchtergrond, 0, PartKind::Rectangle);
    achter.filled = true;
    achter.fillColor = Qt::white;
    achter.bordered = false;
    ensurePart(kPoot, 0, PartKind::Picture).rect = QRectF(0, 0, 1080, 6750);
    finishConstruction();
}

void cntTafelpoot::onInitialize()
{
    // The information window opens its own previews; a leg made then stays empty.
    if (source()->isForm5Active()) return;
    loadPictures();
}

void cntTafelpoot::setSoortTekst(const QString &v)
{
    // The leg-type setter asks for exactly the text it was given; only the other paths fall back to "1".
    m_inSoortSetter = true;
    ElementControl::setSoortTekst(v);
    m_inSoortSetter = false;
}

void cntTafelpoot::loadPictures()
{
    const QString type = m_soortTekst.isEmpty() && !m_inSoortSetter ? QStringLiteral("1") : m_soortTekst;
    findPart(kPoot, 0)->picture = elementPicture(QStringLiteral("tafelpoot") + type);
}

void cntTafelpoot::layout()
{
    const double W = Width(), H = Height();
    findPart(kAchtergrond, 0)->rect = QRectF(0, 0, std::max(W, 0.0), std::max(H, 0.0));
    ControlPart &poot = *findPart(kPoot, 0);
    poot.rect.moveTo(0, 0);
    if (W >= 0) poot.rect.setWidth(W);
    // With Detail 1 the leg keeps its height and the control cuts it off at its bottom edge.
    if (m_detail != 1 && H >= 0) poot.rect.setHeight(H);
}
