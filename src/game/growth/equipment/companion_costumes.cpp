// The companion's costumes, which come with shop goods.
#include "engine/graphics/rig.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/save/write_json.h"
#include "game/growth/equipment/item_manager.h"
#include "game/growth/hero/dra_ui_receive.h"
#include "game/texts/translation_manager.h"
#include "platform/assets.h"

namespace vigil {

void ItemManager::readCompanionCostumes() {
  const Data drawings = assets().data("data/equipment.json")["companionCostumes"];
  for (size_t i = 0; i < dragonCashAvatars.size(); ++i) {
    // An entry without a drawing leaves its pointer null, which marks the costume as not offered:
    // it cannot be worn and its row is not filled in. This must therefore run before
    // loadCompanionCostumes.
    if (!drawings.at(i).isNull()) dragonCashAvatars[i] = &assets().rig(drawings.at(i).asString());
  }
}

void ItemManager::loadCompanionCostumes() {
  WriteJson& store = *WriteJson::instance;
  for (int i = 0; i < kCompanionCostumes; ++i) {
    // Costume 0 is owned without a save entry. Ownership is filled in first because
    // DragonLadyEvent refuses a costume that is not owned.
    dragonUnitEventNums[size_t(i)] = i == 0 || store.GetInt(saveKey("dragonUnitEventOn", i)) == 1;
  }
  // Needed although DragonLadyEvent also refreshes the rows, since it returns early when it
  // refuses the saved costume.
  showCompanionCostumes();
  DragonLadyEvent(store.GetInt("dragonUnitEventNum"));
}

void ItemManager::DragonLadyEvent(int costume) {
  // A negative number becomes a huge index here, so the single bound below refuses both ends of
  // the range.
  const auto index = size_t(costume);
  if (index >= dragonCashAvatars.size() || !dragonCashAvatars[index] || !dragonUnitEventNums[index]) return;
  UnitFSM& companion = *UnitManager::instance->companion;
  companion.rig->wear(*dragonCashAvatars[index]);
  companion.object().get<DraUIReceive>()->showWeapon();
  dragonUnitEventNum = costume;
  WriteJson::instance->SetInt("dragonUnitEventNum", costume);
  showCompanionCostumes();
}

void ItemManager::DragonUnitOn(int costume) {
  // An index out of range throws here, before anything is written to the save. Owning a costume
  // does not put it on.
  dragonUnitEventNums.at(size_t(costume)) = true;
  WriteJson::instance->SetInt(saveKey("dragonUnitEventOn", costume), 1);
  showCompanionCostumes();
}

void ItemManager::showCompanionCostumes() {
  // Each row is worked out afresh from what is owned and worn, so callers change that state first
  // and then call this.
  for (int i = 0; i < kCompanionCostumes; ++i) {
    if (!dragonCashAvatars[size_t(i)]) continue;
    const ItemsData& view = dragonCashAvatarsItems[size_t(i)];
    const bool owned = dragonUnitEventNums[size_t(i)];
    view.nameText->setText(texts().avartarTitleText[i]);
    view.addText->setText(texts().avartarScriptText[i]);
    view.plus->setText(owned ? texts().soldOutText : texts().buyText);
    // Buying and wearing exclude each other: an owned costume loses the first button and gains the
    // second.
    view.wear2Button->interactable = !owned;
    view.wearButton->setActive(owned);
    view.wearImage->setActive(i == dragonUnitEventNum);
    WearButtonChange(i == dragonUnitEventNum, view, false);
  }
}

}  // namespace vigil
