/*
 * Gathers the fighters from the scene's tagged objects, the stage number from the stage manager
 * and the parts of the display from the kit. Without a stage manager the dump stays empty, with
 * map 0. Fighters are grouped by tag in the order of the list, heroes first and enemies last.
 */
#include "playtest/field_dump.h"

#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/rig.h"
#include "game/combat/fighters/fighter_fsm.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/tags.h"
#include "game/stages/modes/stage_manager.h"
#include "scenes/combat/figure.h"
#include "scenes/kit/display_covers.h"
#include "scenes/kit/kit.h"

namespace vigil {
namespace {

// Crystals and nests have no state machine.
std::string stateOf(const PlayerParams& params) {
  // currentState is the index, so the names must keep the order of its enumeration. Whatever has
  // no machine counts as Idle until its health is 0.
  constexpr const char* kNames[] = {"Idle", "Move", "Chase", "Attack", "Dead", "NoState"};
  const auto* fighter = params.object().get<FighterFSM>();
  if (fighter ? fighter->dead : params.curHp == 0) return "Dead";
  return kNames[fighter ? static_cast<int>(fighter->currentState) : 0];
}

}  // namespace

FieldDump dumpField(Scene& scene) {
  FieldDump field;
  if (!StageManager::instance) return field;
  field.map = StageManager::instance->curStageId;
  for (const auto kind : {tag::kHero, tag::kCompanion, tag::kUnit, tag::kBubble, tag::kCrystal, tag::kEnemy}) {
    for (const Object* object : scene.allWithTag(kind)) {
      const auto* params = object->get<PlayerParams>();
      if (!params) continue;
      const Rig* rig = object->get<Rig>();
      field.fighters.push_back({params->unitname, params->unitNum, params->curHp, params->maxHp, params->attackMax,
                                stateOf(*params), object->position(),
                                rig ? reachOnCanvas(scene.camera(), *object, *rig) : Rect{}});
    }
  }
  // The display is measured only in a scene that has an object with the kit's tag.
  if (scene.findWithTag(Kit::kTag)) field.interface = Display::of(scene).measured().interface;
  return field;
}

}  // namespace vigil
