// Summoner Cards, Advanced Summoner Tickets and auto-summon.
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/collection/bag/inventory.h"
#include "game/collection/catalogue/item_database.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/party/summon_manager.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/saturating.h"
#include "game/core/save/saved_counts.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/info_line.h"
#include "game/meta/summon/gamble_manager.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/monster_manager.h"

namespace vigil {
namespace {

constexpr int kSummonReach = 2;
constexpr float kAutoSummonStep = 0.2f;

// The chance in a hundred that an enemy gives in. The first flag that is set decides, so one with
// both M_Boss and Level_Boss has 50, not 5. An enemy with no flag has 100 and cannot refuse.
int surrenderPercent(const PlayerParams& enemy) {
  if (enemy.M_Boss) return 50;
  if (enemy.df_Boss) return 40;
  if (enemy.Stage_Boss) return 30;
  return enemy.Level_Boss ? 5 : 100;
}

// The intro leaves them hidden.
void showCardButtons() { UIManager::instance->summonCardButton->setActive(true); }

}  // namespace

void GambleManager::loadCards() {
  setCards(loadCount("SummonCard"));
  setTickets(loadCount("SummonAllCard"));
}

// Every change of the card count goes through here, so the label, the full mark and the save stay
// in step. The count is kept from falling below zero, but is not cut at the top.
void GambleManager::setCards(int amount) {
  summonCardAmount = std::max(amount, 0);
  summonCardAmout->setNumber(summonCardAmount);
  summonCardOn->setActive(summonCardAmount >= summonCardAmountMax);
  saveValue("SummonCard", summonCardAmount);
}

void GambleManager::setTickets(int amount) {
  summonAllCardAmount = std::max(amount, 0);
  summonAllCardAmountText->setNumber(summonAllCardAmount);
  summonAllCardOn->setActive(summonAllCardAmount > 0);
  saveValue("SummonAllCard", summonAllCardAmount);
}

void GambleManager::AddToSummonCard(int addSummonCard) {
  // Room is tested before the cards are added, not after: with 9 held of 10, adding 5 leaves 14.
  if (summonCardAmount >= summonCardAmountMax) return tellCostInfo(costInfo::kNotEnoughCardSlots);
  setCards(satAdd(summonCardAmount, addSummonCard));
  showCardButtons();
}

void GambleManager::AddToSummonAllCard(int addSummonCard) {
  if (summonAllCardAmount >= summonAllCardAmountMax) return tellCostInfo(costInfo::kNotEnoughCardSlots);
  setTickets(satAdd(summonAllCardAmount, addSummonCard));
  showCardButtons();
}

void GambleManager::SubToSummonCard(int subSummonCard) { setCards(satSub(summonCardAmount, subSummonCard)); }

void GambleManager::SubToSummonAllCard(int subSummonCard) { setTickets(satSub(summonAllCardAmount, subSummonCard)); }

// Only asks for a card in hand. The card is spent further on, in CheckSummonUnit(), so a summon of
// a live enemy's kind costs none.
void GambleManager::useCard() {
  if (summonCardAmount == 0) return tellInfo(info::kNotEnoughSummonerCards);
  CheckThisStageSummonUnit();
}

void GambleManager::useTicket() {
  // The order matters: the ticket goes only after the summon reports that a unit came.
  if (summonAllCardAmount > 0 && CheckAllSummonUnit()) SubToSummonAllCard(1);
}

// No unit comes when the mana is short.
bool GambleManager::summonBesideHero(int id) {
  const UnitManager& party = *UnitManager::instance;
  // The summon call's own outcome is not read here; success shows as a longer party list, which
  // needs the unit to join before the call returns.
  const size_t before = party.units.size();
  const Vec2 offset{float(random().range(-kSummonReach, kSummonReach)),
                    float(random().range(-kSummonReach, kSummonReach))};
  SummonManager::instance->GetSummonMana(id, party.playerObj->position() + offset, nullptr);
  return party.units.size() > before;
}

void GambleManager::CheckSummonUnit() {
  const int id = drawDiscoveredKind(0);
  // Zero means that the draw found no discovered kind, so no card is spent.
  if (id == 0) return tellCostInfo(costInfo::kNoSurrenderingMonsters);
  if (summonBesideHero(id)) SubToSummonCard(1);
}

// Picks one enemy at random and rolls once for it. If it is no unit, or refuses, the draw falls
// back to a discovered kind, which costs a card.
void GambleManager::CheckThisStageSummonUnit() {
  if (const auto& enemies = MonsterManager::instance->enemies; !enemies.empty()) {
    const PlayerParams& enemy = *enemies[size_t(random().range(0, int(enemies.size())))]->get<PlayerParams>();
    // Nests and red crystals stand among the enemies, but are no kind of unit.
    const bool isUnit = !enemy.ev_Unit01 && enemy.unitNum >= 1 && enemy.unitNum <= kUnitKinds;
    // The roll runs from 0 to 99, so 30 percent passes on 0 to 29.
    if (isUnit && random().range(0, 100) < surrenderPercent(enemy)) {
      summonBesideHero(enemy.unitNum);
      // Leaves even when the mana was short and no unit came, so a failed free summon does not go
      // on to cost a card.
      return;
    }
  }
  CheckSummonUnit();
}

bool GambleManager::CheckAllSummonUnit() { return summonBesideHero(RandomSummonUnit()); }

void GambleManager::CheckSummonUnitMixBox(int unitNumMix) {
  const int id = drawDiscoveredKind(0);
  if (id == 0) return tellCostInfo(costInfo::kNoSurrenderingMonsters);
  Inventory::instance->AddItem(id, true, true, unitNumMix, 0, false);
}

// Needs a running defence and a card in hand. While auto-summon runs the refusals stay silent, or
// each full bar would repeat the message.
void GambleManager::RandomCardUnit() {
  DefenceManager& defence = *DefenceManager::instance;
  if (defence.dfOnOff && summonCardAmount > 0) {
    defence.EnemySummon();
    TutorialManager::instance->MissonCountAddUpdate(missionEvent::kMonsterTamed);
  } else if (!autoCartOn) {
    tellInfo(defence.dfOnOff ? info::kNotEnoughSummonerCards : info::kOnlyDuringDefence);
  }
}

void GambleManager::RandomCardAutoOnButton() {
  if (autoCartOn) return;
  startAutoSummon();
  tellInfo(info::kAutoSummonBegun);
}

// Unlike the button, this respects a stop by hand: autoCancle holds it back until the player
// starts again or RandomCardAutoOff() clears the flag.
void GambleManager::RandomCardAutoOn() {
  if (!autoCartOn && !autoCancle) startAutoSummon();
}

void GambleManager::RandomCardAutoOffButton() { stopAutoSummon(true); }

void GambleManager::RandomCardAutoOff() { stopAutoSummon(false); }

// autoCardCount is left as it is, so a bar that was stopped half full goes on from there.
void GambleManager::startAutoSummon() {
  autoCartOn = true;
  autoCancle = false;
  CardAutoImage->setActive(true);
  CardAutoOnImage->setActive(false);
  autoSummon_ = start(autoSummon());
}

// `byHand` is remembered in autoCancle. A stop that is not by hand clears an earlier one, so
// RandomCardAutoOn() can start again.
void GambleManager::stopAutoSummon(bool byHand) {
  autoCartOn = false;
  autoCancle = byHand;
  CardAutoImage->setActive(false);
  CardAutoOnImage->setActive(byHand);
  stop(autoSummon_);
  tellInfo(info::kAutoSummonEnded);
}

// One draw for each full bar: with autoCardCountMax at 25, that is 25 steps of 0.2 seconds, or 5
// seconds.
Routine GambleManager::autoSummon() {
  for (;;) {
    co_await seconds(kAutoSummonStep);
    autoCountImg->fillAmount = float(++autoCardCount) / float(autoCardCountMax);
    if (autoCardCount < autoCardCountMax) continue;
    autoCardCount = 0;
    RandomCardUnit();
  }
}

}  // namespace vigil
