/*
 * Throws a std::logic_error naming the Handle type when an empty handle is dereferenced.
 */
#include "engine/core/handle.h"

#include <stdexcept>
#include <string>

namespace vigil {

void throwMissingTarget(const std::type_info& handleType) {
  throw std::logic_error(std::string("used an empty handle: ") + handleType.name());
}

}  // namespace vigil
