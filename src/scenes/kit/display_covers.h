// What of the canvas the main display lays over the field, and the open ground that it leaves to the field. Whatever
// keeps clear of the display asks the one `Display` of the play scene, so that all of it agrees on where the display
// stands.
#pragma once

#include <limits>
#include <vector>

#include "engine/core/component.h"
#include "platform/geometry.h"

namespace vigil {

class Kit;

struct DisplayCovers {
  Rect topBar, tabBar;
  // Hanging below the top edge: the top bar, the plates of the status column and the side buttons.
  std::vector<Rect> above;
  // Of those, the top bar and the plates in the middle.
  size_t middle = 0;
  // Across the whole canvas, from the top of the field's controls, or of an open tab screen, to the bottom edge.
  Rect foot;
  // Of that, what covers all of it across: the tab bar, or the open tab screen with it.
  Rect bottom;
  // Between the columns of side buttons, below the top bar and the status column, and above the controls at the foot
  // or an open tab screen.
  Rect openGround;
  // Where the field can be seen at all: the canvas, or the part of it above an open tab screen.
  Rect inSight;
  // All that the display lays over the field, part by part: those of `above`, each group of controls at the foot, and
  // `bottom`. The messages above the controls come and go, and are not counted.
  std::vector<Rect> interface;
};

// It sits on the Kit's object.
class Display : public Component {
 public:
  explicit Display(const Kit& kit) : kit_(kit) {}

  // Measuring lays the display out, which a fight would otherwise do only once a frame; the docks change seldom, so
  // they are measured now and then, and at once as a tab screen opens or closes or a dock shows or hides a part.
  const DisplayCovers& covers();
  // As it stands this very tick.
  DisplayCovers measured() const;

  static Display& of(const Scene& scene);

 private:
  const Kit& kit_;
  // Which tab screen and which parts of the docks are shown.
  void lookAtDocks(std::vector<char>& shown) const;

  int64_t measuredAt_ = std::numeric_limits<int64_t>::min() / 2, lookedAt_ = measuredAt_;
  std::vector<char> shown_, shownNow_;  // when it was measured, and when it was last looked at
  DisplayCovers covers_;
};

}  // namespace vigil
