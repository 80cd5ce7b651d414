/*
 * Follows gear from purchase to wearing and enchanting, and checks that its totals reach the hero,
 * the companion and the panels. The shop holds the rows and sums up what is worn; the fighters
 * take their figures from those sums. Tests set owned pieces and levels in the save before
 * booting, then press by script or call the shop directly. A direct call lets no game time pass,
 * so checks right after it show what changes at once, while a short wait exposes anything that
 * arrives late.
 */
#include "engine/graphics/rig.h"
#include "engine/widgets/label.h"
#include "game/collection/panel/ability_receive.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/growth/equipment/item_manager.h"
#include "game/growth/hero/main_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "game/texts/translation_manager.h"
#include "support/game_test.h"

namespace vigil {
namespace {

class EquipmentTest : public GameTest {
 protected:
  void boot(const std::string& save = {}) { bootPastStory("set MainLevel0 20\n" + save); }
  static ItemManager& shop() { return *ItemManager::instance; }
  static PlayerFSM& hero() { return *UnitManager::instance->hero; }
};

TEST_F(EquipmentTest, EveryNameHasItsItem) {
  boot();
  for (const auto& [shelf, names] : {std::pair{&shop().weapons, &texts().weaponTitleText},
                                     {&shop().armors, &texts().armorTitleText},
                                     {&shop().boots, &texts().bootsTitleText},
                                     {&shop().rings, &texts().ringTitleText},
                                     {&shop().heads, &texts().headTitleText}}) {
    EXPECT_FALSE(shelf->rows.back().name.empty()) << shelf->keyPrefix;
    // With the last row named and no name one past it, the catalogue and the list of names end at
    // the same place.
    EXPECT_FALSE(names->has(int(shelf->rows.size()))) << shelf->keyPrefix;
  }
}

TEST_F(EquipmentTest, GatesAndPricesDecideAPurchase) {
  // Two of these values stop one short: day 79 of 80, and 9999 of the 10000 materials a helmet
  // takes.
  boot("set goldcost 3000\nset bossLevel 1\nset DfLevel 79\nset materialCount0 9999\nset materialCount1 10000");
  const struct {
    Gear& gear;
    const char* message;
    bool bought;
  } cases[] = {{shop().weapons.rows[4], "boss dungeon level 1", false},
               {shop().armors.rows[2], "Day 80", false},
               {shop().boots.rows[2], "Day 80", false},
               {shop().rings.rows[3], "Not enough gold", false},
               {shop().heads.rows[0], "Not enough materials", false},
               {shop().heads.rows[1], "Purchased", true},
               {shop().weapons.rows[3], "Purchased", true},
               {shop().armors.rows[1], "Purchased", true}};
  // The cases share one wallet and run in order. The refused ones must cost nothing, so only the
  // weapon for 490 and the armour for 1202 leave the gold, while the helmet empties its materials.
  for (const auto& [gear, message, bought] : cases) {
    SCOPED_TRACE(gear.name);
    shop().SellButton(gear);
    EXPECT_EQ(gear.soldOut, bought);
    // The pause gives a message time to go, as the last three cases expect the same word.
    play(std::string("see \"") + message + "\"\nwait 1.1");
  }
  EXPECT_EQ(saved("goldcost"), 3000 - 490 - 1202);
  EXPECT_EQ(saved("materialCount1"), 0);
}

TEST_F(EquipmentTest, AWornWeaponCountsEveryEnchantAndShowsOnTheHero) {
  boot("set WeaponsEnchantLevel1 2\nset WeaponsEnchantLevel7 5\nset WeaponsSoldOut1 1");
  Gear& sword = shop().weapons.rows[1];
  // The sprite and the attack are noted before anything is worn, to compare with both after
  // wearing and after taking off.
  const Sprite* twig = hero().rig->part("weapon")->sprite;
  const int bare = hero().playerParams->attackMax;
  shop().WearButton(sword);
  play("wait 0.6");
  // The piece counts its own attack once plus once per level, so level 2 gives three times. The 7
  // is the sum of all weapon enchants, 2 here and 5 on a row that is not worn.
  EXPECT_EQ(shop().weaponATT, sword.addATT * 3 + 7);
  EXPECT_EQ(hero().playerParams->attackMax, bare + shop().weaponATT);
  EXPECT_NE(hero().rig->part("weapon")->sprite, twig);

  shop().WearButton(sword);
  // Taking the weapon off also drops the enchant sum, though the levels themselves remain.
  EXPECT_EQ(shop().weaponATT, 0);
  EXPECT_EQ(hero().rig->part("weapon")->sprite, twig);
}

// Each total reaches the hero once, and the sheet, the ability panel, the hero and the companion, who follows his
// figures with his gear, see every change of gear in the same tick.
TEST_F(EquipmentTest, GearCountsOnceAndAtOnce) {
  boot("set goldcost 100000\nset mithrilcost 1\nset WeaponsSoldOut0 1\nset ArmorsSoldOut0 1\nset AvatarsSoldOut1 1");
  const MainManager& sheet = *MainManager::instance;
  const PlayerParams& fighter = *hero().playerParams;
  const PlayerParams& companion = *UnitManager::instance->companion->playerParams;
  const AbilityReceive& panel = *UIManager::instance->playerAbilityScreen->get<AbilityReceive>();
  const Label& rowAttack = *sheet.mainDataList[Main::kAttack].necAtt;
  const Label& rowHp = *sheet.mainDataList[Main::kHp].necAtt;
  int attack = fighter.attackMax, hp = fighter.maxHp;
  // The base figures are captured by reference, so raising attack and hp further down moves what
  // later calls expect. Only the gear's share is passed in.
  const auto expectFigures = [&](int gearAttack, int gearHp) {
    EXPECT_EQ(shop().weaponATT + shop().avatarATT, gearAttack);
    EXPECT_EQ(shop().armorHP + shop().bootsHP + shop().avatarHP, gearHp);
    EXPECT_EQ(fighter.attackMax, attack + gearAttack);
    EXPECT_EQ(fighter.maxHp, hp + gearHp);
    // The companion's share is worked out in float and cut to an int, as the expectation must do
    // too, or the two could differ by one.
    EXPECT_EQ(companion.attackMax, int(sheet.dragonLadyAB * float(attack + gearAttack)));
    EXPECT_EQ(rowAttack.text(), std::to_string(attack + gearAttack));
    EXPECT_EQ(rowHp.text(), std::to_string(hp + gearHp));
    EXPECT_EQ(panel.attText->text(), fmt::format("{}<color=#FFDC92FF> + {}</color>", attack, gearAttack));
    EXPECT_EQ(panel.hpText->text(), fmt::format("{}<color=#FFDC92FF> + {}</color>", hp, gearHp));
  };
  Gear &sword = shop().weapons.rows[0], &armour = shop().armors.rows[0], &costume = shop().avatars.rows[1];
  const int costumeAttack = costume.addATT;

  for (Gear* gear : {&sword, &armour, &costume}) shop().WearButton(*gear);
  expectFigures(sword.addATT + costumeAttack, armour.addHP);
  play("tap MainScreenOpen\ntap LevelUpButton(9)\ntap LevelUpButton(10)");
  // The two rows just bought raise the base, not the gear's share, so they are added here and the
  // arguments stay the same.
  attack += sheet.playerAttLevel;
  hp += sheet.playerHpLevel;
  expectFigures(sword.addATT + costumeAttack, armour.addHP);
  shop().EnchantButton(sword);
  // One enchant brings level 1: twice the sword's attack, plus 1 for the enchant sum.
  expectFigures(2 * sword.addATT + 1 + costumeAttack, armour.addHP);
  // Pressing a worn piece takes it off, which leaves only the costume's attack.
  shop().WearButton(sword);
  shop().WearButton(armour);
  expectFigures(costumeAttack, 0);
  // The same figures after a pause show that no late update counts the gear a second time.
  play("wait 0.6");
  expectFigures(costumeAttack, 0);
}

// Gear moves the fighters' figures and heals no one: whoever is hurt stays hurt, within the new maximum, and the
// crystal, which wears nothing, keeps what the night has left it. A row bought mid-night still raises and refills it.
TEST_F(EquipmentTest, AChangeOfGearHealsNoOne) {
  boot(
      "set DfLevel 100\nset goldcost 100000\nset mithrilcost 1\nset WeaponsSoldOut0 1\nset ArmorsSoldOut0 1\n"
      "set ArmorsEnchantLevel0 9\nset AvatarsSoldOut1 1");
  Gear &sword = shop().weapons.rows[0], &armour = shop().armors.rows[0], &costume = shop().avatars.rows[1];
  // The armour goes on before the night so that taking it off later lowers the maximum in
  // mid-fight.
  for (Gear* gear : {&armour, &costume}) shop().WearButton(*gear);
  DefenceManager::instance->EnterDFStage(100);
  play("wait 3");
  PlayerParams& crystal = *DefenceManager::instance->cur_crystal->get<PlayerParams>();
  PlayerParams& fighter = *hero().playerParams;
  PlayerParams& companion = *UnitManager::instance->companion->playerParams;
  const auto hurt = [&] {
    // Everyone drops to about three quarters: with a maximum of 10300, 2575 is taken and 7725
    // left. That leaves a clear gap for a wrongful refill to show.
    for (PlayerParams* hurt : {&crystal, &fighter, &companion}) hurt->curHp = hurt->maxHp - hurt->maxHp / 4;
  };

  // The costume already worn, pressed as a player would, while the monsters come on.
  hurt();
  const int left = crystal.curHp;
  play("tap ItemShopScreenOpen\ntap OpenItemUI(5)\ntap AvatarWearButton(1)");
  // The taps let time pass and monsters may strike, so the crystal may have less than before but
  // not more.
  EXPECT_LE(crystal.curHp, left);

  for (const auto& [change, gear] : {std::pair{"wear", &sword}, {"enchant", &sword}, {"take off", &armour}}) {
    SCOPED_TRACE(change);
    hurt();
    const std::array before{crystal.curHp, fighter.curHp, companion.curHp};
    std::string_view(change) == "enchant" ? shop().EnchantButton(*gear) : shop().WearButton(*gear);
    // No time has passed since the call, so the crystal's health can be compared exactly. The
    // fighters may lose health only where the new maximum is lower than what they had.
    EXPECT_EQ(crystal.curHp, before[0]);
    EXPECT_EQ(fighter.curHp, std::min(before[1], fighter.maxHp));
    EXPECT_EQ(companion.curHp, std::min(before[2], companion.maxHp));
    play("wait 0.6");
    EXPECT_LE(fighter.curHp, std::min(before[1], fighter.maxHp));
  }

  hurt();
  play("tap MainScreenOpen\ntap LevelUpButton(6)\nexpect MainLevel6 == 2");
  EXPECT_EQ(crystal.maxHp, 10300);
  // The bar is 9270 of 10300, far above the 7725 that three quarters would give, yet it leaves
  // room for hits taken during the taps.
  EXPECT_GE(crystal.curHp, crystal.maxHp - crystal.maxHp / 10);
}

TEST_F(EquipmentTest, ARingGivesOnlyItsOwnStats) {
  boot("set RingsEnchantLevel1 4");
  Gear& ring = shop().rings.rows[1];
  // All stats but one are cleared so that the enchant level of 4 would show if it were added to a
  // stat the ring lacks. The remaining 2 and the level make 6.
  ring.drainHP = ring.attSpeed = ring.moveSpeed = 0;
  ring.avd = 2;
  // Another ring is worn first; nothing of it may remain once this one takes its place.
  shop().WearButton(shop().rings.rows.back());
  shop().WearButton(ring);
  EXPECT_EQ((std::array{shop().ringDrain, shop().ringAVD, shop().ringASP, shop().ringMSP}), (std::array{0, 6, 0, 0}));
}

TEST_F(EquipmentTest, ARiskyEnchantAsksFirstAndAFailureStartsOver) {
  boot("set mithrilcost 100\nset WeaponsSoldOut0 1\nset WeaponsEnchantLevel0 11");
  // At level 11 the first press only warns and costs nothing. Closing the shop or changing tabs
  // drops the warning, so the next press warns again. Only two presses in a row spend the one
  // stone.
  play(
      "tap ItemShopScreenOpen\ntap WeaponsEnchantButton(0)\nsee \"40%\"\nexpect mithrilcost == 100\n"
      "tap ItemShopScreenOpen\ntap ItemShopScreenOpen\ntap WeaponsEnchantButton(0)\nexpect mithrilcost == 100\n"
      "tap MainScreenOpen\nnosee \"40%\"\ntap ItemShopScreenOpen\ntap WeaponsEnchantButton(0)\nexpect mithrilcost == "
      "100\n"
      "tap WeaponsEnchantButton(0)\nexpect mithrilcost == 99");
  Gear& sword = shop().weapons.rows[0];
  // A try at this level fails six times in ten, so a fall within 150 presses is practically
  // certain. The loop must stop at level 0, where enchanting cannot fail and another press would
  // raise the level again.
  for (int press = 0; press < 150 && sword.level > 0; ++press) shop().EnchantButton(sword);
  EXPECT_EQ(sword.level, 0);
  // A failure takes the levels but not the sword.
  EXPECT_TRUE(sword.soldOut);
}

// The warning answers for the row that raised it; a press on another risky row is asked about afresh.
TEST_F(EquipmentTest, AnEnchantWarningBelongsToItsRow) {
  boot(
      "set mithrilcost 100\nset WeaponsSoldOut0 1\nset WeaponsEnchantLevel0 11\nset WeaponsSoldOut1 1\n"
      "set WeaponsEnchantLevel1 11");
  // The warning moves from row 0 to row 1 and back, and each move asks again without spending.
  // Only the last press, the second in a row on row 0, pays.
  play(
      "tap ItemShopScreenOpen\ntap WeaponsEnchantButton(0)\nsee \"40%\"\n"
      "tap WeaponsEnchantButton(1)\nsee \"40%\"\nexpect mithrilcost == 100\nexpect WeaponsEnchantLevel1 == 11\n"
      "tap WeaponsEnchantButton(0)\nsee \"40%\"\nexpect mithrilcost == 100\n"
      "tap WeaponsEnchantButton(0)\nexpect mithrilcost == 99\nnosee \"40%\"");
  EXPECT_FALSE(shop().weapons.rows[1].thisItems.enchantImage->activeSelf());
}

TEST_F(EquipmentTest, MaterialsGatherUntilAHelmetIsCovered) {
  boot("set materialCount0 9999");
  const int kind = shop().heads.rows[0].materialId;
  // One piece short of 10000, the first call must add at least one. The second finds the helmet
  // covered and adds nothing, so the saved count equals the one noted between them.
  shop().MaterialCount(kind);
  const int count = shop().heads.rows[0].materialCount;
  EXPECT_GE(count, 10000);
  shop().MaterialCount(kind);
  play("wait 0.1");
  EXPECT_EQ(saved("materialCount0"), count);
}

TEST_F(EquipmentTest, TheCompanionWearsOnlyWhatSheOwns) {
  boot("set dragonUnitEventNum 3");
  // The save names costume 3 without owning it, so loading falls back to 0.
  EXPECT_EQ(shop().dragonUnitEventNum, 0);
  shop().DragonUnitOn(3);
  // After the costume is granted and chosen, the choice must outlast a kill.
  play("tap ItemShopScreenOpen\ntap OpenItemUI(5)\ntap DragonLadyEvent(3)\nkill\nboot");
  EXPECT_EQ(shop().dragonUnitEventNum, 3);
}

}  // namespace
}  // namespace vigil
