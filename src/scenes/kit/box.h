// A Box is a widget that screens are built in. Each call adds a child in the game's look, so a screen reads like its
// picture. Boxes are light values: pass and copy them freely.
//
//   Box line = list.content.card().height(150);
//   line.iconWell("icons/sword");
//   Box words = line.column();
//   row.title = &words.line(title);
//   Control buy = line.priceButton(Kit::call("LevelUpButton", 1), "icons/gold", [] { ... });
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "scenes/kit/theme.h"

namespace vigil {

class Scroll;
class TextField;
struct List;

enum class Tone { Confirm, Danger, Plain, Quiet, Gold };
const Sprite& buttonSprite(const Assets& assets, Tone tone);

// What a button is called, says and does.
struct Choice {
  Tone tone;
  std::string name, text;
  Button::Action action;
};
Choice confirm(std::string name, std::string text, Button::Action action);
Choice danger(std::string name, std::string text, Button::Action action);
Choice plain(std::string name, std::string text, Button::Action action);
Choice quiet(std::string name, std::string text, Button::Action action);

// A button and what it shows. `icon` and `label` are none where it has no such thing.
struct Control {
  Button* button = nullptr;
  Label* label = nullptr;
  Image* icon = nullptr;
};

// A square well with a picture in it, and a rim that takes a tier's colour (clear until then).
struct SlotView {
  Button* button = nullptr;
  Image* icon = nullptr;
  Image* rim = nullptr;
};

class Box {
 public:
  Box(Widget& widget) : widget_(&widget) {}

  Widget& widget() const { return *widget_; }
  Object* object() const { return &widget_->object(); }

  // Its own layout, as on Widget.
  Box size(float w, float h) const { return widget_->size(w, h); }
  Box width(float w) const { return widget_->width(w); }
  Box height(float h) const { return widget_->height(h); }
  Box fill() const { return widget_->fill(); }
  Box padding(float x, float y) const { return widget_->padding(x, y); }
  Box align(Vec2 place, Vec2 shift = {}) const { return widget_->align(place, shift); }
  Box pin(Vec2 place, Vec2 shift = {}) const { return widget_->pin(place, shift); }
  Box justify(float share) const { return widget_->justify(share); }
  Box asRow(float gap = theme::gap) const { return widget_->flow(Widget::Flow::Row, gap); }
  Box asColumn(float gap = theme::gap) const { return widget_->flow(Widget::Flow::Column, gap); }
  Box named(std::string name) const;
  Box hidden() const;

  // Unseen containers. All but the stack are as wide as their room.
  Box stack() const { return widget_->stack(); }
  Box row(float gap = theme::gap) const { return widget_->row(gap); }
  Box column(float gap = theme::gap) const { return widget_->column(gap); }
  Box grid(int columns, float gap = theme::gap) const { return widget_->grid(columns, gap); }
  void spacer() const { widget_->spacer(); }

  // Surfaces, padded.
  Box surface(std::string_view sprite, Color color = kWhite) const;  // a bare stack that fits its content
  Box card() const;                                                  // a list's row: full width, side by side
  Box well() const;                                                  // a dark area: full width, top down
  Box pill() const;   // a dark capsule that fits its content, side by side
  Box plate() const;  // gold-trimmed, for the field: fits, side by side
  // Takes all the room that is left. Rows go into `content`, top down or in `columns`.
  List list(int columns = 1, float gap = 12) const;

  // Text.
  Label& label(std::string text = {}, float size = theme::bodyText) const;      // fits its text
  Label& line(std::string text = {}, float size = theme::bodyText) const;       // full width, from the left; shrinks
  Label& paragraph(std::string text = {}, float size = theme::bodyText) const;  // full width, centred; wraps
  Label& heading(std::string text = {}) const;
  Label& note(std::string text = {}) const;  // a small, quiet paragraph

  // Pictures. An empty name leaves the sprite to be set later.
  Image& icon(std::string_view sprite, float size = 64) const;
  Image& iconWell(std::string_view sprite, float size = 124) const;        // returns the icon
  Image& bar(Color color, float width = kFill, float height = 28) const;   // returns the part whose fillAmount is set
  Label& amount(std::string_view currencyIcon, float width = kFit) const;  // a pill with an icon; returns its number
  Object& badge() const;                                                   // a red mark on the top right corner, hidden
  Label& bubble() const;  // makes this world box a speech bubble above its own bottom centre

  // Controls. Resize one through its `button`.
  Control button(Choice choice) const;
  std::vector<Control> buttons(std::initializer_list<Choice> choices) const;  // one row, sharing the width
  Control priceButton(std::string name, std::string_view currencyIcon, Button::Action action,
                      Tone tone = Tone::Confirm) const;
  Control iconButton(std::string name, std::string_view icon, Button::Action action, float size = theme::sideButton,
                     Tone tone = Tone::Quiet) const;
  Control roundButton(std::string name, std::string_view icon, Button::Action action, float size,
                      Tone tone = Tone::Quiet) const;
  Control checkBox(std::string name, std::string text, Button::Action action) const;  // show or hide its `icon`
  SlotView slot(std::string name, float size, Button::Action action = {}) const;
  Button& touchArea(std::string name, Button::Action action) const;  // unseen, over the whole box
  TextField& textField(std::string name, std::string hint, bool secret = false) const;

 protected:
  Button& bareButton(std::string name, std::string_view sprite, Button::Action action) const;

 private:
  Widget* widget_;
};

struct List {
  Scroll* scroll;
  Box content;

  // Shows a faint icon and `text` for as long as the list has no shown row.
  void whenEmpty(std::string_view icon, std::string text) const;
};

}  // namespace vigil
