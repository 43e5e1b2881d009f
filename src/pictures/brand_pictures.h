#pragma once
// The program's own pictures: brand and factory logos, toolbar icons, sheet background, start-screen collage,
// table-type pictures and the application icon.
#include "pictures/finish_painters_store.h"
#include "pictures/named_picture.h"
#include "pictures/picture_overrides.h"
#include <QImage>
#include <QList>
#include <QString>
#include <memory>

inline constexpr int kToolbarIcons = 8;
inline constexpr int kOpeningPictures = 18;

// Each picture is painted on first use and shared afterwards. Overrides: MDIForm1/Image1_0.png,
// MDIForm1/Image2_0.png, Form1/cmdToolbar_<i>.png, Form1/Temppicture_1.png, Form3/imgOpening_<k>.png,
// frmMaaktafel/imgType_<i>.png, Programma/Icoon_0.png.
class Merkplaatjes
{
  public:
    // With workers, the collage can be made ahead of need (BestelOpeningen).
    explicit Merkplaatjes(PictureOverrides overrides = PictureOverrides(), int workers = 0);
    // Makes its pictures through a workshop shared with other libraries.
    Merkplaatjes(PictureOverrides overrides, std::shared_ptr<PictureWorkshop> workshop);

    Picture Image1() const;           // brand logo "Tornavelde", 4905 x 1395
    Picture Image2() const;           // factory logo "Drossaver", 4410 x 840
    Picture Toolbar(int index) const; // icons of cmdToolbar 0 ... 7, 240 x 240 (fits the 300 x 315 buttons)
    Picture Achtergrond() const;      // the sheet background Temppicture(1), 5505 x 5760
    Picture Opening(int index) const; // start-screen collage imgOpening 0 ... 17, 3000 x 2250
    Picture
    TafelType(int index) const; // table wizard imgType 0 (dining table), 1 (coffee table), 3000 x 2250
    Picture Icoon() const;      // application icon, 256 x 256 pixels
    // Anything outside these indexes gives the empty picture.

    // Has the workers make every collage picture, from the picture cache or by painting, so a window
    // need not wait for them; without workers Opening paints on the spot as before.
    void BestelOpeningen();
    // Has the workers make every picture above (the icon at its stored size), as the build does for the
    // pictures installed with the program.
    void BestelAlles();
    // True when Opening(index) is there without painting or waiting.
    bool OpeningKlaar(int index) const;

    // The icon at 16, 24, 32, 48, 64, 128 and 256 pixels, for a window icon.
    QList<QImage> IcoonFormaten() const;
    // Writes hortelbrink_<size>.png for every size into the folder; false when a file cannot be written.
    bool SchrijfIcoonSet(const QString &folder) const;

    NamedPictures allPictures() const;

  private:
    mutable PictureStore m_store;
};

QImage PaintBrandLogo();
QImage PaintFactoryLogo();
QImage PaintToolbarIcon(int index);
QImage PaintSheetBackground();
QImage PaintOpening(int index);
QImage PaintTableType(int index);
QImage PaintApplicationIcon(int pixels);
