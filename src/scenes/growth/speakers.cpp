// The speech bubbles of the hero and the companion, and her mood.
#include "engine/graphics/visual.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/growth/hero/dra_ui_receive.h"
#include "game/growth/hero/main_manager.h"
#include "scenes/growth/growth_screens.h"

namespace vigil {
namespace {

DraUIReceive& giveVoice(Object& speaker) {
  DraUIReceive& voice = speaker.add<DraUIReceive>();
  const Box bubble = worldBox(speaker, "draCanvas", {0, 2.1f});
  voice.draDialogue = &bubble.bubble(560);
  voice.draCanvas = bubble.hidden().object();
  return voice;
}

void addMoodIcon(Kit& kit, UnitFSM& companion) {
  auto& moods = MainManager::instance->emoticons;
  for (size_t i = 0; i < moods.size(); ++i) moods[i] = &kit.sprite("icons/mood_" + std::to_string(i));
  Object& icon = companion.object().addChild("emoticon", {0.7f, 1.8f});
  icon.setScale(0.55f);
  companion.emoticon = &icon.add<SpriteRenderer>(*moods.front(), Layer::Effects);
  icon.setActive(false);
}

}  // namespace

void buildSpeakers(Kit& kit) {
  const UnitManager& party = *UnitManager::instance;
  giveVoice(*party.playerObj);
  DraUIReceive& companion = giveVoice(*party.draLadyObj);
  companion.dragon = true;
  companion.draATTTime = kit.assets().data("data/hero.json")["companionAttackSeconds"].asInt(2, 60);
  addMoodIcon(kit, *party.companion);
}

}  // namespace vigil
