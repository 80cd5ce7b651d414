/*
 * Reads from an SVG's markup what the rasteriser does not supply: canvas size, origin, border,
 * free attributes and the tree of movable parts. A GLib parser collects the attributes of the root
 * and its direct groups, Canvas converts their coordinates to canvas pixels, and linkParts turns
 * parent names into indices. Bad input throws a runtime_error whose text says what is wrong.
 */
#include "bake/layout.h"

#include <fmt/format.h>
#include <glib.h>

#include <sstream>
#include <stdexcept>

namespace vigil::bake {
namespace {

constexpr float kLargestSide = 4000;

using Attributes = std::map<std::string, std::string>;

// The root element and the groups directly in it.
struct Outline {
  Attributes root;
  std::vector<Attributes> groups;
};

void noteElement(GMarkupParseContext* context, const char* element, const char** names, const char** values,
                 void* target, GError**) {
  Attributes attributes;
  for (; *names; ++names, ++values) attributes[*names] = *values;
  auto& outline = *static_cast<Outline*>(target);
  // The stack starts with the current element, so the next entry is its parent. No parent means
  // the root; a parent without one of its own means a direct child of the root.
  const GSList* parent = g_markup_parse_context_get_element_stack(context)->next;
  if (!parent) {
    outline.root = attributes;
  } else if (!parent->next && std::string_view(element) == "g") {
    outline.groups.push_back(attributes);
  }
}

Outline readOutline(std::string_view svg) {
  Outline outline;
  const GMarkupParser parser{noteElement};
  g_autoptr(GMarkupParseContext) context = g_markup_parse_context_new(&parser, GMarkupParseFlags{}, &outline, nullptr);
  g_autoptr(GError) error = nullptr;
  if (!g_markup_parse_context_parse(context, svg.data(), gssize(svg.size()), &error) ||
      !g_markup_parse_context_end_parse(context, &error)) {
    throw std::runtime_error(error->message);
  }
  return outline;
}

std::vector<float> numbers(Attributes& attributes, const std::string& name, size_t count) {
  // A missing attribute reads as blank text, gives no numbers and so fails the count below.
  std::string text = attributes[name];
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  std::vector<float> values;
  for (float value; stream >> value;) values.push_back(value);
  // The end must be reached too: "12px" yields one number but stops at the "p", and is refused.
  if (values.size() != count || !stream.eof()) {
    throw std::runtime_error(fmt::format("{}=\"{}\" must be {} number{}", name, text, count, count > 1 ? "s" : ""));
  }
  return values;
}

// The view box, centred on the canvas and as large as fits.
struct Canvas {
  explicit Canvas(Attributes& root) {
    if (root.contains("viewBox")) {
      const auto box = numbers(root, "viewBox", 4);
      view = {box[0], box[1], box[2], box[3]};
    }
    // A width calls for a height as well; without a width the view box supplies both.
    size = root.contains("width") ? Vec2{numbers(root, "width", 1)[0], numbers(root, "height", 1)[0]} : view.size();
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide) {
      throw std::runtime_error(fmt::format("needs a width and height, or a viewBox, of 1 to {} pixels", kLargestSide));
    }
    // Without a usable view box one unit is one pixel, which also keeps the division below from
    // meeting zero.
    if (view.empty()) view = {0, 0, size.x, size.y};
    scale = std::min(size.x / view.w, size.y / view.h);
  }

  Vec2 point(Attributes& attributes, const std::string& name) const {
    const auto xy = numbers(attributes, name, 2);
    // Centre goes to centre. For a 100 by 100 view box at 0,0 on a 200 by 100 canvas the scale is
    // 1, and the point 0,0 lands on (0 - 50) + 100 = 50 across and 0 down.
    return (Vec2{xy[0], xy[1]} - view.centre()) * scale + size / 2;
  }

  Rect view;
  Vec2 size;
  float scale;
};

// Gives the first match, or -1 for none, which is also how a part without a parent is marked.
int indexOf(const std::vector<Layout::Part>& parts, const std::string& id) {
  const auto part = std::ranges::find(parts, id, &Layout::Part::id);
  return part == parts.end() ? -1 : int(part - parts.begin());
}

Layout::Part readPart(Attributes& group, const Canvas& canvas) {
  const std::string id = group["id"];
  if (id.empty()) throw std::runtime_error("a part has no id");
  try {
    const Vec2 pivot = canvas.point(group, "data-pivot");
    // A pivot may lie somewhat outside the canvas; the room allowed grows with the canvas.
    if (!Rect{0, 0, canvas.size.x, canvas.size.y}.grown(canvas.size.x, canvas.size.y).contains(pivot)) {
      throw std::runtime_error("data-pivot lies far outside the drawing");
    }
    // The parent stays -1 for now, since it may be a group further down the file.
    return {id, pivot, -1, group["data-hidden"] == "1"};
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("part \"{}\": {}", id, error.what()));
  }
}

// Needs `parts` and `groups` in step, index for index. For an overlay an unknown parent is
// accepted and the part keeps -1.
void linkParts(std::vector<Layout::Part>& parts, std::vector<Attributes>& groups, bool overlay) {
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string& id = parts[i].id;
    // The search finds the first holder of an id, so a repeat gives itself away: if parts 0 and 3
    // share one, part 3 finds 0.
    if (indexOf(parts, id) != int(i)) throw std::runtime_error(fmt::format("two parts are called \"{}\"", id));
    const std::string& parent = groups[i]["data-parent"];
    parts[i].parent = indexOf(parts, parent);
    if (parts[i].parent < 0 && !parent.empty() && !overlay) {
      throw std::runtime_error(fmt::format("part \"{}\": its parent \"{}\" is not a part", id, parent));
    }
    // Later parts still have parent -1, so a new loop must pass through part i and the walk always
    // ends. If 0 and 1 name each other, part 0 passes, then part 1 climbs to 0, meets itself and
    // throws.
    for (int above = parts[i].parent; above >= 0; above = parts[above].parent) {
      if (above == int(i)) throw std::runtime_error(fmt::format("part \"{}\" is its own ancestor", id));
    }
  }
}

}  // namespace

Layout readLayout(std::string_view svg, bool overlay) {
  auto [root, groups] = readOutline(svg);
  const Canvas canvas(root);
  // The origin is the middle of the canvas unless the root names one.
  Layout layout{canvas.size, root.contains("data-origin") ? canvas.point(root, "data-origin") : canvas.size / 2};
  if (root.contains("data-border")) layout.border = numbers(root, "data-border", 1)[0];
  for (const auto& [name, value] : root) {
    // Drops the five characters of "data-". The border and origin attributes are copied here as
    // well.
    if (name.starts_with("data-")) layout.attributes[name.substr(5)] = value;
  }
  // Either attribute makes a group a part, though one without a pivot then fails in readPart.
  // Filtering before the parts are read keeps both lists aligned for linkParts.
  std::erase_if(groups, [](const Attributes& it) { return !it.contains("data-pivot") && !it.contains("data-parent"); });
  for (Attributes& group : groups) layout.parts.push_back(readPart(group, canvas));
  linkParts(layout.parts, groups, overlay);
  return layout;
}

}  // namespace vigil::bake
