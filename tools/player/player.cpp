// Player: the intro, the fights and the nights.
#include "player/player.h"

#include <fmt/format.h>

#include <algorithm>

namespace vigil {
namespace {

constexpr double kReadingTime = 2, kReactionTime = 0.5;
// After a lost night, it earns and shops for so long before it tries again.
constexpr double kTimeToRegroup = 120;
// The first limit holds for each call of fightUntil() and for the whole intro, the second for the
// time that the night's number may stay the same.
constexpr double kLongestFight = 400, kLongestNight = 900;
constexpr double kSampleTime = 600;
constexpr int kNightsPerMap = 100;
constexpr std::array<std::pair<int, Milestone>, 4> kLevels{
    {{10, Milestone::Level10}, {20, Milestone::Level20}, {30, Milestone::Level30}, {50, Milestone::Level50}}};

}  // namespace

// A yes also restarts the period, so the caller must act on it. The period runs from the answer:
// with 6 seconds and a last time of 10, a yes at 16.4 puts the next at 22.4.
bool Player::Habit::isDue(double now) {
  if (now < last + every) return false;
  last = now;
  return true;
}

void Player::playIntro() {
  while (hands_.shows("IntroOpen")) {
    hands_.wait(kReadingTime);
    hands_.tap("IntroOpen");
  }
  while (!hands_.shows("DFButtonSet")) {
    if (hands_.now() > kLongestFight) throw std::runtime_error("the intro does not end");
    // Walks only when there is nothing to tame.
    if (!hands_.tapAny("TamingThisMonster")) walkToNearestMonster();
    if (hands_.read(Figure::Night) > 1) note(Milestone::FirstNight);
    hands_.wait(kReactionTime);
  }
  hands_.wait(kReadingTime);
  hands_.tap("UpgradeScreenOpen");
  if (hands_.says("Black Cat")) note(Milestone::FirstGuardian);
  hands_.closeAll();
}

void Player::walkToNearestMonster() {
  constexpr float kSwordReach = 1.5f;
  std::vector<FieldDump::Fighter> fighters = hands_.field().fighters;
  // A copy, because the next line erases the hero from the list along with all else that is not a
  // living monster. The field must hold a "Player".
  const FieldDump::Fighter hero = *std::ranges::find(fighters, "Player", &FieldDump::Fighter::kind);
  std::erase_if(fighters, [](const auto& fighter) { return fighter.kind != "Monster" || fighter.state == "Dead"; });
  const auto gap = [&](const FieldDump::Fighter& monster) { return distance(monster.position, hero.position); };
  const auto nearest = std::ranges::min_element(fighters, {}, gap);
  if (nearest == fighters.end() || hero.state == "Attack" || gap(*nearest) < kSwordReach) return;
  // Aims one unit short of the monster, on the hero's side: at a gap of 4, a quarter of the way
  // from monster to hero. The return above keeps the gap at 1.5 or more, so the division is sound.
  hands_.tapField(lerp(nearest->position, hero.position, 1 / gap(*nearest)));
}

// `time` is looked at only between rounds, so an outing that has begun is finished even if it runs
// past the end.
void Player::playUntil(Milestone milestone, double time) {
  while ((milestone == Milestone::Count || !diary_.when(milestone)) && hands_.now() < time) {
    if (wantsOuting()) goOuting();
    playNights();
    if (wantsRebirth()) beReborn();
  }
}

// One short round, repeated by playUntil(). observeNight() has to follow the fight and precede the
// rest, because it sets repeating_ and the loss that the later lines go by.
void Player::playNights() {
  if (hands_.offers("DFButtonSet")) startDefence();
  fight();
  observeNight();
  if (tidying_.isDue(hands_.now())) errands_.tidyUp();
  if (shopping_.isDue(hands_.now())) errands_.shop();
  // After a loss the same night is repeated for 120 seconds, while the errands go on; then this
  // tap ends the repeating.
  if (repeating_ && hands_.now() > lossTime_ + kTimeToRegroup) hands_.tap("RepeatDFOff");
  chooseSpawnSpeed();
  takeSideTrips();
}

void Player::startDefence() {
  hands_.closeAll();
  hands_.tap("DFButtonSet");
  // Integer division finds the first night of the map: night 137 gives 136 / 100 * 100 + 1 = 101,
  // while night 100 still gives 1.
  hands_.tap(numbered("EnterDFStageButton", (hands_.read(Figure::Night) - 1) / kNightsPerMap * kNightsPerMap + 1));
}

void Player::takeSideTrips() {
  if (hands_.tap("GoOffensePortal")) hands_.tap("GoOffense");
  if (hands_.tap("GoFairyTown") && hands_.tap("GoToFairyTown")) {
    hands_.wait(kReadingTime);
    fightUntil({"SponSpeed4xButton"});
  }
}

// One round of play, about half a second. The wait makes time pass in each round, and the time
// limits of the loops around it depend on that.
void Player::fight() {
  errands_.claim();
  keepAutoPlaying();
  hands_.tapAny("TamingThisMonster");
  steer();
  if (casting_.isDue(hands_.now())) {
    for (const char* spell : {"DraSkillONRe", "ActiveSkillCreate", "BuffSkillCreate", "CheckThisStageSummonUnit"}) {
      // Each name is a beginning that may fit several buttons; the list is made before the first
      // of them is tapped.
      for (const std::string& button : hands_.offered(spell)) hands_.tap(button);
    }
    // A tap that was meant for a heart may have opened a chest.
    for (const char* prize : {"EventChestReward", "EventChestAddGold"}) hands_.tap(prize);
  }
  hands_.wait(kReactionTime);
  observe();
}

// Left to himself the hero fights whatever is nearest. He is sent to a crystal that is losing, and to a level's boss.
void Player::steer() {
  constexpr float kCloseEnough = 3.5f;
  const FieldDump field = hands_.field();
  const auto find = [&](std::string_view kind) {
    return std::ranges::find(field.fighters, kind, &FieldDump::Fighter::kind);
  };
  auto goal = find("Crystal");
  // Losing means fewer hit points than in the round before and less than four fifths of the full
  // number. Of 1000, a fall from 850 to 790 counts, one to 820 does not. crystalHp_ is renewed
  // whenever there is a crystal, even if the last test fails.
  const bool losing =
      goal != field.fighters.end() && goal->hp < std::exchange(crystalHp_, goal->hp) && goal->hp < goal->maxHp * 4 / 5;
  if (!losing) goal = find("Level_Boss");
  if (goal == field.fighters.end() || goal->state == "Dead") return;
  const Vec2 hero = find("Player")->position;
  const float gap = distance(hero, goal->position);
  if (gap > kCloseEnough) hands_.tapField(lerp(goal->position, hero, 1 / gap));
}

// As fast as can be, except after a loss.
void Player::chooseSpawnSpeed() {
  constexpr double kCautiousTime = 600;
  // The slow speed lasts 600 seconds from the latest loss. One tap is made per round until the
  // button shows the wanted number.
  const int wanted = losses_ > 0 && hands_.now() < lossTime_ + kCautiousTime ? 1 : 4;
  if (hands_.price("SponSpeed4xButton") != wanted) hands_.tap("SponSpeed4xButton");
}

void Player::keepAutoPlaying() {
  // Each tap is tried only if the one before it worked, and nothing is touched while the hero
  // already plays by himself.
  if (hands_.autoPlays() || !hands_.tap("AutoButton") || !hands_.tap("EventAD(3)")) return;
  while (hands_.shows("SkipVideo")) hands_.wait(kReactionTime);
}

// Looks before it fights, so a control that is already offered costs no time. If several are
// offered, the earliest in the list is returned, and callers rely on that order.
std::string Player::fightUntil(std::initializer_list<const char*> controls) {
  for (const double end = hands_.now() + kLongestFight; hands_.now() < end; fight()) {
    const auto found = std::ranges::find_if(controls, [this](const char* name) { return hands_.offers(name); });
    if (found != controls.end()) return *found;
  }
  throw std::runtime_error(fmt::format("{} never comes", *controls.begin()));
}

void Player::observe() {
  const int level = hands_.read(Figure::Level);
  for (const auto& [needed, milestone] : kLevels) {
    if (level >= needed) note(milestone);
  }
  // Samples fall due at 600 s, 1200 s and so on. One call adds one at most, so after a long wait
  // the next rounds catch up.
  if (hands_.now() < kSampleTime * double(diary_.curve.size() + 1)) return;
  diary_.curve.push_back({hands_.now(), level, hands_.read(Figure::Night), losses_, stagesWon_, bossesWon_,
                          hands_.read(Figure::Gold), hands_.read(Figure::Diamonds), hands_.field()});
}

void Player::observeNight() {
  const int night = hands_.read(Figure::Night);
  repeating_ = hands_.shows("RepeatDFOff");
  // A night number that falls is the sign of a loss.
  if (night < night_) {
    ++losses_;
    lossTime_ = hands_.now();
    // Only the first lost night is kept. If that was 12, reaching 13 overcomes it, whatever is
    // lost later.
    if (lostNight_ == 0) lostNight_ = night_;
    note(Milestone::NightLost);
  }
  // Stores the new number and restarts the limit of 900 seconds when it has changed.
  if (std::exchange(night_, night) != night) nightChangeTime_ = hands_.now();
  if (hands_.now() > nightChangeTime_ + kLongestNight) throw std::runtime_error("the night does not end");

  if (lostNight_ > 0 && night > lostNight_) note(Milestone::LossOvercome);
  if (night > bestNight_) std::tie(bestNight_, bestNightTime_) = std::pair(night, hands_.now());
  if (diary_.when(Milestone::Rebirth) && night >= diary_.firstLifeBestNight) note(Milestone::BestNightAgain);
}

}  // namespace vigil
