#include "playtest/saves.h"

#include <stdexcept>

#include "platform/device.h"

namespace vigil {

std::string saveScript(const std::string& name) {
  const std::string file = VIGIL_SAVES "/" + name + ".play";
  const auto script = readFile(file);
  if (!script) throw std::runtime_error(file + " cannot be read");
  return *script;
}

}  // namespace vigil
