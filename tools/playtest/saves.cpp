/*
 * Reads a stored save script by its name and throws when the file cannot be read, so that a wrong
 * name does not pass for an empty script.
 */
#include "playtest/saves.h"

#include <stdexcept>

#include "platform/device.h"

namespace vigil {

namespace {

std::string scriptIn(const std::string& file) {
  const auto script = readFile(file);
  if (!script) throw std::runtime_error(file + " cannot be read");
  return *script;
}

}  // namespace

std::string saveScript(const std::string& name) { return scriptIn(VIGIL_SAVES "/" + name + ".play"); }

std::string tourSaveScript(const std::string& name) { return scriptIn(VIGIL_SAVES "/../tour/" + name + ".play"); }

}  // namespace vigil
