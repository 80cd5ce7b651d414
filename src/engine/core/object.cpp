/*
 * Keeps objects linked in a tree, places them, and passes hiding and showing on to their
 * components. A change of visibility takes two passes over the subtree: the first sets
 * activeInHierarchy_, the second calls the components, whose enabled_ holds what each last heard.
 * Placement is stored relative to the parent and composed up the chain, while movedAt_ and
 * placedAt_ hold tick numbers that decide whether drawing blends. Destroying only unlinks and
 * marks; the scene frees the memory when it tidies.
 */
#include "engine/core/object.h"

#include "engine/core/scene.h"
#include "engine/widgets/widget.h"

namespace vigil {
namespace {

// A longer move within one tick is a jump, and is not drawn as a glide.
constexpr float kLongestGlide = 0.8f;

}  // namespace

// Set-up comes before notify(); on a hidden object enabled_ already matches, so onEnable() waits
// until it is shown.
void Object::adopt(std::unique_ptr<Component> owned, bool steps, bool followsFrames) {
  Component& component = *owned;
  component.object_ = this;
  component.hasFixedStep_ = steps;
  component.hasAfterFrame_ = followsFrames;
  components_.push_back(std::move(owned));
  component.onCreate();
  notify(component);
}

void Object::setActive(bool active) {
  if (activeSelf_ == active || destroyed()) return;
  activeSelf_ = active;
  relayoutParent();
  refreshActivity();
}

// The whole subtree changes before any component hears of it, so that each sees a consistent scene. What is hidden
// already may not have heard yet: a listener can get here while an ancestor's hiding is still being passed down.
void Object::refreshActivity() {
  const bool shown = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (shown && activeInHierarchy_) return;
  if (shown != activeInHierarchy_) spreadActivity();
  notifyActivity();
}

void Object::spreadActivity() {
  activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // Stamping the tick keeps a move made in it from being drawn as a glide from the old place.
  placedAt_ = scene_.ticks();
  for (Object* child : children_) {
    if (child->activeSelf_) child->spreadActivity();
  }
}

void Object::notifyActivity() {
  eachComponent([this](Component& component) { notify(component); });
  for (size_t i = 0; i < children_.size();) {
    Object* child = children_[i];
    if (child->activeSelf_) child->notifyActivity();
    // When a listener has moved the children, start over; nobody is told twice.
    i = i < children_.size() && children_[i] == child ? i + 1 : 0;
  }
}

void Object::notify(Component& component) {
  if (component.enabled_ == activeInHierarchy_) return;
  // Set before the callback, which may hide or show the object again and come back here.
  component.enabled_ = activeInHierarchy_;
  if (component.enabled_) {
    scene_.enlist(component);
    component.onEnable();
  } else {
    component.stopAllRoutines();
    // Leaves before onDisable(): if that shows the object again, the nested enlist() must stand.
    scene_.delist(component);
    component.onDisable();
  }
}

void Object::destroy() {
  if (destroyed()) return;
  // Hides first, so that onDisable() runs while handles still work; eachComponent() would stop at
  // a destroyed object.
  activeSelf_ = false;
  refreshActivity();
  link(nullptr);
  markTreeDestroyed();
  scene_.holdsDestroyed_ = true;
}

void Object::markTreeDestroyed() {
  markDestroyed();
  for (const auto& component : components_) component->markDestroyed();
  for (Object* child : children_) child->markTreeDestroyed();
}

Object& Object::addChild(std::string childName, Vec2 localPosition) {
  Object& child = scene_.add(std::move(childName), localPosition);
  child.link(this);
  child.activeInHierarchy_ = activeInHierarchy_;
  if (destroyed()) child.destroy();
  return child;
}

Object* Object::find(std::string_view wanted) const {
  for (Object* child : children_) {
    if (child->name == wanted) return child;
  }
  for (const Object* child : children_) {
    if (Object* found = child->find(wanted)) return found;
  }
  return nullptr;
}

void Object::setParent(Object* parent) {
  if (destroyed()) return;
  if (parent && parent->destroyed()) return destroy();
  // Read before link(), since it is worked out through the old parent. Scale and rotation are not
  // converted.
  const Vec2 world = position();
  link(parent);
  placedAt_ = scene_.ticks();
  if (widget_ && parent && parent->widget_) {
    local_ = {};
  } else {
    setPosition(world);
  }
  refreshActivity();
}

void Object::link(Object* parent) {
  // relayoutParent() acts on the current parent_, so it is called for the old one here and for the
  // new one below.
  relayoutParent();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  relayoutParent();
}

void Object::setSiblingIndex(size_t index) {
  if (!parent_) return;
  std::vector<Object*>& siblings = parent_->children_;
  if (index < siblings.size() && siblings[index] == this) return;
  std::erase(siblings, this);
  // The index counts the siblings without this one: among four children, 9 is cut to 3, the last
  // place.
  siblings.insert(siblings.begin() + ptrdiff_t(std::min(index, siblings.size())), this);
  relayoutParent();
}

void Object::relayoutParent() {
  if (widget_ && parent_ && parent_->widget_) parent_->widget_->invalidate();
}

Vec2 Object::toWorld(Vec2 point) const {
  const Vec2 outer = rotation_ == 0 ? point * scale_ + local_ : Transform::of(local_, scale_, rotation_)(point);
  return parent_ ? parent_->toWorld(outer) : outer;
}

void Object::setPosition(Vec2 position) {
  setLocalPosition(parent_ ? parent_->worldTransform().undo(position) : position);
}

void Object::setLocalPosition(Vec2 position) {
  // Only the first move in a tick notes previous_: going from 1 to 1.2 and then 1.5 still glides
  // from 1.
  if (movedAt_ != scene_.ticks()) {
    movedAt_ = scene_.ticks();
    previous_ = local_;
  }
  local_ = position;
}

Transform Object::worldTransform() const {
  const Transform own = Transform::of(local_, scale_, rotation_);
  return parent_ ? parent_->worldTransform() * own : own;
}

Vec2 Object::drawnLocalPosition(float blend) const {
  // previous_ is current only if the object moved in this tick. From x 1 to 1.5, blend 0.5 gives
  // 1.25; from 1 to 2 is too far and shows 2 at once.
  const bool glides =
      movedAt_ == scene_.ticks() && placedAt_ != movedAt_ && distance(previous_, local_) < kLongestGlide;
  return glides ? lerp(previous_, local_, blend) : local_;
}

Transform Object::drawnTransform(float blend) const {
  const Transform own = Transform::of(drawnLocalPosition(blend), scale_, rotation_);
  return parent_ ? parent_->drawnTransform(blend) * own : own;
}

}  // namespace vigil
