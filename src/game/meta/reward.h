// What attendance, the mail and the shop hand out.
#pragma once

namespace vigil {

// The numbers are part of the save keys.
enum class Reward {
  Gold,
  Diamonds,
  EnhancementStones,
  PrestigeStones,
  TimeAttackTickets,
  BossTickets,
  SummonerTickets
};
inline constexpr int kRewardKinds = 7;

// Credits it, with its pop-up.
void grantReward(Reward kind, int amount);
const char* rewardIconName(Reward kind);

}  // namespace vigil
