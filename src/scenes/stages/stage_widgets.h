// The widgets that the screens of the stages and the defence share.
#pragma once

#include "scenes/kit/box.h"

namespace vigil {

// A caption across the foot of a side button.
Label& addCaption(Button& button, std::string text);
// A pill that shows a balance of the wallet for as long as it is on the screen.
void addBalance(Box parent, std::string_view icon, const int& balance);
// A large picture and amount, as a pop-up offers them.
Label& addPrize(Box parent, std::string_view icon);

}  // namespace vigil
