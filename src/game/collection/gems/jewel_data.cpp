/*
 * Turns a JewelClass into a bag cell and copies its values into the fields that cells share. What
 * is saved, copied and priced comes from jewel itself, so a change to a shared field alone is
 * lost.
 */
#include "game/collection/gems/jewel_data.h"

#include "game/collection/gems/jewel_manger.h"
#include "game/collection/panel/ability_receive.h"
#include "game/core/save/write_json.h"
#include "game/core/ui/ui_manager.h"
#include "game/texts/translation_manager.h"

namespace vigil {

void JewelData::become(const JewelClass& gem) {
  jewel = gem;
  // baseAB carries the kind because the Gems bag sorts by it.
  id = baseAB = gem.ID;
  ranGrade = gem.rate;
  icon = gem.jewelImage;
  Title = texts().rateStrings[gem.rate - 1] + " " + gem.name;
  itemLock = gem.itemLock;
  Reseting();
}

void JewelData::ReceiveAB() const {
  WriteJson::instance->SetInt(saveKey(kGemGradeKey, slot), jewel.rate);
  WriteJson::instance->SetInt(saveKey(kGemLockKey, slot), jewel.itemLock);
}

void JewelData::copyLook(const BagCell& source) { become(static_cast<const JewelData&>(source).jewel); }

void JewelData::setLocked(bool locked) {
  // ReceiveAB() saves the lock from jewel, so it must change along with the cell's own.
  jewel.itemLock = locked;
  BagCell::setLocked(locked);
}

void JewelData::choose() {
  if (JewelManger::instance->jewelEquip) {
    UIManager::instance->UnitAbilityScreen->get<AbilityReceive>()->toggleGem(*this);
  } else {
    inv->detailPanel->showGem(*this);
  }
}

}  // namespace vigil
