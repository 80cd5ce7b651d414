// The thirteen upgrade rows of the hero sheet: what each is bought with, how far it goes and how far it has come.
#pragma once

#include <array>
#include <string>

namespace vigil {

enum class RowCurrency { Gold, Diamonds, PrestigeStones };

struct Main {
  enum Row {
    kHeroLevel,
    kMana,
    kManaRecovery,
    kHpRecovery,
    kAttackSpeed,
    kMoveSpeed,
    kCrystalHp,
    kSoulTime,
    kCardCapacity,
    kAttack,
    kHp,
    kPermanentAttack,
    kPermanentHp,
    kRowCount
  };

  int ID = -1;
  int MaxLevel = 1;
  RowCurrency Gold0_Dia1 = RowCurrency::Gold;
  int Cost = 0;
  int Level = 1;
  std::string Title{};

  bool atMaximum() const { return Level >= MaxLevel; }
  // Of the next level, in the row's own currency.
  int price() const;
  // The soul-summon duration and the card capacity are rows that no player can buy.
  bool offered() const { return ID != kSoulTime && ID != kCardCapacity; }
  std::string saveKey() const { return "MainLevel" + std::to_string(ID); }
};

class MainDataBase {
 public:
  MainDataBase();

  // None for an unknown id.
  Main* FetchMainByID(int id);

  std::array<Main, Main::kRowCount> database;
};

}  // namespace vigil
