// A Handle is a pointer that equals none once its target is destroyed. Hold one wherever the holder can outlive the
// target: the hero, a fighter's enemy, a pooled copy. What lives as long as the scene needs only a plain pointer.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace vigil {

// What a Handle can point at.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { markDestroyed(); }

  bool destroyed() const { return !*alive_; }

 protected:
  void markDestroyed() { *alive_ = false; }

 private:
  template <class T>
  friend class Handle;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void throwMissingTarget(const std::type_info& handleType);

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target), alive_(target ? static_cast<const Tracked*>(target)->alive_ : nullptr) {}

  T* get() const { return target_ && *alive_ ? target_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const {
    if (!get()) throwMissingTarget(typeid(Handle));
    return target_;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace vigil
