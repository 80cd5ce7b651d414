// The skills' buttons on the main display.
#include "game/combat/party/unit_manager.h"
#include "game/combat/skills/dragon_skills.h"
#include "game/combat/skills/skill_create.h"
#include "game/combat/skills/skill_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/growth/hero/dra_ui_receive.h"
#include "game/stages/modes/map_ids.h"
#include "game/stages/modes/stage_manager.h"
#include "scenes/skills/skills_screens.h"

namespace vigil {
namespace {

constexpr float kSkillButton = 104;
constexpr float kDragonButton = 160;

// Fades a skill's icon while its button cannot be pressed.
class FadesWhileWaiting : public Component {
 public:
  // The control is copied, but its button and icon are pointers, so the copy still acts on the
  // real widgets.
  explicit FadesWhileWaiting(Control control) : control_(control) {}
  void afterFrame() override { control_.icon->opacity = control_.button->interactable ? 1 : 0.3f; }

 private:
  Control control_;
};

// Offers auto-cast where there is something to cast, and lights it while it runs.
class AutoCastOffer : public Component {
 public:
  // The unlit sprite is whatever the button wears at this moment, so the button must have its
  // normal sprite before this component is made.
  AutoCastOffer(Button& button, const Sprite& lit) : button_(button), unlit_(*button.sprite), lit_(lit) {}

  void afterFrame() override {
    const bool holdsActive = std::ranges::any_of(SkillManager::instance->Skills, Skill::isActive, &Skill::ID);
    // Shown only if Skills holds at least one active skill and the stage is not the home map.
    // Buffs and passive skills alone do not bring it up.
    button_.setActive(holdsActive && StageManager::instance->curStageId != kHomeMap);
    button_.sprite = SkillCreate::instance->autoCasting() ? &lit_ : &unlit_;
  }

 private:
  Button& button_;
  const Sprite& unlit_;
  const Sprite& lit_;
};

// A passive skill has nothing to cast, so its button says what it does.
std::pair<const char*, Button::Action> operationOf(const Skill& skill) {
  // Active and buff skills capture just this number. The passive case keeps a reference to the
  // skill and reads its description when pressed, so that skill must outlive the button.
  const int id = skill.ID;
  if (Skill::isActive(id)) return {"ActiveSkillCreate", [id] { SkillCreate::instance->ActiveSkillCreate(id); }};
  if (Skill::isBuff(id)) return {"BuffSkillCreate", [id] { SkillCreate::instance->BuffSkillCreate(id); }};
  return {"TextInfoScreen", [&skill] { CostManager::instance->TextInfoScreen(skill.Description); }};
}

void addSkillButton(Kit& kit, const Skill& skill) {
  const auto [operation, action] = operationOf(skill);
  const Control control =
      kit.docks.skills.roundButton(Kit::call(operation, skill.ID), skill.Icon->name, action, kSkillButton);
  control.button->setSprite("ui/disc");
  // With no separate sprite for the disabled state, the disc stays as it is and the faded icon
  // alone shows that the skill is waiting.
  control.button->disabledSprite = nullptr;
  control.button->color = theme::bar;
  control.button->padding(0);
  control.icon->size(72, 72);
  // Starts hidden; the button is handed to SkillCreate below, which can show it.
  const Box face = Box(*control.button).hidden();
  face.object()->add<FadesWhileWaiting>(control);

  // The skill's ID is the index here, so activeSkills needs a row for each drawable ID.
  SkillCreate::ActiveSkillList& row = SkillCreate::instance->activeSkills[size_t(skill.ID)];
  row.ActiveSkillButton = control.button;
  row.rarityRing = &face.icon("ui/ring", kSkillButton);
  row.ActiveSkillText = &face.label({}, kSmallestText).outlined();
}

void addAutoCastButton(Kit& kit) {
  const Control control =
      kit.docks.extras.iconButton("AutoSkillOnOff", "icons/skill", [] { SkillCreate::instance->AutoSkillOnOff(); });
  Box(*control.button).hidden().label(kit.text("autoIconText"), kSmallestText).outlined().pin(at::bottom, {0, -8});
  // The component sits on the kit's object and not on the button, because it switches that button
  // off and has to keep running to switch it on again.
  kit.object().add<AutoCastOffer>(*control.button, buttonSprite(kit.assets(), Tone::Confirm));
}

void addDragonButton(Kit& kit) {
  DragonSkills& dragon = *DragonSkills::instance;
  // The array's size sets how many pictures are loaded, so each kind needs its own
  // icons/dragon_skill_ file, counted from 0.
  for (size_t kind = 0; kind < dragon.draSkillIconSpr.size(); ++kind) {
    dragon.draSkillIconSpr[kind] = &kit.sprite("icons/dragon_skill_" + std::to_string(kind));
  }
  const Box place = kit.docks.actions.stack().named("dragonSkillButton").size(kDragonButton, kDragonButton);
  UIManager::instance->dragonSkillButton = place.object();
  // The grey disc takes touches itself, so a tap that misses the button above it does not fall
  // through to what lies behind.
  place.surface("ui/round_grey").fill().widget().blocksTouch = true;

  // The object is looked up at the press, not now, so draLadyObj may be set after this button is
  // built.
  const auto call = [] { UnitManager::instance->draLadyObj->get<DraUIReceive>()->DraSkillONRe(); };
  dragon.draSkillButton = place.roundButton("DraSkillONRe", {}, call, kDragonButton, Tone::Danger).button;
  dragon.draSkillIcon = &place.icon({}, 108);
  Image& resting = place.icon("icons/dragon", 108);
  // The dimmed dragon shares the place with the skill's own icon. It is handed over as an object
  // so that it can be switched off on its own.
  resting.opacity = 0.45f;
  dragon.draSkillSet = &resting.object();
  dragon.draSkillCoolText = &place.label().outlined();
}

}  // namespace

void buildBattleButtons(Kit& kit) {
  // Must loop by reference: a passive skill's button keeps a reference to the element, and a copy
  // would be gone by the time of the press. For the same reason the database must not be
  // reallocated afterwards.
  for (const Skill& skill : SkillManager::instance->Skilldatabase.database) {
    if (Skill::isDrawable(skill.ID)) addSkillButton(kit, skill);
  }
  addAutoCastButton(kit);
  addDragonButton(kit);
}

}  // namespace vigil
