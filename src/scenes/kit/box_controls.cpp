/*
 * Builds the controls of a Box: buttons with text, prices or icons, check boxes, slots, touch
 * areas and text fields. The buttons start in bareButton, which sets the name, the sprite and the
 * click action; the callers then add size, padding and content. Prices and rows of choices go
 * through button, and a round button is an icon button restyled. The returned Control or SlotView
 * points at widgets in the tree and owns none of them.
 */
#include "engine/widgets/text_field.h"
#include "platform/assets.h"
#include "scenes/kit/box.h"

namespace vigil {
namespace {

// In the order of Tone, whose value is the index: Danger is 1 and gives the red sprite. A new tone
// needs its sprite at the matching place.
constexpr std::array kButtonSprites{"ui/button_green", "ui/button_red", "ui/button_blue", "ui/button_purple",
                                    "ui/button_gold"};
// The dark lip along a button's bottom edge, which its content keeps clear of.
constexpr float kLip = 10;

}  // namespace

const Sprite& buttonSprite(const Assets& assets, Tone tone) { return assets.sprite(kButtonSprites[size_t(tone)]); }

Choice confirm(std::string name, std::string text, Button::Action action) {
  return {Tone::Confirm, std::move(name), std::move(text), std::move(action)};
}

Choice danger(std::string name, std::string text, Button::Action action) {
  return {Tone::Danger, std::move(name), std::move(text), std::move(action)};
}

Choice plain(std::string name, std::string text, Button::Action action) {
  return {Tone::Plain, std::move(name), std::move(text), std::move(action)};
}

Choice quiet(std::string name, std::string text, Button::Action action) {
  return {Tone::Quiet, std::move(name), std::move(text), std::move(action)};
}

Button& Box::bareButton(std::string name, std::string_view sprite, Button::Action action) const {
  Button& button = widget_->add<Button>(std::move(name));
  // With an empty name the button gets no sprite, which is how check boxes and touch areas stay
  // unseen themselves.
  if (!sprite.empty()) button.setSprite(sprite);
  button.onClick = std::move(action);
  return button;
}

Control Box::button(Choice choice) const {
  Button& made = bareButton(std::move(choice.name), kButtonSprites[size_t(choice.tone)], std::move(choice.action));
  made.disabledSprite = &made.assets().sprite("ui/button_grey");
  // The bottom padding is 6 + 10 = 16 against 6 at the top, which lifts the caption clear of the
  // lip. The button grows with its text but is never narrower than 200.
  made.size(kFit, theme::buttonHeight).minSize(200, 0).padding(20, 6, 20, 6 + kLip).flow(Widget::Flow::Row, 8);
  Label& caption = Box(made).label(std::move(choice.text)).outlined();
  caption.fill();
  return {&made, &caption};
}

std::vector<Control> Box::buttons(std::initializer_list<Choice> choices) const {
  const Box line = row(20);
  std::vector<Control> made;
  // The entries of an initializer_list are const, so each choice is copied into button. Setting
  // the width to kFill replaces the fitted width, and the buttons share the row.
  for (const Choice& choice : choices) made.emplace_back(line.button(choice)).button->width(kFill);
  return made;
}

Control Box::priceButton(std::string name, std::string_view currencyIcon, Button::Action action, Tone tone) const {
  // The caption is made empty; callers write the price through the returned label.
  Control control = button({tone, std::move(name), {}, std::move(action)});
  // Of the 270, the padding takes 36, the icon 54 and the row's gap 8, which leaves 172 for the
  // price.
  control.button->width(270).padding(16, 6, 20, 6 + kLip);
  control.icon = &Box(*control.button).icon(currencyIcon, 54);
  // The caption already exists when the icon is added, so the icon is moved to the front to stand
  // left of the price.
  control.icon->object().setSiblingIndex(0);
  control.label->textAt(at::right);
  return control;
}

Control Box::iconButton(std::string name, std::string_view icon, Button::Action action, float size, Tone tone) const {
  Button& made = bareButton(std::move(name), kButtonSprites[size_t(tone)], std::move(action));
  made.disabledSprite = &made.assets().sprite("ui/button_grey");
  // Half the lip is enough padding here, which raises the icon slightly from the middle.
  made.size(size, size).padding(0, 0, 0, kLip / 2);
  return {&made, nullptr, &Box(made).icon(icon, size * 0.7f)};
}

Control Box::roundButton(std::string name, std::string_view icon, Button::Action action, float size, Tone tone) const {
  // The tone is not passed on, since the square sprite chosen there is replaced at once. Danger
  // gives the red circle and any other tone the purple one.
  const Control control = iconButton(std::move(name), icon, std::move(action), size);
  control.button->setSprite(tone == Tone::Danger ? "ui/round_red" : "ui/round_purple");
  control.button->disabledSprite = &widget_->assets().sprite("ui/round_grey");
  // A circle has less room in its corners, so the icon shrinks from 0.7 to 0.62 of the size: at
  // 100, from 70 to 62.
  control.icon->size(size * 0.62f, size * 0.62f);
  return control;
}

Control Box::checkBox(std::string name, std::string text, Button::Action action) const {
  Button& made = bareButton(std::move(name), {}, std::move(action));
  // The button is the whole line, so a touch on the words counts as well as one on the box. Its
  // height is kept at kSmallestTouch.
  const Box line = Box(made).size(kFit, kSmallestTouch).asRow();
  Image& tick = line.surface("ui/rounded", theme::deepest).size(68, 68).icon("icons/check", 60);
  return {&made, &line.label(std::move(text)), &tick};
}

SlotView Box::slot(std::string name, float size, Button::Action action) const {
  // Must be read before the action is moved into the button, since a moved-from function can no
  // longer be relied on to tell.
  const bool pressable = action != nullptr;
  Button& made = bareButton(std::move(name), "ui/rounded", std::move(action));
  made.color = theme::bar;
  // A slot without an action is just a picture, so it does not take touches for itself.
  made.blocksTouch = pressable;
  const Box well = Box(made).size(size, size);
  Image& picture = well.icon({}, size * 0.8f);
  // The rim is laid over the whole well after the picture, and stays clear until a caller colours
  // it.
  return {&made, &picture, static_cast<Image*>(&well.surface("ui/frame", kClear).fill().widget())};
}

Button& Box::touchArea(std::string name, Button::Action action) const {
  Button& made = bareButton(std::move(name), {}, std::move(action));
  // Pinned, so that it covers the box instead of taking a place in its row or column.
  made.fill().pin(at::centre);
  return made;
}

TextField& Box::textField(std::string name, std::string hint, bool secret) const {
  TextField& field = widget_->add<TextField>(std::move(name), std::move(hint), secret);
  field.setSprite("ui/rounded");
  field.color = theme::deepest;
  field.size(kFill, kSmallestTouch).padding(24, 0);
  return field;
}

}  // namespace vigil
