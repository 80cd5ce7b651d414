/*
 * Assembles the fighters of the field from a drawing and its attributes. `makeBody` makes an
 * inactive object with figure, shadow, collider, params and health bar, and `makeFighter` or
 * `makeHero` then adds the state machine, whose collider and params are used straight away. The
 * health bar has to come before the second bar, which is placed relative to `HpTurnoff`. The hero
 * and the companion are activated as the last step, while a plain fighter is returned inactive for
 * its caller to show.
 */
#include "scenes/combat/fighter_templates.h"

#include "engine/core/scene.h"
#include "engine/graphics/rig.h"
#include "engine/physics/collider.h"
#include "engine/widgets/image.h"
#include "engine/widgets/screen.h"
#include "game/combat/fighters/fighter_colors.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/tags.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/skills/active_skill.h"
#include "game/core/saturating.h"
#include "platform/assets.h"
#include "scenes/combat/combat_screens.h"
#include "scenes/combat/field_bar.h"
#include "scenes/combat/figure.h"

namespace vigil {
namespace {

constexpr float kBarHeight = 20, kThinBarHeight = 14, kBarRim = 4;
// In units, from the top of the drawing to the middle of the health bar.
constexpr float kBarGap = 0.12f;
// Flyers hover above where they are drawn.
constexpr float kHoverHeight = 0.25f;
constexpr float kBodyRadius = 0.66f;
constexpr Vec2 kBodyOffset{0, 0.3f};
// The shortest reach must span the bodies of a fighter and the largest boss.
constexpr float kMeleeReach = 1.85f, kBreathReach = 2.3f, kShootingReach = 3.6f;
constexpr float kHeroReach = 2;
// A lighter hero is jostled out of the town by his own party while he stands idle.
constexpr float kHeroMass = 200, kCompanionMass = 0.2f;
constexpr float kBreathRadius = 1;
constexpr Color kManaColor = Color::rgb(0x56aef5), kSoulTimeColor = Color::rgb(0xd8b4ff);
constexpr float kBarWidth = 84;

// A missing attribute and an empty one look alike to the callers: without "shot" a fighter is not
// ranged, without "skin" it does not change its skin. The view points into the drawing's data, so
// use it only while the drawing lives.
std::string_view attribute(const RigArt& art, std::string_view name) {
  const auto found = art.attributes.find(name);
  return found == art.attributes.end() ? std::string_view{} : found->second;
}

// Slash, blow, claws or magic.
int hitEffectOf(std::string_view attack) {
  // Whatever is not named here ends as 3, a missing attribute and "Breath" included.
  return attack == "Swing" ? 0 : attack == "Thrust" ? 1 : attack == "Bite" ? 2 : 3;
}

// A bar in the world, on an object of its own. Returns the part that fills.
Image& addBar(Object& holder, Color color, Vec2 size) {
  auto& bar = addWorldWidget<FieldBar>(holder, color, kBarRim);
  bar.size(size.x, size.y);
  return bar;
}

Image& addBarBelow(Object& parent, Vec2 healthBar, Color color) {
  // Bars that just touch have their middles (20 + 14) / 2 = 17 pixels apart. Taking off the rim
  // first gives 15, so the two overlap a little and read as one block. Positions of children are
  // in units, hence the division.
  const float drop = (kBarHeight + kThinBarHeight - kBarRim) / 2 / kPixelsPerUnit;
  return addBar(parent.addChild("Bar", healthBar - Vec2{0, drop}), color, {kBarWidth, kThinBarHeight});
}

// All but the state machine.
PlayerParams& makeBody(Scene& scene, const RigArt& art, Color barColor, float barRoom = 0) {
  Object& body = scene.add(art.name);
  // Stays off while the parts are added, so a half-built fighter is never active.
  body.setActive(false);
  body.add<Figure>(art);
  const float width = art.bounds.w * Figure::kScale / kPixelsPerUnit;
  // The drawing's y runs downwards from the feet, so its top edge is negative and the sign is
  // turned. `kScale` is applied because `Figure` paints the drawing smaller than its bounds say.
  const float height = -art.bounds.y * Figure::kScale / kPixelsPerUnit;
  // A figure 1 unit wide would get 0.7 and is raised to 0.8; one 4 units wide would get 2.8 and is
  // cut to 2.
  addShadow(body, std::clamp(width * 0.7f, 0.8f, 2.f));
  body.add<Collider>(Collider::Shape{
      .radius = kBodyRadius, .box = {}, .offset = kBodyOffset, .trigger = false, .motion = Collider::Motion::Free});
  auto& params = body.add<PlayerParams>();
  const float hover = attribute(art, "plan") == "Flyer" ? kHoverHeight : 0;
  // A drawing 1.5 units high has its bar at 1.62, or at 1.87 if it is a flyer.
  addHealthBar(params, height + hover + kBarGap + barRoom, barColor, kBarWidth);
  return params;
}

ActiveSkill& addBreath(Object& dragon) {
  Object& area = dragon.addChild("Breath");
  // The area is a child of the dragon, so it moves along with it and can be switched on by itself.
  area.setActive(false);
  area.add<Collider>(Collider::Shape{.radius = kBreathRadius, .box = {}, .offset = {}, .trigger = true}).stopsRays =
      false;
  return area.add<ActiveSkill>();
}

// Derives the way of fighting from two attributes. With shot "arrow" a fighter is ranged, an
// archer, and reaches 3.6. With attack "Breath" and no shot it gets effect 3, the "boss"
// projectile and a reach of 2.3. If it has both, the shot decides the reach, though the breath is
// still added. A shot that is not in the list of projectiles makes `bulletKind` throw.
void arm(UnitFSM& fighter, const RigArt& art) {
  const std::string_view attack = attribute(art, "attack"), shot = attribute(art, "shot");
  fighter.effectListId = hitEffectOf(attack);
  fighter.rangeUnit = !shot.empty();
  fighter.archerUnit = shot == "arrow";
  // As a level boss, even a fighter without a projectile casts spells.
  fighter.bulletNum = bulletKind(fighter.rangeUnit ? shot : "boss");
  // Must come before the reach is chosen, which tests `breath`.
  if (attack == "Breath") fighter.breath = &addBreath(fighter.object());
  fighter.attackDistanceOrg = fighter.rangeUnit ? kShootingReach : fighter.breath ? kBreathReach : kMeleeReach;
  fighter.attackDistance = fighter.attackDistanceOrg;
}

}  // namespace

// Dividing by the sprite's own width makes the shadow `width` units across whatever the size of
// the image. The smallest sorting order puts it beneath the figures in the same layer.
void addShadow(Object& owner, float width) {
  const Sprite& oval = owner.scene().device().assets.sprite("field/shadow");
  Object& shadow = owner.addChild("Shadow");
  shadow.add<SpriteRenderer>(oval, Layer::Standing, kSmallestInt);
  shadow.setScale(width * kPixelsPerUnit / oval.bounds.w);
}

void addHealthBar(PlayerParams& params, float height, Color color, float widthInPixels) {
  // The bar hangs on a holder of its own, so switching `HpTurnoff` hides the bar and whatever else
  // is attached there, such as the hero's mana bar.
  params.HpTurnoff = &params.object().addChild("HpTurnoff", {0, height});
  params.hpBar = &addBar(params.HpTurnoff->addChild("Bar"), color, {widthInPixels, kBarHeight});
}

UnitFSM& makeFighter(Scene& scene, std::string_view drawing, int unitNum) {
  const RigArt& art = scene.device().assets.rig(drawing);
  PlayerParams& params = makeBody(scene, art, tint::alliedBar);
  params.unitNum = unitNum;
  auto& fighter = params.object().add<UnitFSM>();
  arm(fighter, art);
  fighter.changeSkin = !attribute(art, "skin").empty();
  fighter.bubbleEffect = unitNum == PlayerParams::kBubbleUnit;
  fighter.circleCollider2D->setTrigger(fighter.bubbleEffect);
  // Attached to the fighter and not to `HpTurnoff`, so it can be seen while the health bar is off.
  // That is why it needs the holder's position, where the hero's mana bar passes zero.
  fighter.disposableTimeBar = &addBarBelow(fighter.object(), params.HpTurnoff->localPosition(), kSoulTimeColor);
  fighter.disposableTimeBarTurnOff = &fighter.disposableTimeBar->object();
  return fighter;
}

PlayerFSM& makeHero(Scene& scene, const RigArt& avatar, float helmetRoom) {
  PlayerParams& params = makeBody(scene, avatar, tint::alliedBar, 0.1f + helmetRoom);
  params.player = true;
  params.mpBar = &addBarBelow(*params.HpTurnoff, {}, kManaColor);
  auto& hero = params.object().add<PlayerFSM>();
  hero.object().tag = tag::kHero;
  hero.attackDistance = hero.chaseDistance = kHeroReach;
  hero.circleCollider2D->mass = kHeroMass;
  hero.setActive(true);
  return hero;
}

UnitFSM& makeCompanion(Scene& scene) {
  UnitFSM& companion = makeFighter(scene, "heroes/dragon_lady", 0);
  // The state machine and the params each carry this flag; keep the two equal.
  companion.dragonLady = companion.playerParams->dragonLady = true;
  companion.dragonLadyATTOff = true;
  // She gives way to everyone.
  companion.circleCollider2D->mass = kCompanionMass;
  companion.setActive(true);
  return companion;
}

}  // namespace vigil
