// Turns sound sources into normalised Ogg Vorbis, with abc2midi, fluidsynth and sox.
#pragma once

#include "bake/files.h"

namespace vigil::bake {

// Raise this whenever the same source would sound different, so that caches forget the old clips.
inline constexpr int kSoundVersion = 1;

// A tune in ABC notation, as a loop without a gap.
std::string bakeMusic(const fs::path& tune, const fs::path& soundFont);
// Each line of the recipe is a chain of sox effects that makes one layer; the layers are mixed.
std::string bakeEffect(const std::string& recipe);

}  // namespace vigil::bake
