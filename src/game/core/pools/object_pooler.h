// A pool of copies of one template. A copy is in use while it is shown and goes back by being hidden, with whatever
// state it was left in: whoever takes one sets it up afresh.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace vigil {

class ObjectPooler : public Component {
 public:
  ObjectPooler(Template original, int amount) : pooledObject(std::move(original)), pooledAmount(amount) {}

  // Call it for a private copy that never enters the pool.
  Template pooledObject;
  // How many copies are made ahead of play.
  int pooledAmount;
  std::vector<Handle<Object>> pooledObjects;

  // The first idle copy, or a new one. It is still hidden, so asking again before showing it gives the same one.
  Object& GetPooledObject();
  Object& GetPooledEnemyObject() { return GetPooledObject(); }
  // Takes a copy, puts it under `parent` at a world position and shows it.
  Object& show(Vec2 position, Object* parent = nullptr);

  void onStart() override;

 private:
  Object& makeCopy() const;
};

// A pool on an object of its own.
ObjectPooler& addPool(Scene& scene, Template original, int amount = 0);

}  // namespace vigil
