// What the rows of the shop show.
#include <fmt/format.h>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/core/save/write_json.h"
#include "game/growth/equipment/item_manager.h"
#include "game/texts/translation_manager.h"

namespace vigil {
namespace {

constexpr int kUnequip = 9, kEquip = 10, kEquipped = 11;  // in playerABText

// Nothing for a stat that the item lacks.
std::string statWord(const std::string& word, int value) { return value == 0 ? "" : fmt::format("{}{} ", word, value); }

// Rings and avatars join one piece for each stat that isn't zero. Each piece ends in its own
// space, so the pieces need no separator and a missing stat leaves no gap. Heads show one fixed
// text whatever their numbers are.
std::string statLine(const Catalogue& shelf, const Gear& gear) {
  const TextTable& words = texts();
  if (gear.kind == GearKind::Head) return words.headAddText;
  if (gear.kind == GearKind::Avatar) return statWord(words.attText, gear.addATT) + statWord(words.hPText, gear.addHP);
  if (gear.kind == GearKind::Ring) {
    return statWord(words.drainText, gear.ringStat(gear.drainHP)) + statWord(words.avdText, gear.ringStat(gear.avd)) +
           statWord(words.attSPText, gear.ringStat(gear.attSpeed)) +
           statWord(words.moveSPText, gear.ringStat(gear.moveSpeed));
  }
  std::string line =
      fmt::format("{} {}", gear.kind == GearKind::Weapon ? words.attText : words.hPText, gear.strength());
  // The worn row also shows a sum taken over the whole shelf, so its text can go stale when
  // another row changes. Redrawing a single row is therefore not enough.
  if (gear.wearing) line += fmt::format("  <color=#A7F2C784>{} {}</color>", words.allEnchantText, shelf.levelSum());
  return line;
}

void showTexts(const Catalogue& shelf, const Gear& gear) {
  const ItemsData& view = gear.thisItems;
  view.nameText->setText(gear.name);
  view.addText->setText(statLine(shelf, gear));
  // Rows leave unused widgets null, so the level label may be touched only for gear that can be
  // enchanted, and the material label only for heads.
  if (gear.enchantable()) view.levelText->setNumber(gear.level);
  if (gear.kind == GearKind::Head) {
    view.matrialText->setText(texts().headScriptText[gear.id]);
    view.goldText->setText(fmt::format("{}/{}", gear.materialCount, gear.gold));
  } else {
    view.goldText->setNumber(gear.gold);
  }
}

// Here soldOut means that the hero owns the item: the buy button gives way to the wear and enchant
// buttons.
void ButtonChange(bool soldOut, const ItemsData& view) {
  view.sellButton->setActive(!soldOut);
  view.wearButton->setActive(soldOut);
  if (view.enchantButton) view.enchantButton->setActive(soldOut);
}

}  // namespace

void ItemManager::showAndSave(const Catalogue& shelf) {
  const int bossLevel = std::max(WriteJson::instance->GetInt("bossLevel"), 1);
  // Enchantable gear is bought in order: a row opens once the row before it is owned, and the
  // first is open from the start. With rows 1 and 2 owned, row 3 can be bought and row 4 cannot.
  // Other gear ignores the order.
  bool inTurn = true;
  for (const Gear& gear : shelf.rows) {
    const ItemsData& view = gear.thisItems;
    showTexts(shelf, gear);
    ButtonChange(gear.soldOut, view);
    view.sellButton->interactable = inTurn || !gear.enchantable();
    view.wearImage->setActive(gear.wearing);
    // With bossLevel 3, unowned weapons from id 4 up show the lock. An owned weapon never shows
    // it.
    view.lockImage->setActive(gear.kind == GearKind::Weapon && !gear.soldOut && gear.id > bossLevel);
    WearButtonChange(gear.wearing, view, gear.kind != GearKind::Avatar);
    inTurn = gear.soldOut;
  }
  shelf.save();
}

// An avatar can't be taken off by its button, so while worn it reads kEquipped instead of
// kUnequip.
void ItemManager::WearButtonChange(bool wearing, const ItemsData& view, bool comesOff) const {
  const int wornText = comesOff ? kUnequip : kEquipped;
  view.wearText->setText(texts().playerABText[wearing ? wornText : kEquip]);
  view.wearButton->sprite = wearing ? red : green;
}

}  // namespace vigil
