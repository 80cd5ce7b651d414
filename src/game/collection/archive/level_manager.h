// A developer's list of the units that were placed with the scene, with a free level for each that nothing else reads.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace vigil {

class LevelUp;
class Widget;

class LevelManager : public Manager<LevelManager> {
 public:
  Object* screen = nullptr;
  Template button;
  Widget* scroll = nullptr;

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
