// A family is the keys that differ only in the number at their end. The families are those that a late save holds or
// that the game asks for as it starts, so a new key is tried without being listed here.
#include <fmt/format.h>

#include <set>

#include "game/core/save/write_json.h"
#include "platform/preferences.h"
#include "soak/key_families.h"
#include "soak/soak.h"

namespace vigil::soak {
namespace {

// How many times the objects of a sound start a spoiled one may have.
constexpr int kMostGrowth = 4;
constexpr long kMostMegabytes = 1000;

using Families = std::map<std::string, std::set<std::string>>;

// Strips digits and underscores from the end only: "Jewel_Slot_ID_0_7" becomes "Jewel_Slot_ID",
// while "day30StartTimestamp" stays whole. A key of nothing but digits gives an empty name.
std::string familyOf(const std::string& key) { return key.substr(0, key.find_last_not_of("0123456789_") + 1); }

// The start of an unharmed save, to compare with.
struct SoundStart {
  // The values are taken on both sides of the boot, because a start may change keys by itself.
  // Families come from the keys that the game asks for as well as those it has saved.
  explicit SoundStart(uint64_t seed) {
    SavedGame game("late", seed);
    game.run(kRareKeys);
    before = game.savedValues();
    game.boot();
    after = game.savedValues();
    objects = game.scene().objectCount();
    const Serialization asked = Serialization::fromJson(WriteJson::instance->SaveJsonDB()).value();
    for (const std::string& key : asked.keys()) families[familyOf(key)].insert(key);
    for (const auto& entry : after) families[familyOf(entry.first)].insert(entry.first);
  }

  SavedValues before, after;
  size_t objects;
  Families families;
};

void checkOtherKeys(const Simulator& game, const SoundStart& sound, const std::string& family) {
  std::string changes;
  for (const auto& [key, value] : sound.before) {
    const int now = game.saved(key);
    // A key is fine if it kept its value, is not in the save after a sound start, or ended as it
    // did there. If a sound start turns 5 into 7, then 5 and 7 pass and 6 is reported.
    const bool untouched = now == value || !sound.after.contains(key) || now == sound.after.at(key);
    if (untouched || familyOf(key) == family || follows(familyOf(key), family)) continue;
    changes += fmt::format(" {} from {} to {};", key, value, now);
  }
  if (!changes.empty()) throw std::runtime_error("other keys changed:" + changes);
}

// Sets the whole family to the value, including keys that the save lacked, and writes the file
// before the boot that has to cope with it. Trouble is reported by throwing, so the answer is
// empty.
std::string startSpoiled(const SoundStart& sound, uint64_t seed, const std::string& family, int value, int seconds) {
  SavedValues spoiled = sound.before;
  for (const std::string& key : sound.families.at(family)) spoiled[key] = value;
  SavedGame game("new", seed);
  if (!SaveFile::create(Preferences::fileIn(game.options().data), spoiled))
    throw std::runtime_error("cannot write the save");
  game.afterCommit = stillAlive;
  game.boot();
  if (game.scene().objectCount() > kMostGrowth * sound.objects) {
    throw std::runtime_error(fmt::format("{} objects instead of {}", game.scene().objectCount(), sound.objects));
  }
  // Has to come before the random play, which changes other keys in the normal course of a game.
  checkOtherKeys(game, sound, family);
  if (seconds > 0) game.run(fmt::format("monkey {}", seconds));
  game.quit();
  return {};
}

}  // namespace

bool spoilKeys(const Plan& plan, const std::vector<std::string>& values, int secondsOfPlay) {
  const SoundStart sound(plan.seed);
  std::vector<Trial> trials;
  for (const std::string& named : values) {
    for (const auto& entry : sound.families) {
      const std::string& family = entry.first;
      const int value = named == "beyond" ? firstBeyondRange(family) : std::stoi(named);
      // The value is copied since it ends with the loop body. The family is a key inside sound,
      // which outlives runTrials.
      trials.push_back({fmt::format("{} = {}", family, value),
                        [&, value] { return startSpoiled(sound, plan.seed, family, value, secondsOfPlay); }});
    }
  }
  const Results results = runTrials(trials, plan.jobs);
  fmt::print("{} families, {} starts, {} failed; at most {} MB resident\n", sound.families.size(), trials.size(),
             results.failures, results.mostMegabytes);
  return results.failures == 0 && results.mostMegabytes <= kMostMegabytes;
}

}  // namespace vigil::soak
