/*
 * Adds the game's surfaces, texts and pictures as children of the widget a Box points to. The
 * calls build on one another: card, well, pill and plate are surfaces with padding and a flow,
 * heading and paragraph restyle a line, and a note is a small paragraph. Where a piece is made of
 * several widgets, the part a caller will change is returned, not the container. A Box holds a
 * bare pointer, so it must not be used once its widget is gone.
 */
#include "scenes/kit/box.h"

#include "engine/widgets/screen.h"
#include "engine/widgets/scroll.h"
#include "platform/assets.h"
#include "scenes/kit/said.h"
#include "scenes/kit/stays_in_view.h"

namespace vigil {
namespace {

// Wide enough for the lines as they are written, which bring their own breaks.
constexpr float kBubbleWidth = 720;

// Looks at its list only when it is about to be drawn, so that it needs no word from the rules.
template <class Base>
class WhileEmpty : public Base {
 public:
  template <class... Args>
  explicit WhileEmpty(Widget& rows, Args&&... args) : Base(std::forward<Args>(args)...), rows_(rows) {}

 protected:
  // The rows are checked at every paint: one active child is enough to skip drawing, while a list
  // with no children, or only inactive ones, shows the notice. The widget itself stays active
  // throughout.
  void paint(Painter& painter, const Transform& toCanvas, float shown) override {
    if (std::ranges::none_of(rows_.object().children(), &Object::activeSelf)) Base::paint(painter, toCanvas, shown);
  }

 private:
  Widget& rows_;
};

}  // namespace

Box Box::named(std::string name) const {
  object()->name = std::move(name);
  return *this;
}

Box Box::hidden() const {
  widget_->setActive(false);
  return *this;
}

Box Box::surface(std::string_view sprite, Color color) const {
  return widget_->add<Image>("Surface", widget_->assets().sprite(sprite), color);
}

Box Box::card() const { return surface("ui/rounded", theme::row).width(kFill).padding(16, 14).asRow(20); }
Box Box::well() const { return surface("ui/rounded", theme::bar).width(kFill).padding(28, 22).asColumn(10); }
Box Box::pill() const { return surface("ui/pill", theme::bar).padding(22, 8).asRow(12); }
Box Box::plate() const { return surface("ui/plate").padding(32, 14).asRow(); }

List Box::list(int columns, float gap) const {
  Scroll& scroll = widget_->add<Scroll>("List");
  scroll.fill();
  // With one column or fewer the content is a plain column; a grid is made from two columns up.
  return {&scroll, columns > 1 ? scroll.grid(columns, gap) : scroll.column(gap)};
}

void List::whenEmpty(std::string_view icon, std::string text) const {
  // Made on the scroll, beside the content. Inside the content it would count as an active row
  // itself and so never be drawn.
  const Box notice = scroll->column(20).pin(at::centre);
  notice.widget()
      .add<WhileEmpty<Image>>("Icon", content.widget(), scroll->assets().sprite(icon), kWhite.withAlpha(0.5f))
      .size(150, 150);
  notice.widget()
      .add<WhileEmpty<Label>>("Empty", content.widget(), std::move(text))
      .colored(theme::quiet)
      .paragraph()
      .width(kFill);
}

Label& Box::label(std::string text, float size) const { return widget_->add<Label>("Label", std::move(text), size); }

Label& Box::line(std::string text, float size) const {
  Label& made = label(std::move(text), size).textAt(at::left);
  made.width(kFill);
  return made;
}

Label& Box::paragraph(std::string text, float size) const {
  // The later textAt replaces the left alignment that line sets, so the order matters.
  return line(std::move(text), size).textAt(at::centre).paragraph();
}

Label& Box::heading(std::string text) const {
  return line(std::move(text), theme::headingText).textAt(at::centre).colored(theme::heading);
}

Label& Box::note(std::string text) const { return paragraph(std::move(text), theme::smallText).colored(theme::quiet); }

Image& Box::icon(std::string_view sprite, float size) const {
  Image& image = widget_->add<Image>("Icon");
  // Skipping an empty name avoids looking up a sprite that is not there; the caller sets one
  // later.
  if (!sprite.empty()) image.setSprite(sprite);
  image.size(size, size);
  return image;
}

Image& Box::iconWell(std::string_view sprite, float size) const {
  // The icon takes four fifths of the well: at the default 124 it is 99.2 wide, which leaves 12.4
  // on each side.
  return surface("ui/rounded", theme::bar).size(size, size).icon(sprite, size * 0.8f);
}

Image& Box::bar(Color color, float width, float height) const {
  // Three layers: the rim, a dark track inside its padding, and the coloured part on top. Only the
  // last is returned, so a change of its fillAmount uncovers the track and leaves the rim whole.
  const Box rim = surface("ui/pill", theme::unavailable).size(width, height).padding(3, 3);
  const Box track = rim.surface("ui/pill", theme::deepest).fill();
  // The cast holds because surface makes an Image and the chained calls hand back that same
  // widget.
  return static_cast<Image&>(track.surface("ui/pill", color).fill().widget());
}

Label& Box::amount(std::string_view currencyIcon, float width) const {
  const Box capsule = pill().width(width);
  capsule.icon(currencyIcon, 52);
  // A pill that fits its content takes a fitting label. With a set width the number fills the room
  // left by the icon and stands at the right end.
  return width == kFit ? capsule.label() : capsule.line().textAt(at::right);
}

Object& Box::badge() const {
  // The shift moves the badge a little out over the corner. The object is returned so that callers
  // can switch it on and off.
  return *Box(icon("ui/badge", 46)).pin(at::topRight, {8, -10}).named("Badge").hidden().object();
}

// The box must belong to an object with WorldWidgets, which is used below without a test. The
// width set here is a default that a caller may replace afterwards, as the speakers do with 340.
Label& Box::bubble() const {
  size(kBubbleWidth, kFit).align(at::bottom).widget().padding(0, 0, 0, 20);
  const Box body = surface("ui/bubble").padding(22, 14);
  Label& words = body.label({}, theme::smallText).evenLines().colored(theme::outline);
  // The box keeps 20 free below the body for the tail. The tail is 28 high and shifted down by 20,
  // so 8 of it overlap the body and no gap shows between them.
  Widget& tail = body.icon("ui/bubble_tail").size(40, 28).pin(at::bottom, {0, 20});
  // Added once the body and the tail exist, because it is given both.
  object()->add<StaysInView>(body.widget(), tail.object());
  object()->add<Said>();
  object()->get<WorldWidgets>()->sortingOrder = 100;  // over the fighters' bars and buttons
  return words;
}

}  // namespace vigil
