// Packed pictures are unpacked on use and kept unpacked while they are in use: a picture drawn on every
// frame is unpacked once, and what is kept unpacked stays within the budget.
#include "pictures/picture.h"
#include "pictures/recent_pictures.h"
#include <gtest/gtest.h>
#include <vector>

namespace
{

// An opaque picture of w x h pixels (4 bytes a pixel unpacked), different for every seed.
Picture Packed(int seed, const std::shared_ptr<RecentPictures> &recent, int w = 64, int h = 64)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(seed * 40 % 256, seed * 90 % 256, 200));
    return Picture(CompactImage::Pack(image), QSizeF(w * 15.0, h * 15.0), recent);
}

constexpr qsizetype kPictureBytes = 64 * 64 * 4;

TEST(RecentPictures, APictureDrawnOnEveryFrameIsUnpackedOnce)
{
    auto recent = std::make_shared<RecentPictures>(10 * kPictureBytes);
    std::vector<Picture> screen;
    for (int i = 0; i < 8; ++i)
        screen.push_back(Packed(i, recent));
    for (int frame = 0; frame < 50; ++frame)
        for (const Picture &p : screen)
            ASSERT_FALSE(p.image().isNull());
    EXPECT_EQ(recent->unpackCount(), 8);
    // The same pixels every time, the same memory even: no copy per use.
    EXPECT_EQ(screen[3].image().constBits(), screen[3].image().constBits());
    EXPECT_EQ(screen[3].image().pixelColor(5, 5), QColor(120, 14, 200));
}

TEST(RecentPictures, WhatIsKeptUnpackedStaysWithinTheBudget)
{
    auto recent = std::make_shared<RecentPictures>(4 * kPictureBytes);
    std::vector<Picture> all;
    for (int i = 0; i < 20; ++i) {
        all.push_back(Packed(i, recent));
        (void)all.back().image();
        EXPECT_LE(recent->keptBytes(), 4 * kPictureBytes);
    }
    EXPECT_EQ(recent->keptBytes(), 4 * kPictureBytes);
    // The handles themselves hold the packed form only, far less than the unpacked pixels.
    for (const Picture &p : all)
        EXPECT_LT(p.keptBytes(), kPictureBytes / 4);
    // The ones used last are still unpacked; the first ones are unpacked again.
    const qint64 before = recent->unpackCount();
    for (int i = 16; i < 20; ++i)
        (void)all[i].image();
    EXPECT_EQ(recent->unpackCount(), before);
    (void)all[0].image();
    EXPECT_EQ(recent->unpackCount(), before + 1);
}

TEST(RecentPictures, UsingAPictureKeepsItWhileOthersComeAndGo)
{
    auto recent = std::make_shared<RecentPictures>(3 * kPictureBytes);
    const Picture background = Packed(99, recent);
    std::vector<Picture> others;
    for (int i = 0; i < 10; ++i) {
        others.push_back(Packed(i, recent));
        (void)background.image();
        (void)others.back().image();
    }
    EXPECT_EQ(recent->unpackCount(), 11);
}

// An image handed out stays whole when its picture leaves the keep or goes away altogether.
TEST(RecentPictures, AnImageHandedOutOutlivesTheKeep)
{
    auto recent = std::make_shared<RecentPictures>(kPictureBytes);
    QImage held;
    {
        const Picture first = Packed(1, recent);
        held = first.image();
        for (int i = 2; i < 6; ++i)
            (void)Packed(i, recent).image();
    }
    EXPECT_EQ(held.pixelColor(63, 63), QColor(40, 90, 200));
}

// A picture that goes away takes its unpacked image along, and a new picture at the same address is not
// served the old one's pixels.
TEST(RecentPictures, APictureThatGoesAwayIsForgotten)
{
    auto recent = std::make_shared<RecentPictures>(100 * kPictureBytes);
    for (int i = 0; i < 30; ++i) {
        const Picture p = Packed(i, recent);
        ASSERT_EQ(p.image().pixelColor(0, 0), QColor(i * 40 % 256, i * 90 % 256, 200)) << i;
    }
    EXPECT_EQ(recent->keptBytes(), 0);
}

TEST(RecentPictures, WithoutAKeepAPackedPictureIsHeldUnpacked)
{
    const Picture p = Packed(3, nullptr);
    EXPECT_EQ(p.keptBytes(), kPictureBytes);
    EXPECT_EQ(p.image().pixelColor(1, 1), QColor(120, 14, 200));
    EXPECT_TRUE(Picture(CompactImage(), QSizeF(10, 10), std::make_shared<RecentPictures>()).isEmpty());
}

} // namespace
