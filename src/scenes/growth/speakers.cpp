// The speech bubbles of the hero and the companion, and her mood.
#include "engine/graphics/visual.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/growth/hero/dra_ui_receive.h"
#include "game/growth/hero/main_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "scenes/growth/growth_screens.h"
#include "scenes/kit/stays_in_view.h"
#include "scenes/stages/crystal_view.h"

namespace vigil {
namespace {

// Above the feet: just clear of the hero's bars, and of the companion's mood.
constexpr float kHeroBubbleHeight = 2, kCompanionBubbleHeight = 1.75f;
// On the canvas: narrow enough to stand beside the crystal.
constexpr float kBubbleWidth = 340;

// The hero and the companion mostly stand before the defended crystal, so their bubbles lean away from it, and never
// lie on it while it is defended.
void leanFromCrystal(StaysInView& bubble) {
  const Object* crystal = DefenceManager::instance->cur_crystal;
  bubble.keepOff.reset();
  if (!crystal) return;
  bubble.lean = bubble.object().parent()->position().x < crystal->position().x ? -1 : 1;
  if (DefenceManager::instance->dfOnOff && crystal->activeInHierarchy()) bubble.keepOff = crystalReach(*crystal);
}

DraUIReceive& giveVoice(Object& speaker, float height) {
  DraUIReceive& voice = speaker.add<DraUIReceive>();
  const Box bubble = worldBox(speaker, "draCanvas", {0, height});
  voice.draDialogue = &bubble.bubble();
  voice.draCanvas = bubble.hidden().width(kBubbleWidth).object();
  voice.draCanvas->get<StaysInView>()->aim = leanFromCrystal;
  // The party's small talk waits for what the townsfolk and the guards have to say.
  voice.draCanvas->get<StaysInView>()->givesWay = true;
  return voice;
}

void addMoodIcon(Kit& kit, UnitFSM& companion) {
  auto& moods = MainManager::instance->emoticons;
  for (size_t i = 0; i < moods.size(); ++i) moods[i] = &kit.sprite("icons/mood_" + std::to_string(i));
  Object& icon = companion.object().addChild("emoticon", {0.6f, 1.5f});
  icon.setScale(0.55f);
  companion.emoticon = &icon.add<SpriteRenderer>(*moods.front(), Layer::Effects);
  icon.setActive(false);
}

}  // namespace

void buildSpeakers(Kit& kit) {
  const UnitManager& party = *UnitManager::instance;
  giveVoice(*party.playerObj, kHeroBubbleHeight);
  DraUIReceive& companion = giveVoice(*party.draLadyObj, kCompanionBubbleHeight);
  companion.dragon = true;
  companion.draATTTime = kit.assets().data("data/hero.json")["companionAttackSeconds"].asInt(2, 60);
  addMoodIcon(kit, *party.companion);
}

}  // namespace vigil
