/*
 * ResetThis readies a grave and starts Destory, which draws the loot first and removes the grave
 * after its lifetime. In drawLoot a first draw picks the kind, and gems, meat and stones then need
 * a second one to succeed. In the fairy town neither draw is made and a gem is certain.
 */
#include "game/stages/field/grave.h"

#include "engine/graphics/visual.h"
#include "game/combat/party/summon_manager.h"
#include "game/core/presentation/sorting_order.h"
#include "game/core/wallet/info_line.h"
#include "game/growth/equipment/item_manager.h"
#include "game/stages/field/loot.h"
#include "game/stages/modes/battlefield.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/stage_manager.h"
#include "game/texts/text_ids.h"

namespace vigil {
namespace {

constexpr float kLifetime = 3;
// Shorter than kLifetime, so the grave is still there when WaitTheSummon passes it on.
constexpr float kOfferDelay = 0.5f;

// The first draw picks what may drop, from these bounds upwards; a second one must then be within its chance.
constexpr int kOfferDraw = 1;
// First draws of 40 to 54 pick a gem, which then drops in 29 of 99 cases. Draws of 2 to 39 give
// nothing.
constexpr int kGemFrom = 40, kGemChance = 29;
constexpr int kMeatFrom = 55, kMeatChance = 14;
constexpr int kStonesFrom = 70, kStonesChance = 9;
constexpr int kMaterialFrom = 85, kMaterialChanceAtNight = 6;

}  // namespace

void Grave::ResetThis() {
  object().setScale(1);
  alreadyAct = false;
  SortDep();
  start(Destory());
}

void Grave::SortDep() { object().get<Visual>()->sortingOrder = orderAtHeight(0, position().y); }

Routine Grave::Destory() {
  drawLoot();
  co_await seconds(kLifetime);
  setActive(false);
}

void Grave::drawLoot() {
  if (StageManager::instance->fairyTownOn) return loot::dropGem(object());
  const auto within = [this](int chance) { return loot::draw(random()) <= chance; };
  const int draw = loot::draw(random());
  if (draw == kOfferDraw) {
    start(WaitTheSummon());
  } else if (draw >= kMaterialFrom) {
    // The material is certain while dfOnOff is off; the second draw is made only when it is on.
    if (!DefenceManager::instance->dfOnOff || within(kMaterialChanceAtNight))
      ItemManager::instance->MaterialCount(MonNum);
  } else if (draw >= kStonesFrom) {
    // tryStones draws once more, so stones have to pass three draws in all.
    if (within(kStonesChance)) loot::tryStones(object());
  } else if (draw >= kMeatFrom) {
    if (within(kMeatChance)) loot::dropMeat(object());
  } else if (draw >= kGemFrom) {
    if (within(kGemChance)) loot::dropGem(object());
  }
}

Routine Grave::WaitTheSummon() {
  tellInfo(info::kMonsterAsksToJoin);
  co_await seconds(kOfferDelay);
  SummonManager::instance->GetSummonMana(MonNum, position(), &object());
}

}  // namespace vigil
