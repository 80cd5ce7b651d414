/*
 * Keeps the skills in numbered slots, saves them and redraws them for diamonds. At start the slots
 * are made first and then filled from the save. Loading and rerolling both go through
 * AddskillItem, which sets the level, saves, fills the skill's row in SkillCreate, shows the card
 * and starts the cool-down. Skills and Skillslots share their index and must grow together. A
 * skill sits in one slot at most, so its level can be saved by skill id alone.
 */
#include "game/combat/skills/skill_manager.h"

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/combat/skills/skill_create.h"
#include "game/combat/skills/skill_data.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/saturating.h"
#include "game/core/save/write_json.h"
#include "game/core/start_order.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/growth/hero/main_manager.h"
#include "game/meta/daily/quest_manager.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "game/stages/modes/stage_manager.h"
#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

// A roll from 1 to 10000 falls into the first band that reaches it.
struct LevelBand {
  int upTo, lowest, highest;
};
// The limits must ascend, since the band is found by binary search, and the last one is also the
// top of the roll. The chances are the differences: 10 in 10000 for level 100, 90 for 70 to 99,
// 400 for 40 to 69, and so on to 2000 for level 1.
constexpr std::array<LevelBand, 7> kLevelBands{
    {{10, 100, 100}, {100, 70, 99}, {500, 40, 69}, {2000, 20, 39}, {4000, 10, 19}, {8000, 5, 9}, {10000, 1, 1}}};

struct Rarity {
  int upTo;
  Color color;
};
constexpr std::array<Rarity, 7> kRarities{{{15, kWhite},
                                           {30, {142, 203, 46}},
                                           {45, {248, 214, 92}},
                                           {60, {61, 120, 230}},
                                           {75, {110, 97, 229}},
                                           {99, {255, 119, 66}},
                                           {100, {200, 31, 61}}}};

// Until a higher grade of stages is open, no skill is drawn above the hero's level.
constexpr int kLastCappedGrade = 2;

}  // namespace

void SkillManager::onCreate() { Skilldatabase.ConstructItemDatabase(texts(), assets()); }

int SkillManager::startOrder() const { return start_order::kSkillSlots; }

void SkillManager::onStart() {
  // A saved number out of range is brought within 0 to 6, so there are between 4 and 10 slots.
  // They must exist before LoadSkill, which reads and fills only as many slots as there are.
  skillSlotPlus = std::clamp(WriteJson::instance->GetInt("skillSlotPlus"), 0, kMostSlots - kFirstSlots);
  while (SkillSlotAmount < kFirstSlots + skillSlotPlus) addSlot();
  LoadSkill();
}

void SkillManager::addSlot() {
  Skills.emplace_back();
  // The index is passed before it is raised, so the first slot on the screen is 0.
  Skillslots.push_back(&SkillinventorySlot(SkillSlotAmount++));
  MaxSkillSlotText->setNumber(SkillSlotAmount);
}

void SkillManager::SetSlotPlus1() {
  if (SkillSlotAmount >= kMostSlots) return;
  addSlot();
  WriteJson::instance->SetInt("skillSlotPlus", ++skillSlotPlus);
}

// All are read before any is placed, since placing one saves every slot. The id alone says that a slot is held: its
// count is only ever 1, and a slot is loaded once without it too.
void SkillManager::LoadSkill() {
  WriteJson& store = *WriteJson::instance;
  std::vector<int> saved;
  for (int slot = 0; slot < SkillSlotAmount; ++slot) {
    const std::string key = saveKey("SkillManager", slot);
    if (store.HasKey(key) && store.GetInt(key) != Skill::kNone) saved.push_back(store.GetInt(key));
  }
  for (const int id : saved) AddskillItem(id, true);
}

void SkillManager::SaveSkill() {
  for (int slot = 0; slot < SkillSlotAmount; ++slot) {
    const int id = Skills[size_t(slot)].ID;
    // Empty slots are written too, as kNone, which replaces the id that an earlier save left
    // there.
    WriteJson::instance->SetInt(saveKey("SkillManager", slot), id);
    if (id != Skill::kNone) WriteJson::instance->SetInt(saveKey("SkillAmount", slot), 1);
  }
}

// Asked for kNone, it finds the first empty slot.
int SkillManager::slotOf(int id) const {
  const auto found = std::ranges::find(Skills, id, &Skill::ID);
  return found == Skills.end() ? -1 : int(found - Skills.begin());
}

bool SkillManager::CheckIfItemIsInInventory(int id) const { return slotOf(id) >= 0; }

