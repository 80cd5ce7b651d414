// The Synthesis box merges three to nine units or gems of one tier into one of the next. It shows copies: what is
// placed stays in its bag, checked, until a synthesis uses it up.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace vigil {

class BagCell;
class Button;
class Label;
class Slot;
class Widget;

class MixBox : public Manager<MixBox> {
 public:
  Object* mixBoxScreen = nullptr;
  Widget* slotPanel = nullptr;
  Template inventorySlot;
  Label* probabilitytext = nullptr;
  Button* mixButton = nullptr;

  int probability = 0;  // in percent

  void onStart() override;

  // A tap on a bag cell while the box is open: puts it in, or takes it out again.
  void toggle(BagCell& cell);
  // Empties one of the box's slots and works out the chance anew.
  void ProbabilitySub(int boxSlot);
  // Takes a cell out if it is in the box.
  void release(const BagCell& cell);
  void MixtheUnits();
  // Refused while the Monster bag synthesizes by itself.
  void ClosetheMixBox();

 private:
  void put(BagCell& cell);
  void ProbabilityAdd(const BagCell& added);
  void emptySlot(int boxSlot);
  std::vector<BagCell*> placed() const;
  void recount();
  void showProbability(int percent);
  void synthesize(const std::vector<BagCell*>& cells, int percent);
  void reset();

  std::vector<Slot*> slots;
  std::vector<BagCell*> sources_;  // by box slot; none where it is free
  // Once both are set, the box is of no use until it is closed.
  bool itemMix = false;
  bool jewelMix = false;
};

}  // namespace vigil
