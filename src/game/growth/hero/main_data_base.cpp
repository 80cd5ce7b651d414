/*
 * Fills the table of upgrade rows, in the order of Main::Row so that an id is also its index, and
 * prices a row's next level.
 */
#include "game/growth/hero/main_data_base.h"

#include "game/core/saturating.h"

namespace vigil {

using enum RowCurrency;

// At level 3 a gold row of cost 10 asks 10 * 3 * 100 = 3000, and a diamond row of the same cost 3
// * 3 * 10 = 90.
int Main::price() const {
  switch (Gold0_Dia1) {
    case Gold: return satMul(Cost, Level, 100);
    case Diamonds: return satMul(Level, Level, Cost);
    // The halving rounds down, so the 1 keeps the first purchase from being free: at level 1 and
    // cost 1, 1 / 2 + 1 = 1.
    case PrestigeStones: return satMul(Level, Level, Cost) / 2 + 1;
  }
  return 0;
}

MainDataBase::MainDataBase()
    : database{{
          {Main::kHeroLevel, 5000, Gold, 10},
          {Main::kMana, 1000, Gold, 20},
          {Main::kManaRecovery, 1000, Gold, 20},
          {Main::kHpRecovery, 5000, Gold, 1},
          {Main::kAttackSpeed, 30, Diamonds, 10},
          {Main::kMoveSpeed, 20, Diamonds, 10},
          {Main::kCrystalHp, 5000, Gold, 20},
          {Main::kSoulTime, 20, Diamonds, 10},
          {Main::kCardCapacity, 21, Diamonds, 20},
          {Main::kAttack, 5000, Gold, 1},
          {Main::kHp, 5000, Gold, 1},
          {Main::kPermanentAttack, 3000, PrestigeStones, 1},
          {Main::kPermanentHp, 3000, PrestigeStones, 1},
      }} {}

Main* MainDataBase::FetchMainByID(int id) { return id >= 0 && id < Main::kRowCount ? &database[size_t(id)] : nullptr; }

}  // namespace vigil
