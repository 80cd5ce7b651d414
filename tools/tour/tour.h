// Walks routes through the game's screens, inspects the screen after every step, and keeps book of the kit's panels.
// docs/playtest.md describes a route.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "playtest/playtest.h"

namespace vigil {

class Tour {
 public:
  // With no folder for them, no screenshots are taken.
  Tour(std::string language, std::filesystem::path shots) : language_(std::move(language)), shots_(std::move(shots)) {}

  // On a new device. A step that fails is a fault, and ends the route.
  void walk(const std::filesystem::path& route);
  // Each once, with the place where it was first seen; then the panels that were never opened or never closed.
  std::vector<std::string> faults() const;

 private:
  // Several panels share a name, so each goes with how many of that name came before it.
  using PanelId = std::pair<std::string, int>;

  void follow(Playtest& game, const std::filesystem::path& file, const std::string& routeName);
  void lookAround(Playtest& game, const std::string& place, bool tapped);
  void note(const std::string& place, const std::string& fault);

  std::string language_;
  std::filesystem::path shots_;
  std::set<std::string> seen_;
  std::vector<std::string> faults_;
  std::set<PanelId> built_, opened_, closed_, showing_;
};

}  // namespace vigil
