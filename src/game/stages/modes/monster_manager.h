// Puts the enemies of the field stages and the boss level on the map and keeps the list of all that live, in every
// mode. It also places chests and potions and lets the event pig loose. Set the map's state before spawning: a
// monster takes its stats from it.
#pragma once

#include <vector>

#include "game/combat/fighters/fighter_list.h"
#include "game/combat/fighters/spawning.h"

namespace vigil {

class ObjectPooler;

class MonsterManager : public Manager<MonsterManager> {
 public:
  FighterList enemies;

  ObjectPooler* Chest = nullptr;
  ObjectPooler* Hamjel = nullptr;
  ObjectPooler* potionObj = nullptr;
  // The bat nests of the defence; at least four.
  std::vector<Object*> opSpons;
  // What fighters copy and carry.
  Template bossLogoOBJ, tameIconButton, tameIconButton01, tameIcon;

  // The scene's only pig, and the defence's chest.
  Handle<Object> newObj, ChestObj;
  Handle<Object> levelBoss;
  // The kind of the last field boss, which the stage boss shares.
  int curId = 0;
  bool stageBossSummoning = false;

  void MonsterSpon(int id, int sponAmount);
  void BossSpon(int id);
  void NextStageBossSpon();
  void LevelBossSpon(int id);
  void NextLevelBossSpon(int id);
  void BossLevelMonsterSpon(int id, int sponAmount);
  Routine LateBossLevelMonsterSpon(int unitNum);
  void DfOpBatSpon();

  void EventChestUnitSpon();
  void EventChestUnitDFSpon();
  void EventDFPotionSpon(Vec2 unitPos);
  void EventHamjelUnitSpon();
  void TamingThisMonster(UnitFSM& unitFSM);

  void onStart() override;

 private:
  Object& place(int id, Boss rank, Vec2 around, Vec2 reach);
  Routine HamjelSponDeley();
};

}  // namespace vigil
