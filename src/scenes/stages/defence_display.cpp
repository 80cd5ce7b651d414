// The defence on the main display: the night and its preview, the banners, and the buttons of a run.
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "game/core/pools/destroyself.h"
#include "game/core/ui/small_widgets.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/meta/tutorial/widget_motion.h"
#include "game/stages/field/coin_spill.h"
#include "game/stages/field/npc_manager.h"
#include "game/stages/field/portal.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/monster_manager.h"
#include "game/texts/text_ids.h"
#include "game/texts/translation_manager.h"
#include "scenes/stages/stage_widgets.h"
#include "scenes/stages/stages_screens.h"

namespace vigil {
namespace {

constexpr int kPreviewCells = 10;
constexpr float kFailureBannerTime = 3;

// An open tab screen moves the town up under the night's plate, which has nothing to count until a run begins. Over an
// enemy, the plate and its preview grow faint, so that what is fought at the top of the display stays in sight.
class GivesWayToTabs : public Component {
 public:
  explicit GivesWayToTabs(Widget& plate) : plate_(plate) {}

  // With a tab screen open and no run on, the plate vanishes at once and the return skips the
  // fade. Otherwise the opacity walks towards its goal, so after the tab closes the plate comes
  // back over about ten calls.
  void afterFrame() override {
    if (UIManager::instance->screenOpen && !DefenceManager::instance->dfOnOff) {
      plate_.opacity = 0;
      return;
    }
    const float wanted = anEnemyUnder(plate_.canvasRect()) ? kFaint : 1;
    // The goal is clamped to one step around the present opacity. From 1 towards 0.3 the range is
    // 0.9 to 1.1, giving 0.9; from 0.35 it is 0.25 to 0.45, so 0.3 is reached without
    // overshooting.
    plate_.opacity = std::clamp(wanted, plate_.opacity - kFadeEachTick, plate_.opacity + kFadeEachTick);
  }

 private:
  static constexpr float kFaint = 0.3f, kFadeEachTick = 0.1f;
  // Of a fighter on the canvas, about its feet.
  static constexpr Rect kBody{-80, -180, 160, 190};

  bool anEnemyUnder(const Rect& area) const {
    const Transform toCanvas = scene().camera().worldToCanvas();
    return std::ranges::any_of(MonsterManager::instance->enemies, [&](const Handle<Object>& enemy) {
      // A handle may be empty, so it is tested before the object is touched; inactive enemies do
      // not dim the plate.
      if (!enemy || !enemy->activeInHierarchy()) return false;
      const Vec2 feet = toCanvas(enemy->position());
      return area.overlaps({feet.x + kBody.x, feet.y + kBody.y, kBody.w, kBody.h});
    });
  }

