/*
 * Shows rising amounts on pooled lines, messages on panels that hide by timer, and a growing list
 * of lines. Amounts pass from showAmount, which fills in the text, to AddAniText, which places the
 * line. Each kind of panel message has its own flag, true while its timer runs, so that a second
 * timer is not started.
 */
#include "engine/widgets/label.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/pools/one_direction.h"
#include "game/core/wallet/cost_manager.h"
#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

constexpr float kInfoSeconds = 4;
constexpr float kLongInfoSeconds = 20;
constexpr float kRefusalSeconds = 1;
constexpr float kAmountLineHeight = 0.56f;

// Amounts often come several at once. The older ones step up, so that each can be read.
void makeRoomForNewest(const Object& amounts) {
  float lowest = 0;
  // Goes from the last child to the first and only ever raises a line. Heights of 0, 0.1 and 0.9,
  // last child first, become 0, 0.56 and 1.12.
  for (auto older = amounts.children().rbegin(); older != amounts.children().rend(); ++older) {
    // A line that is switched off takes up no height.
    if (!(*older)->activeSelf()) continue;
    const float height = std::max((*older)->localPosition().y, lowest);
    (*older)->setLocalPosition({0, height});
    lowest = height + kAmountLineHeight;
  }
}

}  // namespace

void CostManager::AddGoldAni(int a) { showAmount(a, costInfo::kGoldAcquired); }

void CostManager::AddMithrilAni(int a) { showAmount(a, costInfo::kEnhancementStonesAcquired); }

Routine CostManager::SubAni(int a, int textNum) {
  co_await seconds(0.4f);
  showAmount(a, textNum);
}

void CostManager::showAmount(int amount, int textNum) {
  AddAniText(fillText(texts().NotEnoughCostInfo[textNum], amount));
}

void CostManager::AddAniText(std::string_view a) {
  Object& line = diaUpScreenObj->GetPooledObject();
  line.setParent(diaUpPos);
  line.setActive(true);
  line.find("Text")->get<Label>()->setText(a);
  line.get<OneDirection>()->TransReset();
  // Comes last because it counts only active children, so the new line must already be parented
  // and switched on.
  makeRoomForNewest(*diaUpPos);
}

void CostManager::TextInfoScreen(std::string_view infoText) {
  infoScreenText->setText(infoText);
  showPanel(*infoScreen, infoShowing_, kInfoSeconds);
}

void CostManager::TextInfo02Screen(std::string_view infoText) {
  infoScreenText->setText(infoText);
  showPanel(*infoScreen, longInfoShowing_, kLongInfoSeconds);
}

void CostManager::TextInfoScreen02(std::string_view infoText) {
  // Tested before showPanel, which sets the flag; afterwards every message would look like a late
  // one.
  if (!secondInfoShowing_) infoScreenText02->setText(infoText);
  showPanel(*infoScreen02, secondInfoShowing_, kInfoSeconds);
}

void CostManager::NotEnoughCost(std::string_view infoText) {
  if (!refusalShowing_) notEnoughGoldText->setText(infoText);
  showPanel(*notEnoughGold, refusalShowing_, kRefusalSeconds);
}

// The info line has two timers, and the one that ends first hides it: it is shown again even while the other runs.
void CostManager::showPanel(Object& panel, bool& showing, float time) {
  panel.setActive(true);
  // Reads the old flag and sets it in one step. If a timer was already running it stays the only
  // one for this flag: a message sent 3 s into a 4 s showing has 1 s left.
  if (std::exchange(showing, true)) return;
  // The timer keeps references to the panel and the flag, so both must outlive the wait. That is
  // why callers pass members and not locals.
  after(time, [&panel, &showing] {
    showing = false;
    panel.setActive(false);
  });
}

void CostManager::FailList(std::string_view a) {
  Object& line = FailText();
  line.setParent(FailTextPos);
  line.get<Label>()->setText(a);
}

}  // namespace vigil
