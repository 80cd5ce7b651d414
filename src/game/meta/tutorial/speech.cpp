/*
 * Hands a line to the DraUIReceive of the hero or the companion, both reached through the party
 * held by UnitManager.
 */
#include "game/meta/tutorial/speech.h"

#include "game/combat/party/unit_manager.h"
#include "game/growth/hero/dra_ui_receive.h"

namespace vigil {

void say(Speaker speaker, const std::string& line) {
  const UnitManager& party = *UnitManager::instance;
  (speaker == Speaker::Hero ? party.playerObj : party.draLadyObj)->get<DraUIReceive>()->DialogText(line);
}

}  // namespace vigil
