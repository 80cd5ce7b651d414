/*
 * Puts the effects, numbers, words and gold of a fight on the field, and pays the gold out.
 * Effects, words and critical numbers are taken from their pools through showInField(), while
 * other numbers and gold go through NumberManager. For hits, payHitGold() decides whether gold is
 * due and payGold() multiplies, shows and pays it.
 */
#include "game/combat/fighters/fight_feedback.h"

#include "engine/graphics/visual.h"
#include "engine/widgets/label.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/pools/effect_list.h"
#include "game/core/pools/number_manager.h"
#include "game/core/pools/object_pooler.h"
#include "game/core/pools/one_direction.h"
#include "game/core/saturating.h"
#include "game/core/wallet/cost_manager.h"
#include "game/meta/shop/cash_shop_manager.h"
#include "game/stages/modes/defence_manager.h"

namespace vigil {
namespace {

Object& showInField(ObjectPooler& pool, Vec2 place) { return pool.show(place, EffectList::instance->effPool); }

// Objects from the pools for words and critical numbers need a child named Text with a Label on
// it.
Label& labelOf(const Object& shown) { return *shown.find("Text")->get<Label>(); }

}  // namespace

Vec2 above(const Object& fighter, float height) { return fighter.position() + Vec2{0, height}; }

void showEffect(ObjectPooler& pool, Vec2 place, Color color) {
  Object& effect = showInField(pool, place);
  // Scale and colour are set at each showing, since the pool may hand out an object that was
  // tinted before.
  effect.setScale(1);
  effect.get<Visual>()->color = color;
}

void showHitEffect(int effectListId, const Object& victim, Color color) {
  showEffect(*EffectList::instance->effectList[effectListId], above(victim, kBodyHeight), color);
}

void showAbove(const Object& fighter, NumberKind kind, int amount) {
  NumberManager::instance->showOver(fighter, kind, amount, above(fighter, kNumberHeight));
}

void showWords(const Object& fighter, std::string_view words, Color color) {
  const Object& shown = showInField(*UnitManager::instance->demageHeal, above(fighter, kNumberHeight));
  labelOf(shown).colored(color).setText(words);
  shown.get<OneDirection>()->TransReset();
}

void showCritical(const Object& victim, int damage) {
  labelOf(showInField(*EffectList::instance->criDemEff, above(victim, kNumberHeight))).setNumber(damage);
}

void payGold(int gold, Vec2 place, const Object* fighter) {
  // Worked out once, so the number on the field is the amount sent to the wallet. A product too
  // large for an int is capped instead of wrapping.
  const int paid = satMul(gold, CashShopManager::instance->fastLevelup2x);
  NumberManager::instance->showGold(paid, place, fighter);
  CostManager::instance->AddToGold(paid);
}

void payHitGold(const PlayerParams& victim) {
  const DefenceManager& defence = *DefenceManager::instance;
  // Outside the defence a hit pays nothing, so callers need not check the mode themselves.
  if (!defence.dfOnOff) return;
  const Vec2 place = above(victim.object(), kGoldHeight);
  if (victim.df_Boss) payGold(defence.dfLevel, place, &victim.object());
  // With dfLevel 5 and offenseGold 3 a crystal pays 15 where a boss pays 5, both before the
  // multiplier in payGold().
  if (victim.e_crystal) payGold(satMul(defence.dfLevel, defence.offenseGold), place, &victim.object());
}

}  // namespace vigil
