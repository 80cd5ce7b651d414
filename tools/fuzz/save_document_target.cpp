// The reader of save documents. Whatever it accepts must come through a write and a second read
// unchanged.
#include <stdexcept>

#include "fuzz/target.h"
#include "game/core/save/serialization.h"

namespace vigil::fuzz {
namespace {

std::string readAndRewrite(const std::string& input) {
  const std::optional<Serialization> read = Serialization::fromJson(input);
  if (!read) return "refused";
  const std::string written = read->toJson();
  const std::optional<Serialization> again = Serialization::fromJson(written);
  if (!again || again->keys() != read->keys() || again->toJson() != written) {
    throw std::runtime_error("a document changed on its way through " + written);
  }
  return "read";
}

}  // namespace

Target saveDocumentTarget() {
  return {{R"({"keys":["goldcost","diacost"],"values":[1500,20]})", R"({"keys":[],"values":[]})",
           R"({"values":[2147483647,-2147483648,0],"keys":["a","b"]})",
           R"({"keys":["CollCount\uace0\uc591\uc774","quote\"\\","Jewel_Slot_ID_0_27"],"values":[1,2]})"},
          readAndRewrite};
}

}  // namespace vigil::fuzz
