// Where the pools of the shared effects are found. An effect hides itself when it has played:
//
//   effects.heartEff->show(position(), effects.effPool);
#pragma once

#include <vector>

#include "game/core/pools/object_pooler.h"

namespace vigil {

class EffectList : public Manager<EffectList> {
 public:
  // The parent of shown effects, floating numbers and projectiles.
  Object* effPool = nullptr;

  // Hit effects by a fighter's effect number; 4 is that of the skills.
  std::vector<ObjectPooler*> effectList;
  ObjectPooler* summonEffect = nullptr;  // a unit leaves the field
  ObjectPooler* deadEffect = nullptr;
  // Stars over a Guardian that is knocked out, drawn above the fighters so that a crowd does not hide it.
  Template knockedOutMark;
  ObjectPooler* enemyDeadEff = nullptr;
  ObjectPooler* summonLightEff = nullptr;
  ObjectPooler* enemySummonLightEff = nullptr;
  ObjectPooler* criDemEff = nullptr;  // its child "Text" is the Label for the doubled number
  ObjectPooler* drainEffect = nullptr;
  ObjectPooler* heartEff = nullptr;
  ObjectPooler* jewelEff = nullptr;  // a SpriteRenderer for an icon, and a OneDirection to start
  ObjectPooler* range03AttEffect = nullptr;
  ObjectPooler* goldTouch = nullptr;  // coins that lie on the field
  // Only its template is used: the coin that a Guardian drops.
  ObjectPooler* goldTouch01 = nullptr;
};

}  // namespace vigil
