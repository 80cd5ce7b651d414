// Packs the drawings into pages and writes them, with their index, to art/. What is drawn together lies together: the
// screens on the first page, the field on the next, and each picture on its own.
#pragma once

#include "bake/drawing.h"

namespace vigil::bake {

void writeAtlas(const std::vector<Drawing>& drawings, Output& output);

}  // namespace vigil::bake
