#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/scene.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "platform/data.h"
#include "playtest/saves.h"
#include "scenes/kit/display_covers.h"
#include "scenes/kit/kit.h"
#include "stages_fixture.h"

namespace vigil {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

Rect rectOf(const Data& item) {
  const Data& r = item["rect"];
  return {r.at(0).asFloat(), r.at(1).asFloat(), r.at(2).asFloat(), r.at(3).asFloat()};
}

// Partly in sight and partly under the display or past the edge; wholly so is out of sight.
bool halfCovered(const Rect& item, const Rect& canvas, const std::vector<Rect>& display) {
  constexpr int kSteps = 8;
  bool seen = false, covered = false;
  for (int i = 0; i < kSteps; ++i) {
    for (int j = 0; j < kSteps; ++j) {
      const Vec2 at{item.x + item.w * (i + 0.5f) / kSteps, item.y + item.h * (j + 0.5f) / kSteps};
      const bool hidden =
          !canvas.contains(at) || std::ranges::any_of(display, [&](const Rect& part) { return part.contains(at); });
      (hidden ? covered : seen) = true;
    }
  }
  return seen && covered;
}

const std::set<std::string> kPortalsAndFolk{"TimeAttOpen",   "BossLevelOpen",    "MissonScreenOpen", "RedPortalOpen",
                                            "MixScreenOpen", "GambleScreenOpen", "DFStart"};
const std::set<std::string> kTheirNames{"Time Attack", "Boss Dungeon",   "Ria", "Roy", "Synthesis",
                                        "Bongba",      "Crystal Defense"};

class FieldView : public StagesTest {
 protected:
  // Each portal and townsman and each of their names that is shown and either half under the display or partly under
  // one of `messages`, with where it is.
  std::vector<std::string> covered(const std::vector<Rect>& messages = {}) {
    const Data shown = Data::parse(dump(), "dump");
    const DisplayCovers covers = displayCovers(*scene().findWithTag(Kit::kTag)->get<Kit>());
    const Rect canvas{0, 0, scene().engine().canvasSize().x, scene().engine().canvasSize().y};
    std::vector<Rect> display = covers.above;
    display.push_back(covers.bottom);
    for (const Data& control : shown["controls"].items())
      if (!kPortalsAndFolk.contains(control["name"].asString())) display.push_back(rectOf(control));
    std::vector<std::string> found;
    for (const auto& [list, key, names] :
         {std::tuple{"controls", "name", &kPortalsAndFolk}, std::tuple{"labels", "text", &kTheirNames}}) {
      for (const Data& item : shown[list].items()) {
        const Rect at = rectOf(item);
        const bool underMessage =
            std::ranges::any_of(messages, [&](const Rect& message) { return at.overlaps(message); });
        if (names->contains(item[key].asString()) && (underMessage || halfCovered(at, canvas, display)))
          found.push_back(item[key].asString() + " at " + std::to_string(at.x) + "," + std::to_string(at.y));
      }
    }
    return found;
  }

