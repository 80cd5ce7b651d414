/*
 * Sets up the core in two steps: `addCoreManagers` puts the managers on one object, then
 * `buildCore` runs the builders of the main display. Builders write into managers through their
 * instance pointers, so the managers have to be added first.
 */
#include "scenes/core/core_scene.h"

#include "engine/graphics/camera.h"
#include "game/core/pools/effect_list.h"
#include "game/core/pools/number_manager.h"
#include "game/core/presentation/camera_shake.h"
#include "game/core/presentation/sound_manager.h"
#include "game/core/save/write_json.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/texts/translation_manager.h"
#include "scenes/core/core_screens.h"

namespace vigil {

// The save store and the texts come first: any manager may use them as it is made.
void addCoreManagers(Scene& scene) {
  Object& services = scene.add("CoreServices");
  services.add<WriteJson>();
  services.add<TranslationManager>();
  services.add<SoundManager>();
  services.add<CostManager>();
  services.add<UIManager>();
  services.add<EffectList>();
  services.add<NumberManager>();
  // The component sits on the services object, so it is told which object is the camera's.
  services.add<CameraShake>(&scene.camera().object());
}

void buildCore(Kit& kit) {
  // The list works because these builders share one signature; `buildDeveloperPanel` returns its
  // screen and would not fit in.
  for (const auto build :
       {buildEffects, buildFloatingNumbers, buildSounds, buildTopBar, buildTabBar, buildSideButtons, buildMessages,
        buildOpeningFade, buildSaveNotice, buildOptions, buildLanguagePopups, buildExitPopup, buildReviewPopups}) {
    build(kit);
  }
}

}  // namespace vigil
