// Tests of the polygon model: vertex pixels, its single-precision angle step
// and its checked table.
#include "geometry/polygon_model.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <gtest/gtest.h>

namespace orvandel {
namespace {

// The edge count must be set before filling, since FillVertices places the vertices of the polygon
// set last.
PolygonModel FilledModel(std::uint8_t n) {
    PolygonModel model;
    SetEdgeCount(model, n);
    FillVertices(model);
    return model;
}

struct VertexPixel {
    int EdgeCount;
    int Vertex;
    int Px;
    int Py;
};

// The centre is pixel (500, 500), the radius 480 and y runs downwards. Coordinates are rounded,
// not cut off: for n = 60, vertex 2 has y = 500 - 480 cos 6° = 22.63, which gives 23.
constexpr VertexPixel kVertexPixels[] = {
    {3, 1, 500, 20},  {3, 2, 916, 740},  {3, 3, 84, 740},
    {4, 1, 500, 20},  {4, 2, 980, 500},  {4, 3, 500, 980},  {4, 4, 20, 500},
    {6, 1, 500, 20},  {6, 2, 916, 260},  {6, 3, 916, 740},  {6, 4, 500, 980},
    {6, 5, 84, 740},  {6, 6, 84, 260},
    {12, 2, 740, 84}, {12, 4, 980, 500}, {12, 7, 500, 980},
    {60, 2, 550, 23}, {60, 60, 450, 23},
};

TEST(PolygonModel, VerticesLandOnTheirPixels) {
    for (const VertexPixel& row : kVertexPixels) {
        SCOPED_TRACE(testing::Message() << "n = " << row.EdgeCount << ", vertex " << row.Vertex);
        const PolygonModel model = FilledModel(static_cast<std::uint8_t>(row.EdgeCount));
        EXPECT_EQ(model.Vertices(row.Vertex).Px, row.Px);
        EXPECT_EQ(model.Vertices(row.Vertex).Py, row.Py);
    }
}

TEST(PolygonModel, SingleAngleStepLeavesItsRoundingVisible) {
    const PolygonModel square = FilledModel(4);
    EXPECT_LT(square.Vertices(3).X, 0.0f);
    // Single-precision pi is slightly too large, so its sine is about -8.7e-8, and times 480 that
    // is -4.2e-5. The step of pi / 2 is likewise just past the pole, hence the huge negative
    // tangent.
    EXPECT_NEAR(square.Vertices(3).X, -4.2e-5f, 0.1e-5f);
    EXPECT_NEAR(square.AngleTangent, -2.29e7f, 0.01e7f);
    EXPECT_NEAR(FilledModel(3).AngleTangent, -std::sqrt(3.0f), 1e-5f);
}

TEST(PolygonModel, StartsWithTheTriangleAngleStep) {
    // Comparing bits pins the exact single-precision value, where a tolerance would let a
    // neighbouring one pass.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(PolygonModel{}.AngleStep), 0x40060A92u);
    EXPECT_EQ(PolygonModel{}.AngleTangent, 0.0f);
}

TEST(PolygonModel, FillingASmallerPolygonKeepsTheRestOfTheTable) {
    PolygonModel model = FilledModel(12);
    const PolygonModel twelve = model;
    SetEdgeCount(model, 3);
    FillVertices(model);
    EXPECT_EQ(model.Vertices(2).Px, 916);
    // The triangle overwrites entries 1 to 3 only; vertex 2 moved from x pixel 740 to 916, while 4
    // to 12 must still hold the dodecagon's values.
    for (int i = 4; i <= 12; ++i) {
        SCOPED_TRACE(testing::Message() << "vertex " << i);
        EXPECT_EQ(model.Vertices(i).Px, twelve.Vertices(i).Px);
        EXPECT_EQ(model.Vertices(i).Py, twelve.Vertices(i).Py);
        EXPECT_EQ(model.Vertices(i).X, twelve.Vertices(i).X);
        EXPECT_EQ(model.Vertices(i).Y, twelve.Vertices(i).Y);
    }
}

// The check is against the table's 60 entries, not the edge count, so vertex 60 can be read even
// in a model that was never filled.
TEST(PolygonModel, VertexNumbersOutsideOneToSixtyThrow) {
    PolygonModel model;
    EXPECT_THROW(model.Vertices(0), std::out_of_range);
    EXPECT_THROW(model.Vertices(61), std::out_of_range);
    EXPECT_NO_THROW(model.Vertices(1));
    EXPECT_NO_THROW(model.Vertices(60));
}

}  // namespace
}  // namespace orvandel
