// Errands: rewards, skills, the party and the bags.
#include <algorithm>

#include "player/errands.h"

namespace vigil {
namespace {

constexpr int kUnitsPage = 0, kGemsPage = 1;
// Serves as a cell's index, and cells count from 0: synthesize() acts only once cell 24, the
// twenty-fifth, is shown.
constexpr int kCrowdedBag = 24;
constexpr int kTiersToSynthesize = 4;
// Both a count and an index: socketGems() puts in up to five gems, cells 0 to 4, and starts only
// when cell 5 is shown, which takes a sixth gem.
constexpr int kSockets = 5;
constexpr int kTierUpPrice = 2000;
// A member that has come this far is kept.
constexpr int kKeptTier = 5;

// Grows with the square of the slots already there: 3 slots make the next cost 900 diamonds, 4
// make it 1600.
int slotPrice(int slots) { return slots * slots * 100; }

}  // namespace

// May be called at any moment, because a tap on a control that is not offered does nothing. open()
// calls it before it closes whatever lies on the screen.
void Errands::claim() {
  hands_.tap("DFClearDiaAdd");
  hands_.tap("MissonReward");
  hands_.tap("MissionClearOpen");
  hands_.tap("MissionClearReward");
}

// The order matters: recruit() picks from the bag before the mixing of units changes it, and gems
// are set before the mixing of gems does.
void Errands::tidyUp() {
  claimLists();
  learnSkills();
  recruit();
  synthesize(kUnitsPage);
  socketGems();
  synthesize(kGemsPage);
  hands_.closeAll();
}

void Errands::claimLists() {
  if (!hands_.shows("QuestResetScreenOpen") && !hands_.shows("MissionClearOpen")) open("MissionAgree");
  if (open("QuestScreenOpen")) hands_.tap("AllReward");
  if (open("CollectionScreenOpen")) {
    for (const std::string& reward : hands_.offered("Purchase(")) hands_.tap(reward);
  }
  if (open("AttendanceCheckScreenOpen") && hands_.tap("OpenRecheckScreen(0)")) hands_.tap("RewardCheck");
}

// The flag becomes true only when the last tap of the chain succeeds, so a draw that could not be
// made is tried again at the next tidying.
void Errands::learnSkills() {
  if (!skillsDrawn_ && open("SkillScreenOpen") && hands_.tap("SkillResetScreenOpen")) {
    skillsDrawn_ = hands_.tap("RandomSkill");
  }
  if (!open("AuraSkillsOpen")) return;
  // A point for each open entry in turn, the deepest first.
  constexpr int kMostRounds = 6;
  // The list is read anew in each round, so entries that have opened meanwhile get their turn.
  // Taps without effect do no harm.
  for (int round = 0; round < kMostRounds; ++round) {
    std::vector<std::string> entries = hands_.offered("UpgradeButton(");
    std::ranges::reverse(entries);
    for (const std::string& entry : entries) hands_.tap(entry);
  }
}

void Errands::growParty() {
  if (!open("UpgradeScreenOpen")) return;
  std::vector<Want> members;
  for (const std::string& card : hands_.offered("UpgradeButton(")) members.push_back({card});
  // Half of the gold at most goes to the members; growHero() comes later in shop() and may use
  // what is left.
  spend(Figure::Gold, hands_.read(Figure::Gold) / 2, members);

  // The members were counted before the spending, so buttons that grey out as the gold goes do not
  // lower the count. With 3 members in 3 slots, the next slot needs 900 diamonds.
  if (std::ssize(members) == memberSlots_ && hands_.read(Figure::Diamonds) >= slotPrice(memberSlots_)) {
    if (hands_.tap("BuyMemberSlotScreenOpen") && hands_.tap("AddToSolt1")) ++memberSlots_;
  } else {
    raiseTiers();
  }
}

// The cards are sorted, so the last has the lowest tier. A larger party is worth more than the rarest tiers.
void Errands::raiseTiers() {
  const std::vector<Likeness> members = hands_.likenesses("AbilityButton");
  // With 4 slots a last member of tier 2 is good enough, and the diamonds are kept for another
  // slot.
  if (members.empty() || members.back().tier >= memberSlots_ - 2) return;
  if (hands_.read(Figure::Diamonds) < kTierUpPrice) return;
  if (hands_.tap(numbered("AbilityButton", int(members.size()) - 1)) && hands_.tap("UnitGradeUpScreen")) {
    hands_.tap("UnitGradeUp01");
  }
}

// The bag's best unit of a kind that the party lacks takes a free slot, or that of a member of a lower tier.
void Errands::recruit() {
  if (!open("UpgradeScreenOpen")) return;
  const std::vector<Likeness> members = hands_.likenesses("AbilityButton");
  const auto isNew = [&](const Likeness& unit) {
    return std::ranges::find(members, unit.picture, &Likeness::picture) == members.end();
  };
  // Gives the cell and the tier of the first new unit, which counts as the best, so the bag has to
  // show high tiers first. Tier 0 means that there is none or that the bag did not open.
  const auto bestInBag = [&]() -> std::pair<int, int> {
    if (!open("BagScreenOpen", kUnitsPage)) return {};
    const std::vector<Likeness> bag = hands_.likenesses("AbilityReceiveButton");
    const auto best = std::ranges::find_if(bag, isNew);
    return {int(best - bag.begin()), best == bag.end() ? 0 : best->tier};
  };

  const int tier = bestInBag().second;
  if (tier == 0) return;
  if (std::ssize(members) >= memberSlots_) {
    // A last member of tier 3 gives way to a unit of tier 4 but not to another of tier 3. One of
    // tier 5 stays even if the bag holds a tier 7.
    if (members.back().tier >= std::min(tier, kKeptTier) || !open("UpgradeScreenOpen")) return;
    hands_.tap(numbered("AbilityButton", int(members.size()) - 1));
    if (!hands_.tap("RemoveButton") || !hands_.tap("RemoveItem")) return;
  }
  // The bag is opened and searched again, as the removal left it and may have shifted its cells.
  // `members` still lists the removed unit, so that kind is not picked again.
  if (hands_.tap(numbered("AbilityReceiveButton", bestInBag().first))) hands_.tap("AddUnit");
}

void Errands::synthesize(int page) {
  if (!open("BagScreenOpen", page) || !hands_.shows(numbered("AbilityReceiveButton", kCrowdedBag))) return;
  if (!hands_.tap("OpenCheckBox")) return;
  // The flag is set as it is read: the boxes for tiers 0 to 3 are ticked on the first pass for
  // each page, and later passes count on their staying ticked.
  if (!std::exchange(filtersTicked_[size_t(page)], true)) {
    for (int tier = 0; tier < kTiersToSynthesize; ++tier) hands_.tap(numbered("CheckMix", tier));
  }
  hands_.tap("AutoMixButton");
  while (hands_.shows("MixtheUnits")) hands_.wait(1);
}

void Errands::socketGems() {
  if (!open("BagScreenOpen", kGemsPage) || !hands_.shows(numbered("AbilityReceiveButton", kSockets))) return;
  open("UpgradeScreenOpen");
  const int members = int(hands_.likenesses("AbilityButton").size());
  // The party's screen is opened again for each member, since setting gems leads away from it. The
  // loop ends early if it cannot be opened.
  for (int member = 0; member < members && open("UpgradeScreenOpen"); ++member) {
    hands_.tap(numbered("AbilityButton", member));
    if (!hands_.tap("SetJewelEquip(0)") || !hands_.shows("JewelAddSave")) continue;
    for (int gem = 0; gem < kSockets; ++gem) hands_.tap(numbered("AbilityReceiveButton", gem));
    hands_.tap("JewelAddSave");
  }
}

}  // namespace vigil
