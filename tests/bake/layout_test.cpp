/*
 * Checks that a rig's pivots and parents come out of its SVG as baked pixels and part indexes, and
 * that an unsound rig is refused with a message naming the fault.
 */
#include "bake/layout.h"

#include <gmock/gmock.h>

namespace vigil::bake {
namespace {

// Twenty units drawn over 100 pixels make 5 pixels a unit.
Layout rigOf(const char* groups) {
  return readLayout(fmt::format(R"(<svg viewBox="-10 -10 20 20" width="100" height="100">{}</svg>)", groups), false);
}

TEST(Layout, PivotsAreInBakedPixelsAndParentsMayComeLater) {
  const Layout layout = rigOf(R"(<g id="tail" data-pivot="-10 5" data-parent="body"/><g id="body" data-pivot="0 0"/>)");
  EXPECT_EQ(layout.origin, (Vec2{50, 50}));
  // From the view box's corner at -10: (-10 + 10) * 5 = 0 and (5 + 10) * 5 = 75.
  EXPECT_EQ(layout.parts.at(0).pivot, (Vec2{0, 75}));
  EXPECT_EQ(layout.parts.at(0).parent, 1);
}

TEST(Layout, AnUnsoundRigIsRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<g id="a" data-pivot="1"/>)", "part \"a\": data-pivot"},
      {R"(<g id="a" data-pivot="900 0"/>)", "far outside"},
      {R"(<g id="a" data-pivot="0 0" data-parent="b"/>)", "its parent \"b\" is not a part"},
      {R"(<g id="a" data-pivot="0 0"/><g id="a" data-pivot="0 0"/>)", "two parts"},
      {R"(<g id="a" data-pivot="0 0" data-parent="b"/><g id="b" data-pivot="0 0" data-parent="a"/>)", "own ancestor"},
  };
  for (const auto& [groups, message] : cases) {
    EXPECT_THAT([&] { rigOf(groups); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
  }
}

}  // namespace
}  // namespace vigil::bake
