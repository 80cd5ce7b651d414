#include "soak/key_families.h"

#include <map>
#include <set>

namespace vigil::soak {

const char* const kRareKeys = R"(
set Jewel_Slot_ID_0_7 3
set Jewel_Slot_Rate_0_7 2
set Player02On 1
set CurPlayerNum 2
set day30StartTimestamp 1750000000
set rewardDayCount10 2
set reward3xOnSec 1751000000
set fastLevelupOnSec 1751000000
set onedayOnSec 1750110000
set SeverLoad 0
set first 1
)";

int firstBeyondRange(const std::string& family) {
  // The others are switches, or counts with no end.
  constexpr int kBeyondSwitch = 2;
  static const std::map<std::string, int> kBeyond = {
      {"AllBuyItemsNum", 5},       {"ArmorsEnchantLevel", 1000},
      {"AttendanceCount", 8},      {"AuraManager", 30},
      {"BagSlotCount", 5001},      {"BootsEnchantLevel", 1000},
      {"BossLevelCoolTime", 601},  {"CollectionCount", 95},
      {"CollectionRewardYet", 4},  {"CurPlayerNum", 5},
      {"CurSummonSec", 301},       {"DraRanNum", 3},
      {"DraSkillCoolTime", 181},   {"Gamble", 95},
      {"GambleCoolTime", 301},     {"GameStartAlready", 3},
      {"HeadsEnchantLevel", 1000}, {"Inventory", 95},
      {"Item_Split", 80000001},    {"JewelManager", 7},
      {"JewelSlotCount", 5001},    {"Jewel_Grade", 7},
      {"Jewel_Slot_ID", 7},        {"Jewel_Slot_Rate", 7},
      {"MainLevel", 5001},         {"MemberslotCount", 95},
      {"MissionClearNum", 3},      {"MissionId", 26},
      {"MissioncurCount", 21},     {"RingsEnchantLevel", 1000},
      {"SkillManager", 20},        {"Skill_Level", 101},
      {"StageGrade", 2},           {"StageLimit", 32},
      {"SummonAllCard", 100},      {"TransNum", 3},
      {"UpgradeManager", 95},      {"Upgrade_Level", 100},
      {"Upgrade_Split", 8000001},  {"WeaponsEnchantLevel", 1000},
      {"autoAdCoolTime", 1201},    {"curSeverLoadSec", 1801},
      {"curSeverSaveSec", 1801},   {"curbossAttBonusSec", 901},
      {"curmeatBonusSec", 601},    {"curmithrilBonusSec", 601},
      {"curtimeAttBonusSec", 901}, {"dragonUnitEventNum", 4},
      {"fairyTownSec", 601},       {"meatAmount", 101},
      {"missionNum", 11},          {"offenseSec", 361},
      {"relationshipAmount", 101}, {"relationshipTime", 61},
      {"rewardDayCount", 3},       {"skillSlotPlus", 7},
  };
  const auto known = kBeyond.find(family);
  return known == kBeyond.end() ? kBeyondSwitch : known->second;
}

bool follows(const std::string& family, const std::string& leader) {
  static const std::set<std::pair<std::string, std::string>> kFollowers = {
      // The store draws new offers at the first start, and when its time is up.
      {"Gamble", "GambleCoolTime"},
      {"Gamble", "GameStart"},
      // A kind that was never seen is discovered anew in the bag.
      {"CollectionRewardYet", "CollectionNewMon"},
      // The list opens at the highest grade.
      {"StageGrade", "StageGradeLimit"},
      // The mails of a run that has ended are forgotten.
      {"rewardDayCount", "day30StartTimestamp"},
      // With no videos to watch, auto play needs no countdown.
      {"autoAdCoolTime", "OneChance"},
      {"autoAdCoolTime", "autoPlayticketConut"},
      // A bag slot beyond the largest capacity, which an older build sold, is paid back.
      {"diacost", "BagSlotCount"},
      {"diacost", "JewelSlotCount"},
      // What is owed is paid.
      {"goldcost", "OwedReward"},
      {"diacost", "OwedReward"},
      {"mithrilcost", "OwedReward"},
      {"RebirthStone", "OwedReward"},
  };
  return kFollowers.contains({family, leader});
}

}  // namespace vigil::soak
