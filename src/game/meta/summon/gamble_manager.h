// The Monster Store and everything else that draws a random unit kind: Summoner Cards, Advanced Summoner Tickets and
// the card draw of the defence, which auto-summon repeats.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "game/core/start_order.h"
#include "game/meta/summon/summon_odds.h"

namespace vigil {

class Button;
class GambleData;
class Image;
class Label;
class Widget;

class GambleManager : public Manager<GambleManager> {
 public:
  static constexpr int kUnitPrice = 10;
  static constexpr int kRefreshPrice = 10;

  // The store.
  std::function<Widget&()> GambleSlot;
  std::function<GambleData&(Widget& slot, int index)> GambleItem;
  Label* gambleResetTime = nullptr;
  Button* gambleResetButton = nullptr;
  int GambleSlotAmount = 0;
  int gambleCoolCountMax = 0;
  int gambleCoolCount = 0;
  int allBuyItemsNum = 0;
  int resetCount = 0;
  std::vector<Widget*> Gambleslots;
  std::vector<GambleData*> Gambles;  // by slot; none where a slot is free

  // Cards and tickets.
  int summonCardAmount = 0;
  int summonCardAmountMax = 0;
  Label* summonCardAmout = nullptr;
  Object* summonCardOn = nullptr;  // no room for more
  int summonAllCardAmount = 0;
  int summonAllCardAmountMax = 0;
  Label* summonAllCardAmountText = nullptr;
  Object* summonAllCardOn = nullptr;  // a ticket is held

  // Auto-summon.
  Object* CardAutoImage = nullptr;    // running
  Object* CardAutoOnImage = nullptr;  // switched off by hand
  Image* autoCountImg = nullptr;
  int autoCardCountMax = 1;
  int autoCardCount = 0;
  bool autoCartOn = false;
  bool autoCancle = false;

  void onCreate() override;
  void onStart() override;
  // The hero's growth sheet sets the room for cards.
  int startOrder() const override { return start_order::kTutorial; }

  int CardRandomGrade();
  int RandomGrade();
  int RandomSummonUnit();
  int RandomGambleUnit() { return RandomSummonUnit(); }

  // The paid refresh, and the refresh itself.
  void ResetGamble();
  void ResetItem();
  // Counts a purchase; buying the store out pays for a refresh.
  void AllBuyItems();
  void SaveGamble() const;

  void AddToSummonCard(int addSummonCard);
  void SubToSummonCard(int subSummonCard);
  void AddToSummonAllCard(int addSummonCard);
  void SubToSummonAllCard(int subSummonCard);

  // What the two buttons do. Each asks for a card, or a ticket, in hand, and spends one only on a paid summon that
  // brings a unit.
  void useCard();
  void useTicket();
  // A discovered kind, for a card.
  void CheckSummonUnit();
  // The kind of a live enemy, for nothing, or failing that CheckSummonUnit().
  void CheckThisStageSummonUnit();
  // Any kind at all. True when it came.
  bool CheckAllSummonUnit();
  // Files a discovered kind in the bag, as a synthesis of tier `unitNumMix` would.
  void CheckSummonUnitMixBox(int unitNumMix);

  // Calls more monsters into the running wave.
  void RandomCardUnit();
  // By the player, and by the 24-hour ticket.
  void RandomCardAutoOnButton();
  void RandomCardAutoOffButton();
  void RandomCardAutoOn();
  void RandomCardAutoOff();

 private:
  void buildTierLists();
  // 0 when none turns up. An undiscovered kind is let through that many times in a hundred.
  int drawDiscoveredKind(int undiscoveredPercent);
  void openStore();
  void AddGamble(int id);
  void CheckSummonUnit01();
  void setCountdown(int secondsLeft);
  Routine countDownToRefresh();

  void loadCards();
  void setCards(int amount);
  void setTickets(int amount);
  bool summonBesideHero(int id);
  void startAutoSummon();
  void stopAutoSummon(bool byHand);
  Routine autoSummon();

  std::array<std::vector<int>, kTopSummonTier + 1> gambleItemClass_T;  // unit kinds by summon tier
  RoutineId autoSummon_;
};

}  // namespace vigil
