/*
 * Checks what bad JSON is answered with: an error has to lead to the file and the entry at fault,
 * and a refused settings file must not have its password echoed. Both tests run through a table of
 * bad inputs and match the text of the `DataError`.
 */
#include "platform/data.h"

#include <gmock/gmock.h>

#include "cloud/temp_directory.h"
#include "platform/device.h"

namespace vigil {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Data, AnErrorNamesTheFileAndTheEntry) {
  // The entry outlives the temporary document it is taken from, so it must still know its file and
  // path.
  const Data row = Data::parse(R"({"rows": [{}, {"hp": 1.5, "gold": 4294967296, "at": [1]}]})", "a.json")["rows"].at(1);
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { row["name"]; }, "a.json: rows[1]: \"name\" is missing"},
      {[&] { row.intOr("hp", 0); }, "a.json: rows[1].hp: expected a whole number"},
      {[&] { row["gold"].asInt(); }, "rows[1].gold: 4294967296 is not between"},
      {[&] { row["at"].at(1); }, "rows[1].at: expected at least 2 entries"},
      {[] { Data::parse("{\n,", "b.json"); }, "b.json: parse error at line 2"},
  };
  for (const auto& [read, message] : cases) EXPECT_THAT(read, ThrowsMessage<DataError>(HasSubstr(message)));
}

TEST(Settings, AWrongFileIsRefusedWithoutQuotingThePassword) {
  const TempDirectory directory;
  const auto load = [&](const char* text) {
    EXPECT_TRUE(writeFile(directory.path() / "settings.json", text));
    return loadSettings(directory.path());
  };
  EXPECT_EQ(load(R"({"developer": true, "testPassword": "secret"})").testPassword, "secret");
  // In turn: nothing, an array, a misspelt key, a number for a boolean, and a string left open
  // after the password.
  for (const char* text : {"", "[]", R"({"develper": true})", R"({"developer": 1})", R"({"testPassword": "secret)"}) {
    EXPECT_THAT([&] { load(text); },
                ThrowsMessage<DataError>(testing::AllOf(HasSubstr("settings.json"), testing::Not(HasSubstr("secret")))))
        << text;
  }
}

}  // namespace
}  // namespace vigil
