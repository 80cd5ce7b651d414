#include "scenes/stages/party_rest.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/scene.h"
#include "engine/graphics/rig.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "scenes/combat/figure.h"
#include "scenes/stages/town_square.h"

namespace vigil {
namespace {

// In units: the room's margin, wider than an ally stops short of its spot; and how far past it a spot is sent.
constexpr float kMargin = 0.3f, kPast = 0.01f;
// In units: how far the companion's feet may lie above or below the hero's, and how far within that and past his side
// her spot is put, wider than she stops short of it.
constexpr float kSameRow = 0.3f, kWithin = 0.05f;
// In units past his side: the farthest she goes to keep off a room.
constexpr float kFarthestBeside = 1.5f;

Rect fieldRectOf(const FieldCorners& at) {
  return {at.topLeft.x, at.bottomRight.y, at.bottomRight.x - at.topLeft.x, at.topLeft.y - at.bottomRight.y};
}

Vec2 nearestOutside(const Rect& room, Vec2 spot) {
  const float left = spot.x - room.x, right = room.right() - spot.x;
  const float below = spot.y - room.y, above = room.bottom() - spot.y;
  const float least = std::min({left, right, below, above});
  if (least == left) return {room.x - kPast, spot.y};
  if (least == right) return {room.right() + kPast, spot.y};
  if (least == below) return {spot.x, room.y - kPast};
  return {spot.x, room.bottom() + kPast};
}

const Rect* roomOf(const std::vector<Rect>& rooms, Vec2 spot) {
  const auto room = std::ranges::find_if(rooms, [&](const Rect& one) { return one.contains(spot); });
  return room == rooms.end() ? nullptr : &*room;
}

}  // namespace

Vec2 KeepsPartyOff::operator()(Vec2 spot, const UnitFSM& ally) {
  const DefenceManager& defence = *DefenceManager::instance;
  if (!town_.activeInHierarchy() || defence.dfOnOff || defence.offenseOn) return spot;
  const std::vector<Rect>& rooms = roomsFor(ally);
  if (&ally == UnitManager::instance->companion) return besideHero(spot, ally, rooms);
  if (const Rect* room = roomOf(rooms, spot)) return nearestOutside(*room, spot);
  return spot;
}

// On the side her spot is on, or else on the other; where both are taken, in his row as near him as the rooms leave
// room, and where that is far from him, beside him all the same.
Vec2 KeepsPartyOff::besideHero(Vec2 spot, const UnitFSM& companion, const std::vector<Rect>& rooms) {
  const float hero = UnitManager::instance->playerObj->position().x;
  const Vec2 near = inHeroesRow(spot, companion), far{2 * hero - near.x, near.y};
  if (!roomOf(rooms, near)) return near;
  if (!roomOf(rooms, far)) return far;
  std::vector<float>& across = across_;
  across.clear();
  for (const Rect& room : rooms) {
    if (room.y <= near.y && near.y < room.bottom()) across.insert(across.end(), {room.x - kPast, room.right() + kPast});
  }
  std::ranges::sort(across, {}, [&](float x) { return std::abs(x - hero); });
  for (const float x : across) {
    const float off = std::abs(x - hero);
    if (off >= apart_ && off <= apart_ + kFarthestBeside && !roomOf(rooms, {x, near.y})) return {x, near.y};
  }
  return near;
}

// Her feet in his row, and her figure clear of his. A spot there is kept as it is.
Vec2 KeepsPartyOff::inHeroesRow(Vec2 spot, const UnitFSM& companion) {
  const PlayerFSM& hero = *UnitManager::instance->hero;
  if (apartFor_[0] != &hero.rig->art() || apartFor_[1] != &companion.rig->art()) {
    apartFor_[0] = &hero.rig->art();
    apartFor_[1] = &companion.rig->art();
    apart_ = (reachOf(hero.object(), *hero.rig).w + reachOf(companion.object(), *companion.rig).w) / 2;
  }
  const Vec2 from = hero.object().position();
  const Vec2 off = spot - from;
  const float side = off.x < 0 ? -1.f : 1.f;
  const float across = std::abs(off.x) < apart_ ? apart_ + kWithin : std::abs(off.x);
  const float down = std::abs(off.y) > kSameRow ? std::copysign(kSameRow - kWithin, off.y) : off.y;
  return {from.x + side * across, from.y + down};
}

// The rooms of one size of figure: where its feet would let it cover something kept clear, with the margin. Rooms
// that overlap make one, so that a spot moved out of one is out of all.
const std::vector<Rect>& KeepsPartyOff::roomsFor(const FighterFSM& ally) {
  const Rig* rig = ally.rig;
  const auto known = std::ranges::find_if(known_, [&](const Known& met) { return met.rig == rig; });
  if (known != known_.end() && known->art == &rig->art()) return rooms_[known->rooms].rooms;
  if (kept_.empty()) measure();
  const Rect reach = reachOf(ally.object(), *rig);
  auto sized = std::ranges::find_if(rooms_, [&](const Rooms& those) { return those.reach == reach; });
  if (sized == rooms_.end()) {
    Rooms those{reach, {}};
    for (const Rect& item : kept_) {
      Rect room = Rect{item.x - reach.right(), item.y - reach.bottom(), item.w + reach.w, item.h + reach.h}.grown(
          kMargin, kMargin);
      for (auto other = those.rooms.begin(); other != those.rooms.end();) {
        if (!other->overlaps(room)) {
          ++other;
          continue;
        }
        room = room.united(*other);
        those.rooms.erase(other);
        other = those.rooms.begin();
      }
      those.rooms.push_back(room);
    }
    rooms_.push_back(std::move(those));
    sized = rooms_.end() - 1;
  }
  const size_t index = static_cast<size_t>(sized - rooms_.begin());
  if (known != known_.end()) {
    *known = {rig, &rig->art(), index};
  } else {
    known_.push_back({rig, &rig->art(), index});
  }
  return rooms_[index].rooms;
}

// The square's things and the crystal stay where they are, so they are measured once.
void KeepsPartyOff::measure() {
  const Camera& camera = town_.scene().camera();
  for (Widget* item : square_) kept_.push_back(fieldRectOf(fieldCornersOf(camera, *item)));
  if (const Object* crystal = DefenceManager::instance->cur_crystal) {
    const Rect drawn = reachOf(*crystal, *crystal->get<Rig>());
    kept_.push_back({crystal->position().x + drawn.x, crystal->position().y + drawn.y, drawn.w, drawn.h});
  }
}

}  // namespace vigil
