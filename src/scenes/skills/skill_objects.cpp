// The pools of what skills put on the field.
#include "engine/graphics/rig.h"
#include "engine/physics/collider.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/skills/active_skill.h"
#include "game/combat/skills/dragon_skills.h"
#include "game/combat/skills/skill_create.h"
#include "game/core/pools/destroyself.h"
#include "game/core/pools/object_pooler.h"
#include "scenes/combat/fighter_templates.h"
#include "scenes/skills/skills_screens.h"

namespace vigil {
namespace {

// A mark must not come back with the next life of the pooled fighter that it hung on.
class GoesWithBearer : public Component {
 public:
  void onDisable() override { setActive(false); }
};

// Shows where a bubble has burst, since its hits draw no spark.
class Splashes : public Component {
 public:
  explicit Splashes(ObjectPooler& splashes) : splashes_(splashes) {}

  void onAnimationEvent(std::string_view name) override {
    if (name == "BubbleDead") splashes_.show(position() + Vec2{0, 0.4f});
  }

 private:
  ObjectPooler& splashes_;
};

// A bubble that finds nothing to burst on does not follow the hero for ever.
constexpr float kBubbleLife = 20;
// The monster that a bubble goes for hits back, and must not knock it out before it bursts.
constexpr int kBubbleHp = 1'000'000'000;

ObjectPooler* markPool(Kit& kit, std::string_view drawing) {
  return &addPool(kit.scene(), [&kit, &art = kit.assets().rig(drawing)]() -> Object& {
    Object& mark = kit.scene().add("SkillMark");
    mark.add<Rig>(art, Layer::Effects);
    mark.add<Destroyself>();
    mark.add<GoesWithBearer>();
    return mark;
  });
}

ObjectPooler* shotPool(Kit& kit, std::string_view drawing, float radius) {
  return &addPool(kit.scene(), [&kit, &art = kit.assets().rig(drawing), radius]() -> Object& {
    Object& shot = kit.scene().add("SkillShot");
    shot.add<Rig>(art, Layer::Standing);
    // Free, or it would not notice a nest or a crystal, which are fixed.
    shot
        .add<Collider>(Collider::Shape{
            .radius = radius, .box = {}, .offset = {}, .trigger = true, .motion = Collider::Motion::Free})
        .stopsRays = false;
    shot.add<ActiveSkill>();
    return shot;
  });
}

ObjectPooler* bubblePool(Kit& kit) {
  return &addPool(kit.scene(), [&scene = kit.scene(), splashes = markPool(kit, "effects/bubble_burst")]() -> Object& {
    Object& bubble = makeFighter(scene, "effects/skill_1", PlayerParams::kBubbleUnit).object();
    bubble.get<PlayerParams>()->maxHpReceive = kBubbleHp;
    bubble.add<HideAfter>(kBubbleLife);
    bubble.add<Splashes>(*splashes);
    return bubble;
  });
}

}  // namespace

void buildSkillObjects(Kit& kit) {
  SkillCreate& skills = *SkillCreate::instance;
  skills.activeSkills[Skill::kSpectralKnight].ActiveSkillObjects = markPool(kit, "effects/skill_0");
  skills.activeSkills[Skill::kBubbleBlast].ActiveSkillObjects = bubblePool(kit);
  skills.activeSkills[Skill::kBlizzard].ActiveSkillObjects = shotPool(kit, "effects/skill_2", 1.8f);
  skills.activeSkills[Skill::kLightning].ActiveSkillObjects = shotPool(kit, "effects/skill_3", 1.2f);
  skills.activeSkills[Skill::kMeteor].ActiveSkillObjects = shotPool(kit, "effects/skill_4", 1.6f);
  skills.BuffEffect = markPool(kit, "effects/buff");
  skills.healEffect = markPool(kit, "effects/heal");

  DragonSkills& dragon = *DragonSkills::instance;
  dragon.darkMeteor = shotPool(kit, "effects/dragon_skill_0", 1.8f);
  dragon.draBuff = markPool(kit, "effects/dragon_skill_1");
  dragon.draShield = markPool(kit, "effects/dragon_skill_2");
}

}  // namespace vigil
