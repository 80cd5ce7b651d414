/*
 * Fills a bag cell with one unit: the kind supplies its name, picture and base figures, the record
 * what belongs to that unit alone. become() sets the fields before Reseting() draws them, and
 * record() gathers four of them back, for ReceiveAB() to save and copyLook() to pass on.
 */
#include "game/collection/bag/item_data.h"

#include "game/collection/bag/bag.h"
#include "game/collection/catalogue/item.h"
#include "game/collection/panel/ability_receive.h"
#include "game/collection/tier_display.h"
#include "game/collection/unit_formulas.h"

namespace vigil {

void ItemData::become(const Item& kind, const UnitRecord& record) {
  item = &kind;
  id = kind.ID;
  Title = kind.Title;
  icon = kind.Sprite;
  baseAB = kind.Att + kind.Hp;
  ranGrade = record.tier;
  itemLock = record.locked;
  jewelSlotNum = record.sockets;
  curStageGrade = 0;
  setExtraStats(record.RdAb, record.tier);
  Reseting();
}

UnitRecord ItemData::record() const { return {ranGrade, RdAb, itemLock, jewelSlotNum}; }

void ItemData::Reseting() {
  BagCell::Reseting();
  nameText->setText(plusMarks());
  showTier(ranGrade, *tier, *nameText, *frame);
  // With jewelSlotNum 2, sockets 0 and 1 show and the rest are hidden.
  for (int socket = 0; socket < kMostSockets; ++socket) jewelSlots[socket]->setActive(socket < jewelSlotNum);
}

void ItemData::ReceiveAB() const { saveRecord(RecordForm::Bag, slot, record()); }

void ItemData::copyLook(const BagCell& source) {
  const auto& unit = static_cast<const ItemData&>(source);
  // become() puts curStageGrade back to 0, so the copy's price is worked out without the source's
  // stage.
  become(*unit.item, unit.record());
}

int ItemData::price() const { return unitSalePrice(item->Att, item->Hp, ranGrade, curStageGrade); }

void ItemData::choose() { inv->detailPanel->showUnit(*this); }

}  // namespace vigil
