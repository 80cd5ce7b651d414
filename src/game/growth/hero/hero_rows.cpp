// The rows of the hero sheet: what they show, and buying them.
#include <fmt/format.h>

#include <cmath>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/combat/party/summon_manager.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/saturating.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/core/wallet/info_line.h"
#include "game/growth/hero/main_manager.h"
#include "game/meta/daily/quest_manager.h"
#include "game/stages/modes/map_ids.h"
#include "game/stages/modes/stage_manager.h"
#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

constexpr float kRepeatTime = 0.1f;
constexpr int kCrystalBaseHp = 10000;
constexpr int kCrystalHpPerLevel = 150;

bool affordable(const Main& main) {
  const CostManager& wallet = *CostManager::instance;
  switch (main.Gold0_Dia1) {
    case RowCurrency::Gold: return wallet.goldcost >= main.price();
    case RowCurrency::Diamonds: return wallet.diacost >= main.price();
    case RowCurrency::PrestigeStones: return wallet.rebirthStone >= main.price();
  }
  return false;
}

const std::string& shortageOf(RowCurrency currency) {
  if (currency == RowCurrency::Diamonds) return texts().textInfo[info::kNotEnoughDiamonds];
  return texts()
      .NotEnoughCostInfo[currency == RowCurrency::Gold ? costInfo::kNotEnoughGold : costInfo::kNotEnoughPrestigeStones];
}

void spend(RowCurrency currency, int amount) {
  CostManager& wallet = *CostManager::instance;
  switch (currency) {
    case RowCurrency::Gold: return wallet.SubToGold(amount);
    case RowCurrency::Diamonds: return wallet.SubToDia(amount);
    case RowCurrency::PrestigeStones: return wallet.SubRebirthStone(amount);
  }
}

// A value, and what one more level makes of it.
struct Step {
  int value, gain;
  bool inTenths = false;
};

void showStep(Label& now, Label& next, Step step, bool atMaximum) {
  const auto text = [&](int value) { return step.inTenths ? fmt::format("{:g}", value * 0.1) : std::to_string(value); };
  now.setText(text(step.value));
  next.setText(text(atMaximum ? 0 : satAdd(step.value, step.gain)));
}

int manaTenths(int coolTime) { return int(std::lround(SummonManager::manaPerSecond(float(coolTime)) * 10)); }

Step stepOf(const Main& main, const MainManager& hero) {
  switch (main.ID) {
    case Main::kMana: return {hero.necMp * main.Level, hero.necMp};
    // What the store gains in a second, which the row's label names.
    case Main::kManaRecovery: return {manaTenths(hero.necMpRe * main.Level), manaTenths(hero.necMpRe), true};
    case Main::kHpRecovery: return {hero.curHPReReceive, hero.necHpRe};
    case Main::kAttackSpeed: return {hero.curattackAniSpeed, hero.necAttSpeed, true};
    case Main::kMoveSpeed: return {hero.curmoveSpeed, hero.necMoveSpeed, true};
    case Main::kCrystalHp: return {kCrystalBaseHp + kCrystalHpPerLevel * main.Level, kCrystalHpPerLevel};
    case Main::kHp:
    case Main::kPermanentHp: return {hero.hpWithGear(), hero.playerHpLevel};
    default: return {hero.attackWithGear(), hero.playerAttLevel};
  }
}

void offerRebirth() {
  if (StageManager::instance->curStageId == kHomeMap) return UIManager::instance->RebirthScreenOpen();
  tellInfo(info::kOnlyInVillage);
}

}  // namespace

void MainManager::showRow(const Main& main) {
  const MainData& view = mainDataList[size_t(main.ID)];
  view.title->setText(main.Title);
  view.level->setNumber(main.Level);
  showStep(*view.necAtt, *view.necNextAtt, stepOf(main, *this), main.atMaximum());
  if (main.ID == Main::kHeroLevel) {
    showStep(*view.necHp, *view.necNextHp, {hpWithGear(), playerHpLevel}, main.atMaximum());
    view.thisButton->setActive(main.Level >= kRebirthLevel);
    view.cost->setText(texts().rebirth);
  } else {
    view.cost->setText(main.atMaximum() ? texts().maxString : std::to_string(main.price()));
  }
}

// Only a purchase refreshes the sheet, as the refresh refills the crystal and the companion: a press that is refused,
// or that only opens the offer of a rebirth, changes nobody's hit points.
void MainManager::LevelUpButton(Main& mainToAdd) {
  SoundManager::instance->UIButtonSound();
  if (mainToAdd.ID != Main::kHeroLevel) {
    if (buy(mainToAdd)) UpdateMainData(Health::Refill);
  } else if (mainToAdd.Level >= kRebirthLevel) {
    offerRebirth();
  }
  ButtonUpdate01();
}

bool MainManager::buy(Main& main) {
  CostManager& wallet = *CostManager::instance;
  if (main.atMaximum()) {
    wallet.NotEnoughCost(texts().NotEnoughCostInfo[costInfo::kFinalLevel]);
    return false;
  }
  if (!affordable(main)) {
    wallet.NotEnoughCost(shortageOf(main.Gold0_Dia1));
    return false;
  }
  spend(main.Gold0_Dia1, main.price());
  setLevel(main, main.Level + 1);
  QuestManager::instance->NECUpCount();
  return true;
}

void MainManager::OnPointerDown(Main& mainToAdd) {
  buttonDownOn = true;
  start(ButtonDownUpdate(&mainToAdd));
}

void MainManager::OnPointerUp() { buttonDownOn = false; }

// The first purchase comes after the wait, so even the shortest tap buys once.
Routine MainManager::ButtonDownUpdate(Main* held) {
  do {
    co_await seconds(kRepeatTime);
    LevelUpButton(*held);
  } while (buttonDownOn);
}

void MainManager::ButtonUpdate01() { refreshButtons(); }

// Returns whether the wallet covers any row.
bool MainManager::refreshButtons() {
  bool any = false;
  for (const Main& main : mainDataBase.database) {
    if (!main.offered()) continue;
    const bool open = !main.atMaximum() && affordable(main);
    // The hero level's button is the way to a rebirth, which costs nothing.
    mainDataList[size_t(main.ID)].thisButton->interactable = open || main.ID == Main::kHeroLevel;
    any |= open;
  }
  return any;
}

Routine MainManager::NewButtonUpdate() {
  for (;;) {
    co_await seconds(1);
    newButton->setActive(refreshButtons());
  }
}

}  // namespace vigil
