#include <gmock/gmock.h>

#include <numeric>

#include "game/core/pools/number_manager.h"
#include "playtest/saves.h"
#include "support/game_test.h"

namespace vigil {
namespace {

using Shown = NumberManager::Shown;

class NumberStacksTest : public GameTest {
 protected:
  NumberManager& numbers() { return *NumberManager::instance; }

  Object& fighterAt(Vec2 place) {
    Object& fighter = scene().add("Fighter");
    fighter.setPosition(place);
    return fighter;
  }

  std::vector<Shown> over(const Object& fighter) {
    std::vector<Shown> found;
    for (const Shown& entry : numbers().shown()) {
      if (entry.fighter == &fighter) found.push_back(entry);
    }
    return found;
  }

  static size_t digitsOf(const Object& number) {
    return std::ranges::count_if(number.children(), [](const Object* digit) { return digit->activeSelf(); });
  }

  static bool overlap(const Shown& a, const Shown& b) {
    return NumberManager::boxOf(*a.number).overlaps(NumberManager::boxOf(*b.number));
  }
};

TEST_F(NumberStacksTest, BlowsOnOneFighterAddUpUntilTheirNumberHasRisenALine) {
  bootPastStory();
  const Object& victim = fighterAt({0, 0});
  for (int i = 0; i < 3; ++i) numbers().showOver(victim, NumberKind::Damage, 16563, {0, 1});
  ASSERT_EQ(over(victim).size(), 1u);
  EXPECT_EQ(over(victim)[0].amount, 49689);
  EXPECT_EQ(digitsOf(*over(victim)[0].number), 5u);

  play("wait 0.8");
  numbers().showOver(victim, NumberKind::Damage, 7, {0, 1});
  const std::vector<Shown> stack = over(victim);
  ASSERT_EQ(stack.size(), 2u);
  EXPECT_FALSE(overlap(stack[0], stack[1]));
  // The sum was shown again with the last blow, so it lives its full second from then.
  play("wait 0.9");
  EXPECT_EQ(over(victim).size(), 1u);
}

// Kinds of number, and fighters that crowd one spot, each keep their own.
TEST_F(NumberStacksTest, OtherKindsAndNeighboursStandClearOfEachOther) {
  bootPastStory();
  const Object& victim = fighterAt({0, 0});
  const Object& neighbour = fighterAt({0.1f, 0});
  numbers().showOver(victim, NumberKind::Damage, 5825, {0, 1});
  numbers().showOver(victim, NumberKind::Echo, 5825, {0, 1.2f});
  numbers().showOver(victim, NumberKind::Dot, 120, {0, 1});
  numbers().showOver(neighbour, NumberKind::Damage, 16563, {0.1f, 1});
  numbers().showOver(neighbour, NumberKind::Damage, 16563, {0.1f, 1});
  const std::vector<Shown> all = numbers().shown();
  ASSERT_EQ(all.size(), 4u);
  for (size_t i = 0; i < all.size(); ++i) {
    for (size_t j = i + 1; j < all.size(); ++j) EXPECT_FALSE(overlap(all[i], all[j])) << i << " and " << j;
  }
  EXPECT_EQ(over(neighbour)[0].amount, 33126);

  // A skill's own number stands at the right of its victim's, level with it.
  const Rect damage = NumberManager::boxOf(*all[0].number), echo = NumberManager::boxOf(*all[1].number);
  EXPECT_GT(echo.x, damage.right());
  EXPECT_NEAR(echo.centre().y, damage.centre().y, 0.01f);
}

// Gold that is earned rises at twice the pace of the damage above it, and a sum grows wider as it is added to: neither
// comes to cover another number over the fighter.
TEST_F(NumberStacksTest, FasterAndWiderNumbersStillStandClear) {
  bootPastStory();
  const Object& victim = fighterAt({0, 0});
  numbers().showOver(victim, NumberKind::Damage, 5825, {0, 1});
  numbers().showGold(120, {0, 0.3f}, &victim);
  for (int step = 0; step < 12; ++step) {
    play("wait 0.1");
    const std::vector<Shown> all = over(victim);
    if (all.size() == 2) {
      ASSERT_FALSE(overlap(all[0], all[1])) << "at step " << step;
    }
  }

  const Object& other = fighterAt({5, 0});
  numbers().showOver(other, NumberKind::Damage, 9, {5, 1});
  numbers().showOver(other, NumberKind::Echo, 9, {5, 1});
  numbers().showOver(other, NumberKind::Damage, 99990, {5, 1});
  const std::vector<Shown> all = over(other);
  EXPECT_EQ(all.back().amount, 99999);
  for (size_t i = 0; i + 1 < all.size(); ++i) EXPECT_FALSE(overlap(all[i], all.back())) << i;
}

// Numbers over a crowd stay by the crowd: a new one rises over two at most, and older ones that it covers give way.
TEST_F(NumberStacksTest, ACrowdsNumbersStayByIt) {
  bootPastStory();
  std::vector<const Object*> newest;
  for (int i = 0; i < 6; ++i)
    newest.push_back(&numbers().showOver(fighterAt({0, 0}), NumberKind::Damage, 100 + i, {0, 1}));
  const std::vector<Shown> all = numbers().shown();
  EXPECT_TRUE(newest.back()->activeSelf());
  for (size_t i = 0; i < all.size(); ++i) {
    EXPECT_LT(all[i].number->position().y, 1 + 3 * NumberManager::boxOf(*all[i].number).h);
    for (size_t j = i + 1; j < all.size(); ++j) EXPECT_FALSE(overlap(all[i], all[j])) << i << " and " << j;
  }
}

TEST_F(NumberStacksTest, TheOldestGivesWayToTheNewest) {
  bootPastStory();
  constexpr int kShown = 20;
  for (int i = 0; i < kShown; ++i) {
    const Object& fighter = fighterAt({0, 3.f * i});
    numbers().showOver(fighter, NumberKind::Damage, i, fighter.position());
  }
  std::vector<int> amounts;
  for (const Shown& entry : numbers().shown()) amounts.push_back(entry.amount);
  std::vector<int> newest(NumberManager::kMostShown);
  std::iota(newest.begin(), newest.end(), kShown - int(NumberManager::kMostShown));
  EXPECT_EQ(amounts, newest);
}

// Whole fights where the party hits hard and often: numbers over one target never cover each other, and the field
// never shows more of them than the bound.
TEST_F(NumberStacksTest, CrowdedFightsStayReadable) {
  const std::vector<std::pair<std::string, std::string>> fights{
      {"a late night", "set DfLevel 1100\nset BestDfLevel 1100\nboot\ntap AutoButton\ntap DFStart"},
      {"a boss level", "set bossArenaTicket 1\nboot\ntap AutoButton\ntap BossLevelOpen\ntap WayPoint"},
  };
  for (const auto& [fight, script] : fights) {
    newDevice();
    play(saveScript("late") + script);
    size_t most = 0;
    for (int step = 0; step < 450; ++step) {
      play("wait 0.1");
      const std::vector<Shown> all = numbers().shown();
      most = std::max(most, all.size());
      for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
          if (all[i].fighter && all[i].fighter == all[j].fighter) {
            ASSERT_FALSE(overlap(all[i], all[j])) << fight << " at step " << step;
          }
        }
      }
    }
    EXPECT_LE(most, NumberManager::kMostShown) << fight;
    EXPECT_GE(most, NumberManager::kMostShown / 2) << fight << " was too calm to tell";
  }
}

}  // namespace
}  // namespace vigil
