/*
 * Builds a catalogue from the equipment data and the text table, then lays the player's progress
 * over it from the save. readCatalogue must come before load, which walks the rows and uses the
 * key prefix set there. An item's id is its position in its table and is part of its save keys,
 * its art name and its price, so reordering a table would hand progress to other items.
 */
#include "game/growth/equipment/catalogue.h"

#include "game/collection/catalogue/item_database.h"
#include "game/core/saturating.h"
#include "game/core/save/write_json.h"
#include "game/texts/text_table.h"
#include "platform/assets.h"

namespace vigil {
namespace {

constexpr int kHelmetMaterials = 10000;
constexpr int armorSellGold = 1, bootsSellGold = 6, ringsSellGold = 30;  // price factors
// Far beyond any run of luck; it only bounds a damaged save.
constexpr int kHighestLevel = 999;

// What differs between the kinds when a catalogue is read. Without a names array, each entry must
// carry the name of its own label.
struct Shelf {
  const char* table;
  const char* keyPrefix;
  const char* art;
  bool drawnOnHero;
  const TextArray TextTable::*names;
};

// By GearKind. The costumes name their own labels.
constexpr std::array<Shelf, 6> kShelves{{
    {"weapons", "Weapons", "gear/weapon_", true, &TextTable::weaponTitleText},
    {"armors", "Armors", "gear/armor_", true, &TextTable::armorTitleText},
    {"boots", "Boots", "gear/boots_", true, &TextTable::bootsTitleText},
    {"rings", "Rings", "icons/ring_", false, &TextTable::ringTitleText},
    {"heads", "Heads", "gear/head_", true, &TextTable::headTitleText},
    {"avatars", "Avatars", "icons/costume_", false, nullptr},
}};

void readStats(Gear& gear, const Data& entry) {
  // A stat the entry leaves out counts as zero, so the data lists only what an item has.
  const auto stat = [&](const char* name) { return entry.has(name) ? entry[name].asInt(0, kLargestInt) : 0; };
  gear.addATT = stat("addATT");
  gear.addHP = stat("addHP");
  gear.drainHP = stat("drainHP");
  gear.avd = stat("avd");
  gear.attSpeed = stat("attSpeed");
  gear.moveSpeed = stat("moveSpeed");
  if (gear.kind == GearKind::Head) gear.materialId = entry["materialId"].asInt(1, kUnitKinds);
  // The formula needs the id, so the kind and id must be set before the stats are read.
  gear.gold = gear.kind == GearKind::Avatar ? entry["gold"].asInt(1, kLargestInt) : gearPrice(gear.kind, gear.id);
}

}  // namespace

// Level 0 gives the plain stat and each level adds it once more: 10 at level 3 gives 40.
int Gear::strength() const { return satMul(kind == GearKind::Weapon ? addATT : addHP, level + 1); }
// Zero means the ring lacks this stat, and enchanting does not create it: at level 4 a base of 3
// gives 7, but a base of 0 stays 0.
int Gear::ringStat(int base) const { return base == 0 ? 0 : satAdd(base, level); }

const Gear* Catalogue::worn() const {
  const auto found = std::ranges::find_if(rows, &Gear::wearing);
  return found == rows.end() ? nullptr : &*found;
}

int Catalogue::levelSum() const {
  int sum = 0;
  for (const Gear& gear : rows) sum += gear.level;
  return sum;
}

// The worn item's own level is also in the sum. Armour of 20 at level 2, beside another at level
// 4, gives 60 + 6 = 66. With nothing worn the levels give nothing.
int Catalogue::total() const { return worn() ? satAdd(worn()->strength(), levelSum()) : 0; }

void Catalogue::wearOnly(const Gear* chosen) {
  // Compares addresses, so the chosen item must be an element of these rows; a copy would match
  // none and take everything off.
  for (Gear& gear : rows) gear.wearing = &gear == chosen;
}

void Catalogue::load() {
  WriteJson& store = *WriteJson::instance;
  const Gear* lastWorn = nullptr;
  for (Gear& gear : rows) {
    const auto read = [&](const std::string& prefix) { return store.GetInt(saveKey(prefix, gear.id)); };
    if (gear.enchantable()) gear.level = std::clamp(read(keyPrefix + "EnchantLevel"), 0, kHighestLevel);
    gear.soldOut = read(keyPrefix + "SoldOut") == 1;
    // Should a save mark several items as worn, the last one wins, and wearOnly clears the others.
    if (read(keyPrefix + "Wearing") == 1) lastWorn = &gear;
    // This key has no catalogue prefix; only helmets use it, so their ids cannot clash with
    // another kind's.
    if (gear.kind == GearKind::Head) gear.materialCount = std::max(read("materialCount"), 0);
  }
  wearOnly(lastWorn);
}

void Catalogue::save() const {
  for (const Gear& gear : rows) {
    const auto write = [&](const std::string& prefix, int value) {
      WriteJson::instance->SetInt(saveKey(prefix, gear.id), value);
    };
    if (gear.enchantable()) write(keyPrefix + "EnchantLevel", gear.level);
    write(keyPrefix + "SoldOut", gear.soldOut);
    // Written for unworn items too, so that the mark of an item since taken off is overwritten.
    write(keyPrefix + "Wearing", gear.wearing);
    if (gear.kind == GearKind::Head) write("materialCount", gear.materialCount);
  }
}

Catalogue readCatalogue(GearKind kind, const Assets& assets, const TextTable& texts) {
  const Shelf& shelf = kShelves[size_t(kind)];
  Catalogue catalogue;
  catalogue.keyPrefix = shelf.keyPrefix;
  for (const Data& entry : assets.data("data/equipment.json")[shelf.table].items()) {
    // This reference holds only until the next row is added, which may move them all.
    Gear& gear = catalogue.rows.emplace_back();
    gear.kind = kind;
    gear.id = int(catalogue.rows.size()) - 1;
    gear.name = shelf.names ? (texts.*shelf.names)[gear.id] : texts.label(entry["name"].asString());
    const std::string art = shelf.art + std::to_string(gear.id);
    gear.image = &assets.sprite(art);
    if (shelf.drawnOnHero) gear.outfit = &assets.rig(art);
    readStats(gear, entry);
  }
  return catalogue;
}

int gearPrice(GearKind kind, int index) {
  // Worked in 64 bits because the powers soon leave the int range: 36 to the sixth is already
  // 2,176,782,336.
  const int64_t i = index, fourth = i * i * i * i;
  switch (kind) {
    // Integer division drops the fraction: index 3 gives 3 * 581 / 6 = 290, plus 200, so 490.
    case GearKind::Weapon: return saturate(i * (fourth + 500) / 6 + 200);
    case GearKind::Armor: return saturate(1000 * i + armorSellGold * (fourth * i * i + 1) + 200);
    case GearKind::Boots: return saturate(100 * (i + 1) + bootsSellGold * (fourth * i + 1));
    case GearKind::Ring: return saturate(ringsSellGold * (fourth * i + 1));
    default: return kHelmetMaterials;
  }
}

// Certain up to level 5, then ten points less per level: 90 at level 6, down to 40 from level 11
// on.
int enchantChance(int level) { return 100 - 10 * std::clamp(level - 5, 0, 6); }

}  // namespace vigil
