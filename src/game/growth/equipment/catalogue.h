// The six catalogues of the equipment shop, and the rules of their prices. All share one record; an item is zero in the
// stats that its kind does not have.
#pragma once

#include <string>
#include <vector>

#include "game/growth/equipment/items_data.h"

namespace vigil {

class Assets;
class TextTable;
struct RigArt;
struct Sprite;

// In the order of the shop's tabs.
enum class GearKind { Weapon, Armor, Boots, Ring, Head, Avatar };

struct Gear {
  GearKind kind = GearKind::Weapon;
  int id = 0;
  std::string name;
  const Sprite* image = nullptr;
  const RigArt* outfit = nullptr;  // none for what is not drawn on the hero

  int addATT = 0;
  int addHP = 0;
  int drainHP = 0;
  int avd = 0;
  int attSpeed = 0;
  int moveSpeed = 0;
  int materialId = 0;  // the kind of monster whose graves hold a helmet's material
  int gold = 0;        // the price; a helmet's is in materials

  int level = 0;
  int materialCount = 0;
  bool soldOut = false;
  bool wearing = false;
  ItemsData thisItems;

  bool enchantable() const { return kind <= GearKind::Ring; }
  // A weapon's attack, or the hit points of an armour or shoes, at its enchant level.
  int strength() const;
  // One of a ring's four stats at its enchant level.
  int ringStat(int base) const;
};

struct Catalogue {
  std::string keyPrefix;
  std::vector<Gear> rows;
  Object* list = nullptr;  // its page of the shop

  // None when nothing is worn.
  const Gear* worn() const;
  // The enchant levels of all its items, which add to the one that is worn.
  int levelSum() const;
  // What the worn weapon, armour or shoes give.
  int total() const;

  // With none, takes off what is worn.
  void wearOnly(const Gear* chosen);
  void load();
  void save() const;
};

// From data/equipment.json.
Catalogue readCatalogue(GearKind kind, const Assets& assets, const TextTable& texts);

// Of anything but a costume, which has a price of its own.
int gearPrice(GearKind kind, int index);
// In per cent.
int enchantChance(int level);

}  // namespace vigil
