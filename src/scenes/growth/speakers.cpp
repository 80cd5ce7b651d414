// The speech bubbles of the hero and the companion, and her mood.
#include "engine/graphics/camera.h"
#include "engine/graphics/visual.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/growth/hero/dra_ui_receive.h"
#include "game/growth/hero/main_manager.h"
#include "scenes/growth/growth_screens.h"

namespace vigil {
namespace {

constexpr float kBubbleWidth = 5.6f;   // in units of the field
constexpr float kBubbleHeight = 2.5f;  // above the feet

// Slides a bubble sideways to keep it clear of the side buttons, while its tail stays over the speaker.
class StaysInView : public Component {
 public:
  explicit StaysInView(Object& tail) : tail_(tail) {}

  void afterFrame() override {
    constexpr float kFreePlay = 1.3f, kTailReach = kBubbleWidth / 2 - 0.7f;
    const float offCentre = object().parent()->position().x - scene().camera().position().x;
    const float shift = std::clamp(std::clamp(offCentre, -kFreePlay, kFreePlay) - offCentre, -kTailReach, kTailReach);
    // A short line makes a narrow bubble, which has less room to slide.
    const float share = tail_.parent()->get<Widget>()->laidOutSize().x / (kBubbleWidth * 100);
    object().setLocalPosition({shift * share, kBubbleHeight});
    tail_.setLocalPosition({-shift * share, 0});
  }

 private:
  Object& tail_;
};

DraUIReceive& giveVoice(Object& speaker) {
  DraUIReceive& voice = speaker.add<DraUIReceive>();
  const Box bubble = worldBox(speaker, "draCanvas", {0, kBubbleHeight});
  voice.draDialogue = &bubble.bubble(kBubbleWidth * 100);
  bubble.object()->add<StaysInView>(*voice.draDialogue->object().parent()->children().back());
  voice.draCanvas = bubble.hidden().object();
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
  giveVoice(*party.playerObj);
  DraUIReceive& companion = giveVoice(*party.draLadyObj);
  companion.dragon = true;
  companion.draATTTime = kit.assets().data("data/hero.json")["companionAttackSeconds"].asInt(2, 60);
  addMoodIcon(kit, *party.companion);
}

}  // namespace vigil
