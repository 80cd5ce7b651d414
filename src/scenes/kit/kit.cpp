/*
 * Builds the frame of the play scene: `addTo` stacks the layers on the screen, hangs the docks in
 * the lowest one and puts the Kit and its Display on one tagged object. Screens then come from
 * `popup`, `tab` and `upperSheet`, which each make a hidden holder in their own layer, put a
 * framed body in it and record the pair in `panels_`. The crosses are added afterwards by the
 * Panel itself.
 */
#include "scenes/kit/kit.h"

#include <fmt/format.h>

#include <limits>

#include "engine/widgets/screen.h"
#include "game/core/ui/small_widgets.h"
#include "game/core/ui/ui_manager.h"
#include "game/texts/translation_manager.h"
#include "scenes/kit/display_covers.h"

namespace vigil {
namespace {

constexpr float kEdge = 16;
constexpr float kCross = 104;
// Five cells of 104 with four gaps of 8 between them, 552 in all; it must agree with the `grid(5,
// 8)` that it sizes.
constexpr float kSkillsWidth = 5 * 104 + 4 * 8;
// A tab screen reaches this far behind the tab bar, so that its lower corners stay hidden.
constexpr float kTuck = 60;
// Where the cross sits on the corner. An upper sheet may reach the top bar, so it keeps its cross inside.
constexpr Vec2 kPopupCross{22, -30}, kTabCross{-20, -40}, kUpperSheetCross{-24, 20};

class ComesToFront : public Component {
 public:
  // Moves to the end of its siblings at each showing, so the latest of several open pop-ups lies
  // on top.
  void onEnable() override { object().setSiblingIndex(std::numeric_limits<size_t>::max()); }
};

Kit::Docks makeDocks(Box hud) {
  const float top = theme::topBarHeight + 14;
  // Children stand in the order they are made: notices, extras, then the controls from top to
  // bottom, and in the controls the skills left of the actions.
  const Box foot = hud.column(12).align(at::bottom, {0, -theme::tabBarHeight - kEdge}).padding(kEdge, 0);
  const Box notices = foot.column(10);
  const Box extras = foot.row(12).justify(1);
  const Box controls = foot.row(0);
  const Box skills = controls.grid(5, 8).width(kSkillsWidth).align(at::bottom);

  return {.status = hud.column(10).width(780).align(at::top, {0, top}),
          .left = hud.column(12).width(theme::sideButton).align(at::topLeft, {kEdge, top}),
          .right = hud.column(12).width(theme::sideButton).align(at::topRight, {-kEdge, top}),
          .skills = skills,
          .actions = controls.row(12).justify(1).align(at::bottom),
          .extras = extras,
          .notices = notices};
}

Widget& framed(Box parent) {
  Widget& body = parent.surface("ui/panel").asColumn(20).justify(0).widget();
  // A tap between the panel's controls stops here and does not reach what lies behind.
  body.blocksTouch = true;
  return body;
}

}  // namespace

Box Panel::header(std::string title) const {
  const Box line = row().height(kSmallestTouch);
  // The padding on the right keeps whatever follows the title out from under the cross.
  line.widget().padding(12, 0, kCross, 0);
  line.line(std::move(title), theme::headingText).colored(theme::heading).height(72);
  return line;
}

Panel Panel::closable(std::string name, Button::Action action) const {
  roundButton(std::move(name), "icons/close", std::move(action), kCross, Tone::Danger)
      .button->pin(at::topRight, crossShift_);
  return *this;
}

Panel Panel::closesAll() const {
  return closable("AllScreenClose", [] { UIManager::instance->AllScreenClose(); });
}

Panel Panel::hideOnClose() const {
  // The capture holds the component and not this Panel, which is a passing handle.
  return closable("CloseScreen", [&close = screen_->add<Close>()] { close.CloseScreen(); });
}

Kit& Kit::addTo(Scene& scene) {
  // The order of these calls is the order of drawing, and must match the fields of `Layers`, which
  // are filled by position.
  const auto layer = [&](const char* name) { return Box(scene.screen()).stack().fill().named(name); };
  const Layers layers{layer("Hud"),    layer("Sheets"),  layer("UpperSheets"), layer("Bars"),
                      layer("Popups"), layer("Loading"), layer("Messages"),    layer("Covers")};
  Object& holder = scene.add("Kit");
  holder.tag = kTag;
  Kit& kit = holder.add<Kit>(layers, makeDocks(layers.hud));
  holder.add<Display>(kit);
  return kit;
}

const std::string& Kit::text(std::string_view name) const { return TranslationManager::instance->label(name); }

std::string Kit::call(std::string_view operation, int argument) { return fmt::format("{}({})", operation, argument); }

Panel Kit::popup(std::string name, float width, float height) {
  Image& dimming = layers.popups.widget().add<Image>(std::move(name), theme::dim);
  dimming.blocksTouch = true;
  Box(dimming).fill().hidden().object()->add<ComesToFront>();
  // Returned as a copy, since the entry in `panels_` may move when a later panel is added.
  return panels_.emplace_back(framed(dimming).size(width, height).padding(44), dimming.object(), kPopupCross);
}

Panel Kit::tab(std::string name) {
  const Box holder = layers.sheets.stack().named(std::move(name)).size(kFill, theme::tabHeight + kTuck).hidden();
  // The lower edge lies 60 below the top of the tab bar and the extra height makes up for it, so
  // `tabHeight` shows. The bottom padding, 60 + 8, leaves the content 8 above the bar.
  holder.align(at::bottom, {0, kTuck - theme::tabBarHeight});
  return panels_.emplace_back(framed(holder).fill().flow(Widget::Flow::Column, 10).padding(36, 24, 36, kTuck + 8),
                              *holder.object(), kTabCross);
}

Panel Kit::upperSheet(std::string name, float height) {
  const Box holder = layers.upperSheets.stack().named(std::move(name)).size(kFill, height).hidden();
  // Starts above the tab bar, the tab screen and the purse, so all three stay uncovered.
  holder.align(at::bottom, {0, -theme::tabBarHeight - theme::tabHeight - theme::purseHeight});
  return panels_.emplace_back(
      framed(holder).fill().flow(Widget::Flow::Column, 12).justify(0.5f).padding(36, 24, 36, 32), *holder.object(),
      kUpperSheetCross);
}

// Covers are not entered in `panels_`, so a walk through `panels()` does not meet them.
Box Kit::cover(std::string name, Color color) const {
  Image& sheet = layers.covers.widget().add<Image>(std::move(name), color);
  sheet.blocksTouch = true;
  return Box(sheet).fill().hidden();
}

Box worldBox(Object& parent, std::string name, Vec2 offset) {
  return addWorldWidget(parent.addChild(std::move(name), offset));
}

}  // namespace vigil
