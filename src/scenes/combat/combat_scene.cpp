/*
 * Sets up the fight in two steps. addCombatManagers() creates the managers, and buildCombat() then
 * fills them with fighter pools, the party, the camera, projectiles, markers and screens. Most
 * pieces find each other through the managers' static instances, so the order of the calls
 * matters: the hero must exist before the camera that follows him, and the avatars' art before the
 * screen that shows it.
 */
#include "scenes/combat/combat_scene.h"

#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "game/collection/catalogue/item_database.h"
#include "game/combat/fighters/bullet_manager.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/drag_and_drops.h"
#include "game/combat/party/fighter_pool_sweeper.h"
#include "game/combat/party/summon_manager.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/pools/object_pooler.h"
#include "game/stages/modes/battlefield.h"
#include "game/stages/modes/monster_manager.h"
#include "platform/assets.h"
#include "scenes/combat/camera_mount.h"
#include "scenes/combat/combat_screens.h"
#include "scenes/combat/fighter_templates.h"
#include "scenes/combat/figure.h"
#include "scenes/kit/kit.h"

namespace vigil {
namespace {

// The fairies outfly everyone else.
constexpr int kFirstFairy = 80, kLastFairy = 91;
constexpr Vec2 kHeroStart = battlefield::kHeroHomeSpot, kCompanionStart = kHeroStart + battlefield::kCompanionOffset;

void buildFighterPools(Scene& scene) {
  // Ids start at 1 and the pools are appended in that order, so with a list that starts empty,
  // unit 1 has its pool at Units[0]. The database is indexed by the id itself.
  for (int id = 1; id <= kUnitKinds; ++id) {
    SummonManager::instance->Units.push_back(&addPool(scene, [&scene, id]() -> Object& {
      UnitFSM& fighter = makeFighter(scene, ItemDatabase::instance->database[id].Slug, id);
      // Both ends count, so ids 80 to 91 are winged, twelve kinds in all.
      fighter.winged = id >= kFirstFairy && id <= kLastFairy;
      return fighter.object();
    }));
  }
}

// How far above his bare head the tallest helmet reaches, in units, so that his bars clear whichever he wears.
float helmetRoom(const Assets& assets, const RigArt& avatar) {
  // Heights above the origin are negative in bounds.y, hence the minus signs. Starting from the
  // bare head keeps the result from falling below 0.
  float tallest = -avatar.bounds.y;
  const size_t helmets = assets.data("data/equipment.json")["heads"].items().size();
  for (size_t id = 0; id < helmets; ++id) {
    tallest = std::max(tallest, -assets.rig("gear/head_" + std::to_string(id)).bounds.y);
  }
  // With a head at y = -100 and the tallest helmet at -130, the 30 pixels between them are scaled
  // like the figure and turned into units.
  return (tallest + avatar.bounds.y) * Figure::kScale / kPixelsPerUnit;
}

void buildParty(Kit& kit) {
  UnitManager& party = *UnitManager::instance;
  party.normalSkin = &kit.assets().rig("skins/normal");
  party.darkSkin = &kit.assets().rig("skins/dark");
  // All art is set before the hero is made, since he is built from the first avatar's. The helmet
  // room is measured on that one too.
  for (int index = 0; index < UnitManager::kAvatarCount; ++index) {
    party.avatars[index].art = &kit.assets().rig("heroes/hero_" + std::to_string(index + 1));
  }
  const RigArt& avatar = *party.avatars.front().art;
  party.hero = &makeHero(kit.scene(), avatar, helmetRoom(kit.assets(), avatar));
  party.playerObj = &party.hero->object();
  party.playerObj->setPosition(kHeroStart);
  party.companion = &makeCompanion(kit.scene());
  party.draLadyObj = &party.companion->object();
  party.draLadyObj->setPosition(kCompanionStart);
}

void mountCamera(Scene& scene) {
  Object& mount = scene.add("CameraMount");
  scene.camera().object().setParent(&mount);
  // The mount keeps a reference to the hero's object, so buildParty() has to run first and that
  // object has to outlive the mount.
  mount.add<CameraMount>(*UnitManager::instance->playerObj);
  // Starts where the hero stands, so the first view is already on him.
  mount.setPosition(kHeroStart);
}

}  // namespace

void addCombatManagers(Scene& scene) {
  Object& managers = scene.add("Combat");
  // Filled at once, before the other managers are added. buildFighterPools() later reads the
  // units' slugs from it.
  managers.add<ItemDatabase>().ConstructItemDatabase();
  managers.add<SummonManager>();
  managers.add<FighterPoolSweeper>();
  managers.add<UnitManager>();
  managers.add<MonsterManager>();
  managers.add<BulletManager>();
  managers.add<DragAndDrops>();
}

// buildAvatarSelection() must come after buildParty(), because it reads the art that is set there.
void buildCombat(Kit& kit) {
  buildFighterPools(kit.scene());
  buildParty(kit);
  mountCamera(kit.scene());
  buildProjectiles(kit.scene());
  buildFieldMarkers(kit);
  buildAutoPlayButton(kit);
  buildSummonMessage(kit);
  buildDeathCover(kit);
  buildAvatarSelection(kit);
}

}  // namespace vigil
