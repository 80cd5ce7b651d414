// The Archive: a row for each unit kind, dark until the player first owns one. A discovery pays diamonds, and a kind
// that has reached tier G can be given plus levels. It also keeps which kinds arrive locked, and the kind of each day.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace vigil {

class ItemDatabase;
class QuestItem;
class Widget;
struct Sprite;

class CollectionManager : public Manager<CollectionManager> {
 public:
  // The values are saved.
  enum class Reward { None = 0, Ready = 1, Claimed = 2, TopTier = 3 };

  struct CollectionManagerList {
    int id = 0;      // the index
    int plusId = 0;  // the unit kind
    const Sprite* unitIcon = nullptr;
    std::string unitDescription;
    int stage = 0;  // the kind's day; 0 for those that have none
    bool newMon = false;
    Reward rewardYet = Reward::None;
    int plusLevel = 1;
    bool lockThis = false;
    QuestItem* thisOBJ = nullptr;
  };

  ItemDatabase* itembase = nullptr;
  Template button;
  Widget* scroll = nullptr;
  Object* newButton = nullptr;
  Object* PlusUpgradeScreen = nullptr;

  std::vector<CollectionManagerList> List;  // by unit id - 1
  std::map<int, int> stageId;               // from a day to the kind that always shows up on it
  int curMonId = 0;                         // the kind on the plus panel

  void onStart() override;
  int startOrder() const override;

  // These take a unit id.
  void NewMonActive(int id);
  void NewGMonActive(int id);
  // Both of the above, as far as they apply to a unit of this tier.
  void noteOwned(int id, int tier);
  bool NewMonCheck(int id) const;
  bool AllLockOnOff(int id) const;
  void saveKindLock(int id, bool locked);
  int plusLevelOf(int id) const;

  // Redraws the rows and saves the state of the rewards.
  void UpdateItems();
  void Purchase(CollectionManagerList& entry);
  void StagePurchase(const CollectionManagerList& entry) const;
  void ABPurchase(const CollectionManagerList& entry);
  void PlusLevelUp();

 private:
  static constexpr std::string_view kPlusLevelKey = "Plus_Level";  // followed by the index

  void loadEntry(int id);
  void makeRow(CollectionManagerList& entry);
  void drawRow(const CollectionManagerList& entry) const;
  void discover(CollectionManagerList& entry, Reward state, int message);
  int reward() const;
  void payReward();
  Routine UnitSearch(int id);

  int count = 1;  // one more than the rewards that have been claimed
};

}  // namespace vigil
