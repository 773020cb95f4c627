/*
 * Feeds touches into the static input state and checks the phase reported in each frame.
 * BeginFrame moves a touch on, and Reset first clears what an earlier test left.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace {

TEST(Input, QuickTapWithinOneFrameReportsBeganThenEnded) {
    rv::Input::Reset();
    rv::Input::BeginFrame();
    rv::Input::InjectTouch(0, {10, 20}, rv::TouchPhase::Began);
    rv::Input::InjectTouch(0, {10, 20}, rv::TouchPhase::Ended);
    ASSERT_EQ(rv::Input::touchCount(), 1);
    EXPECT_EQ(rv::Input::GetTouch(0).phase, rv::TouchPhase::Began);
    // The Ended injected in the previous frame was held back so that Began could be seen; it comes
    // out now.
    rv::Input::BeginFrame();
    ASSERT_EQ(rv::Input::touchCount(), 1);
    EXPECT_EQ(rv::Input::GetTouch(0).phase, rv::TouchPhase::Ended);
    rv::Input::BeginFrame();
    EXPECT_EQ(rv::Input::touchCount(), 0);
}

TEST(Input, TouchMovesAndEndsOverFrames) {
    rv::Input::Reset();
    rv::Input::BeginFrame();
    rv::Input::InjectTouch(1, {0, 0}, rv::TouchPhase::Began);
    rv::Input::BeginFrame();
    // With nothing injected since BeginFrame, a held touch turns from Began to Stationary.
    EXPECT_EQ(rv::Input::GetTouch(0).phase, rv::TouchPhase::Stationary);
    rv::Input::InjectTouch(1, {5, 0}, rv::TouchPhase::Moved);
    EXPECT_EQ(rv::Input::GetTouch(0).phase, rv::TouchPhase::Moved);
    EXPECT_EQ(rv::Input::GetTouch(0).deltaPosition, glm::vec2(5, 0));
    rv::Input::BeginFrame();
    rv::Input::InjectTouch(1, {5, 0}, rv::TouchPhase::Ended);
    EXPECT_EQ(rv::Input::GetTouch(0).phase, rv::TouchPhase::Ended);
    rv::Input::BeginFrame();
    EXPECT_EQ(rv::Input::touchCount(), 0);
}

}  // namespace
