/*
 * Binds each of seven balances to its label and its save key, so that one routine, change, can
 * alter, save and show whichever it is given. onStart fills the balances from the save through the
 * same bindings. The public gains and spends settle the sign, test a limit where there is one, and
 * choose how the player is told. Spends do not test the balance here.
 */
#include "game/core/wallet/cost_manager.h"

#include "engine/widgets/label.h"
#include "game/core/saturating.h"
#include "game/core/save/write_json.h"
#include "game/core/ui/ui_manager.h"
#include "game/stages/modes/boss_level_manager.h"
#include "game/stages/modes/map_ids.h"
#include "game/stages/modes/stage_manager.h"
#include "game/texts/translation_manager.h"

namespace vigil {

// Members are named by pointer to member, so an entry is a compile-time constant and meets a
// wallet only through this->*.
struct CostManager::Currency {
  int CostManager::*balance;
  Label* CostManager::*label;
  const char* key;
};

namespace {

using Currency = CostManager::Currency;
// Saves hold the balance under the quoted key, so a changed key would no longer find what players
// already have. The keys do not always match the member names.
constexpr Currency kGold{&CostManager::goldcost, &CostManager::goldcostText, "goldcost"};
constexpr Currency kDiamonds{&CostManager::diacost, &CostManager::diacostText, "diacost"};
constexpr Currency kEnhancementStones{&CostManager::mithril, &CostManager::mithrilcostText, "mithrilcost"};
constexpr Currency kPrestigeStones{&CostManager::rebirthStone, &CostManager::rebirthStoneText, "RebirthStone"};
constexpr Currency kMeat{&CostManager::meatAmount, &CostManager::meatAmountText, "meatAmount"};
constexpr Currency kTimeTickets{&CostManager::timeAttTicket, &CostManager::timeAttTicketText, "timeAttTicket"};
constexpr Currency kBossTickets{&CostManager::bossArenaTicket, &CostManager::bossArenaTicketText, "bossArenaTicket"};

constexpr int kMeatStore = 100;
constexpr float kIconFlashSeconds = 3;

bool inBossLevel() { return StageManager::instance->curStageId == kBossLevelMap; }

void showTicketsLeft(int tickets) {
  BossLevelManager::instance->curTicketCountText->setText(texts().textInfo[info::kTicketsLeftPrefix] +
                                                          std::to_string(tickets));
}

}  // namespace

void CostManager::onStart() {
  // A balance raised to zero here is not written back; the save keeps its old number until the
  // next change of that currency.
  for (const Currency& currency :
       {kGold, kDiamonds, kEnhancementStones, kPrestigeStones, kMeat, kTimeTickets, kBossTickets}) {
    // Only a damaged save is in debt, and no small gain could ever pay that off.
    this->*currency.balance = std::max(WriteJson::instance->GetInt(currency.key), 0);
    (this->*currency.label)->setNumber(this->*currency.balance);
  }
  if (WriteJson::instance->betafirstLoad) after(0.4f, [this] { TextInfoScreen(texts().textInfo[info::kBetaEnded]); });
}

// The one path for a balance after loading. It takes a signed amount and refuses nothing: spending
// 8 from 5 saves and shows -3. The reference to the member lets the sum, the save and the label
// all use the same new value.
void CostManager::change(const Currency& currency, int64_t amount) {
  int& balance = this->*currency.balance;
  balance = satAdd(balance, amount);
  WriteJson::instance->SetInt(currency.key, balance);
  (this->*currency.label)->setNumber(balance);
}

// The sign is dropped for display because textNum already says whether the amount was gained or
// spent. The balance changes at once, while the line about it follows from the SubAni routine.
void CostManager::changeAndTell(const Currency& currency, int64_t amount, int textNum) {
  change(currency, amount);
  start(SubAni(saturate(std::abs(amount)), textNum));
}

void CostManager::AddToGold(int Gold) {
  // Summed in 64 bits so that a total beyond the int range can be recognised before anything is
  // changed.
  const int64_t sum = int64_t{goldcost} + Gold;
  if (sum == kLargestInt) NotEnoughCost(texts().NotEnoughCostInfo[costInfo::kGoldFull]);
  // A gain that does not fit is refused whole, not cut down to fit: with 2,147,483,000 held, 1,000
  // more changes nothing.
  if (sum >= 0 && sum < kLargestInt) change(kGold, Gold);
}

// Widened before the minus, since the negative of the smallest int does not fit in an int. The
// other spends do the same.
void CostManager::SubToGold(int Gold) { change(kGold, -int64_t{Gold}); }

void CostManager::AddToDia(int a) {
  // The amount is shown at once, without the delay that changeAndTell brings.
  change(kDiamonds, a);
  showAmount(a, costInfo::kDiamondsAcquired);
}

void CostManager::SubToDia(int a) {
  change(kDiamonds, -int64_t{a});
  showAmount(a, costInfo::kDiamondsSpent);
}

// No amount is shown here; a caller that wants one calls AddMithrilAni as well.
void CostManager::AddToMithril(int addMithril) {
  change(kEnhancementStones, addMithril);
  flashStoneIcons();
}

void CostManager::SubToMithril(int subMithril) {
  change(kEnhancementStones, -int64_t{subMithril});
  flashStoneIcons();
}

void CostManager::AddRebirthStone(int a) {
  changeAndTell(kPrestigeStones, a, costInfo::kPrestigeStonesAcquired);
  flashStoneIcons();
}

void CostManager::SubRebirthStone(int a) {
  changeAndTell(kPrestigeStones, -int64_t{a}, costInfo::kPrestigeStonesSpent);
  flashStoneIcons();
}

void CostManager::AddMeat(int a) {
  // The limit is tested before the gain and does not cap it: 99 plus 5 is accepted and makes 104,
  // and the next gain is refused.
  if (meatAmount >= kMeatStore) {
    TextInfoScreen(texts().textInfo[info::kMeatFull]);
  } else {
    change(kMeat, a);
  }
}

void CostManager::SubMeat(int a) { changeAndTell(kMeat, -int64_t{a}, costInfo::kMeatConsumed); }

void CostManager::AddTimeAtt(int a) {
  changeAndTell(kTimeTickets, a, costInfo::kTimeAttackTicketsAcquired);
  // Both kinds of ticket share one count label. It belongs to the boss tickets on the boss level
  // map and to the time tickets elsewhere, so each gain writes it only where its own kind is on
  // show.
  if (!inBossLevel()) showTicketsLeft(timeAttTicket);
}

void CostManager::SubTimeAtt(int a) { changeAndTell(kTimeTickets, -int64_t{a}, costInfo::kTimeAttackTicketsSpent); }

void CostManager::AddBossArenaTicket(int a) {
  changeAndTell(kBossTickets, a, costInfo::kBossTicketsAcquired);
  if (inBossLevel()) showTicketsLeft(bossArenaTicket);
}

void CostManager::SubBossArenaTicket(int a) { changeAndTell(kBossTickets, -int64_t{a}, costInfo::kBossTicketsSpent); }

void CostManager::flashStoneIcons() {
  UIManager& ui = *UIManager::instance;
  // An icon already in view is left alone and no second timer starts. A gain during a flash
  // therefore does not lengthen it, and an open tab is not disturbed.
  if (ui.mithrilIcon->activeSelf()) return;
  ui.showStoneIcons(true);
  // A tab that was opened meanwhile keeps them.
  after(kIconFlashSeconds, [&ui] { ui.showStoneIcons(ui.screenOpen); });
}

}  // namespace vigil
