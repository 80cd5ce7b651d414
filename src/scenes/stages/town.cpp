// The home map with its townsfolk, its portals and the Guardians' posts.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/rig.h"
#include "engine/physics/collider.h"
#include "game/combat/fighters/hold_pos.h"
#include "game/combat/fighters/tags.h"
#include "game/core/presentation/night_set.h"
#include "game/core/presentation/sorting_order.h"
#include "game/core/ui/ui_manager.h"
#include "game/stages/field/npc_manager.h"
#include "game/stages/field/portal.h"
#include "game/stages/modes/boss_level_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/texts/text_receive.h"
#include "game/texts/translation_manager.h"
#include "scenes/combat/camera_mount.h"
#include "scenes/combat/fighter_templates.h"
#include "scenes/combat/figure.h"
#include "scenes/kit/stays_in_view.h"
#include "scenes/maps/map_painter.h"
#include "scenes/stages/field_setting.h"
#include "scenes/stages/stages_screens.h"

namespace vigil {
namespace {

constexpr Vec2 kFigureTouch{120, 170};
constexpr Vec2 kPortalTouch{150, 210};
constexpr float kPostRadius = 0.45f;
// Of the townsfolk's speech bubbles, on the canvas.
constexpr float kBubbleWidth = 340;
// Marks on the ground lie over all of the map's own ground.
constexpr int kGroundMarkOrder = 100;

void addNameTag(Object& owner, const std::string& name, Color color) {
  worldBox(owner, "Name", {0, -0.3f}).label(name, theme::smallText).colored(color).outlined();
}

Object& addResident(const PaintedMap& home, const char* spot, std::string_view drawing) {
  Object& resident = home.object().addChild(spot, home.spot(spot));
  Rig& rig = resident.add<Figure>(resident.scene().device().assets.rig(drawing));
  resident.add<SortingOrder>();
  rig.animator().setFirstClip("UIdleAni" + rig.art().attributes.at("plan"));
  rig.flipX = resident.position().x < 0;
  addShadow(resident, 1);
  return resident;
}

// North of the square it hangs below the speaker, where the top of the display cannot cover it. Narrow and leaning
// away from the middle, it leaves the crystal and the cauldron's name in sight.
void addBubble(Object& npc, float lean) {
  const bool below = npc.position().y > 0;
  const float head = -npc.get<Rig>()->art().bounds.y * Figure::kScale / 100;
  const Box bubble = worldBox(npc, "Bubble", {0, below ? -0.7f : head});
  TextReceive& speech = npc.add<TextReceive>();
  speech.dialogueText = &bubble.bubble();
  speech.dialogue = bubble.hidden().width(kBubbleWidth).object();
  bubble.object()->get<StaysInView>()->lean = lean;
  if (!below) return;
  bubble.align(at::top);
  Object& tail = *bubble.object()->find("Icon");
  tail.get<Image>()->pin(at::top, {0, -20});
  tail.setScale({1, -1});
}

struct Talker {
  NPCManager::Npc number;
  const char* spot;
  const char* drawing;
  const std::string& name;
  const char* operation;
  void (NPCManager::*service)();
  float lean;
};

Object* addTalker(const PaintedMap& home, NPCManager& town, const Talker& talker) {
  Object& npc = addResident(home, talker.spot, talker.drawing);
  addNameTag(npc, talker.name, kWhite);
  addTapArea(npc, talker.operation, kFigureTouch, [&town, number = talker.number, service = talker.service] {
    (town.*service)();
    town.TextStart(number);
  });
  addBubble(npc, talker.lean);
  return &npc;
}

void addTownsfolk(const PaintedMap& home, NPCManager& town) {
  const TextTable& text = texts();
  town.nPC_Bongba = addTalker(home, town,
                              {NPCManager::kBongba, "bongba", "units/28_bongba", text.nPC_BongbaNameText,
                               "GambleScreenOpen", &NPCManager::GambleScreenOpen, 1});
  town.nPC_lily = addTalker(home, town,
                            {NPCManager::kRia, "ria", "units/94_ria", text.nPC_lilyNameText, "MissonScreenOpen",
                             &NPCManager::MissonScreenOpen, -1});
  town.nPC_boy = addTalker(
      home, town,
      {NPCManager::kRoy, "roy", "units/93_roy", text.nPC_boyNameText, "RedPortalOpen", &NPCManager::RedPortalOpen, 1});
  town.nPC_blackCat = &addResident(home, "cat", "units/27_black_cat");
  town.bongbaPoint = home.spot("bongba_walk");
  town.lilyPoint = home.spot("ria_walk");
  town.boyPoint = home.spot("roy_walk");
  town.guardPos01 = home.spots("guards").at(0);
  town.guardPos02 = home.spots("guards").at(1);
}

Object& addLandmark(const PaintedMap& home, const char* spot, std::string_view drawing, const std::string& name) {
  Object& landmark = addFigure(home.object().addChild(spot, home.spot(spot)), drawing);
  addNameTag(landmark, name, theme::heading);
  return landmark;
}

// The Synthesis box is filled from the bag, so that opens with it.
void addCauldron(Kit& kit, const PaintedMap& home, NPCManager& town) {
  town.cauldron = &addLandmark(home, "cauldron", "field/cauldron", kit.text("mixBoxMix"));
  addTapArea(*town.cauldron, "MixScreenOpen", {120, 120}, [&town, &ui = *UIManager::instance] {
    if (!ui.Screenis[kBagTab]) ui.BagScreenOpen();
    town.MixScreenOpen();
  });
}

Object* addLock(const PaintedMap& home, const char* spot, std::string name, Button::Action action) {
  const Box lock = worldBox(home.object(), "Lock", home.spot(spot) + Vec2{0, 0.6f});
  lock.roundButton(std::move(name), "icons/lock", std::move(action), 100);
  return lock.object();
}

void addPortals(Kit& kit, const PaintedMap& home, NPCManager& town, NightSet& looks) {
  Object& green = addLandmark(home, "portal_defence", "field/portal_green", kit.text("defenceMenu"));
  addTapArea(green, "DFStart", kPortalTouch, [&portal = green.add<Portal>()] { portal.DFStart(); });
  DefenceManager::instance->greenPortal = looks.DfPortal = &green;

  town.TAPortal = looks.TAPortal = &addLandmark(home, "portal_stages", "field/portal_blue", texts().portalNameText);
  addTapArea(*town.TAPortal, "TimeAttOpen", kPortalTouch, [&town] { town.TimeAttOpen(); });
  town.TimeAttLockImage = addLock(home, "portal_stages", "LockTimeAtt", [&town] { town.LockTimeAtt(); });

  town.redPortal = looks.bAPortal = &addLandmark(home, "portal_boss", "field/portal_red", texts().bossLevelText);
  addTapArea(*town.redPortal, "BossLevelOpen", kPortalTouch, [&town] { town.BossLevelOpen(); });
  town.BossAttLockImage = addLock(home, "portal_boss", "LockBossAtt", [&town] { town.LockBossAtt(); });
  BossLevelManager::instance->portalText = &worldBox(*town.redPortal, "Cooldown", {0, 1}).label().outlined();
}

void addPosts(Kit& kit, const PaintedMap& home, NPCManager& town, NightSet& looks) {
  for (const Vec2 spot : home.spots("hold_posts")) {
    Object& post = home.object().addChild("Post", spot);
    post.tag = tag::kHoldPost;
    post.add<Collider>(Collider::Shape{.radius = kPostRadius, .box{}, .offset{}, .trigger = true});
    post.add<HoldPos>();
    town.holdPos.push_back(&post);
    Object& mark = post.addChild("Mark");
    mark.add<Rig>(kit.assets().rig("field/hold_post"), Layer::Ground, kGroundMarkOrder);
    looks.dfSpots.push_back(&mark);
  }
  // Where the enemies will come from.
  for (const Vec2 spot : home.spots("spawns")) {
    Object& mark = home.object().addChild("SpawnMark", spot);
    mark.add<Rig>(kit.assets().rig("field/defence_spot"), Layer::Ground, kGroundMarkOrder);
    looks.dfSpots.push_back(&mark);
  }
}

// Which of the town's views is on, kept from frame to frame.
struct TownView {
  int row = 2;   // from north to south: far past the square, just past it, on it, down the road, farther down
  int side = 0;  // -1 or 1 once the hero has left the square to the west or the east
};

// The square seen whole; or, while a tab screen covers the lower half, seen in the room above it: its northern half
// with the rest under the screen, or its southern half with the rest past the top edge, whichever holds the hero.
Vec2 squareView(Vec2 hero, bool tabOpen) {
  if (!tabOpen) return {0, std::clamp(hero.y, -2.85f, -0.4f)};
  constexpr float kHalves = 0.5f;
  return {0, hero.y > kHalves ? std::clamp(hero.y + 2, 2.5f, 5.2f) : std::clamp(hero.y - 1, -5.f, -2.5f)};
}

// Between fights the view never strays sideways from the square, so that the townsfolk and the portals stay clear of
// the side buttons, and it cuts from one view to the next, never eases: anywhere between two views a row of portals,
// townsfolk or their names would stand half under the display. Southwards it looks at the square, then down the road
// with the square's northern half past the top edge, then farther down with all of it past the edge. To either side
// it looks at the square, then past it with all of it beyond the side edge. Just north of the square it looks over the
// top row from the east, with the rest past the bottom and the western edges; far north all of it is past the bottom.
// West of the road, just past the top row, no view keeps the hero and the square clear at once: the square's holds
// until he has come far enough north for the far view to show him. Each view also holds with a tab screen open, which
// widens the view and lowers it by the screen's own offset.
Vec2 townAim(const Object& town, TownView& view, Vec2 hero) {
  // Where the hero passes from each row to the next going south, and back going north.
  constexpr std::array<std::pair<float, float>, 4> kCrossings{{{11, 11.5f}, {6, 6.4f}, {-5.5f, -4.5f}, {-12, -11.2f}}};
  // Across: where he leaves the square and where he is back on it; and how far the view then stands from it.
  constexpr float kLeave = 5, kBack = 4.5f, kAside = 9.5f;
  // The view just north of the square: from where the hero can be shown in it, and how far east it looks at least.
  constexpr float kStepWest = -2.2f, kStepEast = 3;
  // West of the road the far view takes over from the square's where the hero passes this height.
  constexpr float kCornerTop = 7.4f;
  const DefenceManager& defence = *DefenceManager::instance;
  if (!town.activeInHierarchy() || defence.dfOnOff || defence.offenseOn) return hero;
  const bool tabOpen = UIManager::instance->screenOpen;
  while (view.row < 4 && hero.y < kCrossings[view.row].first) ++view.row;
  while (view.row > 0 && hero.y > kCrossings[view.row - 1].second) --view.row;
  if (std::abs(hero.x) > kLeave) view.side = hero.x > 0 ? 1 : -1;
  if (std::abs(hero.x) < kBack) view.side = 0;
  const Vec2 aside{view.side * std::max(view.side * hero.x, kAside), hero.y};
  const Vec2 square = squareView(hero, tabOpen);
  const Vec2 farNorth{hero.x, std::max(hero.y, 15.2f)};
  switch (view.row) {
    case 0: return farNorth;
    case 1:
      if (view.side < 0) return aside;
      if (hero.x >= kStepWest) return {std::max(hero.x, kStepEast), std::clamp(hero.y, tabOpen ? 8.2f : 7.2f, 10.4f)};
      return hero.y > kCornerTop ? farNorth : square;
    case 2: return view.side != 0 ? aside : square;
    case 3: return view.side != 0 ? aside : Vec2{0, -7.2f};
    default: return {hero.x, std::min(hero.y, -15.f)};
  }
}

}  // namespace

PaintedMap& buildTown(Kit& kit) {
  PaintedMap& home = addMap(kit.scene(), defenceMapName(0));
  NPCManager& town = home.object().add<NPCManager>();
  NightSet& looks = home.object().add<NightSet>();
  looks.nightObjs = home.scenery();
  looks.lights = &home.lights();
  addTownsfolk(home, town);
  addCauldron(kit, home, town);
  addPortals(kit, home, town, looks);
  addPosts(kit, home, town, looks);
  kit.scene().camera().object().parent()->get<CameraMount>()->aim =
      [&town = home.object(), view = TownView{}](Vec2 hero) mutable { return townAim(town, view, hero); };
  home.setActive(true);
  return home;
}

}  // namespace vigil
