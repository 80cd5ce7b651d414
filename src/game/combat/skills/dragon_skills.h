// The companion's special skill. Its kind is drawn in advance and shown on its button: a shower of dark meteors, a
// berserk hero or an invulnerable one.
#pragma once

#include <array>

#include "engine/core/component.h"

namespace vigil {

class Button;
class Image;
class Label;
class ObjectPooler;
struct Sprite;

class DragonSkills : public Manager<DragonSkills> {
 public:
  enum Kind { kDarkMeteor, kBerserk, kShield, kKindCount };

  // Read by the hero's stats.
  float curdraBerserkATT = 1;
  float curdraBerserkHP = 1;
  bool invincible = false;

  int draRanNum = kDarkMeteor;  // the kind that comes next
  int draSkillCoolTime = 0;     // seconds left

  // From data/skills.json.
  int draSkillCoolTimeMax = 0;
  std::array<int, kKindCount> draSkillCountMax{};  // steps of each kind
  float draBerserkATT = 1;
  float draBerserkHP = 1;

  ObjectPooler* darkMeteor = nullptr;
  ObjectPooler* draBuff = nullptr;
  ObjectPooler* draShield = nullptr;
  Button* draSkillButton = nullptr;
  Image* draSkillIcon = nullptr;
  Label* draSkillCoolText = nullptr;
  Object* draSkillSet = nullptr;  // in the button's place while it cools down
  std::array<const Sprite*, kKindCount> draSkillIconSpr{};

  void onCreate() override;
  void onStart() override;

  void DraSkillOn();
  void RandomSkill();

 private:
  Routine meteorShower();
  Routine empowerHero(int kind);
  void setBerserk(bool on);
  void endUse();
  void coolDown(int time);
  void showReady(bool ready);

  Handle<Object> skillObj;
};

// Adds or removes one entry. Her skill and her attack each have their own, so she stays until both have ended.
void setCompanionInParty(bool joins);

}  // namespace vigil
