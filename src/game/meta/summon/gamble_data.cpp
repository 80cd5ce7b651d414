/*
 * Shows one store slot's unit and sells it for diamonds, with the bought mark saved by slot so
 * that a sold offer still shows as sold when it is restored.
 */
#include "game/meta/summon/gamble_data.h"

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/collection/bag/inventory.h"
#include "game/collection/catalogue/item_database.h"
#include "game/core/save/saved_counts.h"
#include "game/core/save/write_json.h"
#include "game/core/wallet/diamond_prices.h"
#include "game/core/wallet/info_line.h"
#include "game/meta/summon/gamble_manager.h"
#include "game/texts/text_ids.h"

namespace vigil {

std::string GambleData::boughtKey(int slot) { return saveKey("GambleSlot", slot); }

void GambleData::offer(int inSlot, int kind) {
  slot = inSlot;
  id = kind;
  const Item& item = *ItemDatabase::instance->FetchItemByID(id);
  iconImage->sprite = item.Sprite;
  title->setText(item.Title);
  showBought(WriteJson::instance->GetInt(boughtKey(slot)) == 1);
}

void GambleData::AddthisGambleItem() {
  Inventory& bag = *Inventory::instance;
  // Tested before the payment, so a full bag costs no diamonds.
  if (bag.full()) return tellInfo(info::kBagFull);
  if (!payDiamonds(GambleManager::kUnitPrice)) return;
  bag.AddItem(id, true, false, 1, 0, false);
  saveValue(boughtKey(slot), 1);
  showBought(true);
  // Must stay last. The purchase that empties the store can refresh it, which sets the bought
  // marks back to 0 and destroys this offer; a mark saved afterwards would show the new offer as
  // sold.
  GambleManager::instance->AllBuyItems();
}

void GambleData::showBought(bool bought) {
  iconImage->color = bought ? kClear : kWhite;
  thisBuyButton->interactable = !bought;
  soldMark->setActive(bought);
}

}  // namespace vigil
