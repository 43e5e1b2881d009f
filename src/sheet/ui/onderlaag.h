#pragma once
// Widgets that lie on the design sheet beneath the components: the group options and buttons, the
// brand link, the hint and the start grid's labels.
#include <QList>
#include <QRegion>

class QWidget;

// Cuts every widget away where the components cover it (onderdelen: sheet pixels, as
// SheetView::Onderdelenvlak gives it), so a component is drawn over it and a click there reaches the
// component through the sheet.
void LegOnderDeOnderdelen(const QRegion &onderdelen, const QList<QWidget *> &widgets);
