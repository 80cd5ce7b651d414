/*
 * The request number is stored first and the reward is chosen from it last: EventAD sets it,
 * ShowRewardedAd plays the video, and HandleShowResult lets grant pay out on Finished alone. Since
 * grant reads eventNum only when the video has ended, the number has to stay unchanged until then.
 */
#include "game/meta/video/ad_manager.h"

#include "game/combat/party/unit_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/meta/shop/cash_shop_manager.h"
#include "platform/device.h"

namespace vigil {

void ADManager::EventAD(int num) {
  eventNum = num;
  ShowRewardedAd();
}

void ADManager::ShowRewardedAd() {
  // With a pass the reward comes at once, whether or not a video is ready.
  if (adPass != 0) return grant();
  RewardedVideo& service = *RewardedVideo::instance;
  if (!service.isReady(RewardedVideo::kPlacement)) return;
  service.show(RewardedVideo::kPlacement, [this](ShowResult result) { HandleShowResult(result); });
}

void ADManager::HandleShowResult(ShowResult result) {
  switch (result) {
    case ShowResult::Failed: return logWarning("The ad failed to be shown.");
    case ShowResult::Skipped: return logInfo("The ad was skipped before reaching the end.");
    case ShowResult::Finished: return grant();
  }
}

void ADManager::grant() const {
  CashShopManager& shop = *CashShopManager::instance;
  switch (eventNum) {
    // diaReward must still hold the chest's amount at this point; a value of 50 adds 100.
    case adReward::kDoubleChest: return CostManager::instance->AddToDia(UIManager::instance->diaReward * 2);
    case adReward::kTierBonus: return shop.SummonBonus();
    case adReward::kAutoPlay: return UnitManager::instance->AutoADStart();
    case adReward::kMeat: return shop.MeatBonus();
    case adReward::kEnhancementStones: return shop.MithrilBonus();
    case adReward::kTimeAttackTickets: return shop.TimeAttBonus();
    case adReward::kBossTickets: return shop.BossAttBonus();
    default: return;
  }
}

}  // namespace vigil
