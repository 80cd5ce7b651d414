// What a player does in the tabs between fights: claiming, buying, and looking after the party.
#pragma once

#include <array>

#include "player/hands.h"

namespace vigil {

class Errands {
 public:
  explicit Errands(Hands& hands) : hands_(hands) {}

  // Spends what has come in. Nights go on meanwhile.
  void shop();
  // The slower round: quests, the Archive, skills, the bags and the gems.
  void tidyUp();
  // Takes what a banner or a mission offers.
  void claim();
  // Makes sure of one ticket. `supply` is the shop's button for it.
  bool haveTicket(Figure tickets, const char* supply);

 private:
  struct Shelf {
    int worn = -1;
    int enhanced = -1;  // the item that is as enhanced as it can be without risk
  };
  // A row and how many times its price the player thinks it dearer than it is.
  struct Want {
    std::string control;
    int reluctance = 1;
  };

  bool open(const char* tab, int page = -1);
  void buyGold();
  void buyEquipment();
  void buyFromShelf(const std::string& kind, Shelf& shelf);
  void enhance(const std::string& button, int item, Shelf& shelf);
  void buyCostume();
  void growHero();
  void spend(Figure purse, int budget, const std::vector<Want>& wants);

  void growParty();
  void raiseTiers();
  void recruit();
  void synthesize(int page);
  void socketGems();
  void claimLists();
  void learnSkills();

  Hands& hands_;
  std::array<Shelf, 4> shelves_;
  std::array<bool, 2> filtersTicked_{};
  int diamondsLeft_ = 0, diamondsForGold_ = 0;
  int memberSlots_ = 6;
  bool skillsDrawn_ = false;
};

}  // namespace vigil
