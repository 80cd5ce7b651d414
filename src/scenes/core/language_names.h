#pragma once

#include <array>

namespace vigil {

// By language code, each in its own tongue: whoever needs the choice cannot read the language that is set.
inline constexpr std::array kLanguageNames{"English", "한국어", "日本語"};

}  // namespace vigil
