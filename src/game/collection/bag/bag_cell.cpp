/*
 * Sends a tap on a cell to the Synthesis box or to the cell's own action, and keeps the marks on
 * its picture in step with its fields.
 */
#include "game/collection/bag/bag_cell.h"

#include "engine/widgets/image.h"
#include "game/collection/bag/inventory.h"
#include "game/collection/synthesis/mix_box.h"
#include "game/core/presentation/sound_manager.h"

namespace vigil {

void BagCell::AbilityReceiveButton() {
  SoundManager::instance->UIButtonSound();
  // Copies are tested for first: they are tapped while the box is open, and would otherwise reach
  // toggle as if they were cells of the bag.
  if (buttonChange) {
    MixBox::instance->ProbabilitySub(curMixBoxSlot);
  } else if (Inventory::instance->mixboxOn) {
    MixBox::instance->toggle(*this);
  } else {
    choose();
  }
}

void BagCell::LockThisItem() { setLocked(true); }
void BagCell::UnLockThisItem() { setLocked(false); }

void BagCell::RemoveThisItemDataScreen() { inv->offerSale(*this); }
void BagCell::RemoveThisItemData() { inv->remove(*this); }

void BagCell::setLocked(bool locked) {
  itemLock = locked;
  itemLockImage->setActive(locked);
  // Saving comes last because ReceiveAB writes the cell as it now stands, with the new lock.
  ReceiveAB();
}

void BagCell::setChecked(bool checked) {
  checkOn = checked;
  check->setActive(checked);
}

void BagCell::Reseting() {
  iconImage->sprite = icon;
  itemLockImage->setActive(itemLock);
  neweff->setActive(false);
  setChecked(false);
  buttonChange = false;
}

}  // namespace vigil
