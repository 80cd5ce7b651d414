// Everything that the build baked, found from the executable's own place. Asking for something that is not there
// throws a DataError, so a misspelt name fails loudly and never shows as a blank.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art.h"
#include "platform/data.h"
#include "platform/fonts.h"

namespace vigil {

// One texture, as a PNG file with premultiplied alpha.
struct Page {
  std::filesystem::path file;
  Vec2 size;
  bool isPicture = false;
  // Unless it is 0, the rows above this one are repeated below it at half size and, right of that, at a quarter.
  float reductionsTop = 0;
  Rect glyphs;  // kept free for the fonts
};

class Assets {
 public:
  explicit Assets(const std::filesystem::path& root);
  ~Assets();
  static std::filesystem::path besideExecutable();

  const Sprite& sprite(std::string_view name) const;
  const Sprite* findSprite(std::string_view name) const;
  // A few white texels on the page that holds the glyphs, for plain rectangles.
  const Sprite& white() const;
  // A drawing without parts is a rig whose one part is "body".
  const RigArt& rig(std::string_view name) const;
  // The names of the drawings that begin with `prefix`, sorted, without their parts.
  std::vector<std::string> drawings(std::string_view prefix) const;

  // A JSON file by its path in assets/, such as "data/stages.json". Each is parsed once.
  Data data(std::string_view path) const;
  // The paths of the JSON files in a folder of assets/, sorted; none when there is no such folder.
  std::vector<std::string> dataFiles(std::string_view folder) const;

  Fonts& fonts() const;
  const std::vector<Page>& pages() const;
  // By the name of a clip, such as "music/town".
  std::filesystem::path soundFile(std::string_view clip) const;

 private:
  struct Index;
  std::unique_ptr<Index> index_;
};

}  // namespace vigil
