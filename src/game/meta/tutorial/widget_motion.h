// Plays animation clips on a widget: the clip's root track moves, scales and fades it, and its event "Hide" hides it.
#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace vigil {

class Animator;
class Widget;

class WidgetMotion : public Component {
 public:
  // `firstClip` plays each time the widget comes to be shown.
  WidgetMotion(Widget& widget, std::string_view firstClip);

  // From its beginning.
  void play(std::string_view clip);
  // Now, and from now on whenever the widget comes to be shown.
  void loop(std::string_view clip);

  void afterFrame() override;
  void onAnimationEvent(std::string_view name) override;

 private:
  Widget& widget_;
  Animator& animator_;
};

}  // namespace vigil
