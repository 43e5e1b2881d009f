/*
 * Tests ElementControl's geometry and container bookkeeping. Move and the size setters call the
 * virtual layout only when the size changes. setContainer, ZOrderFront and ZOrderBack keep each
 * container's children list in order. Destroying a host releases its children. CountingControl
 * overrides layout to count the calls.
 */
#include "elements/element_control.h"
#include <gtest/gtest.h>

namespace
{

struct CountingControl : ElementControl {
    using ElementControl::ElementControl;
    int layouts = 0;
    void layout() override { ++layouts; }
};

TEST(ElementControlTest, MoveRunsLayoutOnlyWhenTheSizeChanges)
{
    CountingControl c("cntTest", "imgTest", 0);
    // The first Move changes the size from its starting value, so layout runs once.
    c.Move(10, 20, 300, 400);
    EXPECT_EQ(c.layouts, 1);
    // Same size at a new position: no layout.
    c.Move(50, 60, 300, 400);
    EXPECT_EQ(c.layouts, 1);
    EXPECT_DOUBLE_EQ(c.Left(), 50);
    c.setHeight(401);
    EXPECT_EQ(c.layouts, 2);
}

TEST(ElementControlTest, ContainerKeepsFrontToBackOrder)
{
    ElementControl sheet("sheet", "Picture1", 0);
    ElementControl a("cntTest", "imgA", 0), b("cntTest", "imgB", 0), c("cntTest", "imgC", 0);
    a.setContainer(&sheet);
    b.setContainer(&sheet);
    c.setContainer(&sheet);
    a.ZOrderFront();
    ASSERT_EQ(sheet.children().size(), 3u);
    // ZOrderFront moves a control to the end of its container's children and ZOrderBack to the
    // start.
    EXPECT_EQ(sheet.children().back(), &a);
    c.ZOrderBack();
    EXPECT_EQ(sheet.children().front(), &c);

    // Moving into a host takes the control out of the sheet's order.
    b.setContainer(&a);
    EXPECT_EQ(sheet.children().size(), 2u);
    EXPECT_EQ(a.children().size(), 1u);
    EXPECT_EQ(b.container(), &a);
}

TEST(ElementControlTest, DestroyedHostReleasesItsChildren)
{
    ElementControl sheet("sheet", "Picture1", 0);
    ElementControl child("cntTest", "imgChild", 0);
    {
        ElementControl host("cntTest", "imgHost", 0);
        host.setContainer(&sheet);
        child.setContainer(&host);
    }
    // Destroying the host clears its child's container and removes the host from the sheet's
    // children.
    EXPECT_EQ(child.container(), nullptr);
    EXPECT_TRUE(sheet.children().empty());
}

} // namespace
