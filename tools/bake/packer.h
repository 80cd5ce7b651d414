// Finds room for boxes on a page that fills from the top. The tallest must come first: they open the shelves, and the
// later ones also fill what each earlier one has left of its shelf's height.
#pragma once

#include <optional>
#include <vector>

namespace vigil::bake {

class Packer {
 public:
  struct Box {
    int x, y, width, height;
  };

  Packer(int width, int mostRows) : width_(width), mostRows_(mostRows) {}

  // None when the page is too full.
  std::optional<Box> add(int width, int height);
  int rowsUsed() const { return rowsUsed_; }

 private:
  int width_, mostRows_;
  int rowsUsed_ = 0;
  std::vector<Box> gaps_;
};

}  // namespace vigil::bake
