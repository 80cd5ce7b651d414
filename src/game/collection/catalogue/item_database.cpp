/*
 * Reads the table of unit kinds into a vector whose index is the kind number, which lets
 * FetchItemByID() look a kind up by position after a bounds check.
 */
#include "game/collection/catalogue/item_database.h"

#include "game/core/saturating.h"
#include "game/texts/translation_manager.h"
#include "platform/assets.h"

namespace vigil {

Item ItemDatabase::UnitsInit(int id, const Data& row, int stageLevel) const {
  Item kind;
  kind.ID = row["id"].asInt(id, id);
  kind.Title = texts().unitName[id];
  kind.Att = row["attack"].asInt(1, kLargestInt);
  kind.Hp = row["hp"].asInt(1, kLargestInt);
  kind.GambleTeir = row["tier"].asInt(1, 10);
  kind.Slug = row["drawing"].asString();
  kind.Sprite = id == 0 ? nullptr : &assets().sprite(kind.Slug);
  // With a stageLevel of 10, kind 5 of tier 3 gets 10 * 3 + 5 + 2 = 37. Kind 0 leaves the tier out
  // and gets 2.
  kind.Rarity = (id == 0 ? 0 : stageLevel * kind.GambleTeir) + id + 2;
  return kind;
}

void ItemDatabase::ConstructItemDatabase() {
  const Data table = assets().data("data/units.json");
  const int daysPerTier = table["stageLevel"].asInt(0, 1000);
  const Data kinds = table["kinds"];
  if (kinds.size() != kUnitKinds + 1) kinds.fail("needs one entry for each kind, from 0 on");
  // push_back may move earlier entries as the vector grows, so take pointers to them only after
  // this loop.
  for (int id = 0; id <= kUnitKinds; ++id) database.push_back(UnitsInit(id, kinds.at(id), daysPerTier));
}

const Item* ItemDatabase::FetchItemByID(int id) const {
  return id >= 0 && id < std::ssize(database) ? &database[id] : nullptr;
}

}  // namespace vigil
