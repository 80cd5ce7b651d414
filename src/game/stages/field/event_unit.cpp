/*
 * A chest and a potion share this class but not their state. OpenUI opens a chest once and draws
 * its content: diamonds and gold each have a window, while items drop on the spot. ChestClose,
 * called by an animation event, plays the closing clip and then removes the chest. A potion gets
 * its strength in PotionReset and either heals through PotionOpen or vanishes when its time runs
 * out.
 */
#include "game/stages/field/event_unit.h"

#include "engine/graphics/rig.h"
#include "game/combat/skills/skill_create.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/meta/video/ad_manager.h"
#include "game/stages/field/loot.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/monster_manager.h"
#include "game/stages/modes/night_rules.h"
#include "game/texts/text_ids.h"

namespace vigil {
namespace {

// What a chest's draw of 0 to 99 gives, from these bounds upwards. Below them all, and for a missed item, it is gold.
constexpr int kEmptyFrom = 20, kGemFrom = 30, kMeatFrom = 40, kStonesFrom = 50, kDiamondsFrom = 60;
// loot::draw gives 1 to 99, so a gem or meat drops in 19 of 99 cases; stones use a chance of their
// own.
constexpr int kItemChance = 19;

constexpr float kPotionLifetime = 7.2f;

}  // namespace

void EventUnit::OpenUI() {
  // Later taps do nothing until ResetalreadyOpen is called.
  if (std::exchange(alreadyOpen, true)) return;
  object().get<Rig>()->animator().play("Ev_ChestAni01_01");
  const int draw = random().range(0, 100);
  if (draw >= kDiamondsFrom) {
    UIManager::instance->EventChestOpen();
    // Only the number is set here; the video waits for a call of ShowRewardedAd.
    ADManager::instance->eventNum = eventUnitNum;
  } else if (draw < kEmptyFrom || (draw >= kGemFrom && !dropItem(draw))) {
    UIManager::instance->EventChestGoldOpen();
  }
}

bool EventUnit::dropItem(int draw) {
  if (draw >= kStonesFrom) return loot::tryStones(object());
  if (loot::draw(random()) > kItemChance) return false;
  if (draw < kMeatFrom) {
    loot::dropGem(object());
    return true;
  }
  CostManager& wallet = *CostManager::instance;
  const int before = wallet.meatAmount;
  loot::dropMeat(object());
  // The notice is shown only when the amount of meat really rose.
  if (wallet.meatAmount > before) wallet.start(wallet.SubAni(1, costInfo::kMeatAcquired));
  return true;
}

void EventUnit::onAnimationEvent(std::string_view name) {
  if (name == "ChestClose") ChestClose();
}

void EventUnit::ChestClose() {
  constexpr float kFadeTime = 0.7f;
  object().get<Rig>()->animator().play("Ev_ChestAni01_02");
  if (!DefenceManager::instance->dfOnOff) MonsterManager::instance->EventChestUnitSpon();
  after(kFadeTime, [this] { setActive(false); });
}

void EventUnit::CloseUI() {
  UIManager::instance->EventChestClose();
  UIManager::instance->EventChestGoldClose();
}

// Each hundred nights brings a stronger potion into the draw.
void EventUnit::PotionReset() {
  // Level 250 allows the first three potions if the list has that many, so ran is 0 to 2 and
  // PotionOpen heals with 1 to 3. The list must not be empty.
  const int strengths = std::min(DefenceManager::instance->dfLevel / night::kPerMap + 1, int(potionImgs.size()));
  ran = random().range(0, strengths);
  object().get<SpriteRenderer>()->sprite = potionImgs[ran];
  start(PotionCloseDeley());
}

Routine EventUnit::PotionCloseDeley() {
  co_await seconds(kPotionLifetime);
  PotionClose();
}

void EventUnit::PotionOpen() {
  SkillCreate::instance->AllUnitHeal(float(ran + 1));
  PotionClose();
}

}  // namespace vigil
