// What is wrong with the screen as it stands: its texts, and its controls to the finger.
#pragma once

#include <string>
#include <vector>

namespace vigil {

class Scene;

// One line for each fault.
std::vector<std::string> inspect(Scene& scene);
// Only whether what is said lies on anything else said or is hidden: for the moments between steps.
std::vector<std::string> inspectSaying(Scene& scene);

}  // namespace vigil
