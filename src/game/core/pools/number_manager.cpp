/*
 * Builds a floating number from pooled parts: a background chosen by kind, and one glyph under it
 * for each digit. A new number goes through make(), which frees a place, dresses the background,
 * starts the hide timer and one drift, and appends the entry to shown_. The stacking code relies
 * on that entry being the last. When an amount is added to a number already on the field, refill()
 * rewrites its digits and renews its timer instead, without a new drift.
 */
#include "game/core/pools/number_manager.h"

#include "engine/graphics/visual.h"
#include "game/core/pools/destroyself.h"
#include "game/core/pools/effect_list.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/pools/one_direction.h"

namespace vigil {
namespace {

constexpr float kGlyphAdvance = 0.4f;
constexpr Color kHurt{255, 0, 0, 255};
constexpr Color kHeal{98, 255, 177, 255};
constexpr Color kGold{239, 209, 98, 255};
constexpr Color kOverTime{191, 142, 244, 255};
// A skill's own number repeats the one that its victim shows, so it stands back: smaller, and lilac rather than white.
constexpr Color kEcho{185, 176, 217, 255};
constexpr float kEchoScale = 0.7f;

struct Style {
  ObjectPooler* backgrounds;
  const NumberManager::Digits* digits;
  Color color;
  float scale = 1;
};

Style styleOf(const NumberManager& numbers, NumberKind kind) {
  switch (kind) {
    case NumberKind::Damage: return {numbers.num_Back, &numbers.num_o_Images, kWhite};
    case NumberKind::Hurt: return {numbers.num_Back, &numbers.num_o_Images, kHurt};
    case NumberKind::Echo: return {numbers.num_Back, &numbers.num_o_Images, kEcho, kEchoScale};
    case NumberKind::Heal: return {numbers.num_Back_heal, &numbers.num_b_Images, kHeal};
    case NumberKind::Dot: return {numbers.num_Back_dot, &numbers.num_a_Images, kOverTime};
    case NumberKind::Gold: return {numbers.num_Back_Plus, &numbers.num_a_Images, kGold};
  }
  // Reached only by a value outside the enum, since each kind returns above.
  return {numbers.num_Back, &numbers.num_o_Images, kWhite};
}

void hideDigits(Object& background) {
  for (Object* digit : background.children()) digit->setActive(false);
}

// The digits go where the text has them, whatever the background's scale; a number that was hidden early, along with
// a parent, still has its old digits switched on.
void writeDigits(Object& background, std::string_view text, const Style& style) {
  hideDigits(background);
  // Centres the text on the background: three characters give a middle of 1 and offsets of -0.4, 0
  // and 0.4; two give 0.5, so -0.2 and 0.2.
  const float middle = static_cast<float>(std::ssize(text) - 1) / 2;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') continue;
    Object& glyph = (*style.digits)[text[i] - '0']->show(background.position(), &background);
    glyph.setLocalPosition({kGlyphAdvance * (static_cast<float>(i) - middle), 0});
    glyph.get<SpriteRenderer>()->color = style.color;
    glyph.get<Destroyself>()->DemageSetAcitve();
  }
}

}  // namespace

Object& NumberManager::make(NumberKind kind, std::string_view text, int amount) {
  // Comes before the new number is shown and listed, so that shown_ does not grow past kMostShown.
  makeRoom();
  const Style style = styleOf(*this, kind);
  Object& background = style.backgrounds->show({}, EffectList::instance->effPool);
  background.setScale(style.scale);
  writeDigits(background, text, style);
  background.get<Destroyself>()->NumBackSetAcitve(kLifeSeconds);
  background.get<OneDirection>()->TransReset();
  shown_.push_back({&background, nullptr, kind, amount});
  return background;
}

// A number made this way carries no fighter and an amount of 0, so it counts toward the limit but
// later blows are not added to it.
Object& NumberManager::StringToImageNum(std::string_view num, int enemy) {
  return make(enemy != 0 ? NumberKind::Hurt : NumberKind::Damage, num, 0);
}

Object& NumberManager::StringToImageNumEcho(std::string_view num) { return make(NumberKind::Echo, num, 0); }

Object& NumberManager::StringToImageNumHeal(std::string_view num) { return make(NumberKind::Heal, num, 0); }

Object& NumberManager::StringToImageNumPlus(std::string_view num) { return make(NumberKind::Gold, num, 0); }

Object& NumberManager::StringToImageNumDot(std::string_view num) { return make(NumberKind::Dot, num, 0); }

void NumberManager::showGold(int amount, Vec2 position, const Object* fighter) {
  bool added = false;
  // make() starts one drift and the TransReset below adds a second; the stored pace must match
  // that count, since standClear uses it to foresee overlaps.
  constexpr int kEarnedPace = 2;
  Object& number = fighter ? stackOver(*fighter, NumberKind::Gold, amount, position, added, kEarnedPace)
                           : make(NumberKind::Gold, std::to_string(amount), amount);
  if (!fighter) {
    number.setPosition(position);
    shown_.back().pace = kEarnedPace;
  }
  // Once for each number, not again for an amount that was added to one.
  if (!added) number.get<OneDirection>()->TransReset();
}

Object& NumberManager::refill(Shown& entry) {
  Object& number = *entry.number;
  writeDigits(number, std::to_string(entry.amount), styleOf(*this, entry.kind));
  auto& hide = *number.get<Destroyself>();
  // Drops the hide that is still pending, or it would cut the refilled number short; the drift
  // belongs to OneDirection and runs on.
  hide.stopAllRoutines();
  hide.NumBackSetAcitve(kLifeSeconds);
  return number;
}

}  // namespace vigil
