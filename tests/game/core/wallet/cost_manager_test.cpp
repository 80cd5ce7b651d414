/*
 * Exercises the wallet in a booted game: amounts are stored before the start, changed through its
 * methods, and read back from both the save and the labels. Limits, message panels, rising lines
 * and flashing icons are checked against game time, which the scripts move on by waiting.
 */
#include "game/core/wallet/cost_manager.h"

#include "engine/widgets/label.h"
#include "game/core/saturating.h"
#include "game/core/ui/ui_manager.h"
#include "support/game_test.h"

namespace vigil {
namespace {

class WalletTest : public GameTest {
 protected:
  void SetUp() override { play("set GameStartAlready 1"); }
  static CostManager& wallet() { return *CostManager::instance; }
};

TEST_F(WalletTest, EachCurrencyIsLoadedSavedAndShownOnItsOwn) {
  using W = CostManager;
  // Pointers to members let one loop run every currency through the same steps, so a method wired
  // to another currency's key or label shows up.
  const struct {
    const char* key;
    Label* W::*label;
    void (W::*add)(int), (W::*spend)(int);
  } currencies[] = {
      {"goldcost", &W::goldcostText, &W::AddToGold, &W::SubToGold},
      {"diacost", &W::diacostText, &W::AddToDia, &W::SubToDia},
      {"mithrilcost", &W::mithrilcostText, &W::AddToMithril, &W::SubToMithril},
      {"RebirthStone", &W::rebirthStoneText, &W::AddRebirthStone, &W::SubRebirthStone},
      {"meatAmount", &W::meatAmountText, &W::AddMeat, &W::SubMeat},
      {"timeAttTicket", &W::timeAttTicketText, &W::AddTimeAtt, &W::SubTimeAtt},
      {"bossArenaTicket", &W::bossArenaTicketText, &W::AddBossArenaTicket, &W::SubBossArenaTicket},
  };
  for (const auto& currency : currencies) playtest().store(currency.key, 50);
  play("boot");
  for (const auto& currency : currencies) {
    (wallet().*currency.add)(1500);
    (wallet().*currency.spend)(20);
    // 50 loaded, 1500 added and 20 spent leave 1530.
    EXPECT_EQ(saved(currency.key), 1530) << currency.key;
    EXPECT_EQ((wallet().*currency.label)->text(), "1530") << currency.key;
  }
}

TEST_F(WalletTest, AdditionsMeetTheirLimits) {
  play("set goldcost 2147483600\nset diacost 2147483600\nset meatAmount 99\nboot");
  wallet().AddToGold(48);
  play("nosee \"more gold than you can carry\"");
  // 47 more would land exactly on the largest int and is refused with a message; 46 lands one
  // below it and is kept.
  wallet().AddToGold(47);
  play("see \"more gold than you can carry\"\nexpect goldcost == 2147483600");
  wallet().AddToGold(46);
  EXPECT_EQ(saved("goldcost"), kLargestInt - 1);

  // Diamonds are cut to the largest int instead of being refused.
  wallet().AddToDia(100);
  EXPECT_EQ(saved("diacost"), kLargestInt);

  // Meat is judged by what is held before the addition: 99 still takes ten and reaches 109, after
  // which not even one more fits.
  wallet().AddMeat(10);
  wallet().AddMeat(1);
  play("expect meatAmount == 109\nsee \"Cannot store any more meat.\"");
}

TEST_F(WalletTest, NoMessageRestartsItsPanelsTimer) {
  const struct {
    void (CostManager::*say)(std::string_view);
    float seconds;
    const char* showsAfterSecondMessage;
  } panels[] = {
      {&CostManager::TextInfoScreen, 4, "[second]"},
      {&CostManager::TextInfo02Screen, 20, "[second]"},
      {&CostManager::TextInfoScreen02, 4, "[first]"},
      {&CostManager::NotEnoughCost, 1, "[first]"},
  };
  // The messages of the start-up use the same panels.
  play("boot\nwait 30");
  for (const auto& panel : panels) {
    (wallet().*panel.say)("[first]");
    // The second message comes half a second before the panel closes. The checks then fall 0.1
    // seconds before and after the first message's end, so a restarted timer would leave the panel
    // open at the last one. Two panels take over the new text and two keep the old.
    playtest().wait(panel.seconds - 0.5);
    (wallet().*panel.say)("[second]");
    play(fmt::format("wait 0.4\nsee \"{0}\"\nwait 0.2\nnosee \"{0}\"", panel.showsAfterSecondMessage));
  }
}

TEST_F(WalletTest, RisingAmountsStayApartAndGoAwayEachTime) {
  play("boot");
  // The second round shows that the lines of the first are gone: leftovers would make more than
  // two children.
  for (int round = 0; round < 2; ++round) {
    wallet().AddGoldAni(11);
    wallet().AddMithrilAni(22);
    play("see \"Acquired 11 Gold.\"\nsee \"Acquired 22 Enhancement Stones.\"");
    const std::vector<Object*>& lines = wallet().diaUpPos->children();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FALSE(lines[0]->get<Widget>()->canvasRect().overlaps(lines[1]->get<Widget>()->canvasRect()));
    play("wait 2\nnosee \"Acquired\"");
  }
}

TEST_F(WalletTest, StoneIconsFlashButNeverLeaveAnOpenTab) {
  play("boot");
  const Object& icon = *UIManager::instance->mithrilIcon;
  wallet().AddToMithril(1);
  EXPECT_TRUE(icon.activeSelf());
  play("wait 3.1");
  EXPECT_FALSE(icon.activeSelf());

  wallet().AddToMithril(1);
  // The flash would end during this wait, but the open tab keeps its icon until the tab closes.
  play("tap MainScreenOpen\nwait 3.1");
  EXPECT_TRUE(icon.activeSelf());
  play("tap AllScreenClose");
  EXPECT_FALSE(icon.activeSelf());
}

}  // namespace
}  // namespace vigil
