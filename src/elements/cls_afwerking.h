#pragma once
// The finish library: illustrations of woods, profiles, tops, bases, hardware, hinges, finishes and interior
// fittings.
#include "pictures/finish_painters_store.h"
#include "pictures/named_picture.h"
#include "pictures/picture_overrides.h"
#include <QString>
#include <QStringList>

// Pictures are painted on first use and shared afterwards. Overrides:
// pictures/<window>/<array>_<element>.png, e.g. pictures/frmAfwerking/imgPen_1.png for the oak door profile
// "pen".
class clsAfwerking
{
  public:
    // With a workshop, pictures can be made ahead of need on its workers (orderAllPictures).
    explicit clsAfwerking(PictureOverrides overrides = PictureOverrides(),
                          std::shared_ptr<PictureWorkshop> workshop = nullptr);

    // houtsoort "eiken" selects the oak element of by-wood pictures; any other text counts as "grenen".
    // The name is compared exactly; a name that is not in the table gives the empty picture.
    Picture getPicture(const QString &houtsoort, const QString &name) const;

    // Every name getPicture knows, in table order.
    static QStringList Names();
    // Every distinct picture (by-wood names twice), for the contact sheet.
    NamedPictures allPictures() const;
    // Has the workshop make every picture ahead of need.
    void orderAllPictures();

  private:
    mutable PictureStore m_store;
};
