#include "game/texts/translation_manager.h"
#include "scenes/core/core_screens.h"

namespace vigil {
namespace {

// Fades the widget on its object away each time it is shown.
class FadesAway : public Component {
 public:
  void onEnable() override { start(fade(object().get<Widget>())); }

 private:
  Routine fade(Widget* widget) {
    constexpr int kTicks = 25;
    for (int left = kTicks; left > 0; --left) {
      widget->opacity = static_cast<float>(left) / kTicks;
      co_await nextTick();
    }
    setActive(false);
  }
};

}  // namespace

// It is up from the first picture on, while the managers are still putting things in place.
void buildOpeningFade(Kit& kit) {
  const Box cover = kit.cover("backBlack");
  cover.widget().blocksTouch = false;
  cover.object()->add<FadesAway>();
  cover.object()->setActive(true);
  TranslationManager::instance->backBlack = cover.object();
}

}  // namespace vigil
