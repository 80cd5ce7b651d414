/*
 * Moves a widget by animation clips: an Animator added to its object runs the clip, and after each
 * frame the pose of the "root" track sets position, scale and opacity. A "Hide" event in the clip
 * switches the object off.
 */
#include "game/meta/tutorial/widget_motion.h"

#include "engine/graphics/animator.h"
#include "engine/graphics/clip.h"
#include "engine/widgets/widget.h"

namespace vigil {

WidgetMotion::WidgetMotion(Widget& widget, std::string_view firstClip)
    : widget_(widget), animator_(widget.object().add<Animator>()) {
  animator_.setFirstClip(firstClip);
}

void WidgetMotion::play(std::string_view clip) { animator_.restart(clip); }

void WidgetMotion::loop(std::string_view clip) {
  animator_.setFirstClip(clip);
  animator_.rebind();
}

void WidgetMotion::afterFrame() {
  const Track* root = animator_.clip() ? animator_.clip()->track("root") : nullptr;
  // Without a clip or a root track the widget keeps its last pose.
  if (!root) return;
  const Pose pose = root->poseAt(animator_.drawnTime(1));
  // The clip's y runs the other way, so a shift of (10, 20) becomes (10, -20) before scaling.
  object().setLocalPosition(Vec2{pose.shift.x, -pose.shift.y} / kPixelsPerUnit);
  object().setScale(pose.scale);
  widget_.opacity = pose.alpha;
}

void WidgetMotion::onAnimationEvent(std::string_view name) {
  if (name == "Hide") setActive(false);
}

}  // namespace vigil
