/*
 * Makes small parts that field and screen code put together: hidden maps, moving figures, tap
 * areas, captions, prizes and balances. Each helper hangs its part on the object or box handed in,
 * and those that return a label leave the caller to keep it and fill it later.
 */
#include "scenes/stages/stage_parts.h"

#include "engine/graphics/rig.h"
#include "game/combat/fighters/tags.h"
#include "game/core/presentation/sorting_order.h"
#include "scenes/maps/map_painter.h"

namespace vigil {
namespace {

// Compares the balance once a frame instead of being told of a change. It keeps references, so the
// label and the balance must both outlive it.
class BalanceView : public Component {
 public:
  BalanceView(Label& label, const int& balance) : label_(label), balance_(balance) {}

  void onEnable() override { label_.setNumber(shown_ = balance_); }
  void afterFrame() override {
    if (shown_ != balance_) onEnable();
  }

 private:
  Label& label_;
  const int& balance_;
  int shown_ = 0;
};

}  // namespace

PaintedMap& addMap(Scene& scene, const std::string& name) {
  Object& map = scene.add(name);
  map.tag = tag::kMap;
  // Hidden until the caller switches it on, as buildTown() does once all is wired.
  map.setActive(false);
  return map.add<PaintedMap>(name);
}

std::string defenceMapName(int map) { return map == 0 ? "home" : "defence_" + std::to_string(map); }

Object& addFigure(Object& object, std::string_view drawing) {
  const RigArt& art = object.scene().device().assets.rig(drawing);
  // The order is worked out once, from where the object stands now, so it must be in its place
  // before this call.
  object.add<Rig>(art, Layer::Standing, orderAtHeight(0, object.position().y));
  return object;
}

void addTapArea(Object& owner, std::string name, Vec2 size, Button::Action action) {
  worldBox(owner, "Touch").size(size.x, size.y).align(at::bottom).touchArea(std::move(name), std::move(action));
}

Label& addCaption(Button& button, std::string text) {
  Label& caption = Box(button).label(std::move(text), kSmallestText).outlined();
  caption.pin(at::bottom, {0, -2});
  return caption;
}

void addBalance(Box parent, std::string_view icon, const int& balance) {
  Label& label = parent.amount(icon);
  label.object().add<BalanceView>(label, balance);
}

Label& addPrize(Box parent, std::string_view icon) {
  const Box well = parent.well().asRow(24);
  well.icon(icon, 110);
  return well.label({}, 72).colored(theme::heading);
}

}  // namespace vigil
