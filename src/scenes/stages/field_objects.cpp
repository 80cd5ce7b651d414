// The maps that are travelled to, their exits, and what lies about on them.
#include "engine/graphics/rig.h"
#include "engine/physics/collider.h"
#include "game/combat/fighters/tags.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/pools/effect_list.h"
#include "game/core/presentation/sorting_order.h"
#include "game/stages/field/event_hamjel.h"
#include "game/stages/field/event_unit.h"
#include "game/stages/field/gold_touch.h"
#include "game/stages/field/gold_unit_touch.h"
#include "game/stages/field/grave.h"
#include "game/stages/field/portal.h"
#include "game/stages/modes/boss_level_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/monster_manager.h"
#include "game/stages/modes/stage_manager.h"
#include "scenes/combat/fighter_templates.h"
#include "scenes/kit/open_ground.h"
#include "scenes/maps/map_painter.h"
#include "scenes/stages/field_setting.h"
#include "scenes/stages/stages_screens.h"

namespace vigil {
namespace {

constexpr int kPotionStrengths = 5;
constexpr float kFieldCoinRadius = 0.6f, kGuardianCoinTouch = 60, kGuardianCoinGrowth = 1.8f;

Object& hiddenFigure(Kit& kit, const char* drawing, std::string_view tag = {}) {
  Object& figure = kit.scene().add(drawing);
  figure.tag = tag;
  figure.setActive(false);
  return addFigure(figure, drawing);
}

// The battlefield's touch finds these by their tag.
void makeTouchable(Object& object, float radius, float height) {
  object.add<Collider>(Collider::Shape{.radius = radius, .box{}, .offset{0, height}, .trigger = true});
}

Object& makeChest(Kit& kit) {
  Object& chest = hiddenFigure(kit, "field/chest", tag::kChest);
  addShadow(chest, 1.2f);
  makeTouchable(chest, 0.8f, 0.4f);
  chest.add<SortingOrder>();
  chest.add<EventUnit>();
  return chest;
}

Object& makePig(Kit& kit) {
  Object& pig = hiddenFigure(kit, "field/pig", tag::kPig);
  addShadow(pig, 1.3f);
  makeTouchable(pig, 1.1f, 0.6f);
  pig.add<EventHamjel>();
  return pig;
}

Object& makePotion(Kit& kit) {
  Object& potion = kit.scene().add("Potion");
  potion.tag = tag::kPotion;
  potion.setActive(false);
  potion.add<SpriteRenderer>();
  potion.add<SortingOrder>();
  addShadow(potion, 0.7f);
  EventUnit& pickup = potion.add<EventUnit>();
  for (int i = 0; i < kPotionStrengths; ++i)
    pickup.potionImgs.push_back(&kit.sprite("field/potion_" + std::to_string(i)));
  addTapArea(potion, "PotionOpen", {110, 110}, [&pickup] { pickup.PotionOpen(); });
  return potion;
}

Object& makeGrave(Kit& kit) {
  Object& grave = hiddenFigure(kit, "field/grave", tag::kGrave);
  grave.add<Grave>();
  return grave;
}

Object& makeFieldCoin(Kit& kit) {
  Object& coin = hiddenFigure(kit, "field/coin", tag::kCoin);
  addShadow(coin, 0.6f);
  makeTouchable(coin, kFieldCoinRadius, 0);
  coin.add<GoldTouch>();
  coin.add<StaysOnOpenGround>(Vec2{2, 2} * kFieldCoinRadius * kPixelsPerUnit);
  return coin;
}

Object& makeGuardianCoin(Kit& kit) {
  Object& coin = hiddenFigure(kit, "field/coin");
  // Kept clear as large as it grows, before it collects itself.
  coin.add<StaysOnOpenGround>(Vec2{kGuardianCoinTouch, kGuardianCoinTouch} * kGuardianCoinGrowth);
  worldBox(coin, "Touch")
      .size(kGuardianCoinTouch, kGuardianCoinTouch)
      .touchArea("TouchGold", [&gold = coin.add<GoldUnitTouch>()] { gold.TouchGold(); });
  return coin;
}

}  // namespace

void buildStageFields(Kit& kit) {
  StageManager& travel = *StageManager::instance;
  travel.stageObjs.push_back(DefenceManager::instance->cur_dfMaps[0]);
  for (int map = 1; map < StageManager::kMapCount; ++map) {
    const std::string name = map == StageManager::kMapCount - 1 ? "fairy_town" : "area_" + std::to_string(map);
    travel.stageObjs.push_back(&addMap(kit.scene(), name).object());
  }
  travel.newPortal = &hiddenFigure(kit, "field/portal_blue", tag::kPortal);
  travel.newPortal->add<SortingOrder>();
  makeTouchable(*travel.newPortal, 0.7f, 1.4f);

  BossLevelManager& boss = *BossLevelManager::instance;
  boss.BossLevelBG = &addMap(kit.scene(), "boss_arena").object();
  Object& exit = hiddenFigure(kit, "field/portal_red");
  exit.add<SortingOrder>();
  boss.newPortal = &exit.add<Portal>();
  addTapArea(exit, "GoHome", {150, 210}, [&boss] { boss.newPortal->GoHome(); });
}

void buildFieldObjects(Kit& kit) {
  const auto pool = [&kit](Object& (*make)(Kit&)) {
    return &addPool(kit.scene(), [&kit, make]() -> Object& { return make(kit); });
  };
  MonsterManager& spawner = *MonsterManager::instance;
  spawner.Chest = pool(makeChest);
  spawner.Hamjel = pool(makePig);
  spawner.potionObj = pool(makePotion);
  UnitManager::instance->Grave = pool(makeGrave);
  EffectList::instance->goldTouch = pool(makeFieldCoin);
  EffectList::instance->goldTouch01 = pool(makeGuardianCoin);
}

}  // namespace vigil
