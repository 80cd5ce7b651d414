// An Object is a place in a scene's tree with components on it. Hiding it hides everything below it. Positions are in
// field units with y up, and rotations in degrees, counter-clockwise.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace vigil {

// Makes a new copy of something at the root of the scene, each time it is called.
using Template = std::function<Object&()>;

class Object final : public Tracked {
 public:
  std::string name;
  std::string tag;

  Scene& scene() const { return scene_; }

  template <class T, class... Args>
  T& add(Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *made;
    // A class that does not override a step still names Component's own.
    constexpr bool kSteps = !std::is_same_v<decltype(&T::fixedStep), decltype(&Component::fixedStep)>;
    constexpr bool kFollowsFrames = !std::is_same_v<decltype(&T::afterFrame), decltype(&Component::afterFrame)>;
    adopt(std::move(made), kSteps, kFollowsFrames);
    return component;
  }

  // The first component of that type, or none.
  template <class T>
  T* get() const {
    for (const auto& component : components_) {
      if (typeid(*component) == typeid(T)) return static_cast<T*>(component.get());
    }
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // Calls `action` on each component. It may add components or hide the object.
  template <class Action>
  void eachComponent(Action&& action) {
    for (size_t i = 0; i < components_.size() && !destroyed(); ++i) action(*components_[i]);
  }

  void setActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Handles to it and to all below it are empty at once; the memory lasts until the tick ends.
  void destroy();

  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  Object& addChild(std::string childName, Vec2 localPosition = {});
  // The nearest object of that name below this one, shown or not.
  Object* find(std::string_view wanted) const;
  // Keeps the world position, and makes this the last child. A widget instead takes its place in the new parent's
  // layout.
  void setParent(Object* parent);
  void setSiblingIndex(size_t index);

  Vec2 position() const { return parent_ ? parent_->toWorld(local_) : local_; }
  void setPosition(Vec2 position);
  Vec2 localPosition() const { return local_; }
  void setLocalPosition(Vec2 position);
  Vec2 scale() const { return scale_; }
  void setScale(Vec2 scale) { scale_ = scale; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }

  Transform worldTransform() const;
  // For drawing: `blend` of the way from where the last tick found the object to where it left it.
  Vec2 drawnLocalPosition(float blend) const;
  Transform drawnTransform(float blend) const;

 private:
  friend class Scene;
  friend class Widget;
  Object(Scene& scene, std::string objectName) : name(std::move(objectName)), scene_(scene) {}

  void adopt(std::unique_ptr<Component> component, bool steps, bool followsFrames);
  Vec2 toWorld(Vec2 point) const;
  void link(Object* parent);
  void relayoutParent();
  void refreshActivity();
  void spreadActivity();
  void notifyActivity();
  void notify(Component& component);
  void markTreeDestroyed();

  Scene& scene_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  class Widget* widget_ = nullptr;
  Vec2 local_, previous_, scale_{1, 1};
  float rotation_ = 0;
  int64_t movedAt_ = -1;
  int64_t placedAt_ = -1;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
};

}  // namespace vigil
