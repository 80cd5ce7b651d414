// Reads JSON that came from outside, within limits that keep later walks over it shallow.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace vigil::cloud {

// A discarded value when the text is not JSON or nests more than `maxDepth` levels deep.
nlohmann::json parseJson(std::string_view text, int maxDepth);

// A request's body. Throws a Refusal when it is not acceptable JSON.
nlohmann::json parseBody(std::string_view body);

}  // namespace vigil::cloud
