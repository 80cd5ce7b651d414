// Experience, level-ups and rebirth.
#include <fmt/format.h>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/collection/archive/collection_manager.h"
#include "game/collection/roster/upgrade_data.h"
#include "game/collection/roster/upgrade_manager.h"
#include "game/combat/party/unit_manager.h"
#include "game/combat/skills/aura_manager.h"
#include "game/core/saturating.h"
#include "game/core/save/write_json.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/core/wallet/info_line.h"
#include "game/growth/hero/main_manager.h"
#include "game/meta/daily/quest_manager.h"
#include "game/meta/shop/cash_shop_manager.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

constexpr int kAuraBadgeAfterLevel = 10;
// Rows missing from this list, such as kPermanentHp and kCrystalHp, keep their levels through a
// rebirth.
constexpr std::array kRowsResetByRebirth{
    Main::kHeroLevel, Main::kMana, Main::kManaRecovery, Main::kHpRecovery, Main::kSoulTime, Main::kAttack, Main::kHp};
constexpr std::array kRebirthMessages{info::kDefenceReset, info::kHeroReset, info::kGuardianLevelReset,
                                      info::kPrestigeStoneAcquired};

// The night lives in the manager, in the save and on a label, and all three are set here so that
// they agree.
void backToFirstNight() {
  DefenceManager& defence = *DefenceManager::instance;
  defence.dfLevel = defence.bestDfLevel = 1;
  WriteJson::instance->SetInt("DfLevel", 1);
  WriteJson::instance->SetInt("BestDfLevel", 1);
  defence.dfLevelText->setNumber(1);
}

}  // namespace

void MainManager::loadProgress() {
  // Kept at 1 or more because the plus price is multiplied by it: a 0 would make the plus level
  // free and show a count of -1.
  rebirth = std::max(WriteJson::instance->GetInt("RebirthCount"), 1);
  curExp = std::max(WriteJson::instance->GetInt("curExp"), 0);
  rebirthText->setNumber(rebirth - 1);
}

// Needs the square of the level times the row's cost: level 10 at a cost of 5 takes 500. The
// product stops at the limit of int instead of overflowing.
int MainManager::levelUpExperience() const {
  const Main& hero = mainDataBase.database[Main::kHeroLevel];
  return satMul(hero.Level, hero.Level, hero.Cost);
}

// One call gives one level at most, and levelUp sets the experience to 0 without carrying the rest
// over. At 90 of 100, a gain of 50 brings the next level and starts it at 0.
void MainManager::PlayerLevelExpUp(int monExp) {
  curExp = satAdd(curExp, satMul(monExp, CashShopManager::instance->fastLevelup2x));
  maxExp = levelUpExperience();
  if (curExp >= maxExp) levelUp();
  // A kill changes none of her figures; a level-up has refilled her already.
  refreshCompanion(Health::Keep);
  showExperience();
  WriteJson::instance->SetInt("curExp", curExp);
}

// At the highest level all of this still happens, but for the level itself.
void MainManager::levelUp() {
  Main& hero = row(Main::kHeroLevel);
  setLevel(hero, std::min(hero.Level + 1, hero.MaxLevel));
  // playerLevel has to follow the row before the update and the badge check further down.
  playerLevel = hero.Level;
  curExp = 0;
  TutorialManager::instance->MissonCountAddUpdate(missionEvent::kHeroLevelled);
  UIManager::instance->LockButtonOff();
  UpdateMainData(Health::Refill);
  QuestManager::instance->NECUpCount();

  AuraManager& aura = *AuraManager::instance;
  aura.setSkillPoints(satAdd(aura.skillPoint, 1));
  // In the first life the badge lights from level 11 on; after any rebirth it lights at every
  // level-up.
  if (playerLevel > kAuraBadgeAfterLevel || rebirth > 1) aura.newbutton->setActive(true);
  tellInfo(info::kLevelUp);
  playOnHero(*levelUpEffect);
}

void MainManager::showExperience() {
  curExpText->setText(fmt::format("{} / {}", curExp, maxExp));
  expBar->fillAmount = topExpBar->fillAmount = std::min(float(curExp) / float(maxExp), 1.f);
}

// Best night squared, plus each card's ranGrade for every ten full levels. Best night 12 and one
// card of ranGrade 3 at level 25 give 144 + 3 * 2 = 150. A card below level 10 adds nothing.
int MainManager::RebirthStoneCount() const {
  const int bestNight = DefenceManager::instance->bestDfLevel;
  int stones = satMul(bestNight, bestNight);
  for (const UpgradeData* card : UpgradeManager::instance->UpgradeDatas) {
    stones = satAdd(stones, satMul(card->ranGrade, card->Level / 10));
  }
  return stones;
}

void MainManager::RebirthLevelPlus() {
  mainDataList[Main::kHeroLevel].thisButton->setActive(false);
  // Written before the increment, so the old value is already the new number of rebirths: the
  // first rebirth shows 1 and stores 2.
  rebirthText->setNumber(rebirth);
  rebirth = satAdd(rebirth, 1);
  WriteJson::instance->SetInt("RebirthCount", rebirth);
  // The stones must be counted before the resets below. backToFirstNight puts the best night at 1,
  // and counting after it would leave a single stone for the nights.
  CostManager::instance->AddRebirthStone(RebirthStoneCount());

  UpgradeManager::instance->ResetLevel();
  for (const Main::Row id : kRowsResetByRebirth) setLevel(row(id), 1);
  backToFirstNight();
  playOnHero(*reImage);
  AuraManager::instance->AuraSkillReset();
  start(RebirthLevelPlusSec());
  CollectionManager::instance->UpdateItems();
  refreshCompanion(Health::Keep);
  // A rebirth in the middle of a defence run also leaves that run, since its night has just been
  // set back to 1.
  if (DefenceManager::instance->dfOnOff) DefenceManager::instance->DfHome();
}

// A rebirth lowers the maxima and heals no one: the hero and the companion keep what they have, within them.
Routine MainManager::RebirthLevelPlusSec() {
  co_await seconds(0.5f);
  UpdateMainData(Health::Keep);
  ButtonUpdate01();
  // The messages come one by one: with the half second above, the first shows after 2 seconds and
  // the fourth after 6.5.
  for (const int message : kRebirthMessages) {
    co_await seconds(1.5f);
    CostManager::instance->AddAniText(texts().textInfo[message]);
  }
}

void MainManager::playOnHero(Object& effect) {
  // Switching the effect off first makes the later switch-on a real change even if it is still
  // showing from last time. It is moved to the hero while hidden.
  effect.setActive(false);
  effect.setPosition(UnitManager::instance->playerObj->position());
  effect.setActive(true);
}

}  // namespace vigil
