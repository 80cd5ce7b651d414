/*
 * Keeps one list for all scenes, which a mark joins when enabled and leaves when disabled or
 * destroyed.
 */
#include "scenes/kit/said.h"

#include <algorithm>

namespace vigil {
namespace {

std::vector<Said*>& shownList() {
  static std::vector<Said*> shown;
  return shown;
}

}  // namespace

// Does nothing where `onDisable` has already taken it out.
Said::~Said() { std::erase(shownList(), this); }

void Said::onEnable() { shownList().push_back(this); }

void Said::onDisable() { std::erase(shownList(), this); }

const std::vector<Said*>& Said::shown() { return shownList(); }

}  // namespace vigil
