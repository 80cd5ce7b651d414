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
#include "scenes/kit/display_covers.h"
#include "scenes/kit/said.h"

namespace vigil {
namespace {

constexpr float kMessageRoom = 812;
// The least room left between a message and the pop-up beside it.
constexpr float kPopupGap = 12;
// Between the messages and what they lie above.
constexpr float kRoomBelow = 20;
constexpr float kAmountSeconds = 1.4f;
// In units a tick.
constexpr float kAmountDrift = 0.016f;

// Keeps the messages where they hide no control and never the tab bar, nor the hint, heading or frame beside them: in
// the larger gap beside the pop-up on top, on the seam below an upper sheet, and otherwise just above the open tab
// screen or the field's controls, and above the hint of the first night. The story is told without them; a message
// that comes while it is told is not shown after it either.
class StaysClearOfControls : public Component {
 public:
  StaysClearOfControls(const Kit& kit, Widget& messages) : kit_(kit), messages_(messages) {}

  void afterFrame() override {
    if (!showsAny(messages_)) return;
    covers_ = &Display::of(scene()).covers();
    if (storyIsTold()) {
      for (Object* message : messages_.object().children()) message->setActive(false);
    } else if (Widget* popup = topmost(kit_.layers.popups)) {
      placeBeside(*popup->object().children().front()->get<Widget>());
    } else if (Widget* sheet = topmost(kit_.layers.upperSheets)) {
      placeOver(*sheet);
    } else {
      placeAbove(clearOfHint(covers_->foot.y));
    }
  }

 private:
  static bool showsAny(Box box) { return std::ranges::any_of(box.object()->children(), &Object::activeSelf); }

  static bool storyIsTold() {
    const TutorialManager& tutorial = *TutorialManager::instance;
    return tutorial.introScreen->activeSelf() || tutorial.introEffScreen->activeSelf();
  }

  // The one of the layer's screens that was shown last. A pop-up's frame lies on its dimming.
  static Widget* topmost(Box layer) {
    const auto& screens = layer.object()->children();
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
      if ((*screen)->activeSelf() && !(*screen)->children().empty()) return (*screen)->get<Widget>();
    }
    return nullptr;
  }

  // Its close cross stands out above the frame.
  static float topOf(Widget& frame) {
    float top = frame.canvasRect().y;
    for (Object* part : frame.object().children()) {
      if (Widget* widget = part->get<Widget>(); widget && part->activeSelf())
        top = std::min(top, widget->canvasRect().y);
    }
    return top;
  }

  float canvasHeight() const { return covers_->bottom.bottom(); }
  float height() const { return messages_.laidOutSize().y; }

  // Below the pop-up where the messages fit there, else above it. Where neither gap is wide enough, they lie over
  // the top bar, which the pop-up's dimming has put out of use, rather than over the frame.
  void placeBeside(Widget& popup) {
    const float top = topOf(popup);
    const float below = covers_->tabBar.y - popup.canvasRect().bottom();
    const float above = top - covers_->topBar.bottom();
    if (below >= height() + 2 * kPopupGap || (below >= above && below >= height())) {
      messages_.align(at::bottom, {0, covers_->tabBar.y - canvasHeight() - (below - height()) / 2});
    } else if (above >= height() + 2 * kPopupGap) {
      placeUnderTopBar(above);
    } else {
      messages_.align(at::top, {0, std::max(0.f, top - kPopupGap - height())});
    }
  }

  // Above the sheet where it leaves room, else on the seam between it and the tab screen below, which holds only
  // the purse.
  void placeOver(Widget& sheet) {
    const Rect frame = sheet.canvasRect();
    const float above = frame.y - covers_->topBar.bottom();
    if (above >= height() + 2 * kPopupGap) {
      placeUnderTopBar(above);
    } else {
      messages_.align(at::top, {0, frame.bottom() + theme::purseHeight / 2 - height() / 2});
    }
  }

  // In the middle of a gap of that height under the top bar.
  void placeUnderTopBar(float gap) { messages_.align(at::top, {0, covers_->topBar.bottom() + (gap - height()) / 2}); }

  void placeAbove(float bottom) { messages_.align(at::bottom, {0, bottom - kRoomBelow - canvasHeight()}); }

  // The hint of the first night lies just above the field's controls, where the messages would go.
  float clearOfHint(float bottom) const {
    Object& hint = *TutorialManager::instance->missonInfoScreen;
    if (!hint.activeSelf()) return bottom;
    const Rect shown = hint.get<Widget>()->canvasRect();
    const bool inTheWay = shown.y < bottom - kRoomBelow && shown.bottom() > bottom - kRoomBelow - height();
    return inTheWay ? shown.y : bottom;
  }

  const Kit& kit_;
  Widget& messages_;
  const DisplayCovers* covers_ = nullptr;
};

// Amounts rise from the hero's bars, which they cover for a moment, into the room above his head, where neither the
// square's names nor what is tapped stand, in town as in a fight; never under the top bar nor over the tab bar.
class RisesOverHero : public Component {
 public:
  explicit RisesOverHero(Box amounts) : amounts_(amounts) {}

  void afterFrame() override {
    const PlayerParams& hero = *UnitManager::instance->hero->playerParams;
    if (!display_) display_ = &Display::of(scene());
    const DisplayCovers& covers = display_->covers();
    const float bars = scene().camera().worldToCanvas()(hero.HpTurnoff->position()).y;
    const float line = amounts_.widget().laidOutSize().y;
    const float y = std::clamp(bars, covers.topBar.bottom() + kRise, covers.tabBar.y - line);
    amounts_.align(at::top, {0, y});
  }

 private:
  // How far an amount rises over its time, on the canvas.
  static constexpr float kRise = kAmountSeconds / kTick * kAmountDrift * kPixelsPerUnit;

  Box amounts_;
  Display* display_ = nullptr;
};

struct MessagePanel {
  Object* panel;
  Label* text;
};

// As wide as its text, up to the room it is given; a longer message wraps.
MessagePanel messagePanel(Box room, const char* name, Color color, Color textColor = kWhite) {
  const Box panel = room.surface("ui/pill", theme::unavailable).named(name).padding(3, 3).hidden();
  panel.object()->add<Said>();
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
