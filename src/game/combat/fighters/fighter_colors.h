// The tints that tell what a fighter is and what has befallen it.
#pragma once

#include "platform/geometry.h"

namespace vigil::tint {

inline constexpr Color disposableColor{200, 200, 200, 230};
// The summon skill's squad are ordinary kinds called up as spirits: pale blue and seen through.
inline constexpr Color spectralColor{150, 205, 255, 190};
inline constexpr Color dfEnemyColor{71, 76, 85, 255};
inline constexpr Color redColor{200, 112, 99, 255};
inline constexpr Color redHalfColor{200, 112, 99, 125};
inline constexpr Color goldColor{255, 215, 141, 255};
inline constexpr Color goldHalfColor{255, 215, 141, 125};
inline constexpr Color halfColor{255, 255, 255, 200};
inline constexpr Color freezeColor{51, 204, 255, 186};
inline constexpr Color deadColor{200, 31, 61, 255};

inline constexpr Color hostileBar{200, 31, 61, 255};
inline constexpr Color alliedBar{0, 255, 213, 255};

}  // namespace vigil::tint
