// Who fights on the player's side: the live party, the hero and the companion. It also changes the hero's avatar, runs
// the auto-play button with the period that a video grants, places graves and posts the first night's guards.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "game/combat/fighters/fighter_list.h"

namespace vigil {

class Button;
class Image;
class Label;
class ObjectPooler;
class PlayerFSM;
class UnitFSM;
struct RigArt;

class UnitManager : public Manager<UnitManager> {
 public:
  static constexpr int kAvatarCount = 4;
  static constexpr int autoButtoncoolTimeMax = 1200;

  struct Avatar {
    const RigArt* art = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    Object* chosenMark = nullptr;
  };

  // Guardians, soul and skill units that are on their feet, and the companion while she fights.
  FighterList units;
  // These last as long as the scene: a change of avatar keeps the hero's object and all that hangs on it.
  Object* playerObj = nullptr;
  PlayerFSM* hero = nullptr;
  Object* draLadyObj = nullptr;
  UnitFSM* companion = nullptr;
  // Where an ally that would stand about at a spot near the hero stands instead. A map may keep the party off what is
  // tapped on it, as far as each ally's figure reaches.
  std::function<Vec2(Vec2 spot, const UnitFSM& ally)> restSpot = [](Vec2 spot, const UnitFSM&) { return spot; };

  std::array<Avatar, kAvatarCount> avatars;
  int curPlayerNum = 1;

  int autoButtoncoolTime = 0;
  // A granted period is running.
  bool autoClose = false;
  Image* autoImage = nullptr;
  Image* autoImage01 = nullptr;
  Label* autoText = nullptr;
  Label* autoSecText = nullptr;

  ObjectPooler* Grave = nullptr;
  ObjectPooler* demageHeal = nullptr;
  ObjectPooler* godTier = nullptr;
  // The bodies of the soldier family.
  const RigArt* normalSkin = nullptr;
  const RigArt* darkSkin = nullptr;

  FighterList SaveUnits;
  std::vector<int> SaveUnitsNum;

  // Makes a speech bubble. Each guard gets one, hidden, which goes with it.
  Template guardDialog;
  Handle<Object> dialog, dialog01;
  Handle<Object> unitEv, unitEv01;

  void AvatarPlayer01() { chooseAvatar(1); }
  void AvatarPlayer02() { chooseAvatar(2); }
  void AvatarPlayer03() { chooseAvatar(3); }
  void AvatarPlayer04() { chooseAvatar(4); }
  void ChangePlayer(int avatar);
  void SetAvatar();
  // Saves that avatar 2, 3 or 4 is owned and refreshes the cells.
  void grantAvatar(int avatar);
  bool ownsAvatar(int avatar) const;

  void AutoButton();
  void AdAutoPlay();
  void AutoADStart();
  void AutoADScreenOpen();

  void GraveGenerate(Vec2 pos, int MonNum);
  void EventUnitSummon();
  void UnitEvDestroy();

  void UnitSell(int SellunitNum);
  void UnitSummon(int id);
  void Load();
  void LoadUnit();

  void onStart() override;
  int startOrder() const override;

 private:
  void chooseAvatar(int avatar);
  void restoreAvatar();
  void resumeAutoPlayPeriod();
  void setAutoPlay(bool on);
  void startAutoPlayPeriod(int length);
  void yieldToAdPass();
  void endAutoPlayPeriod();
  Object& postGuard(Vec2 post, Handle<Object>& bubble);

  RoutineId countdown_;
};

}  // namespace vigil
