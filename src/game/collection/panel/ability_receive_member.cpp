/*
 * Shows a roster member and lets the player fill its sockets from the Gems bag. SetJewelEquip()
 * starts socketing, and taps on gems then reach toggleGem(). A placed gem sits in the member's
 * socket and is only checked in the bag, where it stays until JewelAddSave() removes it and saves
 * the sockets. Any other way out goes through dropPlacedGems(), which unchecks the gems and loads
 * the sockets again. JewelManger's jewelEquip is the shared flag that tells whether socketing is
 * on.
 */
#include "game/collection/bag/inventory.h"
#include "game/collection/gems/jewel_data.h"
#include "game/collection/gems/jewel_manger.h"
#include "game/collection/panel/ability_receive.h"
#include "game/collection/panel/unit_grade_up.h"
#include "game/collection/roster/upgrade_data.h"
#include "game/collection/roster/upgrade_manager.h"
#include "game/collection/tier_display.h"
#include "game/collection/unit_formulas.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/info_line.h"

namespace vigil {
namespace {

constexpr std::string_view kGemEffectsHeading = "<color=#D4FFF1FF>보석 효과</color>";
constexpr float kIdleControlsOpacity = 0.35f;

// Collects the checked gems into a list of its own, so that callers can uncheck or remove them
// while going through it.
std::vector<JewelData*> placedGems() {
  std::vector<JewelData*> placed;
  for (BagCell* cell : JewelManger::instance->cells()) {
    if (cell->checkOn) placed.push_back(static_cast<JewelData*>(cell));
  }
  return placed;
}

}  // namespace

void AbilityReceive::showMember(UpgradeData& member) {
  upgradeData = &member;
  UpgradeIcon->sprite = member.icon;
  nameText->setText(member.Title);
  levelText->setNumber(member.Level);
  showTier(member.ranGrade, *gradeText, *nameText, *frame);
  costText->setNumber(kTierUpPrice);
  tierRaisePrice->setActive(member.ranGrade < kTopTier);
  AbilityText->setText(member.describeExtraStats(texts().unitAB, "#FFFFB4FF"));
  // Outside socketing there is nothing to drop, but this call still sets the resting look and
  // draws the member's sockets. It needs upgradeData to be set already.
  CloseJewelEquip();
  setActive(true);
}

// However the panel comes to be closed, gems that were not confirmed stay in the bag.
void AbilityReceive::onDisable() {
  // Panels that have shown no member have no sockets to restore.
  if (upgradeData) dropPlacedGems();
}

void AbilityReceive::UnitGradeUpScreen() {
  if (upgradeData->ranGrade >= kTopTier) return tellCostInfo(costInfo::kTopTierNoEnhancement);
  UIManager::instance->UnitGradeUpScreenOpen();
  unitGrade->offer(*upgradeData);
}

void AbilityReceive::RemoveButton() {
  upgradeData->RemoveButton();
  setActive(false);
}

void AbilityReceive::CloseButton() const {
  UpgradeManager::instance->curId = upgradeData->id;
  UIManager::instance->OutUnitName->sprite = upgradeData->icon;
  UIManager::instance->UnitOutScreen->setActive(true);
  SoundManager::instance->UIButtonSound();
}

void AbilityReceive::CloseThis() {
  setActive(false);
  UIManager& ui = *UIManager::instance;
  if (!ui.Screenis[kRosterTab]) ui.UpgradeScreenOpen();
}

// Looks only at the sockets the member owns. With three of them, the first filled and the second
// empty, the answer is 1; once all are filled it is -1, which JewelSlotCheck() takes as full.
int AbilityReceive::freeSocket() const {
  for (int socket = 0; socket < upgradeData->jewelSlotNum; ++socket) {
    if (upgradeData->jewelOptions[socket].jewelId == 0) return socket;
  }
  return -1;
}

void AbilityReceive::SetJewelEquip(int a) {
  if (JewelSlotCheck()) return tellInfo(info::kNoMoreGems);
  // Once socketing is on, a tap on a socket takes its gem back instead of opening the bag again.
  if (JewelManger::instance->jewelEquip) return JewelSub(a);

  // Opening a tab hides every detail panel, so this one is shown again afterwards.
  UIManager& ui = *UIManager::instance;
  ui.Screenis[kBagTab] = false;
  ui.BagScreenOpen();
  Inventory::instance->OpenItemUI(Inventory::kGemTab);
  arrange(true);
  // Must follow the opening of the tabs: that hides this panel, and onDisable() would end
  // socketing at once if the flag were already on.
  setSocketing(true);
  setActive(true);
}

void AbilityReceive::arrange(bool forSocketing) const {
  jewelSlotOn->setActive(forSocketing);
  jewelSlotOff->setActive(!forSocketing);
  jewelSlot->setParent(forSocketing ? eqSpot : baseSpot);
}

// A placed gem must not be sold or synthesized before it is confirmed.
void AbilityReceive::setSocketing(bool on) const {
  JewelManger::instance->jewelEquip = on;
  for (Widget* controls : bagControls) {
    controls->takesInput = !on;
    controls->opacity = on ? kIdleControlsOpacity : 1;
  }
}

// The check mark on a gem tells whether it is placed, and jewelSlot tells where, so a second tap
// undoes the first.
void AbilityReceive::toggleGem(JewelData& gem) { gem.checkOn ? JewelSub(gem.jewelSlot) : JewelAdd(gem); }

void AbilityReceive::JewelAdd(JewelData& gem) {
  if (JewelSlotCheck()) return;
  const int socket = freeSocket();
  // This changes the member in memory only. The save follows in JewelAddSave().
  upgradeData->jewelOptions[socket] = UpgradeData::JewelABClass::holding(gem.jewel);
  gem.jewelSlot = socket;
  gem.setChecked(true);
  JewelSlotSet();
}

void AbilityReceive::JewelSub(int i) {
  // A confirmed gem has already left the bag, so its socket can't be emptied here.
  if (upgradeData->jewelOptions[i].saved) return;
  upgradeData->jewelOptions[i] = {};
  for (JewelData* gem : placedGems()) {
    // The socket doesn't know which bag cell its gem came from, so the cell is found by the socket
    // number noted in JewelAdd().
    if (gem->jewelSlot == i) gem->setChecked(false);
  }
  JewelSlotSet();
}

void AbilityReceive::JewelAddSave() {
  for (JewelData* gem : placedGems()) gem->RemoveThisItemData();
  // Has to come before CloseJewelEquip(), which loads the sockets again while socketing is still
  // on and would otherwise drop the gems just removed from the bag.
  upgradeData->SaveJewelSlot();
  CloseJewelEquip();
}

void AbilityReceive::CloseJewelEquip() {
  dropPlacedGems();
  arrange(false);
  JewelSlotSet();
}

void AbilityReceive::dropPlacedGems() {
  // Makes a repeated call harmless: after the first one the flag is off, so closing the panel
  // later doesn't load the sockets again.
  if (!JewelManger::instance->jewelEquip) return;
  setSocketing(false);
  for (JewelData* gem : placedGems()) gem->setChecked(false);
  upgradeData->LoadJewelSlot();
}

void AbilityReceive::JewelSlotSet() const {
  upgradeData->showSockets(jewelSlots, jewelsImage);
  // The member's figures depend on its gems, so they are worked out again whenever the sockets are
  // redrawn.
  upgradeData->UpdateAB();
  JewelText();
}

void AbilityReceive::JewelText() const {
  std::string effects;
  for (const UpgradeData::JewelABClass& socket : upgradeData->jewelOptions) {
    // Each effect brings its own line break in front, so two gems give the heading and two lines
    // below it. Without gems the heading is left out too.
    if (socket.jewelId != 0) effects += "\n" + socket.jewelOptionStrings;
  }
  jewelOpText->setText(effects.empty() ? effects : std::string(kGemEffectsHeading) + effects);
}

}  // namespace vigil
