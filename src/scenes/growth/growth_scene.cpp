/*
 * Puts the two growth managers into a scene, then has the hero and equipment tabs, the rebirth
 * popups and the speakers built. The builders reach the managers through their static instances,
 * so addGrowthManagers must come before buildGrowth.
 */
#include "scenes/growth/growth_scene.h"

#include "game/growth/equipment/item_manager.h"
#include "game/growth/hero/main_manager.h"
#include "scenes/growth/growth_screens.h"

namespace vigil {

void addGrowthManagers(Scene& scene) {
  scene.add("ItemManager").add<ItemManager>();
  scene.add("MainManager").add<MainManager>();
}

void buildGrowth(Kit& kit) {
  buildHeroTab(kit);
  buildRebirthPopups(kit);
  buildEquipmentTab(kit);
  buildSpeakers(kit);
}

}  // namespace vigil
