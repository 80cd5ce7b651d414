// The shop: its goods, the three timed passes, the five video bonuses, and the gold that waits after an absence.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace vigil {

class BonusTimer;
class Button;
class Label;
class Scroll;
class TimedPass;

class CashShopManager : public Manager<CashShopManager> {
 public:
  static constexpr int kSupplyPrice = 10;
  static constexpr int kGoldPackPrice = 100;
  static constexpr int kLimitBreaks = 3;

  // A good that can be taken kLimitBreaks times.
  struct LimitBreak {
    const char* key;
    Button* button = nullptr;
    Label* text = nullptr;
    int count = 0;
  };

  // Multiplies gold, stones and experience: 2 while the Fast Growth Ticket runs.
  int fastLevelup2x = 1;
  // The welcome-back gold still waits for the server's time, so the last stamp must not be overwritten.
  bool timeGoldBonusOn = false;
  int goldTimeBonusCount = 0;
  int totalBonus = 0;

  // The Tier Bonus is active; the other four are cooling down.
  bool summonBonusing = false;
  bool meatBonusing = false;
  bool mithrilBonusing = false;
  bool timeAttBonusing = false;
  bool bossAttBonusing = false;

  bool oneChance = false;
  bool eventBox01 = false;
  bool rewardBundlePackageOn = false;
  bool autoPlayTicketOn = false;
  LimitBreak summonLevelLimitBreak{"summonLevelLimitBreakCount"};
  LimitBreak skillSlotLimitBreak{"skillSlotLimitBreakCount"};

  TimedPass* reward3xTicket = nullptr;
  TimedPass* fastLevelupTicket = nullptr;
  TimedPass* onedayTicket = nullptr;
  BonusTimer* summonBonus = nullptr;
  BonusTimer* meatBonus = nullptr;
  BonusTimer* mithrilBonus = nullptr;
  BonusTimer* timeAttBonus = nullptr;
  BonusTimer* bossAttBonus = nullptr;

  Scroll* scrollRect = nullptr;
  std::vector<Object*> buttons;  // by tab
  std::vector<Object*> scroll;   // the pages, by tab
  Button* oneChanceButton = nullptr;
  Button* bundleButton = nullptr;
  Button* autoPlayButton = nullptr;
  Button* reward3xButton = nullptr;
  Button* fast2xButton = nullptr;
  Button* onedayButton = nullptr;
  Label* addGoldCostText = nullptr;
  Object* evBox01 = nullptr;
  // The offers of avatars 2, 3 and 4, hidden by the party once they are owned.
  Object* avatar01Button = nullptr;
  Object* avatar02Button = nullptr;
  Object* avatar03Button = nullptr;

  void onCreate() override;
  void onStart() override;
  void onPause(bool paused) override;

  void OpenItemUI(int buttonNum);
  void AddGoldBonusText();

  void Dia100();
  void Dia1000();
  void Dia4000();
  void Dia15000();
  void OneChance();
  void EventBox01();
  void RewardBundlePackage();
  void SummonLevelLimitBreak();
  void SkillSlotLimitBreak();
  void AddMeat();
  void AddTimeAttTicket();
  void AddBossArenaTicket();
  void AddGoldBonus();

  void AutoPlayTicketButton();
  void Reward3xTicketButton();
  void FastLevelupTicketButton();
  void OnedayTicketButton();

  // The buttons ask for a video; the operations below them are its rewards.
  void SummonBonusAD();
  void MeatBonusAD();
  void MithrilBonusAD();
  void TimeAttBonusAD();
  void BossAttBonusAD();
  void SummonBonus();
  void MeatBonus();
  void MithrilBonus();
  void TimeAttBonus();
  void BossAttBonus();

  // Works out the welcome-back gold, once the server has told the time; its button collects it.
  void GetTimeGoldBonus();
  void GetTimeGoldBonusButton();

 private:
  void loadGoods();
  void showGoods();
  bool takeLimitBreak(LimitBreak& good);
  Routine announceBundle();

  void makePasses();
  void loadPasses();
  bool ownsAdPassForGood() const { return autoPlayTicketOn || oneChance; }
  void showPasses();
  void grantPass(TimedPass& pass);
  void endOnedayTicket();
  Routine checkPasses();

  void makeBonuses();
  void resumeBonuses();

  Routine TimestampServer01();
  Routine awaitWelcomeBack();
  void offerWelcomeBack(int secondsAway);

  RoutineId polling_, welcoming_;
};

}  // namespace vigil
