/*
 * Builds the JSON of a capped score list: one function writes an entry, the other adds it to the
 * list it is given and, once ten are there, drops the lowest.
 */
#include "game/core/save/score_list.h"

#include <fmt/chrono.h>

namespace vigil {
namespace {

constexpr size_t kListedScores = 10;

int64_t scoreOf(const CloudValue& entry) { return entry.child("score").toInt64(); }

const CloudValue* lowestEntry(const CloudValue& list) {
  const CloudValue* lowest = nullptr;
  for (const CloudValue& entry : list.children) {
    if (entry.isRecord() && (!lowest || scoreOf(entry) < scoreOf(*lowest))) lowest = &entry;
  }
  return lowest;
}

}  // namespace

std::string scoreEntry(int score, int64_t epochSeconds) {
  return fmt::format(R"({{"score":{0},"email":"testEmail{0}","time":"{1:%H:%M %d %B, %Y}"}})", score,
                     fmt::gmtime(static_cast<std::time_t>(epochSeconds)));
}

std::optional<std::string> withScore(const CloudValue& list, int score, const std::string& entry) {
  if (!list.isList()) return "[" + entry + "]";
  const CloudValue* displaced = nullptr;
  if (list.children.size() >= kListedScores) {
    displaced = lowestEntry(list);
    // An equal score gets in: against a lowest of 40, 40 takes its place and 39 gives nothing.
    if (!displaced || score < scoreOf(*displaced)) return std::nullopt;
  }
  std::string json = "[";
  for (const CloudValue& kept : list.children) {
    // The comma after each kept entry is right because the new entry always follows.
    if (&kept != displaced && kept.exists()) json += kept.json + ",";
  }
  return json + entry + "]";
}

}  // namespace vigil
