// One unit or gem as it lies in a bag: a pooled picture that can be tapped, marked and locked. The Synthesis box shows
// copies of the cells that are placed in it.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace vigil {

class Bag;
class Image;
struct Sprite;

class BagCell : public Component {
 public:
  Image* iconImage = nullptr;
  Object* check = nullptr;
  Object* itemLockImage = nullptr;
  Object* neweff = nullptr;

  Bag* inv = nullptr;
  int slot = 0;
  int id = 0;        // the kind
  int ranGrade = 1;  // the tier of a unit, the grade of a gem
  int baseAB = 0;    // orders cells of one tier
  std::string Title;
  const Sprite* icon = nullptr;
  bool itemLock = false;
  bool checkOn = false;  // chosen for the Synthesis box or for a socket

  // A copy in the Synthesis box, and its slot there.
  bool buttonChange = false;
  int curMixBoxSlot = 0;

  // A tap: opens the detail panel, unless the Synthesis box or a socket is being filled.
  void AbilityReceiveButton();
  void LockThisItem();
  void UnLockThisItem();
  void setChecked(bool checked);
  // Offers it for sale.
  void RemoveThisItemDataScreen();
  // Takes it out of its bag for good.
  void RemoveThisItemData();

  // Clears the marks and redraws the cell from its fields.
  virtual void Reseting();
  // Saves the cell under the keys of its slot.
  virtual void ReceiveAB() const = 0;
  // Takes the kind and tier of another cell of the same bag.
  virtual void copyLook(const BagCell& source) = 0;
  // In gold.
  virtual int price() const = 0;

 protected:
  virtual void setLocked(bool locked);
  // What a tap does while the Synthesis box is closed.
  virtual void choose() = 0;
};

}  // namespace vigil
