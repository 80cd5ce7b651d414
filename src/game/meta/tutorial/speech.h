#pragma once

#include <string>

namespace vigil {

enum class Speaker { Hero, Companion };

// How long each line of a talk is left to be read.
inline constexpr float kLineTime = 3.5f;

// Shows a line in the speaker's bubble.
void say(Speaker speaker, const std::string& line);

}  // namespace vigil
