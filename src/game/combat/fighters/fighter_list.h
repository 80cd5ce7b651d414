#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/object.h"

namespace vigil {

// The fighters of one side, in the order they joined. An entry whose object was destroyed equals none.
using FighterList = std::vector<Handle<Object>>;

// Removes one entry only: the companion can be listed twice, once for each reason she fights.
inline void removeFighter(FighterList& list, const Object& fighter) {
  const auto entry = std::ranges::find(list, &fighter, &Handle<Object>::get);
  if (entry != list.end()) list.erase(entry);
}

// Calls `action` on the component T of each listed fighter that has one. The action may change the list.
template <class T, class Action>
void eachFighter(const FighterList& list, Action&& action) {
  for (const Handle<Object>& fighter : FighterList(list)) {
    if (T* component = fighter ? fighter->get<T>() : nullptr) action(*component);
  }
}

}  // namespace vigil