  Widget& plate_;
};

void addNightPlate(Kit& kit, DefenceManager& defence) {
  const Box top = kit.docks.status.column(8);
  top.object()->setSiblingIndex(0);
  // Added to the whole column, so an enemy behind the preview cells dims the plate too, and both
  // fade together.
  top.object()->add<GivesWayToTabs>(top.widget());
  UIManager::instance->dfTopScreen = top.object();
  const Box plate = top.plate().padding(30, 4);
  plate.label(kit.text("nextDayClearText")).colored(theme::heading);
  defence.dfLevelText = &plate.label({}, 56);
  defence.enemyCountText = &plate.label({}, theme::smallText).colored(theme::quiet);
  defence.enemyCountText->setActive(false);

  const Box preview = top.row(8);
  for (int i = 0; i < kPreviewCells; ++i) {
    const Box cell = preview.surface("ui/rounded", theme::bar.withAlpha(0.85f)).size(76, 76).hidden();
    // The cell, its picture and its question mark are kept apart so that each can be switched by
    // itself. They are given in the order of the entry's fields.
    defence.monList.push_back({cell.object(), &cell.icon({}, 64), &cell.label("?", 48).colored(theme::quiet).object()});
  }
}

void addBanners(Kit& kit, DefenceManager& defence) {
  UIManager& ui = *UIManager::instance;
  const Box cleared = kit.docks.status.plate().hidden().named("NightCleared");
  const Box words = cleared.column(0).width(360);
  words.heading(kit.text("nightCleared"));
  const Box next = words.row(12);
  next.label(kit.text("nextDayText"), theme::smallText).colored(theme::quiet);
  defence.dfLevelClearText = &next.label();
  next.icon("icons/clock", 36);
  defence.AutoStageCountText = &next.label();
  const Control claim = cleared.priceButton("DFClearDiaAdd", "icons/diamond", [&defence] { defence.DFClearDiaAdd(); });
  defence.clearRewardButton = claim.button;
  defence.clearRewardText = claim.label;
  cleared
      .roundButton(
          "DfLevelClearScreenOpen", "icons/close", [&ui] { ui.DfLevelClearScreenOpen(); }, 64, Tone::Danger)
      .button->pin(at::topLeft, {-24, -20});
  ui.dfLevelClearScreen = cleared.object();

  const Box lost = kit.docks.status.plate().hidden();
  lost.icon("icons/moon");
  lost.label(kit.text("defenceLost"), theme::headingText).colored(theme::bad);
  ui.dfNightScreen = lost.object();
  // This banner has no button: the timer is what takes it away.
  ui.dfNightScreen->add<HideAfter>(kFailureBannerTime);
}

// It lies over the field for as long as the nights repeat, which may be hours, so it is kept slim: small words and a
// low button, whose touch still reaches the usual size.
void addRepeatPanel(Kit& kit, DefenceManager& defence) {
  constexpr float kWords = 26;
  const Box panel = kit.docks.status.pill().padding(18, 4).hidden();
  panel.icon("icons/repeat", 40);
  // It stands for a night, and the label of the field stages' repeat would call it a stage.
  panel.label(texts().textInfo[info::kRepeatNight], kWords);
  defence.repeatCountText = &panel.label({}, kWords).colored(theme::heading);
  const Control leave =
      panel.button(plain("RepeatDFOff", kit.text("nextDayText"), [&defence] { defence.RepeatDFOff(); }));
  leave.button->size(210, 60);
  leave.label->fontSize(kWords);
  defence.RepeatEff = &Box(*leave.button).badge();
  UIManager::instance->dfStageRepeatScreen = panel.object();
}

// Builds the button for a trip through a portal and fills the trip's widget pointers, so that its
// picture, words and motion can be changed later. The caller chooses the Portal method to run,
// GoOffense or GoFairyTown. The button starts switched off, and its object is returned for the
// caller to keep.
Object* addSideTrip(Box dock, SideTrip& trip, const char* name, const char* icon, void (Portal::*travel)()) {
  const Control control = dock.iconButton(name, icon, {});
  Object& object = control.button->object();
  // The handler is set only now because the Portal it calls lives on the button's own object,
  // which did not exist before iconButton returned. The captured reference stays good because
  // button and Portal share that object.
  control.button->onClick = [&portal = object.add<Portal>(), travel] { (portal.*travel)(); };
  trip.button = control.button;
  trip.iconAni = control.icon;
  trip.motion = &control.icon->object().add<WidgetMotion>(*control.icon, "Still");
  // Two lines of the name under the picture, all inside the button.
  trip.iconText = &addCaption(*control.button, {}).paragraph();
  trip.iconText->size(theme::sideButton, 66).pin(at::bottom, {0, -8});
  control.button->height(160);
  control.icon->align(at::top, {0, 6});
  object.setActive(false);
  return &object;
}

void addRunButtons(Kit& kit, DefenceManager& defence) {
  UIManager& ui = *UIManager::instance;
  // The whole hidden column becomes dfonButton: showing it reveals the group, while the trips and
  // the coin button still keep their own active state.
  const Box buttons = kit.docks.left.column(12).hidden();
  ui.dfonButton = buttons.object();
  const Control speed = buttons.button(plain("SponSpeed4xButton", "1x", [&defence] { defence.SponSpeed4xButton(); }));
  // The minimum is cleared first so that it cannot hold the text button wider than the square side
  // buttons.
  speed.button->minSize(0, 0).size(theme::sideButton, theme::sideButton);
  defence.sponSpeed4x = &speed.button->object();
  defence.sponSpeed4xText = speed.label;
  defence.RepeatOffButton =
      &buttons.iconButton("DfRepeatScreenOpen", "icons/repeat", [&ui] { ui.DfRepeatScreenOpen(); }).button->object();
  defence.offenseIcon = addSideTrip(buttons, defence.offense, "GoOffensePortal", "icons/good_gold", &Portal::GoOffense);
  defence.fairyTownIcon = addSideTrip(buttons, defence.fairyTown, "GoFairyTown", "icons/gem_1_6", &Portal::GoFairyTown);

  Button& collect = *buttons.iconButton("GoldButton", "icons/gold", [] { CostManager::instance->GoldButton(); }).button;
  addCaption(collect, kit.text("collectCoins"));
  collect.setActive(false);
  // The dungeon scenery behind offense_spot is made by buildDefenceField, so the field must be
  // built before this display.
  defence.offense_spot->add<CoinSpill>().collectButton = &collect.object();
}

void addTownButtons(Kit& kit, DefenceManager& defence) {
  UIManager& ui = *UIManager::instance;
  // Index 0 is the home map, which buildDefenceField pushes before the numbered ones. The list
  // must be filled by now and that map must carry an NPCManager, since both are dereferenced here.
  NPCManager& town = *defence.cur_dfMaps[0]->get<NPCManager>();
  const Control hold = kit.docks.left.iconButton("HoldONOff", "icons/hold", [&town] { town.HoldONOff(); });
  defence.holdImage = hold.icon;
  defence.holdText = &addCaption(*hold.button, kit.text("holdButtonText"));
  defence.holdButtonObj = ui.holdButton = &hold.button->object();

  const Control begin = kit.docks.extras.button({Tone::Gold, "DFButtonSet", kit.text("defenceStart"), {}});
  begin.button->width(270);
  Box(*begin.button).icon("icons/moon", 60).object().setSiblingIndex(0);
  ui.dfStartButton = &begin.button->object();
  begin.button->onClick = [&control = ui.dfStartButton->add<ButtonSet>()] { control.DFButtonSet(); };

  const Box release = kit.docks.notices.plate().hidden();
  release.label(kit.text("unitHoldOff01Text"));
  release.button(danger("HoldOff", kit.text("unitHoldOff02Text"), [&defence] { defence.HoldOff(); }));
  // Captured by value, since the local Box is gone by the time the button is pressed.
  release.button(plain("CloseScreen", kit.text("unitHoldOff03Text"), [release] { release.hidden(); }));
  ui.dfOffButton = release.object();
}

}  // namespace

void buildDefenceDisplay(Kit& kit) {
  // The order decides how shared docks fill: the repeat panel goes into the status dock before the
  // banners, and the run buttons into the left dock before the hold button. The night plate puts
  // itself first regardless.
  for (const auto add : {addNightPlate, addRepeatPanel, addBanners, addRunButtons, addTownButtons}) {
    add(kit, *DefenceManager::instance);
  }
}

}  // namespace vigil
