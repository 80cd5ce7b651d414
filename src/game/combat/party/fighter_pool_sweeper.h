// Each kind of fighter has a pool, which grows to the largest crowd of that kind ever seen. Over a night of ever new
// kinds that would come to thousands of idle fighters, so those that nothing has called up for minutes are let go.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace vigil {

class PlayerParams;

class FighterPoolSweeper : public Component {
 public:
  static constexpr float kSecondsBetweenSweeps = 300;

  void onStart() override;

 private:
  struct Idler {
    Handle<PlayerParams> fighter;
    unsigned life;
  };

  Routine sweep();
  void destroyThoseStillIdle();
  void noteIdlers();

  std::vector<Idler> idlers_;
};

}  // namespace vigil
