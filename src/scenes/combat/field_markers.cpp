#include "engine/core/scene.h"
#include "engine/graphics/rig.h"
#include "engine/widgets/label.h"
#include "engine/widgets/screen.h"
#include "game/combat/fighters/tame_recv.h"
#include "game/combat/party/drag_and_drops.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/pools/destroyself.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/pools/one_direction.h"
#include "game/core/saturating.h"
#include "game/stages/modes/monster_manager.h"
#include "platform/assets.h"
#include "scenes/combat/combat_screens.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/open_ground.h"

namespace vigil {
namespace {

// Far larger than the heart itself: it is tapped while the monster walks.
constexpr float kHeartTouch = 150;
constexpr Vec2 kHeartRise{0, 0.55f};
constexpr int kMarkOrder = 10, kHeartOrder = 20;
constexpr float kWordsText = 44, kWordsRise = 0.02f, kWordsSeconds = 0.8f;

Template markTemplate(Kit& kit, std::string drawing) {
  return [&kit, drawing]() -> Object& {
    Object& mark = kit.scene().add(drawing);
    mark.add<Rig>(kit.assets().rig(drawing), Layer::Widgets, kMarkOrder);
    return mark;
  };
}

Template heartTemplate(Kit& kit, std::string drawing) {
  return [&kit, drawing]() -> Object& {
    Object& heart = kit.scene().add(drawing);
    auto& relay = heart.add<TameRecv>();
    heart.addChild("Picture", kHeartRise).add<Rig>(kit.assets().rig(drawing), Layer::Widgets, kHeartOrder);
    worldBox(heart, "Touch", kHeartRise).size(kHeartTouch, kHeartTouch).touchArea("TamingThisMonster", [&relay] {
      relay.TamingThisMonster();
    });
    heart.add<StaysOnOpenGround>(Vec2{kHeartTouch, kHeartTouch}, kHeartRise);
    return heart;
  };
}

Object& makeFloatingWords(Scene& scene) {
  Object& words = scene.add("Words");
  addWorldWidget<Label>(words.addChild("Text"), "", kWordsText).outlined();
  words.add<OneDirection>(kWordsRise);
  words.add<HideAfter>(kWordsSeconds);
  return words;
}

Object& makeTapMarker(Kit& kit) {
  Object& ring = kit.scene().add("TapMarker");
  ring.add<Rig>(kit.assets().rig("field/tap_ring"), Layer::Ground, kLargestInt);
  ring.setActive(false);
  return ring;
}

}  // namespace

void buildFieldMarkers(Kit& kit) {
  Scene& scene = kit.scene();
  MonsterManager& monsters = *MonsterManager::instance;
  monsters.bossLogoOBJ = markTemplate(kit, "field/boss_marker");
  monsters.tameIcon = markTemplate(kit, "field/soul");
  monsters.tameIconButton = heartTemplate(kit, "field/tame_heart");
  monsters.tameIconButton01 = heartTemplate(kit, "field/tame_bomb");

  UnitManager& party = *UnitManager::instance;
  party.godTier = &addPool(scene, markTemplate(kit, "field/top_tier"));
  party.demageHeal = &addPool(scene, [&scene]() -> Object& { return makeFloatingWords(scene); });
  DragAndDrops::instance->ring = &makeTapMarker(kit);
}

}  // namespace vigil
