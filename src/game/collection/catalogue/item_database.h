// The catalogue of unit kinds, one for the whole scene. It is built with the scene, before any start-up, and never
// changes, so pointers to its entries stay good.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/collection/catalogue/item.h"

namespace vigil {

class Data;

// Kinds run from 1 to this. Kind 0 is a placeholder, and a saved 0 means an empty slot.
inline constexpr int kUnitKinds = 94;

class ItemDatabase : public Manager<ItemDatabase> {
 public:
  // Entry i is kind i.
  std::vector<Item> database;

  void ConstructItemDatabase();
  // None when there is no such kind.
  const Item* FetchItemByID(int id) const;

 private:
  // `stageLevel` is the number of days from one summon tier to the next.
  Item UnitsInit(int id, const Data& row, int stageLevel) const;
};

}  // namespace vigil
