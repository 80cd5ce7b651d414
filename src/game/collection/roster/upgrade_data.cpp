/*
 * Turns a member's kind, record and level into the figures on its card. become() sets the card up
 * and draws first figures that leave out skills and gems. Later changes go through refresh(),
 * which hands the card to UpgradeManager::UpdateUnitData(); that saves the level, calls
 * showFigures() here and soon passes the result to the fighter. A new tier or skill share must
 * therefore be in its field before refresh() runs, while the aura's totals must be drawn after it.
 */
#include "game/collection/roster/upgrade_data.h"

#include "game/collection/archive/collection_manager.h"
#include "game/collection/catalogue/item.h"
#include "game/collection/gems/jewel_class.h"
#include "game/collection/roster/upgrade_manager.h"
#include "game/collection/tier_display.h"
#include "game/collection/unit_formulas.h"
#include "game/combat/skills/skill_create.h"
#include "game/core/saturating.h"
#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

constexpr Color kWithExtraStats{255, 251, 105};
constexpr Color kWithBonus{255, 255, 180};
constexpr Color kUnderAura{248, 214, 92};

void showStat(Label& label, int value, bool raised, Color raisedColor) {
  label.colored(raised ? raisedColor : kWhite).setNumber(value);
}

}  // namespace

// The id, tier and socket count are set before the calls below: LoadJewelSlot() builds its save
// keys from the id and stops at the socket count, and the figures look up the Archive's plus
// levels by id.
void UpgradeData::become(const Item& kind, const UnitRecord& record, int level) {
  item = &kind;
  id = kind.ID;
  Title = kind.Title;
  UpgradeIcon->sprite = icon = kind.Sprite;
  baseAB = kind.Att + kind.Hp;
  Level = level;
  ranGrade = record.tier;
  jewelSlotNum = record.sockets;
  setExtraStats(record.RdAb, record.tier);
  nameText->setText(Title + plusMarks());
  LoadJewelSlot();
  showFirstFigures();
}

void UpgradeData::ReceiveAB() const { saveRecord(RecordForm::Member, id, {ranGrade, RdAb, false, jewelSlotNum}); }

int UpgradeData::attackAt(int level) const {
  return satAdd(CalculateAB(item->Att, level, ranGrade), plusLevelAttack(CollectionManager::instance->plusLevelOf(id)));
}

int UpgradeData::hpAt(int level) const {
  return satAdd(CalculateAB(item->Hp, level, ranGrade), plusLevelHp(CollectionManager::instance->plusLevelOf(id)));
}

void UpgradeData::takeLevel(int price) {
  curAtt = attackAt(Level);
  curHp = hpAt(Level);
  goldCost = price;
  levelText->setNumber(Level);
  showTier(ranGrade, *gradeText, *nameText, *frame);
  showPrice();
}

// At the level cap the label reads MAX, but goldCost keeps its number, so the price can be shown
// again once the cap is raised.
void UpgradeData::showPrice() const {
  costText->setText(Level >= UpgradeManager::instance->unitLevelMax ? "MAX" : std::to_string(goldCost));
}

// The next-level labels hold whole totals for now; showFigures() later replaces them with the gain
// alone.
void UpgradeData::showFirstFigures() {
  takeLevel(firstLevelUpPrice(Level, ranGrade));
  showStat(*attText, satAdd(curAtt, attPlus), attPlus != 0, kWithExtraStats);
  showStat(*hpText, satAdd(curHp, hpPlus), hpPlus != 0, kWithExtraStats);
  plusattText->setNumber(satAdd(attackAt(satAdd(Level, 1)), attPlus));
  plushpText->setNumber(satAdd(hpAt(satAdd(Level, 1)), hpPlus));
}

void UpgradeData::showFigures() {
  takeLevel(levelUpPrice(Level, ranGrade));
  // takeLevel() has just set curAtt and curHp, so these are differences: 100 attack now and 108 at
  // the next level shows 8.
  plusattText->setNumber(attackAt(satAdd(Level, 1)) - curAtt);
  plushpText->setNumber(hpAt(satAdd(Level, 1)) - curHp);

  // Gems multiply the sum, not the bare base: 100 from level and tier, 20 from skills and 5 from
  // Extra Stats make 125.
  curjewelAtt = satAdd(curAtt, plusActiveSkillATT, plusPassiveSkillATT, attPlus);
  curjewelHp = satAdd(curHp, plusActiveSkillHP, plusPassiveSkillHP, hpPlus);
  jewelAtt = gemShare(curjewelAtt, gemGrades(gem::kAttack));
  jewelHp = gemShare(curjewelHp, gemGrades(gem::kHp));
  showStat(*attText, saturate(withGems(curjewelAtt, gemGrades(gem::kAttack))), curjewelAtt != curAtt, kWithBonus);
  showStat(*hpText, saturate(withGems(curjewelHp, gemGrades(gem::kHp))), curjewelHp != curHp, kWithBonus);
  UpdateAllJewelOption();
}

void UpgradeData::refresh(Health health) { UpgradeManager::instance->UpdateUnitData(*this, health); }
// A plus level is bought for the kind.
void UpgradeData::PlusLevelUpdate() { refresh(Health::Refill); }

void UpgradeData::UnitGradeText() {
  // At the top tier the minimum leaves the tier unchanged. ReceiveAB() has to save the new one,
  // since refresh() saves the level alone.
  ranGrade = std::min(ranGrade + 1, kTopTier);
  setExtraStats(RdAb, ranGrade);
  ReceiveAB();
  CollectionManager::instance->noteOwned(id, ranGrade);
  // A tier is won by a paid try.
  refresh(Health::Refill);
}

// The aura has scaled the fighter's health already; the refresh only shows the figures.
void UpgradeData::AurOnUpdate() {
  refresh(Health::Keep);
  // The refresh has just written figures without the aura's totals into these labels, so these
  // lines must follow it. A zero total leaves the plain figure standing.
  if (auraPlusATT != 0) showStat(*attText, auraPlusATT, true, kUnderAura);
  if (auraPlusHP != 0) showStat(*hpText, auraPlusHP, true, kUnderAura);
  auraOn = auraOn || auraPlusATT != 0 || auraPlusHP != 0;
}

void UpgradeData::AurOffUpdate() {
  refresh(Health::Keep);
  auraOn = false;
  auraAddATT = auraAddHP = 0;
}

void UpgradeData::PlusHPATTUpdate(int skillId, bool plus) {
  // A share is assigned, not added, so calling twice with the same skill does not stack it.
  // Clearing a share needs no look at the skill table.
  const int share = plus ? SkillCreate::instance->activeSkills[skillId].ActiveSkillDamage : 0;
  if (skillId == Skill::kAttackBuff) plusActiveSkillATT = share;
  if (skillId == Skill::kHpBuff) plusActiveSkillHP = share;
  if (skillId == Skill::kAttack) plusPassiveSkillATT = share;
  if (skillId == Skill::kHp) plusPassiveSkillHP = share;
  refresh(Health::Keep);
}

}  // namespace vigil
