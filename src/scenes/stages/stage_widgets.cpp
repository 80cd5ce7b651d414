/*
 * Makes the captions, balances and prizes of the stage and defence screens inside boxes that the
 * caller owns. A balance keeps itself up to date through a component on its label, while a prize's
 * label comes back empty for the caller to fill.
 */
#include "scenes/stages/stage_widgets.h"

namespace vigil {
namespace {

class BalanceView : public Component {
 public:
  BalanceView(Label& label, const int& balance) : label_(label), balance_(balance) {}

  void onEnable() override { label_.setNumber(shown_ = balance_); }
  void afterFrame() override {
    // onEnable() sets the label and shown_ together, so an unchanged balance costs one comparison
    // a frame.
    if (shown_ != balance_) onEnable();
  }

 private:
  Label& label_;
  const int& balance_;
  int shown_ = 0;
};

}  // namespace

Label& addCaption(Button& button, std::string text) {
  Label& caption = Box(button).label(std::move(text), kSmallestText).outlined();
  caption.pin(at::bottom, {0, -2});
  return caption;
}

void addBalance(Box parent, std::string_view icon, const int& balance) {
  Label& label = parent.amount(icon);
  label.object().add<BalanceView>(label, balance);
}

Label& addPrize(Box parent, std::string_view icon) {
  const Box well = parent.well().asRow(24);
  well.icon(icon, 110);
  return well.label({}, 72).colored(theme::heading);
}

}  // namespace vigil
