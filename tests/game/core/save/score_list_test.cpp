#include "game/core/save/score_list.h"

#include <gtest/gtest.h>

namespace vigil {
namespace {

// The JSON of a list with one entry for each digit; "x" stands for a child that is no record.
std::string listOf(std::string_view scores) {
  std::string json;
  for (const char score : scores) {
    json += json.empty() ? "[" : ",";
    json += score == 'x' ? "0" : std::string(R"({"score":)") + score + "}";
  }
  return json + "]";
}

TEST(ScoreList, KeepsTheTenBest) {
  const struct {
    std::string before;
    std::optional<std::string> withAFive;
  } cases[] = {
      {"null", listOf("5")},
      {R"({"not":"a list"})", listOf("5")},
      {listOf("999999999"), listOf("9999999995")},
      {listOf("9919919999"), listOf("9999199995")},
      {listOf("x599999999"), listOf("x999999995")},
      {listOf("x699999999"), std::nullopt},
  };
  for (const auto& [before, withAFive] : cases) {
    EXPECT_EQ(withScore(CloudValue::parse(before).value(), 5, R"({"score":5})"), withAFive) << before;
  }
}

TEST(ScoreList, AnEntryCarriesItsTimeInUtc) {
  EXPECT_EQ(scoreEntry(42, 1'772'701'620), R"({"score":42,"email":"testEmail42","time":"09:07 05 March, 2026"})");
}

}  // namespace
}  // namespace vigil
