// Whether a player could get out of where random play has left the game.
#pragma once

namespace vigil {
class Simulator;
}

namespace vigil::soak {

// By tapping and waiting alone, until the party stands in the town with no screen in the way. Throws when it cannot.
void goHome(Simulator& game);

}  // namespace vigil::soak
