// Player: what takes it back to the town: stages, bosses and the rebirth.
#include <fmt/format.h>

#include "player/player.h"

namespace vigil {
namespace {

constexpr int kLastStage = 30;
constexpr int kStagesPerOuting = 2, kBossesPerOuting = 3;
constexpr int kWalksToPortal = 6, kTriesToGoHome = 6;
constexpr double kTravelTime = 4;

}  // namespace

// A stage or boss that has just opened is tried at once, without asking the habit. Otherwise an
// outing falls due every 1200 seconds.
bool Player::wantsOuting() {
  if (!diary_.when(Milestone::Level20)) return false;
  const bool somethingOpened = !triedStage_ || (diary_.when(Milestone::Level30) && !triedBoss_);
  return somethingOpened || outing_.isDue(hands_.now());
}

void Player::goHome() {
  for (int attempt = 0;; ++attempt) {
    // A question left open would lie over the way home.
    hands_.closeAll();
    // The town's control is named first, so it wins when both are offered. Any answer but
    // "HomeTown" means that the player has arrived.
    if (fightUntil({"DFButtonSet", "HomeTown"}) != "HomeTown") return;
    // Tested after the look and before the tap: six taps are made, and the seventh look throws if
    // the town is still not there.
    if (attempt == kTriesToGoHome) throw std::runtime_error("the town cannot be reached");
    hands_.tap("HomeTown");
    hands_.wait(kTravelTime);
  }
}

void Player::goOuting() {
  goHome();
  // The bound on stagesWon_ keeps the player from asking for a stage after the thirtieth.
  for (int run = 0; run < kStagesPerOuting && stagesWon_ < kLastStage; ++run) {
    // Set before the try, whatever its outcome, or wantsOuting() would see a newly opened stage in
    // every round.
    const bool first = !std::exchange(triedStage_, true);
    if (!tryStage(stagesWon_ + 1)) break;
    ++stagesWon_;
    if (first) note(Milestone::StageOne);
  }
  // What the stages brought in is spent before the bosses are met.
  errands_.shop();
  for (int run = 0; run < kBossesPerOuting && diary_.when(Milestone::Level30); ++run) {
    const bool first = !std::exchange(triedBoss_, true);
    if (!tryBoss()) break;
    ++bossesWon_;
    if (first) note(Milestone::BossOne);
  }
  // Both clocks start again on the return. The next outing is counted from here, and the time away
  // does not count towards the limit that observeNight() sets for one night.
  outing_.last = nightChangeTime_ = hands_.now();
}

// A portal is opened the first time by talking to its keeper.
void Player::enterPortal(const char* portal, const char* keeper) {
  if (!hands_.shows(portal)) hands_.tap(keeper);
  // Each failed tap is followed by a walk and four seconds to get there, since a portal out of
  // reach cannot be tapped.
  for (int attempt = 0; attempt < kWalksToPortal; ++attempt) {
    if (hands_.tap(portal)) return;
    hands_.walkTowards(portal);
    hands_.wait(kTravelTime);
  }
  throw std::runtime_error(fmt::format("{} cannot be reached", portal));
}

// False stands for a lost run and for a missing ticket alike, and either ends the stages of this
// outing. A stage that cannot be entered throws instead.
bool Player::tryStage(int stage) {
  if (!errands_.haveTicket(Figure::StageTickets, "AddTimeAttTicket")) return false;
  enterPortal("TimeAttOpen", "MissonScreenOpen");
  if (!hands_.tap(numbered("SaveEnterCurStage", stage)) || !hands_.tap("EnterCurStage")) {
    throw std::runtime_error(fmt::format("stage {} cannot be entered", stage));
  }
  return finishRun("TimeAttReward");
}

bool Player::tryBoss() {
  if (!errands_.haveTicket(Figure::BossTickets, "AddBossArenaTicket")) return false;
  enterPortal("BossLevelOpen", "RedPortalOpen");
  if (!hands_.tap("WayPoint")) throw std::runtime_error("the boss level cannot be entered");
  return finishRun("RewardDiaAdd");
}

bool Player::finishRun(const char* reward) {
  hands_.wait(kTravelTime);
  // The reward is named first, so it wins if both controls are offered. DFButtonSet alone means
  // that the run ended without a reward. After a loss the tap on the reward does nothing.
  const bool won = fightUntil({reward, "DFButtonSet"}) == reward;
  hands_.tap(reward);
  fightUntil({"DFButtonSet"});
  hands_.wait(kTravelTime);
  return won;
}

// The first lost night is answered with upgrades. Once the rebirth is open, another one is the time for it.
bool Player::wantsRebirth() const {
  const auto opened = diary_.when(Milestone::Level50), overcome = diary_.when(Milestone::LossOvercome);
  // The loss must come after both events. With level 50 at 20000 s and the first loss overcome at
  // 15000 s, a loss at 18000 s does not count and one at 21000 s does. It happens once in a game.
  return opened && overcome && lossTime_ > std::max(*opened, *overcome) && !diary_.when(Milestone::Rebirth);
}

void Player::beReborn() {
  goHome();
  hands_.tap("MainScreenOpen");
  if (!hands_.tap("LevelUpButton(0)") || !hands_.tap("RebirthREScreenOpen") || !hands_.tap("RebirthLevelPlus")) {
    throw std::runtime_error("the rebirth cannot be reached");
  }
  note(Milestone::Rebirth);
  diary_.firstLifeBestNight = bestNight_;
  diary_.firstLifeBestTime = bestNightTime_;
  // Without this, observeNight() would take the return to an early night for a loss.
  night_ = 0;
  hands_.wait(kTravelTime);
  errands_.shop();
}

}  // namespace vigil
