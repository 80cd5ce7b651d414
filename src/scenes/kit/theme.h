// The colours and measures that all screens share. A change of theme is an edit here and in assets/art/ui.
#pragma once

#include "platform/geometry.h"

namespace vigil::theme {

inline constexpr Color outline = Color::rgb(0x2b1d3a);
inline constexpr Color deepest = Color::rgb(0x1a1330);
inline constexpr Color bar = Color::rgb(0x2b2147);
inline constexpr Color panel = Color::rgb(0x372b5a);
inline constexpr Color row = Color::rgb(0x4a3c75);
inline constexpr Color trim = Color::rgb(0xffc94a);
inline constexpr Color heading = Color::rgb(0xffd883);
inline constexpr Color quiet = Color::rgb(0xb9b0d9);
inline constexpr Color good = Color::rgb(0x5fcf6e);
inline constexpr Color gain = Color::rgb(0x8ff0a4);
inline constexpr Color bad = Color::rgb(0xf0647a);
inline constexpr Color blue = Color::rgb(0x56aef5);
inline constexpr Color unavailable = Color::rgb(0x6b648a);
inline constexpr Color dim = deepest.withAlpha(0.68f);

inline constexpr float headingText = 48;
inline constexpr float bodyText = 36;
inline constexpr float smallText = 30;

inline constexpr float gap = 16;
inline constexpr float buttonHeight = 112;
inline constexpr float sideButton = 116;
inline constexpr float questionWidth = 820;
inline constexpr float popupWidth = 900;
inline constexpr float widePopupWidth = 1000;
inline constexpr float listPopupHeight = 1480;
inline constexpr float topBarHeight = 130;
inline constexpr float tabBarHeight = 176;
// Of a tab screen, above the tab bar.
inline constexpr float tabHeight = 860;
// The strip of rarer balances on a tab screen's upper edge.
inline constexpr float purseHeight = 54;
// All that is left above the two.
inline constexpr float upperSheetHeight = 696;

}  // namespace vigil::theme
