// vigil-bake ASSETS OUTPUT WORK SOUNDFONT FONT...
//
// Bakes the sources in ASSETS into OUTPUT, again only what has changed. Its notes and its cache live in WORK, unless
// VIGIL_BAKE_CACHE names a cache for several build trees to share.
#include <fmt/format.h>

#include <cstdlib>

#include "bake/atlas.h"
#include "bake/sound.h"

namespace vigil::bake {
namespace {

// Runs a job for each file, and names the file in what goes wrong.
void forEachFile(const std::vector<fs::path>& files, const std::function<void(size_t)>& job) {
  inParallel(files.size(), [&](size_t i) {
    try {
      job(i);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", files[i].string(), error.what()));
    }
  });
}

void bakeArt(const fs::path& folder, const Cache& cache, Output& output) {
  const std::vector<fs::path> files = filesBelow(folder, ".svg");
  std::vector<Drawing> drawings(files.size());
  forEachFile(files, [&](size_t i) {
    drawings[i] = bakeDrawing(files[i].lexically_relative(folder).replace_extension(), readBytes(files[i]), cache);
  });
  writeAtlas(drawings, output);
}

void bakeSound(const fs::path& assets, const fs::path& soundFont, const Cache& cache, Output& output) {
  std::vector<fs::path> files = filesBelow(assets / "sound", ".abc");
  for (const fs::path& recipe : filesBelow(assets / "sound", ".sox")) files.push_back(recipe);
  forEachFile(files, [&](size_t i) {
    const std::string source = readBytes(files[i]);
    const std::string key = digest(fmt::format("{} {}", kSoundVersion, source));
    const auto make = [&] {
      return files[i].extension() == ".abc" ? bakeMusic(files[i], soundFont) : bakeEffect(source);
    };
    output.update(files[i].lexically_relative(assets).replace_extension(".ogg"), key,
                  [&] { return cache.fetch(key, make); });
  });
}

void bake(const std::vector<fs::path>& arguments) {
  const fs::path &assets = arguments[0], &work = arguments[2];
  const char* sharedCache = std::getenv("VIGIL_BAKE_CACHE");
  const Cache cache(sharedCache ? fs::path(sharedCache) : work / "cache");
  Output output(arguments[1], work / "stamps");
  for (const fs::path& table : filesBelow(assets, ".json")) output.copy(table, table.lexically_relative(assets));
  for (size_t i = 4; i < arguments.size(); ++i) output.copy(arguments[i], "fonts" / arguments[i].filename());
  bakeArt(assets / "art", cache, output);
  bakeSound(assets, arguments[3], cache, output);
  output.removeLeftovers();
}

}  // namespace
}  // namespace vigil::bake

int main(int argc, char** argv) {
  if (argc < 5) {
    fmt::print(stderr, "usage: vigil-bake ASSETS OUTPUT WORK SOUNDFONT FONT...\n");
    return 2;
  }
  try {
    vigil::bake::bake({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
