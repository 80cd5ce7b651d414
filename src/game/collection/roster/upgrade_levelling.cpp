/*
 * Sells levels for gold and carries a card's figures to its fighter. A press starts a repeating
 * routine whose attempts go through UpgradeButton(); a purchase, like other changes to a card,
 * ends in UpdateUnitData(). That saves the level and redraws the card at once, then starts
 * UnitSearch(), which waits before it writes to the fighter. The wait means that the card is ahead
 * of its fighter for a moment, and that the card may be gone when the routine wakes.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/collection/catalogue/item.h"
#include "game/collection/roster/upgrade_data.h"
#include "game/collection/roster/upgrade_manager.h"
#include "game/collection/tiers.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/saturating.h"
#include "game/core/save/write_json.h"
#include "game/core/wallet/cost_manager.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

constexpr float kHoldRepeat = 0.1f;
constexpr float kPushDelay = 0.5f;
constexpr float kTopTierScale = 1.2f;
constexpr Vec2 kMarkerAboveBar{0, 0.27f};

// Base, Extra Stats and gem shares go over as separate numbers. SpeedCalculate() and rederive()
// come after the assignments they follow from, and rederive() is told whether to refill health.
void pushStats(UpgradeData& card, UnitFSM& fighter, Health health) {
  PlayerParams& stats = *fighter.playerParams;
  stats.maxHpReceive = card.curHp;
  stats.attackMinReceive = card.curAtt;
  stats.maxHpPlusReceive = card.hpPlus;
  stats.attackMinPlusReceive = card.attPlus;
  stats.jewelmaxHpReceive = saturate(card.jewelHp);
  stats.jewelAttackMinReceive = saturate(card.jewelAtt);
  stats.HPReReceive = card.hpRe;
  stats.grade = fighter.ranGrade = card.ranGrade;
  stats.thisUpgrade = &card;
  fighter.attackAniSpeed = card.attSpeed;
  fighter.moveAniSpeed = fighter.movePlusSpeed = card.moveSpeed;
  fighter.SpeedCalculate();
  stats.rederive(health);
}

void pushIncome(const UpgradeData& card, UnitFSM& fighter) {
  // The first factor is widened to 64 bits so that the product cannot overflow an int before it is
  // halved and saturated. A GambleTeir of 3 at level 10 and tier 3 gives 90 / 2 = 45; at 1, 1 and
  // 1 the division gives 0.
  fighter.plusGoldCount = saturate(int64_t{card.item->GambleTeir} * card.Level * card.ranGrade / 2);
  fighter.plusGoldSec = card.baseAB / 2;
  card.plusGoldText->setNumber(fighter.plusGoldCount);
  card.plusGoldSecText->setText(std::to_string(fighter.plusGoldSec) + "Sec");
}

void markTopTier(UnitFSM& fighter) {
  fighter.object().setScale(kTopTierScale);
  // This runs on every push at the top tier, so the marker is taken from the pool once and then
  // reused. The scale is set, not multiplied, and does not grow with repeats.
  if (!fighter.godTier) fighter.godTier = &UnitManager::instance->godTier->pooledObject();
  fighter.godTier->setParent(&fighter.object());
  fighter.godTier->setPosition(fighter.playerParams->HpTurnoff->position() + kMarkerAboveBar);
  fighter.godTier->setActive(true);
}

}  // namespace

void UpgradeManager::UpdateUnitData(UpgradeData& thisUpgrade, Health health) {
  WriteJson::instance->SetInt(saveKey(kMemberLevelKey, thisUpgrade.id), thisUpgrade.Level);
  thisUpgrade.showFigures();
  // During a push the card is still saved and redrawn; just the follow-up push is left out.
  if (!pushing_) start(UnitSearch(&thisUpgrade, false, health));
}

Routine UpgradeManager::UnitSearch(Handle<UpgradeData> card, bool first, Health health) {
  co_await seconds(kPushDelay);
  // The card can be destroyed during the wait. Figures are read after it, so several refreshes in
  // quick succession all push the latest state.
  if (!card) co_return;
  UnitFSM& fighter = *card->thisUnit->get<UnitFSM>();
  // Under the aura, a fighter that takes new figures refreshes its card. Were that to push again, it would never end.
  pushing_ = true;
  pushStats(*card, fighter, health);
  pushing_ = false;
  pushIncome(*card, fighter);
  // Runs after pushIncome(), so the fighter already has its gold figures.
  if (first) fighter.PlusGold();
  if (card->ranGrade == kTopTier) markTopTier(fighter);
}

void UpgradeManager::OnPointerDown(UpgradeData& card) {
  buttonDownOn = true;
  start(ButtonDownUpdate(&card, ++presses_));
}

// Every press makes one attempt; only the latest goes on repeating.
Routine UpgradeManager::ButtonDownUpdate(Handle<UpgradeData> card, int press) {
  // The attempt follows the wait and the conditions follow the attempt, so a tap shorter than the
  // wait still counts. If press 2 begins while press 1 is waiting, press 1 makes its attempt,
  // finds that presses_ is 2 and stops.
  do {
    co_await seconds(kHoldRepeat);
    if (card) UpgradeButton(*card);
  } while (buttonDownOn && press == presses_);
}

void UpgradeManager::UpgradeButton(UpgradeData& thisUpgrade) {
  CostManager& wallet = *CostManager::instance;
  SoundManager::instance->UIButtonSound();
  // The cap is tested before the price, so a member at the cap gets that message even when gold is
  // short.
  if (thisUpgrade.Level >= unitLevelMax) {
    wallet.NotEnoughCost(texts().NotEnoughCostInfo[costInfo::kMaxLevel]);
  } else if (thisUpgrade.goldCost > wallet.goldcost) {
    wallet.NotEnoughCost(texts().NotEnoughCostInfo[costInfo::kNotEnoughGold]);
  } else {
    // The price must be taken before UpdateUnitData(), which replaces goldCost with that of the
    // next level. Gold equal to the price is enough.
    wallet.SubToGold(thisUpgrade.goldCost);
    ++thisUpgrade.Level;
    TutorialManager::instance->MissonCountAddUpdate(missionEvent::kGuardianLevelled);
    UpdateUnitData(thisUpgrade, Health::Refill);
  }
  ButtonUpdate01();
}

bool UpgradeManager::ButtonUpdate01() const {
  bool any = false;
  // The loop does not stop at the first affordable card, because every button has to be set.
  for (const UpgradeData* card : UpgradeDatas) {
    card->thisButton->interactable = card->Level < unitLevelMax && CostManager::instance->goldcost >= card->goldCost;
    any = any || card->thisButton->interactable;
  }
  return any;
}

Routine UpgradeManager::NewButtonUpdate() {
  for (;;) {
    co_await seconds(1);
    newButton->setActive(ButtonUpdate01());
  }
}

// A rebirth lowers the maxima and heals no one.
void UpgradeManager::ResetLevel() {
  for (UpgradeData* card : UpgradeDatas) {
    card->Level = 1;
    UpdateUnitData(*card, Health::Keep);
  }
  SaveUpgrade();
}

void UpgradeManager::UnitLevelBreak() const {
  // Cards that stood at the old cap read MAX until their price is drawn again.
  for (const UpgradeData* card : UpgradeDatas) card->showPrice();
  WriteJson::instance->SetInt(kLevelCapKey, unitLevelMax);
}

}  // namespace vigil
