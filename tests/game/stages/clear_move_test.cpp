/*
 * Runs clearMove over a table of rectangles on one canvas, and checks both the offset it gives and
 * that liesClear accepts the rectangle once moved by it. For a row without a move, only the
 * missing answer is checked.
 */
#include "scenes/kit/clear_move.h"

#include <gtest/gtest.h>

#include <vector>

namespace vigil {
namespace {

// A canvas of 100 by 200 with a bar along the top, a column at the right that hangs below it, and a button at the foot.
TEST(ClearMove, IsTheShortestWayOntoTheClearCanvas) {
  const Rect canvas{0, 0, 100, 200};
  const std::vector<Rect> covered{{0, 0, 100, 20}, {80, 20, 20, 60}, {60, 170, 40, 30}};
  const struct {
    const char* what;
    Rect drawn;
    // Down is positive. The column covers x 80 to 100 and y 20 to 80, so a rectangle 10 wide at x
    // 75 leaves it by 5 to the left, while one whose top is at 78 needs only 2 downwards.
    std::optional<Vec2> move;
  } cases[] = {
      {"clear already", {30, 60, 10, 20}, Vec2{0, 0}},
      {"touching a part is clear", {70, 60, 10, 20}, Vec2{0, 0}},
      {"under the bar", {30, 10, 10, 20}, Vec2{0, 10}},
      {"into the column, nearer its side", {75, 60, 10, 20}, Vec2{-5, 0}},
      {"into the column, nearer its foot", {75, 78, 10, 20}, Vec2{0, 2}},
      {"past the left edge", {-4, 100, 10, 20}, Vec2{4, 0}},
      {"past the foot, beside the button", {20, 190, 10, 20}, Vec2{0, -10}},
      {"into a corner of the button, out by its side", {55, 165, 10, 20}, Vec2{-5, 0}},
      {"into a corner of the button, out by its top", {55, 153, 10, 20}, Vec2{0, -3}},
      {"taller than the room", {30, 60, 10, 190}, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto move = clearMove(c.drawn, canvas, covered);
    ASSERT_EQ(move.has_value(), c.move.has_value()) << c.what;
    if (!move) continue;
    EXPECT_NEAR(move->x, c.move->x, 0.02f) << c.what;
    EXPECT_NEAR(move->y, c.move->y, 0.02f) << c.what;
    Rect moved = c.drawn;
    moved.x += move->x;
    moved.y += move->y;
    EXPECT_TRUE(liesClear(moved, canvas, covered)) << c.what;
  }
}

}  // namespace
}  // namespace vigil
