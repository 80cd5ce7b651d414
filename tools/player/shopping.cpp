// Errands: spending gold, diamonds and stones on the hero.
#include <algorithm>

#include "player/errands.h"

namespace vigil {
namespace {

constexpr int kTicketsPage = 1, kCostumesPage = 5;
constexpr std::array kShelfNames{"Weapons", "Armors", "Boots", "Rings"};
// One part in so many of the diamonds that come in is changed for gold; the rest is saved for the party.
constexpr int kShareForGold = 3;
// spend() reckons a tenth of a second of holding for each level, so the longest hold is meant for
// about 15 levels.
constexpr double kRepeatTime = 0.1, kLongestHold = 1.5;
// Nobody stays in one list for ever.
constexpr int kMostPresses = 24;

}  // namespace

// Gold is bought first so that the rest can use it. The balance is kept at the end, so that the
// next buyGold() counts only the diamonds that came in since.
void Errands::shop() {
  buyGold();
  buyEquipment();
  growParty();
  growHero();
  hands_.closeAll();
  diamondsLeft_ = hands_.read(Figure::Diamonds);
}

// A negative page leaves the tab on the page it opens with. The result tells only whether the tab
// was tapped, not whether the page was.
bool Errands::open(const char* tab, int page) {
  claim();
  hands_.closeAll();
  if (!hands_.tap(tab)) return false;
  if (page >= 0) hands_.tap(numbered("OpenItemUI", page));
  return true;
}

bool Errands::haveTicket(Figure tickets, const char* supply) {
  if (hands_.read(tickets) == 0 && open("OpenCachShopPac", kTicketsPage)) hands_.tap(supply);
  hands_.closeAll();
  // Read again rather than inferred from the tap, so a purchase that did not work counts as no
  // ticket.
  return hands_.read(tickets) > 0;
}

void Errands::buyGold() {
  // A rise from 100 to 400 diamonds adds 100 to the share; a fall adds nothing. What is not spent
  // waits for later calls until it covers the price.
  diamondsForGold_ += std::max(hands_.read(Figure::Diamonds) - diamondsLeft_, 0) / kShareForGold;
  if (diamondsForGold_ == 0 || !open("OpenCachShopPac", kTicketsPage)) return;
  const int price = hands_.price("AddGoldBonus").value_or(0);
  for (int press = 0; press < kMostPresses && diamondsForGold_ >= price && hands_.tap("AddGoldBonus"); ++press) {
    diamondsForGold_ -= price;
    claim();
  }
}

void Errands::buyEquipment() {
  if (!open("ItemShopScreenOpen")) return;
  for (size_t page = 0; page < shelves_.size(); ++page) {
    hands_.tap(numbered("OpenItemUI", int(page)));
    // The names, the shelves and the shop's pages go by the same index, so their order must agree.
    buyFromShelf(kShelfNames[page], shelves_[page]);
    claim();
  }
  buyCostume();
}

void Errands::buyFromShelf(const std::string& kind, Shelf& shelf) {
  const auto newest = [&] { return int(hands_.offered(kind + "WearButton").size()) - 1; };
  // Starts at -2 because newest() is -1 while nothing is owned, and the loop must still run then.
  // It ends after a pass that brought no new item.
  for (int before = -2; newest() > before;) {
    before = newest();
    const std::string next = numbered(kind + "SellButton", before + 1);
    // Half of the gold is read anew each time: an item for 400 needs 800 in the purse.
    if (hands_.price(next).value_or(0) <= hands_.read(Figure::Gold) / 2) hands_.tap(next);
  }
  const int item = newest();
  if (item < 0) return;
  enhance(numbered(kind + "EnchantButton", item), item, shelf);

  // Rings are compared by their row, the others by the figure shown beside them. A negative row,
  // for nothing worn, is returned as it is and loses to any real item.
  const auto worth = [&](int row) {
    if (kind == "Rings" || row < 0) return row;
    return hands_.figureBeside(numbered(kind + "WearButton", row), kind == "Weapons" ? "ATK" : "HP");
  };
  if (worth(item) > worth(shelf.worn) && hands_.tap(numbered(kind + "WearButton", item))) shelf.worn = item;
}

// The warning that an item may lose its levels is enough to stop.
void Errands::enhance(const std::string& button, int item, Shelf& shelf) {
  while (shelf.enhanced < item && hands_.read(Figure::Stones) > 0 && hands_.tap(button)) {
    // Marks the item as done, so that later visits leave it alone until a newer one is bought.
    if (hands_.tap("cancelConfirmation")) shelf.enhanced = item;
  }
}

void Errands::buyCostume() {
  hands_.tap(numbered("OpenItemUI", kCostumesPage));
  const int item = int(hands_.offered("AvatarWearButton").size());
  const std::string next = numbered("AvatarSellButton", item);
  if (hands_.price(next).value_or(0) <= hands_.read(Figure::Gold) / 2 && hands_.tap(next)) {
    hands_.tap(numbered("AvatarWearButton", item));
  }
}

void Errands::growHero() {
  if (!open("MainScreenOpen")) return;
  const auto row = [](int number, int reluctance = 1) { return Want{numbered("LevelUpButton", number), reluctance}; };
  if (hands_.read(Figure::Meat) > 0) hands_.tap("RelationshipUp");
  spend(Figure::Gold, hands_.read(Figure::Gold), {row(9), row(10), row(3, 3), row(1, 4), row(2, 4), row(6)});
  spend(Figure::Diamonds, hands_.read(Figure::Diamonds) / 5, {row(4), row(5, 3)});
  for (int press = 0; press < kMostPresses; ++press) {
    // Both taps are made before either result is tested, so the points are shared between the two
    // rows and one that is finished does not stop the other.
    const bool attack = hands_.tap(row(11).control), hp = hands_.tap(row(12).control);
    if (!attack && !hp) break;
  }
}

// Buys whatever seems cheapest, and holds the button down while a good many levels can be paid.
void Errands::spend(Figure purse, int budget, const std::vector<Want>& wants) {
  // Reluctance multiplies the price for the comparison only: a row for 100 with reluctance 4 ranks
  // behind one for 300. The product is 64 bits wide so that it cannot overflow, and a row without
  // a price comes last.
  const auto seemingPrice = [this](const Want& want) {
    const auto price = hands_.price(want.control);
    return price ? int64_t{*price} * want.reluctance : std::numeric_limits<int64_t>::max();
  };
  for (int press = 0; press < kMostPresses && !wants.empty(); ++press) {
    const std::string& best = std::ranges::min_element(wants, {}, seemingPrice)->control;
    const int price = hands_.price(best).value_or(0);
    if (price == 0 || price > budget) return;
    const int before = hands_.read(purse);
    // Dividing by twice the number of wants leaves room for the others as prices rise. A budget of
    // 12000, a price of 100 and 3 wants give 20 levels, so 2 seconds, cut to 1.5. A budget of 1000
    // gives 1.7, hence a single tap.
    const double levels = double(budget) / price / double(2 * wants.size());
    if (!(levels < 2 ? hands_.tap(best) : hands_.hold(best, std::min(levels * kRepeatTime, kLongestHold)))) return;
    // Income during a hold can hide part of the cost, so at least one price is taken off. The
    // purse is read before claim() can add to it.
    budget -= std::max(before - hands_.read(purse), price);
    claim();
  }
}

}  // namespace vigil
