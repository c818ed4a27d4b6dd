// The fixture of the end-to-end tests that start the real program.
#pragma once

#include <gtest/gtest.h>

#include "expected_area.h"
#include "program_under_x.h"

namespace orvandel {

// A test of the real program: it starts showing the triangle and must end
// cleanly when asked to terminate.
class RealProgramTest : public ::testing::Test {
protected:
    explicit RealProgramTest(const XScreenSetup& setup = {}) : program(setup) {}

    static inline const QRect kDrawingArea{8, 8, 1001, 1001};

    void SetUp() override {
        ASSERT_TRUE(program.Problem().isEmpty()) << program.Problem().toStdString();
        ASSERT_EQ(WaitUntilShown(program, kDrawingArea, ExpectedArea(3, Overlays::None)), 0)
            << "the triangle never showed";
    }
    void TearDown() override { EXPECT_EQ(program.Stop(), 0) << "the program did not end cleanly"; }

    ProgramUnderX program;
};

}  // namespace orvandel
