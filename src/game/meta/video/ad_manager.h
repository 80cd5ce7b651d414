// Trades a watched video for one of seven rewards. An ad pass skips the video.
#pragma once

#include "engine/core/component.h"
#include "game/meta/video/rewarded_video.h"

namespace vigil {

// The values of ADManager::eventNum.
namespace adReward {
constexpr int kDoubleChest = 1;
constexpr int kTierBonus = 2;
constexpr int kAutoPlay = 3;
constexpr int kMeat = 4;
constexpr int kEnhancementStones = 5;
constexpr int kTimeAttackTickets = 6;
constexpr int kBossTickets = 7;
}  // namespace adReward

class ADManager : public Manager<ADManager> {
 public:
  int eventNum = 0;
  int adPass = 0;

  void EventAD(int num);
  void ShowRewardedAd();
  void HandleShowResult(ShowResult result);

 private:
  void grant() const;
};

}  // namespace vigil
