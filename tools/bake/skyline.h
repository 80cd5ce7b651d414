// Finds room for boxes on a page that fills from the top. Each goes as high as it can, so little is wasted when the
// tallest come first.
#pragma once

#include <optional>
#include <vector>

namespace vigil::bake {

class Skyline {
 public:
  struct Place {
    int x, y;
  };

  Skyline(int width, int mostRows) : depths_(size_t(width)), mostRows_(mostRows) {}

  // None when the page is too full.
  std::optional<Place> add(int width, int height);
  int rowsUsed() const;

 private:
  std::vector<int> depths_;  // how far down each column is taken
  int mostRows_;
};

}  // namespace vigil::bake
