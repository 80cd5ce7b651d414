/*
 * Describes the app as one JSON object: the save in any case and, while the app runs, also the
 * scene, its time, the widgets and the field. stateOf puts it together from a View of the scene
 * and the FieldDump that the played game supplies, and the small functions above it each build one
 * part. The keys keep the order in which they are written here.
 */
#include "playtest/dump.h"

#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "playtest/simulator.h"
#include "playtest/view.h"

namespace vigil {
namespace {

using Json = nlohmann::ordered_json;

double thousandths(float value) { return std::round(double(value) * 1000) / 1000; }

// Each number is rounded by itself, so x + w can be one off the rounded right edge: x 0.4 and w
// 0.4 give 0 and 0, though the edge at 0.8 would round to 1.
Json rectOf(const Rect& rect) {
  return {std::lround(rect.x), std::lround(rect.y), std::lround(rect.w), std::lround(rect.h)};
}

Json rectOf(Widget& widget) { return rectOf(widget.canvasRect()); }

// Its text does not fit its box, or the list that it lies in shows only part of it.
bool overflows(Label& label) {
  const Vec2 canvas = label.scene().engine().canvasSize();
  const Rect seen = label.visibleRect();
  return label.overflows() || (!seen.empty() && seen != label.canvasRect().clippedTo({0, 0, canvas.x, canvas.y}));
}

Json labelsOf(const View& view) {
  // Made as an array at once, since a Json without a value would come out as null when there are
  // no labels.
  Json labels = Json::array();
  for (Label* label : view.labels()) {
    labels.push_back({{"text", label->plainText()}, {"rect", rectOf(*label)}, {"overflows", overflows(*label)}});
  }
  return labels;
}

Json controlsOf(const View& view) {
  Json controls = Json::array();
  for (Button* control : view.controls()) {
    controls.push_back({{"name", control->object().name},
                        {"rect", rectOf(*control)},
                        {"interactable", control->interactable},
                        {"covered", view.isCovered(*control)}});
  }
  return controls;
}

Json fightersOf(const FieldDump& field) {
  Json fighters = Json::array();
  for (const FieldDump::Fighter& fighter : field.fighters) {
    fighters.push_back({{"kind", fighter.kind},
                        {"unit", fighter.unit},
                        {"hp", fighter.hp},
                        {"maxHp", fighter.maxHp},
                        {"attack", fighter.attack},
                        {"state", fighter.state},
                        {"x", thousandths(fighter.position.x)},
                        {"y", thousandths(fighter.position.y)},
                        {"rect", rectOf(fighter.drawn)}});
  }
  return fighters;
}

Json interfaceOf(const FieldDump& field) {
  Json parts = Json::array();
  for (const Rect& part : field.interface) parts.push_back(rectOf(part));
  return parts;
}

Json stateOf(const Simulator& simulator) {
  const SavedValues values = simulator.savedValues();
  const Json save = Json::object_t(values.begin(), values.end());
  // Without an app there is no scene to ask, and scene() would throw.
  if (!simulator.running()) return {{"save", save}};
  const View view(simulator.scene());
  const FieldDump field = simulator.game().dumpField(simulator.scene());
  return {{"scene", simulator.scene().name()},
          {"time", double(simulator.ticksSinceLaunch()) / kTicksPerSecond},
          {"map", field.map},
          {"save", save},
          {"labels", labelsOf(view)},
          {"controls", controlsOf(view)},
          {"fighters", fightersOf(field)},
          {"interface", interfaceOf(field)}};
}

}  // namespace

std::string dumpState(const Simulator& simulator) {
  // An indent of -1 keeps all on one line. Text that is not valid UTF-8 gets replacement
  // characters, where the default handler would throw.
  return stateOf(simulator).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace vigil
