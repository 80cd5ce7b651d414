// How the numbers over one fighter keep apart, and how few the field shows.
#include <algorithm>
#include <optional>
#include <ranges>

#include "engine/core/routine.h"
#include "engine/graphics/visual.h"
#include "game/core/pools/number_manager.h"
#include "game/core/pools/one_direction.h"
#include "game/core/saturating.h"

namespace vigil {
namespace {

// Between a number and the one that it keeps clear of.
constexpr float kGap = 0.12f;
constexpr int kMostLifts = 2;

void hide(Object& number) {
  for (Object* digit : number.children()) digit->setActive(false);
  number.setActive(false);
}

}  // namespace

Rect NumberManager::boxOf(const Object& number) {
  std::optional<Rect> box;
  const Transform fromPixels = Transform::of({}, Vec2{1, -1} / kPixelsPerUnit);
  for (const Object* glyph : number.children()) {
    const auto* picture = glyph->get<SpriteRenderer>();
    if (!glyph->activeSelf() || !picture || !picture->sprite) continue;
    const Rect part = (glyph->worldTransform() * fromPixels).boundsOf(picture->sprite->bounds);
    box = box ? box->united(part) : part;
  }
  return box.value_or(Rect{number.position().x, number.position().y, 0, 0});
}

const std::vector<NumberManager::Shown>& NumberManager::shown() {
  std::erase_if(shown_, [](const Shown& entry) { return !entry.number || !entry.number->activeInHierarchy(); });
  return shown_;
}

void NumberManager::makeRoom() {
  shown();
  while (shown_.size() >= kMostShown) {
    hide(*shown_.front().number);
    shown_.erase(shown_.begin());
  }
}

NumberManager::Shown* NumberManager::stackFor(const Object& fighter, NumberKind kind) {
  shown();
  for (Shown& entry : std::views::reverse(shown_)) {
    if (entry.fighter != &fighter || entry.kind != kind) continue;
    if (entry.number->position().y - entry.placedAt < boxOf(*entry.number).h) return &entry;
  }
  return nullptr;
}

Object* NumberManager::lastOver(const Object& fighter, NumberKind kind) {
  for (const Shown& entry : std::views::reverse(shown())) {
    if (entry.fighter == &fighter && entry.kind == kind) return entry.number.get();
  }
  return nullptr;
}

Object& NumberManager::showOver(const Object& fighter, NumberKind kind, int amount, Vec2 spot) {
  bool added = false;
  return stackOver(fighter, kind, amount, spot, added);
}

Object& NumberManager::stackOver(const Object& fighter, NumberKind kind, int amount, Vec2 spot, bool& added, int pace) {
  const Handle<Object> damage = kind == NumberKind::Echo ? lastOver(fighter, NumberKind::Damage) : nullptr;
  if (damage) spot.y = damage->position().y;
  if (Shown* stack = stackFor(fighter, kind)) {
    added = true;
    stack->amount = satAdd(stack->amount, amount);
    Object& number = refill(*stack);
    // Just shown again, so the last to give way.
    std::rotate(shown_.begin() + (stack - shown_.data()), shown_.begin() + (stack - shown_.data()) + 1, shown_.end());
    standClear(number, added);
    return number;
  }
  added = false;
  Object& number = make(kind, std::to_string(amount), amount);
  shown_.back().fighter = &fighter;
  shown_.back().pace = pace;
  number.setPosition(spot);
  if (damage && damage->activeInHierarchy()) {
    const float left = boxOf(*damage).right() + kGap;
    number.setPosition(number.position() + Vec2{left - boxOf(number).x, 0});
  }
  standClear(number, added);
  shown_.back().placedAt = number.position().y;
  return number;
}

// Above whatever it would cover, and whatever that lift brings it onto in turn: monsters that crowd one spot would
// otherwise pile their numbers up too. So that a crowd's numbers stay by the crowd, the lifts are few, and what the
// number still covers after them is older and gives way.
//
// A number that rises faster than another catches up with it, so each is kept clear of the other over the whole span
// where it goes beside that other until one of them is gone. The new number can be seen for longest: it is added to
// until it has risen a line, and each addition shows it for its full life again.
//
// A number that is added to stays where it is read, though it may have grown wider: what it has come to cover gives
// way.
void NumberManager::standClear(Object& number, bool added) {
  const int pace = shown_.back().pace;
  const float drift = number.get<OneDirection>()->speed;
  const float risen = added ? number.position().y - shown_.back().placedAt : 0;
  const float longest =
      std::max(boxOf(number).h - risen, 0.f) / (float(pace) * drift) + float(kLifeSeconds * kTicksPerSecond);
  const auto sweep = [&](const Shown& other) {
    const Rect box = boxOf(number);
    const float gained = float(pace - other.pace) * drift * longest;
    return box.united({box.x, box.y + gained, box.w, box.h});
  };
  const auto covered = [&] {
    return std::ranges::find_if(shown_, [&](const Shown& other) {
      return other.number.get() != &number && sweep(other).overlaps(boxOf(*other.number));
    });
  };
  for (int lifts = 0; lifts < (added ? 0 : kMostLifts); ++lifts) {
    const auto below = covered();
    if (below == shown_.end()) return;
    number.setPosition(number.position() + Vec2{0, boxOf(*below->number).bottom() + kGap - sweep(*below).y});
  }
  for (auto older = covered(); older != shown_.end(); older = covered()) {
    hide(*older->number);
    shown_.erase(older);
  }
}

}  // namespace vigil
