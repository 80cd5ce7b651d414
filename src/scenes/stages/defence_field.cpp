// What stands on the defence's maps: the crystal, the enemies' portals and nests, and the gold dungeon.
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/rig.h"
#include "engine/physics/collider.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/tags.h"
#include "game/core/presentation/sorting_order.h"
#include "game/stages/modes/crystal_fsm.h"
#include "game/stages/modes/defence_manager.h"
#include "game/stages/modes/event_unit01_fsm.h"
#include "game/stages/modes/monster_manager.h"
#include "game/stages/modes/night_rules.h"
#include "scenes/combat/camera_mount.h"
#include "scenes/combat/fighter_templates.h"
#include "scenes/combat/figure.h"
#include "scenes/kit/display_covers.h"
#include "scenes/maps/map_painter.h"
#include "scenes/stages/crystal_view.h"
#include "scenes/stages/field_setting.h"
#include "scenes/stages/stages_screens.h"

namespace vigil {
namespace {

constexpr float kTargetRadius = 0.6f;
constexpr float kPlinthRadius = 0.4f;
constexpr float kBarWidth = 150;
constexpr float kCrystalBarDrop = 0.8f;
constexpr Color kEnemyPortalTint = Color::rgb(0xb078ff);

// Something that stands still and can be hit.
Object& addTarget(Kit& kit, const char* drawing, Vec2 spot, Color barColor) {
  Object& target = kit.scene().add(drawing, spot);
  target.setActive(false);
  const Rig& rig = target.add<Rig>(kit.assets().rig(drawing));
  target.add<Collider>(Collider::Shape{.radius = kTargetRadius, .box{}, .offset{0, 0.4f}, .trigger = true});
  addHealthBar(target.add<PlayerParams>(), 0.2f - rig.art().bounds.y / 100, barColor, kBarWidth);
  return target;
}

void addCrystal(Kit& kit, DefenceManager& defence) {
  Object& crystal = addTarget(kit, "field/crystal", defence.df_crystalSpot, theme::blue);
  crystal.tag = tag::kCrystal;
  // Its bar lies on its upper half, below the weapons of the townsfolk who stand either side of it.
  PlayerParams& health = *crystal.get<PlayerParams>();
  health.HpTurnoff->setLocalPosition(health.HpTurnoff->localPosition() - Vec2{0, kCrystalBarDrop});
  crystal.get<PlayerParams>()->crystal = true;
  crystal.get<Collider>()->stopsRays = false;
  crystal.add<SortingOrder>();
  Object& ring = crystal.addChild("Ring");
  ring.add<SpriteRenderer>(kit.sprite("field/crystal_ring"), Layer::Ground, 100).color = theme::blue.withAlpha(0.4f);
  crystal.add<CrystalFSM>().underImg = &ring;

  Object& plinth = crystal.addChild("Plinth");
  plinth.add<Collider>(Collider::Shape{.radius = kPlinthRadius, .box{}, .offset{}}).stopsRays = false;
  plinth.setActive(false);
  defence.df_Coll = &plinth;
  defence.cur_crystal = &crystal;
  crystal.setActive(true);
}

Object* addSpawner(Kit& kit, Vec2 spot, bool redCrystal) {
  Object& spawner = addTarget(kit, redCrystal ? "field/red_crystal" : "field/bat_nest", spot, theme::bad);
  spawner.get<PlayerParams>()->e_crystal = redCrystal;
  EventUnit01FSM& behaviour = spawner.add<EventUnit01FSM>();
  behaviour.crystal = redCrystal;
  if (!redCrystal) behaviour.pos = {0, -0.5f};
  return &spawner;
}

// A gold portal among heaps of treasure, behind the red crystals and behind the party.
void addDungeon(Kit& kit, const PaintedMap& home, DefenceManager& defence) {
  defence.of_crystalSpot = home.spot("dungeon_crystal");
  defence.of_redCrystalSpot = home.spots("red_crystals").at(0);
  defence.of_redCrystalSpot01 = home.spots("red_crystals").at(1);
  defence.cur_red_crystal = addSpawner(kit, defence.of_redCrystalSpot, true);
  defence.cur_red_crystal01 = addSpawner(kit, defence.of_redCrystalSpot01, true);

  Object& scenery = kit.scene().add("GoldDungeon");
  for (const Vec2 heap : {Vec2{3.4f, -6.5f}, Vec2{3.8f, 0}, Vec2{3.6f, 6}, Vec2{3.4f, 14}}) {
    addFigure(scenery.addChild("Treasure", heap), "props/treasure");
    addFigure(scenery.addChild("Treasure", heap * Vec2{-1, 1}), "props/treasure");
  }
  defence.yellowPortal = &addFigure(scenery.addChild("Portal", {0, 13.5f}), "field/portal_gold");
  scenery.setActive(false);
  defence.offense_spot = &scenery;
}

Template signTemplate(Kit& kit, const char* drawing) {
  return [&kit, drawing]() -> Object& {
    Object& sign = kit.scene().add(drawing);
    sign.add<Rig>(kit.assets().rig(drawing), Layer::Effects);
    return sign;
  };
}

// While the hero is near an enemy portal at the side, across, the view takes it in whole between the columns of
// buttons, and lets it go as he walks away. Taken in or let go, the portal would lie beyond the screen's edge, so the
// view cuts across at once rather than sweep it under the buttons. `framed` is the portal taken in, kept from frame to
// frame; `views` is where the view's middle may stand across while it is.
Vec2 framePortals(const DefenceManager& defence, Display& display, const Object*& framed, Across& views, Vec2 aim,
                  Vec2 hero) {
  // From the middle of the view, in units: how far a portal's middle may lie to be seen whole beside the buttons.
  constexpr float kPortalRoom = 3;
  // How far from the hero, across, a portal is taken in. Nearer, a view on the hero would show the portal's edge.
  constexpr float kTakeIn = 6.2f;
  static_assert(kTakeIn - kPortalRoom > CameraMount::kJump, "taking a portal in must cut, not sweep");
  // It is let go once the hero, as the view stands now, is about to pass under the buttons: framing the portal, or held
  // back by the crystal, the view follows him no farther. Never nearer than it is taken in, so that the view does not
  // flick to and fro.
  const auto stays = [&](const Object* portal) {
    const float x = portal->position().x;
    if (!portal->activeInHierarchy()) return false;
    if (std::abs(hero.x - x) <= kTakeIn) return true;
    const Scene& scene = display.object().scene();
    const Across room = heroesRoomAcross(scene, display);
    const float view = scene.camera().object().position().x;
    return hero.x >= view + room.low && hero.x <= view + room.high;
  };
  // Only across: at any height in sight a portal stands by a side column or by the buttons at the foot, and the view
  // may stand some units above or below the hero to keep the crystal clear.
  if (framed && !stays(framed)) framed = nullptr;
  for (const Object* portal : defence.dfEnemyPortals) {
    if (!framed && portal->activeInHierarchy() && std::abs(portal->position().x - hero.x) <= kTakeIn) framed = portal;
  }
  views = {};
  if (!framed) return aim;
  const float x = framed->position().x;
  views = {.low = x - kPortalRoom, .high = x + kPortalRoom};
  return {std::clamp(aim.x, views.low, views.high), aim.y};
}

// In the gold dungeon the view looks either down on the defended crystal or up at the red ones, and cuts between the
// two: anywhere between, one or the other would stand half under the top bar or the tab bar. Across, it keeps near the
// middle, where all three stand clear of the side buttons and of AUTO. `up` is the view taken, kept from frame to
// frame.
Vec2 frameDungeon(const DefenceManager& defence, bool& up, Vec2 aim) {
  // Half the view's height, in units.
  constexpr float kHalfHeight = 9.6f;
  constexpr float kSway = 0.5f;
  // The view turns up as the hero passes halfway between the crystals, where he meets the monsters, and down again only
  // this much nearer home, so that it does not flick to and fro as he fights there.
  constexpr float kTurn = 1.5f;
  if (!defence.offense_spot->activeInHierarchy()) return aim;
  const float home = defence.of_crystalSpot.y, nests = defence.of_redCrystalSpot.y, halfway = (home + nests) / 2;
  up = aim.y > halfway - (up ? kTurn : 0);
  // The lowest view with the defended crystal past the bottom edge, and the highest with the red ones past the top,
  // each with its health bar.
  const Object& defended = *defence.cur_crystal;
  const Object& red = *defence.cur_red_crystal;
  const float homeTop = reachOf(defended, *defended.get<Rig>()).bottom();
  const float nestsFoot = reachOf(red, *red.get<Rig>()).y;
  const float y = up ? std::max(aim.y, home + kHalfHeight + homeTop) : std::min(aim.y, nests - kHalfHeight + nestsFoot);
  return {std::clamp(aim.x, -kSway, kSway), y};
}

}  // namespace

void buildDefenceField(Kit& kit, const PaintedMap& home) {
  DefenceManager& defence = *DefenceManager::instance;
  defence.cur_dfMaps.push_back(&home.object());
  for (int map = 1; map <= night::kLastMap; ++map) {
    defence.cur_dfMaps.push_back(&addMap(kit.scene(), defenceMapName(map)).object());
  }
  for (size_t i = 0; i < defence.dfEnemySpots.size(); ++i) {
    defence.dfEnemySpots[i] = home.spots("spawns").at(i);
    Object& portal = addFigure(kit.scene().add("EnemyPortal", defence.dfEnemySpots[i]), "field/portal_red");
    portal.get<Rig>()->color = kEnemyPortalTint;
    portal.setActive(false);
    defence.dfEnemyPortals.push_back(&portal);
  }
  for (const Vec2 spot : home.spots("bat_nests"))
    MonsterManager::instance->opSpons.push_back(addSpawner(kit, spot, false));
  defence.df_crystalSpot = home.spot("crystal");
  addCrystal(kit, defence);
  addDungeon(kit, home, defence);
  CameraMount& mount = *kit.scene().camera().object().parent()->get<CameraMount>();
  Display& display = Display::of(kit.scene());
  mount.aim = [onMap = std::move(mount.aim), &defence, &display, framed = static_cast<const Object*>(nullptr),
               views = Across{}, up = false, crystal = CrystalView(*defence.cur_crystal, display)](Vec2 hero) mutable {
    const Vec2 aim = framePortals(defence, display, framed, views, onMap(hero), hero);
    return frameDungeon(defence, up, crystal.frame(aim, hero, views));
  };
  defence.holdSign = signTemplate(kit, "field/hold_sign");
  defence.guideSign = signTemplate(kit, "field/guide_sign");
}

}  // namespace vigil
