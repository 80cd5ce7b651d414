/*
 * Keeps the levels of the aura's entries, turns them into the fractions that fighters read, and
 * moves the aura between the hero and the field. A change of levels or points ends in
 * setSkillPoints, which saves the points and has AuraSkillsSet recompute every value and row.
 * Placement is a mode: AuraSkillButton enters or cancels it, and binding to the hero or placing at
 * a spot ends it through endPlacement.
 */
#include "game/combat/skills/aura_manager.h"

#include <fmt/format.h>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/save/write_json.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/core/wallet/info_line.h"
#include "game/growth/equipment/item_manager.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "game/texts/translation_manager.h"
#include "platform/assets.h"

namespace vigil {
namespace {

// Shown as level 5, since the rows count from 1.
constexpr int kLevelThatUnlocksNext = 4;

}  // namespace

void AuraManager::onCreate() {
  const Data table = assets().data("data/auras.json");
  for (size_t i = 0; i < auraSkills.size(); ++i) {
    AuraSkillClass& entry = auraSkills[i];
    entry.AuraskillBaseValue = table.at(i)["perLevel"].asFloat();
    entry.deBuff = table.at(i).boolOr("deBuff", false);
    const bool reduces = entry.deBuff || i == kAllyRecovery;
    // Reductions are applied as 1 minus the value, so they must stay below 100 per cent at level
    // 29. A step of 3.4 reaches 98.6 and passes; 3.5 reaches 101.5 and is rejected.
    if (reduces && entry.AuraskillBaseValue * kMaxLevel >= 100)
      table.at(i).fail("takes away everything at its last level");
  }
}

void AuraManager::onStart() {
  // Levels come before points, because setSkillPoints computes the values and rows from the
  // levels.
  AuraSkillLoad();
  setSkillPoints(std::max(WriteJson::instance->GetInt("SkillPoint"), 0));
  bindToHero();
}

void AuraManager::AuraSkillLoad() {
  for (int i = 0; i < kEntryCount; ++i) {
    // A saved level outside 0 to 29 is pulled back into that range, which keeps the limit checked
    // in onCreate valid.
    auraSkills[size_t(i)].AuraSkillLevel =
        std::clamp(WriteJson::instance->GetInt(saveKey("AuraManager", i)), 0, kMaxLevel);
  }
}

void AuraManager::AuraSkillSave() {
  for (int i = 0; i < kEntryCount; ++i)
    WriteJson::instance->SetInt(saveKey("AuraManager", i), auraSkills[size_t(i)].AuraSkillLevel);
}

void AuraManager::AuraSkillsSet() {
  for (size_t i = 0; i < auraSkills.size(); ++i) {
    AuraSkillClass& entry = auraSkills[i];
    const auto level = float(entry.AuraSkillLevel);
    entry.AuraSkillName = texts().auraNameText[int(i)];
    // Per cent to fraction: level 10 with 2 per cent a level gives 0.2, and level 0 gives nothing.
    entry.AuraskillValue = level * 0.01f * entry.AuraskillBaseValue;

    const MainData& view = auraSkillData[i];
    // An entry stays locked while the one before it is below stored level 4; the first has none
    // before it and is open.
    view.lockButton->setActive(i > 0 && auraSkills[i - 1].AuraSkillLevel < kLevelThatUnlocksNext);
    view.thisButton->interactable = skillPoint > 0;
    view.title->setText(entry.AuraSkillName);
    // Stored levels 0 to 29 are shown as 1 to 30.
    view.level->setNumber(entry.AuraSkillLevel + 1);
    view.necAtt->setText(fmt::format("{:g}", entry.AuraskillBaseValue * level));
    view.necNextAtt->setText(fmt::format("{:g}", entry.AuraskillBaseValue * (level + 1)));
  }
}

void AuraManager::setSkillPoints(int points) {
  skillPoint = points;
  WriteJson::instance->SetInt("SkillPoint", points);
  skillPointText->setNumber(points);
  skillPoint02Text->setNumber(points);
  skillPointEff->setActive(points > 0);
  skillPointEffOff->setActive(points == 0);
  AuraSkillsSet();
}

void AuraManager::UpgradeButton(AuraSkillClass& auraSkill) {
  SoundManager::instance->UIButtonSound();
  // The maximum is tested first, so a full entry reports its level even when there are no points
  // either.
  const bool atMaximum = auraSkill.AuraSkillLevel >= kMaxLevel;
  if (atMaximum || skillPoint < 1) {
    return CostManager::instance->NotEnoughCost(
        texts().NotEnoughCostInfo[atMaximum ? costInfo::kAuraMaxLevel : costInfo::kNotEnoughSp]);
  }
  // The level has to rise before setSkillPoints runs, or the values and rows would be computed
  // from the old one.
  ++auraSkill.AuraSkillLevel;
  AuraSkillSave();
  setSkillPoints(skillPoint - 1);
  TutorialManager::instance->MissonCountAddUpdate(missionEvent::kAuraRaised);
}

// Spent points are not handed back here: levels and points both end at 0.
void AuraManager::AuraSkillReset() {
  for (AuraSkillClass& entry : auraSkills) entry.AuraSkillLevel = 0;
  AuraSkillSave();
  setSkillPoints(0);
}

void AuraManager::AuraSkillsOpen() {
  UIManager::instance->AuraSkilsScreenOpen();
  AuraSkillsSet();
  newbutton->setActive(false);
  ItemManager::instance->UpdatePlayerAB();
}

void AuraManager::TextReceive(int entry) {
  // Names the entry whose level is required; an index outside the table throws from at().
  CostManager::instance->TextInfoScreen(
      fillText(texts().NotEnoughCostInfo[costInfo::kRequiresSkillLevel], auraSkills.at(size_t(entry)).AuraSkillName));
}

void AuraManager::AuraSkillButton() {
  // A placement that has just ended may still have its half-second timer running, which would
  // switch off auraModeOnOff in the middle of the new mode.
  stop(placementEnd_);
  auraModeOnOff = AuraSkillOnOff = !AuraSkillOnOff;
  if (!AuraSkillOnOff) return AuraSkillButtonOffaa();
  auraModeImg->setPosition(UnitManager::instance->playerObj->position());
  auraModeImg->setActive(true);
  aura->setActive(false);
  CostManager::instance->TextInfoScreen02(texts().textInfo[info::kChooseAuraLocation]);
}

void AuraManager::AuraSkillButtonOffaa() {
  auraModeImg->setActive(false);
  aura->setActive(true);
}

void AuraManager::AuraSkillButtonPlayer() {
  bindToHero();
  tellInfo(info::kAuraBoundToHero);
  endPlacement();
}

void AuraManager::AuraSkillButtonOff(float x, float y) {
  // The parent changes first, so that the position given is the one that the aura keeps and it no
  // longer follows the hero.
  aura->setParent(auraBase);
  aura->setPosition({x, y});
  endPlacement();
}

void AuraManager::bindToHero() {
  aura->setParent(UnitManager::instance->playerObj);
  // Clears the offset left from a placement on the field, which centres the aura on the hero.
  aura->setLocalPosition({});
}

// The mode lingers, or the press that placed the aura would also send the hero walking.
void AuraManager::endPlacement() {
  // AuraSkillOnOff drops at once, so the next press of the button opens the mode anew;
  // auraModeOnOff follows half a second later.
  AuraSkillOnOff = false;
  AuraSkillButtonOffaa();
  stop(placementEnd_);
  placementEnd_ = after(0.5f, [this] { auraModeOnOff = false; });
}

}  // namespace vigil
