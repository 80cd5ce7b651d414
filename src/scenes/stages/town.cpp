// The home map with its townsfolk, its portals and the Guardians' posts.
#include <utility>
#include <vector>

#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/rig.h"
#include "engine/physics/collider.h"
#include "game/combat/fighters/hold_pos.h"
#include "game/combat/fighters/tags.h"
#include "game/combat/party/unit_manager.h"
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
#include "scenes/kit/display_covers.h"
#include "scenes/kit/stays_in_view.h"
#include "scenes/maps/map_painter.h"
#include "scenes/stages/field_setting.h"
#include "scenes/stages/party_rest.h"
#include "scenes/stages/stages_screens.h"
#include "scenes/stages/town_square.h"
#include "scenes/stages/town_view.h"

namespace vigil {
namespace {

constexpr Vec2 kFigureTouch{120, 170};
constexpr Vec2 kPortalTouch{150, 210};
// In the field's units, unlike the tap sizes above, which are in pixels.
constexpr float kPostRadius = 0.45f;
// Of the townsfolk's speech bubbles, on the canvas.
constexpr float kBubbleWidth = 340;
// Marks on the ground lie over all of the map's own ground.
constexpr int kGroundMarkOrder = 100;

// The tag hangs just below the feet. squareOf() finds it by the name "Name", so under another name
// the resting party would no longer keep off it.
void addNameTag(Object& owner, const std::string& name, Color color) {
  worldBox(owner, "Name", {0, -0.3f}).label(name, theme::smallText).colored(color).outlined();
}

// The resident becomes a direct child of the map, named after its spot; squareOf() looks through
// direct children only.
Object& addResident(const PaintedMap& home, const char* spot, std::string_view drawing) {
  Object& resident = home.object().addChild(spot, home.spot(spot));
  Rig& rig = resident.add<Figure>(resident.scene().device().assets.rig(drawing));
  resident.add<SortingOrder>();
  // The clip's name ends in the drawing's own "plan" attribute, so a drawing used here must have
  // one.
  rig.animator().setFirstClip("UIdleAni" + rig.art().attributes.at("plan"));
  // Those left of the middle are mirrored, so the two sides of the square face opposite ways; at
  // exactly 0 the drawing stays as it is.
  rig.flipX = resident.position().x < 0;
  addShadow(resident, 1);
  return resident;
}

// North of the square it hangs below the speaker, where the top of the display cannot cover it. Narrow and leaning
// away from the middle, it leaves the crystal and the cauldron's name in sight.
void addBubble(Object& npc, float lean) {
  const bool below = npc.position().y > 0;
  // The top of the drawing lies at a negative y, so the sign is turned to get a height above the
  // feet: at a scale of 1, a top of -180 gives 1.8 on the field.
  const float head = -npc.get<Rig>()->art().bounds.y * Figure::kScale / 100;
  const Box bubble = worldBox(npc, "Bubble", {0, below ? -0.7f : head});
  TextReceive& speech = npc.add<TextReceive>();
  speech.dialogueText = &bubble.bubble();
  speech.dialogue = bubble.hidden().width(kBubbleWidth).object();
  bubble.object()->get<StaysInView>()->lean = lean;
  if (!below) return;
  // Held by its top edge, the bubble grows downwards with longer text, away from the speaker. The
  // tail moves to that edge and is turned upside down, so that it points up at the speaker.
  bubble.align(at::top);
  Object& tail = *bubble.object()->find("Icon");
  tail.get<Image>()->pin(at::top, {0, -20});
  tail.setScale({1, -1});
}

// Lives only for the call that builds the resident, and holds the name by reference.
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
  // Copies the number and the service out of the talker, which is gone by the time of a tap. The
  // service runs first and the speech starts after it.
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
  // The cat gets no name, tap area or bubble, so squareOf() finds nothing of it to keep the party
  // off.
  town.nPC_blackCat = &addResident(home, "cat", "units/27_black_cat");
  town.bongbaPoint = home.spot("bongba_walk");
  town.lilyPoint = home.spot("ria_walk");
  town.boyPoint = home.spot("roy_walk");
  // The map must name at least two "guards" spots, and their order decides which is which.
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
  // A child of the map rather than of the portal, so it can be shown or hidden apart from it. Both
  // locks bear the name "Lock", which squareOf() looks for.
  const Box lock = worldBox(home.object(), "Lock", home.spot(spot) + Vec2{0, 0.6f});
  lock.roundButton(std::move(name), "icons/lock", std::move(action), 100);
  return lock.object();
}

// Each portal is handed both to the manager that works it and to NightSet, so the two act on the
// same object.
void addPortals(Kit& kit, const PaintedMap& home, NPCManager& town, NightSet& looks) {
  Object& green = addLandmark(home, "portal_defence", "field/portal_green", kit.text("defenceMenu"));
  Portal& portal = green.add<Portal>();
  portal.touch = &addTapArea(green, "DFStart", kPortalTouch, [&portal] { portal.DFStart(); });
  DefenceManager::instance->greenPortal = looks.DfPortal = &green;

  town.TAPortal = looks.TAPortal = &addLandmark(home, "portal_stages", "field/portal_blue", texts().portalNameText);
  addTapArea(*town.TAPortal, "TimeAttOpen", kPortalTouch, [&town] { town.TimeAttOpen(); });
  town.TimeAttLockImage = addLock(home, "portal_stages", "LockTimeAtt", [&town] { town.LockTimeAtt(); });

  town.redPortal = looks.bAPortal = &addLandmark(home, "portal_boss", "field/portal_red", texts().bossLevelText);
  addTapArea(*town.redPortal, "BossLevelOpen", kPortalTouch, [&town] { town.BossLevelOpen(); });
  town.BossAttLockImage = addLock(home, "portal_boss", "LockBossAtt", [&town] { town.LockBossAtt(); });
  BossLevelManager::instance->portalText = &worldBox(*town.redPortal, "Cooldown", {0, 1}).label().outlined();
}

// Posts carry a trigger, a tag and a HoldPos; spawn marks are pictures only.
void addPosts(Kit& kit, const PaintedMap& home, NPCManager& town, NightSet& looks) {
  for (const Vec2 spot : home.spots("hold_posts")) {
    Object& post = home.object().addChild("Post", spot);
    post.tag = tag::kHoldPost;
    post.add<Collider>(Collider::Shape{.radius = kPostRadius, .box{}, .offset{}, .trigger = true});
    post.add<HoldPos>();
    town.holdPos.push_back(&post);
    // The mark is a child of its own, and NightSet gets the mark, not the post, so that hiding the
    // picture leaves the trigger in place.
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

}  // namespace

// The order matters: addMap() leaves the map hidden, the parts are added and wired to the
// managers, then the camera and the party's rest are set from the finished square, and only then
// is the map switched on.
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
  // The camera must already hang under an object with a CameraMount, as neither is checked here.
  CameraMount& mount = *kit.scene().camera().object().parent()->get<CameraMount>();
  // The view lives inside this function and remembers its place from one call to the next, hence
  // mutable.
  mount.aim = [view = TownView(home.object(), mount, Display::of(kit.scene()))](Vec2 hero) mutable {
    return view.aim(hero);
  };
  // The square's widgets are gathered once, here, so whatever the party must keep off has to be
  // added above this line.
  UnitManager::instance->restSpot = KeepsPartyOff(home.object(), squareOf(home.object()), home.keptOff());
  home.setActive(true);
  return home;
}

}  // namespace vigil
