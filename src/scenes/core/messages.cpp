#include "engine/core/scene.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/pools/destroyself.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/pools/one_direction.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/meta/tutorial/tutorial_manager.h"
#include "scenes/core/core_screens.h"

namespace vigil {
namespace {

constexpr float kMessageRoom = 812;
// The least room left between a message and the pop-up beside it.
constexpr float kPopupGap = 12;
constexpr float kAmountSeconds = 1.4f;
// In units a tick.
constexpr float kAmountDrift = 0.016f;

// Keeps the messages where they hide no control and never the tab bar: in the larger gap beside the pop-up on top, on
// the title of an upper sheet, and otherwise just above the open tab screen or the field's controls. The story is told
// without them; a message that comes while it is told is not shown after it either.
class StaysClearOfControls : public Component {
 public:
  StaysClearOfControls(const Kit& kit, Widget& messages) : kit_(kit), messages_(messages) {}

  void afterFrame() override {
    if (!showsAny(messages_)) return;
    if (storyIsTold()) {
      for (Object* message : messages_.object().children()) message->setActive(false);
    } else if (Widget* popup = topmostPopup()) {
      placeBeside(*popup);
    } else if (showsAny(kit_.layers.upperSheets)) {
      messages_.align(at::top, {0, theme::topBarHeight + 8});
    } else {
      messages_.align(at::bottom, {0, -heightTaken() - 20});
    }
  }

 private:
  static bool showsAny(Box box) { return std::ranges::any_of(box.object()->children(), &Object::activeSelf); }

  static bool storyIsTold() {
    const TutorialManager& tutorial = *TutorialManager::instance;
    return tutorial.introScreen->activeSelf() || tutorial.introEffScreen->activeSelf();
  }

  // The frame of the pop-up that was shown last, which lies on its dimming.
  Widget* topmostPopup() const {
    const auto& dimmings = kit_.layers.popups.object()->children();
    for (auto dimming = dimmings.rbegin(); dimming != dimmings.rend(); ++dimming) {
      if ((*dimming)->activeSelf() && !(*dimming)->children().empty())
        return (*dimming)->children().front()->get<Widget>();
    }
    return nullptr;
  }

  // Below the pop-up where the messages fit there, else in whichever gap is the larger.
  void placeBeside(Widget& popup) {
    const Rect frame = popup.canvasRect();
    const float height = messages_.laidOutSize().y;
    const float canvas = kit_.hud().widget().laidOutSize().y;
    const float below = canvas - theme::tabBarHeight - frame.bottom();
    const float above = frame.y - theme::topBarHeight;
    if (below >= height + 2 * kPopupGap || below >= above) {
      messages_.align(at::bottom, {0, -theme::tabBarHeight - std::max(0.f, (below - height) / 2)});
    } else {
      messages_.align(at::top, {0, theme::topBarHeight + std::max(0.f, (above - height) / 2)});
    }
  }

  float heightTaken() const {
    if (UIManager::instance->screenOpen) return theme::tabBarHeight + theme::tabHeight + theme::purseHeight;
    return kit_.hud().widget().laidOutSize().y - kit_.docks.notices.widget().canvasRect().y;
  }

  const Kit& kit_;
  Widget& messages_;
};

// Amounts rise from the hero's bars, which they cover for a moment, into the room above his head, where neither the
// square's names nor what is tapped stand, in town as in a fight; never under the top bar nor over the tab bar.
class RisesOverHero : public Component {
 public:
  explicit RisesOverHero(Box amounts) : amounts_(amounts) {}

  void afterFrame() override {
    const PlayerParams& hero = *UnitManager::instance->hero->playerParams;
    const float canvas = scene().engine().canvasSize().y;
    const float bars = scene().camera().worldToCanvas()(hero.HpTurnoff->position()).y;
    const float line = amounts_.widget().laidOutSize().y;
    const float y = std::clamp(bars, theme::topBarHeight + kRise, canvas - theme::tabBarHeight - line);
    amounts_.align(at::top, {0, y});
  }

 private:
  // How far an amount rises over its time, on the canvas.
  static constexpr float kRise = kAmountSeconds / kTick * kAmountDrift * kPixelsPerUnit;

  Box amounts_;
};

struct MessagePanel {
  Object* panel;
  Label* text;
};

// As wide as its text, up to the room it is given; a longer message wraps.
MessagePanel messagePanel(Box room, const char* name, Color color, Color textColor = kWhite) {
  const Box panel = room.surface("ui/pill", theme::unavailable).named(name).padding(3, 3).hidden();
  return {panel.object(), &panel.surface("ui/pill", color).padding(34, 18).label().paragraph().colored(textColor)};
}

Object& makeRisingAmount(Box parent) {
  const Box line = parent.surface("ui/pill", theme::deepest).named("Amount").padding(24, 2);
  line.label().colored(theme::heading).outlined().object().name = "Text";
  line.object()->add<OneDirection>(kAmountDrift);
  line.object()->add<HideAfter>(kAmountSeconds);
  return *line.object();
}

}  // namespace

void buildMessages(Kit& kit) {
  CostManager& wallet = *CostManager::instance;
  const Box amounts = kit.layers.messages.stack().named("diaUpPos").size(kFill, 60);
  amounts.object()->add<RisesOverHero>(amounts);
  wallet.diaUpPos = amounts.object();
  wallet.diaUpScreenObj = &addPool(kit.scene(), [amounts]() -> Object& { return makeRisingAmount(amounts); });

  // One column, so that no message ever hides another.
  const Box lines = kit.layers.messages.column(12).width(kMessageRoom);
  lines.object()->add<StaysClearOfControls>(kit, lines.widget());

  const MessagePanel refusal = messagePanel(lines, "notEnoughGold", Color::rgb(0xb8324f));
  const MessagePanel second = messagePanel(lines, "infoScreen02", theme::deepest, theme::heading);
  const MessagePanel info = messagePanel(lines, "infoScreen", theme::deepest);
  wallet.notEnoughGold = refusal.panel;
  wallet.notEnoughGoldText = refusal.text;
  wallet.infoScreen02 = second.panel;
  wallet.infoScreenText02 = second.text;
  wallet.infoScreen = info.panel;
  wallet.infoScreenText = info.text;
}

}  // namespace vigil
