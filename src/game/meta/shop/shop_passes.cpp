// The three timed passes and the permanent Ad Removal Ticket.
#include "engine/widgets/button.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/saturating.h"
#include "game/core/save/saved_counts.h"
#include "game/core/wallet/info_line.h"
#include "game/growth/equipment/item_manager.h"
#include "game/meta/clock.h"
#include "game/meta/daily/attendance_check_manager.h"
#include "game/meta/shop/cash_shop_manager.h"
#include "game/meta/shop/timed_pass.h"
#include "game/meta/summon/gamble_manager.h"
#include "game/meta/video/ad_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/texts/text_ids.h"

namespace vigil {
namespace {

constexpr int kMaidCostume = 3;
// Seconds before each single check, so one round over the three passes takes 6 seconds.
constexpr float kCheckStep = 2;
constexpr float kRecheckWait = 8;
constexpr float checkLoofCount = 600;

}  // namespace

// Only describes the passes. Saved state is read later by loadPasses, which needs the pointers set
// here. Each expire must undo what its apply did, since a pass can be bought again after it ran
// out.
void CashShopManager::makePasses() {
  reward3xTicket = &object().add<TimedPass>(TimedPass::Terms{
      .endKey = "reward3xOnSec",
      .countKey = "reward3xticketConut",
      .duration = 30 * kDay,
      .unit = kDay,
      .appliedMessage = info::kReward3xApplied,
      .expiredMessage = info::kReward3xExpired,
      .apply = [] { AttendanceCheckManager::instance->setMultiplier(3); },
      .expire = [] { AttendanceCheckManager::instance->setMultiplier(1); },
  });
  fastLevelupTicket = &object().add<TimedPass>(TimedPass::Terms{
      .endKey = "fastLevelupOnSec",
      .countKey = "fastLevelupticketCount",
      .duration = 30 * kDay,
      .unit = kDay,
      .appliedMessage = info::kFastGrowthApplied,
      .expiredMessage = info::kFastGrowthExpired,
      .apply = [this] { fastLevelup2x = 2; },
      .expire = [this] { fastLevelup2x = 1; },
  });
  onedayTicket = &object().add<TimedPass>(TimedPass::Terms{
      .endKey = "onedayOnSec",
      .countKey = "onedayticketCount",
      .duration = kDay,
      .unit = kHour,
      .appliedMessage = info::kAdRemovalApplied,
      .expiredMessage = info::kAdRemovalExpired,
      .apply =
          [] {
            GambleManager::instance->RandomCardAutoOn();
            // Changes only the running game's value; nothing is saved under ADPass here, as
            // OneChance does for its permanent pass.
            ADManager::instance->adPass = 1;
          },
      .expire = [this] { endOnedayTicket(); },
  });
}

// Needs loadGoods before it, because ownsAdPassForGood reads oneChance, and must itself run before
// resumeBonuses, which reads autoPlayTicketOn.
void CashShopManager::loadPasses() {
  for (TimedPass* pass : {reward3xTicket, fastLevelupTicket, onedayTicket}) pass->load();
  // Set at once from the loaded pass; checkPasses reaches this ticket only after 4 seconds, and
  // rewards until then would miss the doubling.
  fastLevelup2x = fastLevelupTicket->isOn() ? 2 : 1;
  autoPlayTicketOn = loadCount("autoPlayticketConut") > 0;
  if (autoPlayTicketOn) ItemManager::instance->DragonUnitOn(kMaidCostume);
  if (ownsAdPassForGood()) ADManager::instance->adPass = 1;
  showPasses();
  start(checkPasses());
}

void CashShopManager::showPasses() {
  reward3xButton->interactable = !reward3xTicket->isOn();
  fast2xButton->interactable = !fastLevelupTicket->isOn();
  // The permanent and the one-day ticket lock each other's button: while either is on, neither can
  // be bought. The starter pack does not count here, although it also removes the ads.
  autoPlayButton->interactable = onedayButton->interactable = !autoPlayTicketOn && !onedayTicket->isOn();
}

void CashShopManager::AutoPlayTicketButton() {
  ItemManager::instance->DragonUnitOn(kMaidCostume);
  ItemManager::instance->DragonLadyEvent(kMaidCostume);
  autoPlayTicketOn = true;
  ADManager::instance->adPass = 1;
  // Kept as a tally, of which loadPasses only asks whether it is above 0.
  saveValue("autoPlayticketConut", satAdd(loadCount("autoPlayticketConut"), 1));
  tellInfo(info::kAdRemovalApplied);
  showPasses();
}

void CashShopManager::Reward3xTicketButton() { grantPass(*reward3xTicket); }

void CashShopManager::FastLevelupTicketButton() { grantPass(*fastLevelupTicket); }

void CashShopManager::OnedayTicketButton() { grantPass(*onedayTicket); }

void CashShopManager::grantPass(TimedPass& pass) {
  pass.grant();
  // After the grant, so that the button of the pass just bought is disabled.
  showPasses();
}

void CashShopManager::endOnedayTicket() {
  // Comes before the return below, so the automatic draw ends with the day even for a player who
  // keeps the ad pass for good.
  GambleManager::instance->RandomCardAutoOff();
  if (ownsAdPassForGood()) return;
  // A ticket that ran out while the game was closed has switched nothing on in this run.
  if (ADManager::instance->adPass == 0) return;
  if (!UnitManager::instance->autoClose) UnitManager::instance->AdAutoPlay();
  DefenceManager::instance->SponSpeed4xButton();
  // Cleared last, so the two calls above still run with the pass on. From then on the zero check
  // above ends a repeated call early.
  ADManager::instance->adPass = 0;
}

// Each cycle checks twice, since the server's time may only just have come.
Routine CashShopManager::checkPasses() {
  const std::array passes{reward3xTicket, fastLevelupTicket, onedayTicket};
  for (int round = 0;; ++round) {
    for (TimedPass* pass : passes) {
      co_await seconds(kCheckStep);
      // The argument is true only in the first round after the start.
      pass->check(round == 0);
      // Refreshed after each check, since a pass that has just ended must become buyable again.
      showPasses();
    }
    // Even rounds are followed by the short wait, odd ones by the long one. The first checks come
    // at 2, 4 and 6 seconds, the second ones at 16, 18 and 20, and the next round begins after 600
    // more.
    const float rest = round % 2 == 0 ? kRecheckWait : checkLoofCount;
    co_await seconds(rest);
  }
}

}  // namespace vigil
