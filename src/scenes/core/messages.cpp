#include "game/core/pools/destroyself.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/pools/one_direction.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "scenes/core/core_screens.h"

namespace vigil {
namespace {

constexpr float kMessageRoom = 820;
constexpr float kAmountSeconds = 1.4f;
// In units a tick.
constexpr float kAmountDrift = 0.016f;

// Keeps the messages above the field's controls and the mission trackers, and off the rows of an open tab screen.
class StaysClearOfTabs : public Component {
 public:
  StaysClearOfTabs(Widget& messages, Widget& notices) : messages_(messages), notices_(notices) {}

  void afterFrame() override {
    constexpr float kAboveControls = 410;
    constexpr float kBelowNotices = 320;
    const float aboveField = std::max(kAboveControls, kBelowNotices + notices_.laidOutSize().y);
    const float lift = UIManager::instance->screenOpen ? theme::tabHeight + 40 : aboveField;
    messages_.align(at::bottom, {0, -theme::tabBarHeight - lift});
  }

 private:
  Widget& messages_;
  Widget& notices_;
};

struct MessagePanel {
  Object* panel;
  Label* text;
};

// As wide as its text, up to the room it is given; a longer message wraps.
MessagePanel messagePanel(Box room, const char* name, Color color, Color textColor = kWhite) {
  const Box panel = room.surface("ui/pill", color).named(name).padding(48, 20).hidden();
  return {panel.object(), &panel.label().paragraph().colored(textColor)};
}

Object& makeRisingAmount(Box parent) {
  const Box line = parent.surface("ui/pill", theme::deepest.withAlpha(0.7f)).named("Amount").padding(24, 2);
  line.label().colored(theme::heading).outlined().object().name = "Text";
  line.object()->add<OneDirection>(kAmountDrift);
  line.object()->add<HideAfter>(kAmountSeconds);
  return *line.object();
}

}  // namespace

void buildMessages(Kit& kit) {
  CostManager& wallet = *CostManager::instance;
  const Box amounts = kit.layers.messages.stack().named("diaUpPos").size(kFill, 60).align(at::centre, {0, -300});
  wallet.diaUpPos = amounts.object();
  wallet.diaUpScreenObj = &addPool(kit.scene(), [amounts]() -> Object& { return makeRisingAmount(amounts); });

  // One column, so that no message ever hides another.
  const Box lines = kit.layers.messages.column(12).width(kMessageRoom);
  lines.object()->add<StaysClearOfTabs>(lines.widget(), kit.docks.notices.widget());
  const Color shade = theme::deepest.withAlpha(0.9f);
  const MessagePanel refusal = messagePanel(lines, "notEnoughGold", Color::rgb(0xb8324f));
  const MessagePanel second = messagePanel(lines, "infoScreen02", shade, theme::heading);
  const MessagePanel info = messagePanel(lines, "infoScreen", shade);
  wallet.notEnoughGold = refusal.panel;
  wallet.notEnoughGoldText = refusal.text;
  wallet.infoScreen02 = second.panel;
  wallet.infoScreenText02 = second.text;
  wallet.infoScreen = info.panel;
  wallet.infoScreenText = info.text;
}

}  // namespace vigil
