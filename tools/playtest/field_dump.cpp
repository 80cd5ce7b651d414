#include "playtest/field_dump.h"

namespace vigil {

FieldDump dumpField(Scene& /*scene*/) { return {}; }

}  // namespace vigil
