// A developer's list of the units that were placed with the scene, with a free level for each that nothing else reads.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace vigil {

class LevelUp;
class Widget;
struct Sprite;

class LevelManager : public Manager<LevelManager> {
 public:
  struct LevelUpList {
    std::string unitname;        // in the save key
    std::string unitnameScript;  // as shown
    const Sprite* image = nullptr;
    int count = 1;  // the level
  };

  Object* screen = nullptr;
  Template button;
  Widget* scroll = nullptr;
  Object* emptyNote = nullptr;
  std::vector<LevelUpList> List;  // by unit number

  // Shows the list, made afresh.
  void SetLevelContents();
  void Purchase(int unitNum);
  void sellPurchase(int unitNum);

 private:
  struct Row {
    int unitNum;
    LevelUp* view;
  };

  void addRow(int unitNum);
  void drawRow(const Row& row) const;
  void UpdateItems() const;
  void resetUnits() const;

  std::vector<Row> buttonITems;
};

}  // namespace vigil
