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

// Sorts its picture just behind the fighter that wears it, at whatever height the fighter stands.
class JustBehindWearer : public Component {
 public:
  void afterFrame() override {
    const Object* wearer = object().parent() ? object().parent()->parent() : nullptr;
    const Visual* body = wearer ? wearer->get<Visual>() : nullptr;
    if (body) object().get<Visual>()->sortingOrder = satSub(body->sortingOrder, 1);
  }
};

// A boss's mark is worn twice: over the head, and as a dark glow with a ring, which the fight lays about the feet: it
// shows round the boss where its head is out of sight, or where one of the party of its own kind stands before it.
Template bossMarkTemplate(Kit& kit) {
  return [&kit, marker = markTemplate(kit, "field/boss_marker")]() -> Object& {
    Object& mark = marker();
    Object& ring = mark.addChild("Ring");
    ring.add<Rig>(kit.assets().rig("field/boss_ring"), Layer::Standing);
    ring.add<JustBehindWearer>();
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
  monsters.bossLogoOBJ = bossMarkTemplate(kit);
  monsters.tameIcon = markTemplate(kit, "field/soul");
  monsters.tameIconButton = heartTemplate(kit, "field/tame_heart");
  monsters.tameIconButton01 = heartTemplate(kit, "field/tame_bomb");

  UnitManager& party = *UnitManager::instance;
  party.godTier = &addPool(scene, markTemplate(kit, "field/top_tier"));
  party.demageHeal = &addPool(scene, [&scene]() -> Object& { return makeFloatingWords(scene); });
  DragAndDrops::instance->ring = &makeTapMarker(kit);
}

}  // namespace vigil
