/*
 * Reads the baked index once, as Assets is built, and answers lookups by name from the maps that
 * it fills. The index must list a page before the sprites on it, and a rig's sprites before the
 * rig, because each record is checked against those already read. JSON tables are instead parsed
 * when first asked for, then kept. The references handed out point into the Index, so they end
 * with the Assets object.
 */
#include "platform/assets.h"

#include <fmt/format.h>

#include <charconv>
#include <map>

#include "platform/device.h"

namespace vigil {
namespace {

namespace fs = std::filesystem;

std::string readAsset(const fs::path& path) {
  auto text = readFile(path);
  if (!text) throw DataError(path.string() + ": cannot be read");
  return std::move(*text);
}

// The words of art/index.txt, whose records tools/bake/atlas.cpp describes.
class Words {
 public:
  explicit Words(std::string_view text) : rest_(text) {}

  // Empty at the end.
  std::string_view next() {
    // Tabs and newlines count alike, so nothing marks where a record ends: its reader must take
    // exactly as many words as it has, or all that follows shifts. Two separators in a row give an
    // empty word.
    const size_t end = std::min(rest_.find_first_of("\t\n"), rest_.size());
    const std::string_view word = rest_.substr(0, end);
    rest_.remove_prefix(std::min(end + 1, rest_.size()));
    return word;
  }
  std::string text() { return std::string(next()); }
  float number() {
    const std::string_view word = next();
    float value = 0;
    // An empty word is no number, so an index cut short throws here instead of reading as zeros.
    if (std::from_chars(word.begin(), word.end(), value).ec != std::errc{}) fail();
    return value;
  }
  // Braces evaluate from left to right, which keeps the words in file order; the arguments of a
  // call in parentheses have no such order.
  Vec2 point() { return {number(), number()}; }
  Rect rect() { return {number(), number(), number(), number()}; }
  [[noreturn]] static void fail() { throw DataError("art/index.txt is damaged"); }

 private:
  std::string_view rest_;
};

}  // namespace

struct Assets::Index {
  void read(Words words);
  void readSprite(Words& words);
  void readRig(Words& words);
  const Sprite& sprite(std::string_view name) const;

  fs::path root;
  std::vector<Page> pages;
  // A map's entries stay where they are as it grows, so `white` and the rigs' parts can point at
  // them.
  std::map<std::string, Sprite, std::less<>> sprites;
  std::map<std::string, RigArt, std::less<>> rigs;
  std::map<std::string, Data, std::less<>> tables;
  const Sprite* white = nullptr;
  std::optional<Fonts> fonts;
};

void Assets::Index::read(Words words) {
  // Text that stops before the "end" record gives an empty word, which falls through to fail().
  for (std::string_view record = words.next(); record != "end"; record = words.next()) {
    if (record == "page") {
      pages.push_back({root / "art" / words.next(), words.point(), words.number() != 0, words.number(), words.rect()});
      if (!fs::exists(pages.back().file)) throw DataError(pages.back().file.string() + " is missing");
    } else if (record == "sprite") {
      readSprite(words);
    } else if (record == "rig") {
      readRig(words);
    } else {
      Words::fail();
    }
  }
}

void Assets::Index::readSprite(Words& words) {
  const Sprite sprite{words.text(), int(words.number()), words.rect(), words.rect(), words.rect(), words.number()};
  // As size_t a page of -1 becomes huge, so one comparison refuses both ends.
  if (size_t(sprite.page) >= pages.size()) Words::fail();
  sprites.emplace(sprite.name, sprite);
}

void Assets::Index::readRig(Words& words) {
  const std::string name = words.text();
  RigArt& rig = rigs[name];
  rig.name = name;
  rig.bounds = sprite(name).bounds;
  for (int count = int(words.number()); count > 0; --count) {
    const std::string key = words.text();
    rig.attributes[key] = words.next();
  }
  for (int count = int(words.number()); count > 0; --count) {
    const std::string id = words.text();
    // A part's picture is a sprite of its own: part "arm" of rig "hero" is "hero#arm".
    rig.parts.push_back({id, &sprite(name + '#' + id), words.point(), int(words.number()), words.number() != 0});
  }
  if (rig.parts.empty()) rig.parts.push_back({"body", &sprite(name)});
}

const Sprite& Assets::Index::sprite(std::string_view name) const {
  const auto entry = sprites.find(name);
  if (entry == sprites.end()) throw DataError(fmt::format("there is no sprite \"{}\"", name));
  return entry->second;
}

Assets::Assets(const fs::path& root) : index_(std::make_unique<Index>()) {
  index_->root = root;
  index_->read(Words(readAsset(root / "art/index.txt")));
  // Finding a sprite also proves that a page was read, which pages.front() on the next line needs.
  index_->white = &sprite("white");
  index_->fonts.emplace(root / "fonts", index_->pages.front().glyphs);
}

// Defined here because the unique_ptr can only delete an Index whose type is complete.
Assets::~Assets() = default;

fs::path Assets::besideExecutable() {
  // Two steps up from the program: /opt/game/bin/vigil gives /opt/game/share/crystal-vigil.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/crystal-vigil";
}

const Sprite& Assets::sprite(std::string_view name) const { return index_->sprite(name); }

const Sprite* Assets::findSprite(std::string_view name) const {
  const auto entry = index_->sprites.find(name);
  return entry == index_->sprites.end() ? nullptr : &entry->second;
}

const Sprite& Assets::white() const { return *index_->white; }

const RigArt& Assets::rig(std::string_view name) const {
  const auto entry = index_->rigs.find(name);
  if (entry == index_->rigs.end()) throw DataError(fmt::format("there is no drawing \"{}\"", name));
  return entry->second;
}

std::vector<std::string> Assets::drawings(std::string_view prefix) const {
  std::vector<std::string> names;
  // The map is sorted, so names with the same prefix lie together and the first one without it
  // ends the search.
  for (auto entry = index_->rigs.lower_bound(prefix); entry != index_->rigs.end(); ++entry) {
    if (!entry->first.starts_with(prefix)) break;
    names.push_back(entry->first);
  }
  return names;
}

Data Assets::data(std::string_view path) const {
  auto entry = index_->tables.find(path);
  if (entry == index_->tables.end()) {
    // The file is parsed before the entry is made, so one that fails leaves nothing behind and
    // throws again at the next call.
    entry = index_->tables.emplace(path, Data::parse(readAsset(index_->root / path), std::string(path))).first;
  }
  return entry->second;
}

std::vector<std::string> Assets::dataFiles(std::string_view folder) const {
  std::vector<std::string> paths;
  std::error_code absent;
  // With an error code, a folder that cannot be opened gives the end iterator, and the loop does
  // nothing.
  for (const fs::path& file : fs::directory_iterator(index_->root / folder, absent)) {
    if (file.extension() == ".json") paths.push_back(folder / file.filename());
  }
  // A directory is listed in no set order.
  std::ranges::sort(paths);
  return paths;
}

Fonts& Assets::fonts() const { return *index_->fonts; }

const std::vector<Page>& Assets::pages() const { return index_->pages; }

fs::path Assets::soundFile(std::string_view clip) const {
  fs::path file = index_->root / "sound" / fmt::format("{}.ogg", clip);
  if (!fs::exists(file)) throw DataError(fmt::format("there is no sound \"{}\"", clip));
  return file;
}

}  // namespace vigil
