/*
 * Stores the first time of each milestone and holds it against a table of windows, which isOnTime
 * consults for one milestone and printMilestones for them all. The caller fills in the curve and
 * the first life's best night and time; that time must be set before the second life is judged.
 */
#include "player/diary.h"

#include <fmt/format.h>

#include <ostream>

namespace vigil {
namespace {

constexpr double kMinute = 60, kHour = 3600;
constexpr double kSecondLifeShare = 2.0 / 3;

// Both ends count as on time. A goal without figures of its own allows the first six hours.
struct Goal {
  const char* name;
  double earliest = 0, latest = 6 * kHour;
};

// By Milestone.
constexpr std::array<Goal, size_t(Milestone::Count)> kGoals{{
    {"first night won in the intro"},
    {"intro ends with a Guardian"},
    {"hero level 10", 0, 15 * kMinute},
    {"hero level 20", 20 * kMinute, kHour},
    {"stage 1 won when it opens"},
    {"hero level 30"},
    {"boss level 1 won when it opens"},
    {"a night lost"},
    {"that night won after upgrades"},
    {"hero level 50", 2 * kHour},
    {"first rebirth", 2 * kHour},
    {"best night reached again", 0, 12 * kHour},
}};

// Drops the fraction of a second: 3725.9 gives 1:02:05.
std::string clock(double time) {
  const int whole = int(time);
  return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

// Fills three columns of printCurve's table, so the widths here must match its heading. Without a
// Player the hero's figures stay at their defaults.
std::string describeParty(const FieldDump& field) {
  FieldDump::Fighter hero;
  int64_t attack = 0;
  for (const FieldDump::Fighter& fighter : field.fighters) {
    if (fighter.kind == "Player") hero = fighter;
    if (fighter.kind == "Unit") attack += fighter.attack;
  }
  return fmt::format("{:8} | {:7} | {:9}", hero.attack, hero.maxHp, attack);
}

}  // namespace

void Diary::note(Milestone milestone, double time) {
  if (!when(milestone)) times_[size_t(milestone)] = time;
}

bool Diary::isOnTime(Milestone milestone) const {
  const std::optional<double> time = when(milestone), rebirth = when(Milestone::Rebirth);
  const Goal& goal = kGoals[size_t(milestone)];
  if (!time || *time < goal.earliest || *time > goal.latest) return false;
  // The second life is timed from the rebirth, which must have been noted by now. If the first
  // life took 4:30:00, two thirds of it allow 3:00:00, so after a rebirth at 5:00:00 the limit is
  // 8:00:00.
  if (milestone == Milestone::BestNightAgain) return *time - *rebirth <= firstLifeBestTime * kSecondLifeShare;
  // Milestones listed before Rebirth belong to the first life, so reaching one only afterwards is
  // a miss. The order of the enum decides this.
  return milestone >= Milestone::Rebirth || !rebirth || *time < *rebirth;
}

void Diary::printCurve(std::ostream& out) const {
  out << "|    time | level | night | lost | stage | boss | hero ATK | hero HP | party ATK |      gold | diamonds |\n";
  for (const Sample& at : curve) {
    out << fmt::format("| {} | {:5} | {:5} | {:4} | {:5} | {:4} | {} | {:9} | {:8} |\n", clock(at.time), at.level,
                       at.night, at.losses, at.stage, at.boss, describeParty(at.field), at.gold, at.diamonds);
  }
}

bool Diary::printMilestones(std::ostream& out) const {
  bool allOnTime = true;
  for (size_t index = 0; index < kGoals.size(); ++index) {
    const bool onTime = isOnTime(Milestone(index));
    allOnTime = allOnTime && onTime;
    out << fmt::format("{:4} {:>7}  {}\n", onTime ? "ok" : "MISS", times_[index] ? clock(*times_[index]) : "never",
                       kGoals[index].name);
  }
  if (const auto again = when(Milestone::BestNightAgain)) {
    const double second = *again - *when(Milestone::Rebirth);
    out << fmt::format("night {} took {} in the first life and {} in the second ({:.0f}%)\n", firstLifeBestNight,
                       clock(firstLifeBestTime), clock(second), 100 * second / firstLifeBestTime);
  }
  return allOnTime;
}

}  // namespace vigil
