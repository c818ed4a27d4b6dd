// The refresh regions' box: what it gathers and what a take leaves.
#include <gtest/gtest.h>

#include "render/pending_box.h"

namespace orvandel {
namespace {

TEST(PendingBox, GrowsToCoverEveryAdditionAndTheSpaceBetween) {
    PendingBox box;
    EXPECT_FALSE(box.Pending());
    box.Add({10, 10, 20, 20});
    box.Add({100, 50, 110, 60});
    EXPECT_TRUE(box.Pending());
    EXPECT_EQ(box.Box(), (TRect{10, 10, 110, 60}));
    EXPECT_EQ(box.Take(), (TRect{10, 10, 110, 60}));
    EXPECT_FALSE(box.Pending());
}

TEST(PendingBox, AfterATakeTheNextAdditionReplacesTheStaleBox) {
    PendingBox box;
    box.Add({0, 0, 900, 900});
    box.Take();
    box.Add({5, 6, 7, 8});
    EXPECT_EQ(box.Box(), (TRect{5, 6, 7, 8}));
}

}  // namespace
}  // namespace orvandel
