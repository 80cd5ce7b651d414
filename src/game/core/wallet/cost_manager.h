// The wallet of seven currencies, each saved and shown as it changes, and the panels through which every part of the
// game talks to the player. Anyone may read a balance; only the wallet writes one.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "game/core/start_order.h"

namespace vigil {

class Label;
class ObjectPooler;
struct Sprite;

class CostManager : public Manager<CostManager> {
 public:
  struct Currency;

  int goldcost = 0;
  int diacost = 0;
  int mithril = 0;       // Enhancement Stones
  int rebirthStone = 0;  // Prestige Stones
  int meatAmount = 0;
  int timeAttTicket = 0;
  int bossArenaTicket = 0;

  Label* goldcostText = nullptr;
  Label* diacostText = nullptr;
  Label* mithrilcostText = nullptr;
  Label* rebirthStoneText = nullptr;
  Label* meatAmountText = nullptr;
  Label* timeAttTicketText = nullptr;
  Label* bossArenaTicketText = nullptr;

  // Amounts are positive. A spend always applies, so the caller tests the balance first.
  // Gold that would reach the largest int is refused.
  void AddToGold(int Gold);
  void SubToGold(int Gold);
  void AddToDia(int a);
  void SubToDia(int a);
  void AddToMithril(int addMithril);
  void SubToMithril(int subMithril);
  void AddRebirthStone(int a);
  void SubRebirthStone(int a);
  // Refused once there are 100 or more.
  void AddMeat(int a);
  void SubMeat(int a);
  void AddTimeAtt(int a);
  void SubTimeAtt(int a);
  void AddBossArenaTicket(int a);
  void SubBossArenaTicket(int a);

  // Rising amounts, which change no balance.
  ObjectPooler* diaUpScreenObj = nullptr;  // a copy's child "Text" is its Label
  Object* diaUpPos = nullptr;
  void AddAni(int a) { AddGoldAni(a); }
  void AddGoldAni(int a);
  void AddMithrilAni(int a);
  void AddAniText(std::string_view a);
  // Shows element `textNum` of NotEnoughCostInfo with the amount, after 0.4 s.
  Routine SubAni(int a, int textNum);

  // Messages. No panel's timer is ever restarted.
  Object* infoScreen = nullptr;
  Label* infoScreenText = nullptr;
  Object* infoScreen02 = nullptr;
  Label* infoScreenText02 = nullptr;
  Object* notEnoughGold = nullptr;
  Label* notEnoughGoldText = nullptr;
  // The info line, for 4 s and for 20 s. A message sent while it shows replaces the text.
  void TextInfoScreen(std::string_view infoText);
  void TextInfo02Screen(std::string_view infoText);
  // The second info panel, for 4 s, and the refusal panel, for 1 s. A message sent while they show is dropped.
  void TextInfoScreen02(std::string_view infoText);
  void NotEnoughCost(std::string_view infoText);

  // The list of lines on the developer panel. A copy of FailText carries a Label.
  Template FailText;
  Object* FailTextPos = nullptr;
  void FailList(std::string_view a);

  // Coins on the field.
  std::vector<Handle<Object>> goldCoins;
  // Each coin adds the function that collects it.
  std::vector<std::function<void()>> coinEvent;
  int coinTouchCount = 1;
  const Sprite* mithrilImage = nullptr;
  // Collects them all.
  void GoldButton();

  void onStart() override;
  int startOrder() const override { return start_order::kCoreServices; }

 private:
  void change(const Currency& currency, int64_t amount);
  void changeAndTell(const Currency& currency, int64_t amount, int textNum);
  void showAmount(int amount, int textNum);
  void flashStoneIcons();
  void showPanel(Object& panel, bool& showing, float time);
  Routine collectSubscribedCoins();

  bool infoShowing_ = false;
  bool longInfoShowing_ = false;
  bool secondInfoShowing_ = false;
  bool refusalShowing_ = false;
  bool goldButonOn_ = false;
};

}  // namespace vigil
