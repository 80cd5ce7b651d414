/*
 * Fills `EffectList` and `NumberManager` with pools of short-lived objects: effects, dropped icons
 * and the parts of floating numbers. Each pool is given a factory that makes one object. The
 * factories can run after the builders have returned, so the kit, scene, drawings and sprites they
 * refer to must live as long as the pools. Both managers must exist before their builder runs.
 */
#include <fmt/format.h>

#include "engine/graphics/rig.h"
#include "engine/widgets/screen.h"
#include "game/core/pools/destroyself.h"
#include "game/core/pools/effect_list.h"
#include "game/core/pools/number_manager.h"
#include "game/core/pools/one_direction.h"
#include "scenes/core/core_screens.h"

namespace vigil {
namespace {

// Drawings `hit_0` to `hit_4` have to exist, as each is looked up by number.
constexpr int kHitEffectCount = 5;
// What has to be read lies over what only has to be seen: drops over effects, numbers over bars and marks.
constexpr int kDropOrder = 10;
constexpr int kNumberOrder = 15;
// In units a tick.
constexpr float kNumberDrift = 0.018f;
constexpr float kDropDrift = 0.024f;

// It plays once each time it is shown, and its clip's last event hides it.
Object& makeEffect(Kit& kit, const RigArt& art) {
  Object& effect = kit.scene().add("Effect");
  effect.add<Rig>(art, Layer::Effects);
  effect.add<Destroyself>();
  return effect;
}

ObjectPooler* effectPool(Kit& kit, const std::string& name) {
  // Looked up once, while building, and shared by all objects of the pool. The factory keeps a
  // reference to the drawing and does not need `name`, which may be a temporary string.
  const RigArt& art = kit.assets().rig("effects/" + name);
  return &addPool(kit.scene(), [&kit, &art]() -> Object& { return makeEffect(kit, art); });
}

Object& makeCriticalLabel(Kit& kit) {
  Object& burst = makeEffect(kit, kit.assets().rig("effects/critical"));
  // The text is a child of the burst, so it disappears with it when the clip ends.
  addWorldWidget<Label>(burst.addChild("Text"), "", theme::headingText).outlined();
  return burst;
}

// Shows the icon of whatever was found.
Object& makeDrop(Kit& kit) {
  Object& drop = kit.scene().add("Drop");
  drop.setScale(0.7f);
  drop.add<SpriteRenderer>(kit.sprite("icons/gem"), Layer::Effects, kDropOrder);
  drop.add<OneDirection>(kDropDrift);
  // A drop has no clip whose last event could hide it, so it is hidden by time.
  drop.add<HideAfter>(1.2f);
  return drop;
}

// This object has no picture; it is what drifts. The digits have no motion of their own and move
// only with something that carries them.
ObjectPooler* backgroundPool(Scene& scene) {
  return &addPool(scene, [&scene]() -> Object& {
    Object& background = scene.add("Number");
    background.add<Destroyself>();
    background.add<OneDirection>(kNumberDrift);
    return background;
  });
}

// The sprite is fixed when a glyph is made, so every digit needs a pool of its own.
ObjectPooler* glyphPool(Scene& scene, const Sprite& digit, float scale) {
  return &addPool(scene, [&scene, &digit, scale]() -> Object& {
    Object& glyph = scene.add("Digit");
    glyph.setScale(scale);
    glyph.add<SpriteRenderer>(digit, Layer::Widgets, kNumberOrder);
    glyph.add<Destroyself>();
    return glyph;
  });
}

NumberManager::Digits digitPools(Kit& kit, float scale) {
  NumberManager::Digits pools{};
  for (size_t digit = 0; digit < pools.size(); ++digit) {
    // The index is the digit itself: `pools[7]` hands out objects showing `field/digit_7`.
    pools[digit] = glyphPool(kit.scene(), kit.sprite(fmt::format("field/digit_{}", digit)), scale);
  }
  return pools;
}

}  // namespace

void buildEffects(Kit& kit) {
  EffectList& effects = *EffectList::instance;
  effects.effPool = &kit.scene().add("Effects");
  // Pushed in order, so the position in `effectList` equals the number in the drawing's name.
  // `hitEffectOf` yields 0 to 3, which fits these five.
  for (int i = 0; i < kHitEffectCount; ++i) effects.effectList.push_back(effectPool(kit, fmt::format("hit_{}", i)));
  effects.summonEffect = effectPool(kit, "summon");
  effects.deadEffect = effectPool(kit, "death");
  // A plain factory and not a pool: each call adds a new object to the scene.
  effects.knockedOutMark = [&kit]() -> Object& {
    Object& mark = kit.scene().add("KnockedOut");
    mark.add<Rig>(kit.assets().rig("field/knocked_out"), Layer::Effects);
    return mark;
  };
  effects.enemyDeadEff = effectPool(kit, "enemy_death");
  effects.summonLightEff = effectPool(kit, "summon_light");
  effects.enemySummonLightEff = effectPool(kit, "enemy_summon_light");
  effects.drainEffect = effectPool(kit, "drain");
  effects.heartEff = effectPool(kit, "heart");
  effects.range03AttEffect = effectPool(kit, "impact");
  effects.criDemEff = &addPool(kit.scene(), [&kit]() -> Object& { return makeCriticalLabel(kit); });
  effects.jewelEff = &addPool(kit.scene(), [&kit]() -> Object& { return makeDrop(kit); });
}

void buildFloatingNumbers(Kit& kit) {
  NumberManager& numbers = *NumberManager::instance;
  // The list holds the addresses of the fields, so the loop can store a separate pool in each.
  for (ObjectPooler** pool :
       {&numbers.num_Back, &numbers.num_Back_heal, &numbers.num_Back_Plus, &numbers.num_Back_dot}) {
    *pool = backgroundPool(kit.scene());
  }
  // The three sets differ only in scale; each has its own pools, since the scale is given to a
  // glyph as it is made.
  numbers.num_o_Images = digitPools(kit, 1.05f);
  numbers.num_b_Images = digitPools(kit, 1);
  numbers.num_a_Images = digitPools(kit, 0.95f);
}

}  // namespace vigil
