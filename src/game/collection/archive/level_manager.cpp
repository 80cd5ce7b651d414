/*
 * Draws one row per unit in SaveUnits and lets each row raise its kind's saved level or sell the
 * unit. SetLevelContents rebuilds the rows from SaveUnits, and addRow binds both buttons to the
 * unit number. Purchase saves a higher level, redraws the rows from the save and initialises the
 * tagged units again. sellPurchase goes through a full rebuild instead, because the set of rows
 * may have changed.
 */
#include "game/collection/archive/level_manager.h"

#include <fmt/format.h>

#include "engine/core/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/collection/archive/level_up.h"
#include "game/collection/catalogue/item_database.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/tags.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/saturating.h"
#include "game/core/save/write_json.h"

namespace vigil {
namespace {

const Item& kindOf(int unitNum) { return ItemDatabase::instance->database[unitNum]; }

// By the name of the kind's drawing, which no language changes.
std::string levelKey(int unitNum) {
  // The key takes what follows the first underscore, so a drawing "a_fox" gives "CollCountfox".
  // Without an underscore, find gives npos, adding 1 wraps to 0, and the whole name is used.
  const std::string& drawing = kindOf(unitNum).Slug;
  return "CollCount" + drawing.substr(drawing.find('_') + 1);
}

// A saved level of zero or less reads as 1, so the formulas below start from level 1.
int levelOf(int unitNum) { return std::max(WriteJson::instance->GetInt(levelKey(unitNum)), 1); }

}  // namespace

void LevelManager::SetLevelContents() {
  // The list is emptied before its objects are destroyed, so buttonITems holds no pointer to a
  // destroyed view.
  for (const Row& row : std::exchange(buttonITems, {})) row.view->object().destroy();
  eachFighter<PlayerParams>(UnitManager::instance->SaveUnits,
                            [this](const PlayerParams& unit) { addRow(unit.unitNum); });
  screen->setActive(true);
}

void LevelManager::addRow(int unitNum) {
  LevelUp& view = *button().get<LevelUp>();
  view.object().setParent(&scroll->object());
  view.icon->sprite = kindOf(unitNum).Sprite;
  view.UnitName->setText(kindOf(unitNum).Title);
  view.thisButton->object().name = fmt::format("Purchase({})", unitNum);
  view.thisButton->onClick = [this, unitNum] { Purchase(unitNum); };
  view.sellButton->object().name = fmt::format("sellPurchase({})", unitNum);
  view.sellButton->onClick = [this, unitNum] { sellPurchase(unitNum); };
  buttonITems.push_back({unitNum, &view});
  drawRow(buttonITems.back());
}

void LevelManager::drawRow(const Row& row) const {
  const int unit = row.unitNum, level = levelOf(unit);
  const int growth = satAdd(satMul(unit, level), satMul(2, level, level));
  // This is what growth gains with one more level. For unit 3 at level 2, growth is 6 + 8 = 14,
  // and at level 3 it is 9 + 18 = 27; the gain of 13 is 3 + 8 + 2.
  const int gain = satAdd(unit, satMul(4, level), 2);
  row.view->maxHp->setNumber(satAdd(20 * unit * unit, growth));
  row.view->attack->setNumber(satAdd(4 * unit * unit, growth));
  row.view->plushp->setNumber(gain);
  row.view->plusatt->setNumber(gain);
  row.view->cost->setNumber(satMul(30, unit, level, level));
  row.view->levelCount->setNumber(level);
}

void LevelManager::Purchase(int unitNum) {
  SoundManager::instance->UIButtonSound();
  WriteJson::instance->SetInt(levelKey(unitNum), satAdd(levelOf(unitNum), 1));
  UpdateItems();
}

void LevelManager::UpdateItems() const {
  // Rows of the same kind share one saved level, so a purchase on one of them has to redraw the
  // others too.
  for (const Row& row : buttonITems) drawRow(row);
  resetUnits();
}

void LevelManager::resetUnits() const {
  for (const Object* unit : scene().allWithTag(tag::kUnit)) {
    if (PlayerParams* stats = unit->get<PlayerParams>()) stats->InitParams();
  }
}

void LevelManager::sellPurchase(int unitNum) {
  SoundManager::instance->UIButtonSound();
  UnitManager::instance->UnitSell(unitNum);
  SetLevelContents();
}

}  // namespace vigil
