// The aura on the field, its marks, and the button that places it.
#include "engine/graphics/visual.h"
#include "game/combat/fighters/fighter_colors.h"
#include "game/combat/skills/aura_manager.h"
#include "scenes/skills/skills_screens.h"

namespace vigil {
namespace {

constexpr float kRingRadius = 2;  // of the drawing
constexpr int kAboveTheGround = 1'000'000;

// An object whose one child shows a picture, so that the rules can scale the one without regard to the other.
Object& withPicture(Kit& kit, const char* name, const char* sprite, Vec2 scale, Layer layer, Color color,
                    Vec2 offset = {}) {
  Object& holder = kit.scene().add(name);
  Object& picture = holder.addChild("Picture", offset);
  picture.setScale(scale);
  picture.add<SpriteRenderer>(kit.sprite(sprite), layer, kAboveTheGround).color = color;
  return holder;
}

}  // namespace

void buildAuraField(Kit& kit) {
  AuraManager& auras = *AuraManager::instance;
  // The ring is drawn where the aura really ends.
  constexpr Vec2 kPerUnit = AuraManager::kScalePerUnit;
  const Vec2 toUnitCircle = Vec2{1 / kPerUnit.x, 1 / kPerUnit.y} / kRingRadius;
  auras.aura = &withPicture(kit, "Aura", "field/aura_ring", toUnitCircle, Layer::Ground, tint::goldColor);
  auras.aura->setScale(kPerUnit);
  auras.auraBase = &kit.scene().add("auraBase");
  auras.auraModeImg = &withPicture(kit, "auraModeImg", "icons/aura", {0.9f, 0.9f}, Layer::Effects, kWhite, {0, 3.1f});
  auras.auraModeImg->setActive(false);
  auras.auraImage = [&kit]() -> Object& {
    return withPicture(kit, "AuraRing", "field/aura_ring", {0.2f, 0.2f}, Layer::Ground, kWhite);
  };
  auras.auraImageTop = [&kit]() -> Object& {
    return withPicture(kit, "AuraMark", "icons/star", {0.22f, 0.22f}, Layer::Effects, kWhite, {-0.58f, 0});
  };
  kit.docks.extras.iconButton("AuraSkillButton", "icons/aura", [&auras] { auras.AuraSkillButton(); });
}

}  // namespace vigil
