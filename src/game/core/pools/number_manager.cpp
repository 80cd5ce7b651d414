#include "game/core/pools/number_manager.h"

#include "engine/graphics/visual.h"
#include "game/core/pools/destroyself.h"
#include "game/core/pools/effect_list.h"
#include "game/core/pools/one_direction.h"

namespace vigil {
namespace {

constexpr int kLifeSeconds = 1;
constexpr float kGlyphAdvance = 0.4f;
constexpr Color kHurt{255, 0, 0, 255};
constexpr Color kHeal{98, 255, 177, 255};
constexpr Color kGold{239, 209, 98, 255};
constexpr Color kOverTime{191, 142, 244, 255};
// A skill's own number repeats the one that its victim shows, so it stands back: smaller, and lilac rather than white.
constexpr Color kEcho{185, 176, 217, 255};
constexpr float kEchoScale = 0.7f;

Object& showBackground(ObjectPooler& pool) {
  Object& background = pool.show({}, EffectList::instance->effPool);
  background.setScale(1);
  // A number that was hidden early, along with a parent, still has its digits switched on.
  for (Object* leftover : background.children()) leftover->setActive(false);
  background.get<Destroyself>()->NumBackSetAcitve(kLifeSeconds);
  background.get<OneDirection>()->TransReset();
  return background;
}

Object& showNumber(std::string_view text, ObjectPooler& backgrounds, const NumberManager::Digits& digits, Color color) {
  Object& background = showBackground(backgrounds);
  const float middle = static_cast<float>(std::ssize(text) - 1) / 2;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') continue;
    const Vec2 offset{kGlyphAdvance * (static_cast<float>(i) - middle), 0};
    Object& glyph = digits[text[i] - '0']->show(background.position() + offset, &background);
    glyph.get<SpriteRenderer>()->color = color;
    glyph.get<Destroyself>()->DemageSetAcitve();
  }
  return background;
}

}  // namespace

Object& NumberManager::StringToImageNum(std::string_view num, int enemy) {
  return showNumber(num, *num_Back, num_o_Images, enemy != 0 ? kHurt : kWhite);
}

Object& NumberManager::StringToImageNumEcho(std::string_view num) {
  Object& number = showNumber(num, *num_Back, num_o_Images, kEcho);
  number.setScale(kEchoScale);
  return number;
}

Object& NumberManager::StringToImageNumHeal(std::string_view num) {
  return showNumber(num, *num_Back_heal, num_b_Images, kHeal);
}

Object& NumberManager::StringToImageNumPlus(std::string_view num) {
  return showNumber(num, *num_Back_Plus, num_a_Images, kGold);
}

Object& NumberManager::StringToImageNumDot(std::string_view num) {
  return showNumber(num, *num_Back_dot, num_a_Images, kOverTime);
}

void NumberManager::showGold(int amount, Vec2 position) {
  Object& number = StringToImageNumPlus(std::to_string(amount));
  number.setPosition(position);
  number.get<OneDirection>()->TransReset();
}

}  // namespace vigil
