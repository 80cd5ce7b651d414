/*
 * A save becomes a JSON text of two parallel arrays, and reading that text back must give the same
 * bytes. Surplus keys or values are dropped, while text that breaks the format yields no save at
 * all.
 */
#include "game/core/save/serialization.h"

#include <gtest/gtest.h>

namespace vigil {
namespace {

TEST(Serialization, KeepsKeysInTheOrderOfTheirFirstUse) {
  Serialization save;
  save.set("goldcost", 1);
  save.set("CollCount\"골렘\"", -2);
  // The second set replaces the value but keeps the key's first place, so 1500 comes out ahead of
  // -2.
  save.set("goldcost", 1500);
  const std::string text = save.toJson();
  EXPECT_EQ(text, R"({"keys":["goldcost","CollCount\"골렘\""],"values":[1500,-2]})");
  EXPECT_EQ(Serialization::fromJson(text)->toJson(), text);
}

TEST(Serialization, LeavesOutWhatHasNoPartner) {
  for (const char* text : {R"({"keys":["a","b"],"values":[1]})", R"({"keys":["a"],"values":[1,2]})"}) {
    EXPECT_EQ(Serialization::fromJson(text)->toJson(), R"({"keys":["a"],"values":[1]})") << text;
  }
}

TEST(Serialization, RefusesWhatIsNotASaveDocument) {
  const std::string texts[] = {
      "",
      "[]",
      "\xff\xfe",
      std::string(200'000, '['),
      R"({"keys":["a"],"values":[1])",
      R"({"keys":["a"]})",
      R"({"keys":"a","values":1})",
      R"({"keys":["a","a"],"values":[1,2]})",
      R"({"keys":[1],"values":[1]})",
      R"({"keys":["a"],"values":[1.5]})",
      R"({"keys":["a"],"values":[2147483648]})",
      R"({"keys":["a"],"values":[18446744073709551615]})",
  };
  // Printing 60 characters keeps a failure readable for the text of 200,000 brackets.
  for (const std::string& text : texts) EXPECT_FALSE(Serialization::fromJson(text)) << text.substr(0, 60);
}

}  // namespace
}  // namespace vigil