void SkillManager::AddskillItem(int id, bool loadSkill) {
  const int slot = slotOf(Skill::kNone);
  // With every slot full, or with an id outside the catalogue, nothing happens.
  if (slot < 0 || !Skilldatabase.FetchSkillByID(id)) return;
  // An id that cannot be drawn or is already held, for instance from a save, is replaced by a
  // fresh draw with a rolled level. The draw yields only drawable, unheld ids, so this calls
  // itself once at most.
  if (!Skill::isDrawable(id) || CheckIfItemIsInInventory(id)) return AddskillItem(drawUnheldSkill(), false);

  // A copy, so the level set below does not reach the catalogue entry.
  Skill& skill = Skills[size_t(slot)] = *Skilldatabase.FetchSkillByID(id);
  const std::string levelKey = saveKey("Skill_Level", id);
  skill.Level = loadSkill ? std::clamp(WriteJson::instance->GetInt(levelKey), 1, Skill::kMaxLevel) : rollLevel();
  WriteJson::instance->SetInt(levelKey, skill.Level);
  SaveSkill();

  SkillCreate::ActiveSkillList& row = SkillCreate::instance->activeSkills[size_t(id)];
  row.ActiveSkillLevel = skill.Level;
  // Level 30 with a base of 4 and a balance of 1 gives 120. Level 100 with a base of 1,000,000 is
  // already 100,000,000, and a balance of 22 would take that past the range of int, hence satMul.
  row.ActiveSkillDamage = satMul(skill.Level, row.ActiveSkillBaseDamage, row.BalanceDamage);
  row.ActiveSkillButton->setActive(true);
  row.rarityRing->color = RarityColor(skill);
  Skillslots[size_t(slot)]->show(skill, row.ActiveSkillDamage);
  UIManager::instance->skillResetInfo->setActive(false);
  SkillCreate::instance->ActiveSkillReady(id);
}

// There are more drawable skills than slots, so one is always left.
int SkillManager::drawUnheldSkill() {
  std::vector<int> unheld;
  for (int id = 0; id < Skill::kCount; ++id) {
    if (Skill::isDrawable(id) && !CheckIfItemIsInInventory(id)) unheld.push_back(id);
  }
  // Of the 20 skills 18 can be drawn and at most 10 are held, so at least 8 are left. The upper
  // end of range is exclusive.
  return unheld[size_t(random().range(0, int(unheld.size())))];
}

int SkillManager::rollLevel() {
  const int level = RandomGrade();
  // While the cap holds, a roll of 45 for a hero of level 12 becomes 12.
  return StageManager::instance->stageGradeLimit <= kLastCappedGrade
             ? std::min(level, MainManager::instance->playerLevel)
             : level;
}

int SkillManager::RandomGrade() {
  const int roll = random().range(1, kLevelBands.back().upTo + 1);
  // A roll of 350 passes the limits 10 and 100 and stops at 500, so the level comes from 40 to 69.
  const LevelBand& band = *std::ranges::lower_bound(kLevelBands, roll, {}, &LevelBand::upTo);
  return random().range(band.lowest, band.highest + 1);
}

Color SkillManager::RarityColor(const Skill& skill) {
  // Level 15 still takes the first colour and level 16 the second; a level above 100 has none and
  // gives kClear.
  const auto rarity = std::ranges::lower_bound(kRarities, skill.Level, {}, &Rarity::upTo);
  return rarity == kRarities.end() ? kClear : rarity->color;
}

void SkillManager::RemoveItem(int id) {
  const int slot = slotOf(id);
  // The test for kNone matters because slotOf would find an empty slot for it, and the id would
  // then index activeSkills with -1.
  if (id == Skill::kNone || slot < 0) return;
  SkillCreate::instance->activeSkills[size_t(id)].ActiveSkillButton->setActive(false);
  SkillCreate::instance->PassiveSkillOff(id);
  Skillslots[size_t(slot)]->clear();
  // The change is not saved here; in a reroll the AddskillItem that follows writes all slots.
  Skills[size_t(slot)] = {};
}

void SkillManager::LockthisSkill(SkillData& card) { card.LockSkill(); }

bool SkillManager::allLocked() const {
  const auto held = std::ranges::count_if(Skills, [](const Skill& skill) { return skill.ID != Skill::kNone; });
  // With no skill held this is false, so a reroll can still fill empty slots.
  return held > 0 && held == std::ranges::count_if(Skillslots, &SkillData::lockthis);
}

void SkillManager::RandomSkill() {
  SoundManager::instance->UIButtonSound();
  CostManager& wallet = *CostManager::instance;
  // Both refusals come before the payment, so a refused reroll costs nothing and counts for no
  // mission or quest.
  if (allLocked()) return wallet.NotEnoughCost(texts().textInfo[info::kAllSkillsLocked]);
  if (wallet.diacost < kRerollPrice) return wallet.NotEnoughCost(texts().textInfo[info::kNotEnoughDiamonds]);

  wallet.SubToDia(kRerollPrice);
  TutorialManager::instance->MissonCountAddUpdate(missionEvent::kSkillsRerolled);
  QuestManager::instance->SkillResetCount();
  for (size_t slot = 0; slot < Skills.size(); ++slot) {
    if (Skillslots[slot]->lockthis) continue;
    // The old skill leaves before the draw, so it may be drawn again. Slots are redone in order,
    // so the one just emptied is the first empty slot and receives the new skill.
    RemoveItem(Skills[slot].ID);
    AddskillItem(drawUnheldSkill(), false);
  }
}

}  // namespace vigil
