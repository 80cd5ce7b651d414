/*
 * Lends out hidden copies of a template and makes another when none is idle, so a pool grows with
 * demand.
 */
#include "game/core/pools/object_pooler.h"

#include "engine/core/scene.h"

namespace vigil {

void ObjectPooler::onStart() {
  while (std::ssize(pooledObjects) < pooledAmount) pooledObjects.emplace_back(&makeCopy());
}

Object& ObjectPooler::GetPooledObject() {
  for (Handle<Object>& entry : pooledObjects) {
    // A copy destroyed elsewhere leaves an empty handle; its slot is filled again.
    if (!entry) entry = &makeCopy();
    // A copy under a hidden parent counts as idle too.
    if (!entry->activeInHierarchy()) return *entry;
  }
  return *pooledObjects.emplace_back(&makeCopy());
}

Object& ObjectPooler::show(Vec2 position, Object* parent) {
  Object& copy = GetPooledObject();
  if (copy.parent() != parent) copy.setParent(parent);
  copy.setPosition(position);
  copy.setActive(true);
  return copy;
}

Object& ObjectPooler::makeCopy() const {
  Object& copy = pooledObject();
  copy.setActive(false);
  return copy;
}

ObjectPooler& addPool(Scene& scene, Template original, int amount) {
  return scene.add("Pool").add<ObjectPooler>(std::move(original), amount);
}

}  // namespace vigil
