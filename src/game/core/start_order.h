// The order in which the managers start, for Component::startOrder(). A manager that does not care starts at 0.
// The save store, the texts and the unit catalogue need no place here: they are ready as soon as they are made.
#pragma once

namespace vigil::start_order {

constexpr int kCoreServices = -100;  // the wallet, the sound and the screens
constexpr int kSummonManager = -80;  // before the roster, which has a card for each member slot
constexpr int kArchive = -70;        // before the bags and the roster, which report what they hold to it
constexpr int kBags = -60;           // before the roster, whose members wear gems
constexpr int kEquipment = -30;      // before the hero sheet, whose rows show its totals
constexpr int kHeroSheet = -20;
constexpr int kSkillSlots = 10;  // after the stages, whose grade limit caps a drawn level
constexpr int kTown = 10;        // after the hero's level is known and the home map has hidden its portals
constexpr int kRoster = 20;      // after the managers that its fighters read
constexpr int kFighters = 50;    // after the sheets that their stats come from
constexpr int kTutorial = 100;   // after the hero's growth sheet and the Archive

}  // namespace vigil::start_order
