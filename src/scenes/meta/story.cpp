// The story screens, and what the first night shows: hints and the guards' bubbles.
#include "engine/graphics/rig.h"
#include "engine/widgets/screen.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/pools/destroyself.h"
#include "game/core/ui/ui_manager.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "game/texts/text_receive.h"
#include "scenes/kit/said.h"
#include "scenes/meta/meta_screens.h"

namespace vigil {
namespace {

// Builds the screen with both pictures in one frame and an empty text below, and gives the
// TutorialManager the parts to switch and fill. It also hangs an effect on the hero, so playerObj
// must exist by now.
void buildStoryScreen(Kit& kit, TutorialManager& tutorial) {
  const Box screen = kit.cover("IntroScreen");
  const Box page = screen.column(56).width(940).align(at::centre, {0, -80});
  const Box frame = page.surface("ui/panel").padding(20, 20);
  tutorial.introIcon01 = &frame.icon("pictures/story_0").size(900, 700).object();
  tutorial.introIcon02 = &frame.icon("pictures/story_1").size(900, 700).object();
  tutorial.introText = &page.paragraph({}, theme::headingText);
  // A fixed height keeps the layout still while texts of different lengths are shown.
  tutorial.introText->height(200);
  animate(screen.paragraph(kit.text("storyContinue")).colored(theme::heading).align(at::bottom, {0, -200}), "Beckon");
  // Added last, so it lies over the pictures and the text and takes the taps that land on them.
  screen.touchArea("IntroOpen", calls(&TutorialManager::IntroOpen));
  tutorial.introScreen = screen.object();

  Object& flash = UnitManager::instance->playerObj->addChild("IntroEffect", {0, 0.8f});
  // Switched off before the rig and Destroyself are added, so the effect waits until it is turned
  // on.
  flash.setActive(false);
  flash.add<Rig>(kit.assets().rig("effects/intro"), Layer::Effects);
  flash.add<Destroyself>();
  tutorial.introEffScreen = &flash;
}

// The fight is in the upper half of the display, so the hint lies below it, unless a tab has taken that place.
class HintPlacer : public Component {
 public:
  // Sets the place anew after each frame, so nothing has to tell the hint when a tab opens or the
  // introduction ends. It must sit on an object that has a Widget.
  void afterFrame() override {
    Widget& panel = *object().get<Widget>();
    if (TutorialManager::instance->introing && !UIManager::instance->screenOpen) {
      // The negative offset lifts the hint from the bottom edge: past the tab bar, and 140 more.
      panel.width(1040).align(at::bottom, {0, -theme::tabBarHeight - 140});
    } else {
      panel.width(800).align(at::top, {0, 330});
    }
  }
};

// It lets touches through.
void buildHintPanel(Kit& kit, TutorialManager& tutorial) {
  const Box panel = kit.layers.messages.plate().named("MissonInfoScreen").padding(24, 22).hidden();
  panel.object()->add<HintPlacer>();
  panel.object()->add<Said>();
  tutorial.tutoImg = &panel.icon("pictures/hint_0").size(240, 186).object();
  tutorial.tutoImg01 = &panel.icon("pictures/hint_1").size(240, 186).object();
  tutorial.missonInfoText = &panel.paragraph({}, 34);
  animate(panel, MissionPanel::kOpenClip);
  tutorial.missonInfoScreen = panel.object();
}

// The object is both the bubble's holder and the dialogue it refers to. A new one is made at each
// call.
Object& makeGuardBubble(Scene& scene) {
  Object& object = scene.add("GuardDialog");
  TextReceive& bubble = object.add<TextReceive>();
  bubble.dialogue = &object;
  bubble.dialogueText = &Box(addWorldWidget(object)).bubble();
  return object;
}

}  // namespace

void buildStory(Kit& kit) {
  buildStoryScreen(kit, *TutorialManager::instance);
  buildHintPanel(kit, *TutorialManager::instance);
  // The callback keeps a reference to the kit, so the kit must live for as long as guards may ask
  // for bubbles.
  UnitManager::instance->guardDialog = [&kit]() -> Object& { return makeGuardBubble(kit.scene()); };
}

}  // namespace vigil