  // The message panels and the rising amounts that are shown.
  static std::vector<Rect> messagesShown() {
    const CostManager& wallet = *CostManager::instance;
    std::vector<Rect> shown;
    for (Object* panel : {wallet.infoScreen, wallet.infoScreen02, wallet.notEnoughGold}) {
      if (panel->activeInHierarchy()) shown.push_back(panel->get<Widget>()->canvasRect());
    }
    for (Object* amount : wallet.diaUpPos->children()) {
      if (amount->activeInHierarchy()) shown.push_back(amount->get<Widget>()->canvasRect());
    }
    return shown;
  }
};

// Across, from the middle of the view in units: within the first a portal stands clear of the side buttons, beyond the
// second it lies past the screen's edge.
constexpr float kClearOfButtons = 3.9f, kPastTheEdge = 6.2f;

TEST_F(FieldView, ASidePortalIsNeverHalfUnderTheButtonsAsTheHeroWalksToItAndBack) {
  boot("set DfLevel 101");
  startDefence();
  const Object& portal = *defence().dfEnemyPortals[1];
  ASSERT_GT(portal.position().x, 10);
  PlayerFSM& hero = *UnitManager::instance->playerObj->get<PlayerFSM>();
  for (const float goal : {portal.position().x - 1.5f, 0.f}) {
    for (int step = 0; step < 200; ++step) {
      hero.MoveTo({goal, portal.position().y});
      const float offset = portal.position().x - scene().camera().object().position().x;
      ASSERT_TRUE(offset <= kClearOfButtons || offset >= kPastTheEdge) << "at step " << step << ", " << offset;
      play("wait 0.02");
    }
  }
}

// From the middle of the view, in units, on a canvas 10.8 by 19.2: the inner edges of the side buttons, of the top
// bar, of the tab bar and of AUTO; and how far a crystal reaches above its spot, with its health bar, below and across.
constexpr float kColumns = 4.08f, kTopBar = 8.36f, kTabBar = 7.98f, kAutoLeft = 1.62f;
constexpr float kHalfWidth = 5.4f, kHalfHeight = 9.6f;
constexpr float kCrystalTop = 2.92f, kCrystalFoot = 0.27f, kCrystalHalf = 1.1f;

TEST_F(FieldView, TheGoldDungeonsCrystalsAreNeverUnderTheDisplayAsTheHeroGoesUpAndBack) {
  boot("set DfLevel 40");
  startDefence();
  play("tap GoOffensePortal\ntap GoOffense\nwait 2");
  const Object& home = *defence().cur_crystal;
  const std::array nests{defence().cur_red_crystal, defence().cur_red_crystal01};
  PlayerFSM& hero = *UnitManager::instance->playerObj->get<PlayerFSM>();
  for (const float goal : {nests[0]->position().y - 1, home.position().y + 1}) {
    for (int step = 0; step < 400; ++step) {
      hero.MoveTo({step % 100 < 50 ? -2.f : 2.f, goal});
      const Vec2 view = scene().camera().object().position();
      const Vec2 down = home.position() - view;
      const bool homeClear = std::abs(down.x) + kCrystalHalf <= kAutoLeft && -down.y + kCrystalFoot <= kTabBar;
      ASSERT_TRUE(homeClear || -down.y - kCrystalTop >= kHalfHeight)
          << "at step " << step << ", " << down.x << "," << down.y;
      for (const Object* nest : nests) {
        const Vec2 up = nest->position() - view;
        const bool clear = std::abs(up.x) + kCrystalHalf <= kColumns && up.y + kCrystalTop <= kTopBar;
        const bool gone = up.y - kCrystalFoot >= kHalfHeight || std::abs(up.x) - kCrystalHalf >= kHalfWidth;
        ASSERT_TRUE(clear || gone) << "at step " << step << ", " << up.x << "," << up.y;
      }
      play("wait 0.02");
    }
  }
}

// The hero strolls to each corner of the square, north, to either side, and down the road and back; at every step
// each portal and townsman and each of their names is either clear of the display or out of sight. Where he stops,
// the same holds with a tab screen open.
TEST_F(FieldView, WhereverTheHeroStrollsInTownNoPortalTownsmanOrNameIsHalfUnderTheDisplay) {
  constexpr std::array<Vec2, 24> kWalk{{{0, 0},   {-2, 5},  {2, 5},    {0, 9},  {0, 14}, {-3, 9},
                                        {-3, 7},  {0, 8},   {9, 5.7f}, {9, 0},  {4, 0},  {2, -5},
                                        {-3, -5}, {-9, -3}, {-4, 0},   {0, -8}, {6, -9}, {-2, -12},
                                        {2, -16}, {0, -20}, {0, -6},   {0, -2}, {0, 1},  {0, -1}}};
  boot();
  PlayerFSM& hero = *UnitManager::instance->playerObj->get<PlayerFSM>();
  for (const Vec2 goal : kWalk) {
    const std::string where = "going to " + std::to_string(goal.x) + "," + std::to_string(goal.y);
    for (int step = 0; step < 120; ++step) {
      hero.MoveTo(goal);
      play("wait 0.05");
      ASSERT_THAT(covered(), IsEmpty()) << where << ", step " << step;
    }
    play("tap ItemShopScreenOpen\nwait 1");
    ASSERT_THAT(covered(), IsEmpty()) << where << ", with the shop open";
    play("tap ItemShopScreenOpen\nwait 0.5");
  }
}

// A new player's second morning: the mission bar, the Defend group and AUTO take the foot of the screen, and the first
// mission's reward brings a message of two lines and an amount at once.
TEST_F(FieldView, OnANewPlayersSecondMorningTheSquareIsClearOfTheDisplayAndOfTheMessages) {
  play(
      "boot\ntap IntroOpen\ntap IntroOpen\ntap IntroOpen\ntap IntroOpen\nwait 2\n"
      "tap IntroOpen\ntap IntroOpen\ntap IntroOpen\ntap IntroOpen\nuntil MissonReward 180\nwait 1.5\ntap MissonReward");
  ASSERT_THAT(messagesShown(), SizeIs(2));
  for (int step = 0; step < 80; ++step) {
    ASSERT_THAT(covered(messagesShown()), IsEmpty()) << "at step " << step;
    play("wait 0.05");
  }
}

// Between fights a full party stands about off the townsfolk, the portals and the cauldron, and off their names.
TEST_F(FieldView, AFullPartyStandsAboutOffWhatIsTappedOnTheSquare) {
  play(saveScript("late") + "boot");
  for (int look = 0; look < 50; ++look) {
    play("wait 0.5");
    const Data shown = Data::parse(dump(), "dump");
    for (const Data& fighter : shown["fighters"].items()) {
      if (fighter["kind"].asString() != "Unit" || fighter["state"].asString() != "Idle") continue;
      // Where its feet are, and a little less than its figure above them.
      const Vec2 feet = scene().camera().worldToCanvas()({fighter["x"].asFloat(), fighter["y"].asFloat()});
      const Rect figure{feet.x - 40, feet.y - 100, 80, 100};
      for (const auto& [list, key, names] :
           {std::tuple{"controls", "name", &kPortalsAndFolk}, std::tuple{"labels", "text", &kTheirNames}}) {
        for (const Data& item : shown[list].items()) {
          EXPECT_FALSE(names->contains(item[key].asString()) && rectOf(item).overlaps(figure))
              << item[key].asString() << " under unit " << fighter["unit"].asInt() << " at " << fighter["x"].asFloat()
              << "," << fighter["y"].asFloat() << ", look " << look;
        }
      }
    }
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace vigil
