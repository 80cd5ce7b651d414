/*
 * Works out which avatars the player owns and turns the hero into the chosen one. A choice goes
 * through chooseAvatar, which changes the hero, saves the number and redraws the cells, while
 * restoreAvatar applies the saved number. Ownership is read from the store at each SetAvatar, so
 * the cells and the shop's offers follow from the saved flags.
 */
#include "engine/graphics/rig.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/save/write_json.h"
#include "game/core/ui/ui_manager.h"
#include "game/growth/equipment/item_manager.h"
#include "game/meta/shop/cash_shop_manager.h"

namespace vigil {
namespace {

const std::string kChosenKey = "CurPlayerNum";

std::string ownedKey(int avatar) { return saveKey("Player0", avatar) + "On"; }

}  // namespace

bool UnitManager::ownsAvatar(int avatar) const {
  // Numbers outside 1 to 4 count as not owned, so a saved 0 or 5 leaves the hero unchanged.
  return avatar == 1 || (avatar > 1 && avatar <= kAvatarCount && WriteJson::instance->GetInt(ownedKey(avatar)) == 1);
}

void UnitManager::grantAvatar(int avatar) {
  WriteJson::instance->SetInt(ownedKey(avatar), 1);
  SetAvatar();
}

void UnitManager::restoreAvatar() {
  if (const int saved = WriteJson::instance->GetInt(kChosenKey); ownsAvatar(saved)) ChangePlayer(saved);
  SetAvatar();
}

void UnitManager::chooseAvatar(int avatar) {
  if (ownsAvatar(avatar) && avatar != hero->UnitNum) {
    ChangePlayer(avatar);
    WriteJson::instance->SetInt(kChosenKey, avatar);
    SetAvatar();
  }
  UIManager::instance->AvatarSelectScreenOpen();
}

void UnitManager::ChangePlayer(int avatar) {
  curPlayerNum = hero->UnitNum = avatar;
  // Avatars count from 1 and cells from 0: avatar 4 takes its art from cell 3. The number is not
  // checked here; chooseAvatar and restoreAvatar test ownership first.
  hero->rig->setArt(*avatars[avatar - 1].art);
  ItemManager::instance->dressHero();
  hero->playerParams->InitParams();
}

void UnitManager::SetAvatar() {
  const CashShopManager& shop = *CashShopManager::instance;
  // Lines up with the cells by index; avatar 1 is owned from the start and has no offer.
  const std::array<Object*, kAvatarCount> offers{nullptr, shop.avatar01Button, shop.avatar02Button,
                                                 shop.avatar03Button};
  for (int index = 0; index < kAvatarCount; ++index) {
    const Avatar& cell = avatars[index];
    const bool owned = ownsAvatar(index + 1);
    cell.image->color = owned ? kWhite : kBlack;
    cell.button->interactable = owned;
    cell.chosenMark->setActive(index + 1 == curPlayerNum);
    if (owned && offers[index]) offers[index]->setActive(false);
  }
}

}  // namespace vigil
