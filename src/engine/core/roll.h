// The members that one step of the tick visits, in the order they joined. They may join and leave during the visit.
#pragma once

#include <cstddef>
#include <vector>

namespace vigil {

template <class T>
class Roll {
 public:
  // `slot` is the member's own note of its place: -1 while it has none.
  void join(T& member, int& slot) {
    if (slot >= 0) return;
    slot = int(entries_.size());
    entries_.push_back({&member, &slot});
  }

  void leave(int& slot) {
    if (slot < 0) return;
    entries_[size_t(slot)].member = nullptr;
    slot = -1;
    ++gaps_;
  }

  // Those who join meanwhile wait for the next visit.
  template <class Action>
  void each(Action&& action) const {
    for (size_t i = 0, count = entries_.size(); i < count; ++i) {
      if (T* member = entries_[i].member) action(*member);
    }
  }

  // Never during a visit.
  void closeGaps() {
    if (gaps_ == 0) return;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.member; });
    for (size_t i = 0; i < entries_.size(); ++i) *entries_[i].slot = int(i);
    gaps_ = 0;
  }

 private:
  struct Entry {
    T* member;
    int* slot;
  };
  std::vector<Entry> entries_;
  size_t gaps_ = 0;
};

}  // namespace vigil
