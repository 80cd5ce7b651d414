/*
 * Sets up the unit collection in two steps, the managers and then the screens. The builders
 * dereference the managers' instance pointers, so addCollectionManagers must run before
 * buildCollection, and UIManager must exist as well.
 */
#include "scenes/collection/collection_scene.h"

#include "game/collection/archive/collection_manager.h"
#include "game/collection/archive/level_manager.h"
#include "game/collection/bag/inventory.h"
#include "game/collection/gems/jewel_manger.h"
#include "game/collection/roster/upgrade_manager.h"
#include "game/collection/synthesis/mix_box.h"
#include "scenes/collection/collection_screens.h"

namespace vigil {

void addCollectionManagers(Scene& scene) {
  scene.add("CollectionManager").add<CollectionManager>();
  scene.add("LevelManager").add<LevelManager>();
  scene.add("Inventory").add<Inventory>();
  scene.add("JewelManger").add<JewelManger>();
  scene.add("MixBox").add<MixBox>();
  scene.add("UpgradeManager").add<UpgradeManager>();
}

void buildCollection(Kit& kit) {
  buildRosterTab(kit);
  // The bag tab is an argument, so it is built before the member's panel, which keeps the widgets
  // it returns.
  buildMemberPanel(kit, buildBagTab(kit));
  buildBagPanels(kit);
  buildSaleScreens(kit);
  buildSynthesisScreens(kit);
  buildSlotPurchases(kit);
  buildHeroPanel(kit);
  buildArchive(kit);
  buildLevelList(kit);
}

}  // namespace vigil
