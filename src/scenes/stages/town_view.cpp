#include "scenes/stages/town_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/scene.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/widgets/widget.h"
#include "game/combat/fighters/player_fsm.h"
#include "game/combat/fighters/player_params.h"
#include "game/combat/fighters/unit_fsm.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "scenes/combat/camera_mount.h"
#include "scenes/combat/figure.h"
#include "scenes/kit/display_covers.h"
#include "scenes/kit/kit.h"
#include "scenes/stages/town_square.h"

namespace vigil {
namespace {

constexpr float kNowhere = std::numeric_limits<float>::infinity();
// On the canvas: the room kept, where the square leaves it, above the field's controls for a message of two lines.
constexpr float kMessageRoom = 172;
// On the canvas: by how much a view nearer the square must have the hero in sight to take over.
constexpr float kMargin = 60;
// In units: how far past a side edge a view that stands aside puts the thing that it leaves out.
constexpr float kBeyondEdge = 0.05f;
// On the canvas, half the width of the hero or the companion.
constexpr float kFigureHalfWidth = 50;
// In units past the square's northern or southern edge, or within it: where the hero leaves it, and where he is back.
constexpr float kLeaveSquare = 0.4f, kBackOnSquare = 0.6f;

// The shifts of the field down the canvas, in pixels, that keep what is asked.
struct Shifts {
  float lo = -kNowhere, hi = kNowhere;
};

}  // namespace

// The display and the square as they stand this frame.
struct TownView::Frame {
  DisplayCovers covers;
  float zoom = 1;                                           // pixels a unit
  Vec2 mount;                                               // where the view stands
  float heroY = 0;                                          // on the canvas
  Vec2 halfView;                                            // in units
  float top = -kNowhere, bottom = kNowhere, halfWidth = 0;  // of the square, in units
  std::vector<std::vector<Rect>> rows;  // on the canvas, from north to south; a row's things overlap in height
  std::vector<Rect> party;              // the hero and the companion, from their feet to their bars
  Rect heroDrawn;                       // the hero as far as he is drawn, facing either way, up to his bar
  Rect between;                         // across, between the side columns

  // On the canvas with the view across at `viewX`.
  Rect seenFrom(Rect item, float viewX) const {
    item.x += (mount.x - viewX) * zoom;
    return item;
  }

  // Clear of the display, or of its top bar and status plates only, and above `footTop`. `item` is as seen.
  void keepClear(Shifts& shifts, const Rect& item, float footTop, bool besideColumns = false) const {
    const size_t parts = besideColumns ? covers.middle : covers.above.size();
    for (size_t i = 0; i < parts; ++i) {
      const Rect& part = covers.above[i];
      if (item.x < part.right() && part.x < item.right()) shifts.lo = std::max(shifts.lo, part.bottom() - item.y);
    }
    shifts.hi = std::min(shifts.hi, footTop - item.bottom());
  }

  // With the view across at `viewX`: rows [first, last] clear of the display and above `footTop`, those north of them
  // wholly past the top bar, those south of them wholly under the tab bar or an open tab screen. What lies wholly past
  // a side edge is out of sight; a thing of the band that a side edge cuts leaves no room at all.
  Shifts band(int first, int last, float footTop, float viewX = 0) const {
    Shifts shifts;
    const float width = 2 * halfView.x * zoom;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
      for (const Rect& seen : rows[row]) {
        const Rect item = seenFrom(seen, viewX);
        if (item.right() <= 0 || item.x >= width) continue;
        if (row >= first && row <= last && (item.x < 0 || item.right() > width)) return {kNowhere, -kNowhere};
        if (row < first) {
          shifts.hi = std::min(shifts.hi, covers.topBar.bottom() - item.bottom());
        } else if (row > last) {
          shifts.lo = std::max(shifts.lo, covers.bottom.y - item.y);
        } else {
          keepClear(shifts, item, footTop);
        }
      }
    }
    return shifts;
  }

  // The view's height for a band, as near as it allows to one that has the hero in the middle of the open ground, and
  // whether the hero is in sight in it, with `margin` to spare. Where the band leaves room,
  // room is kept above the foot for a message too, and then the companion is in sight as well.
  std::optional<std::pair<float, bool>> heightFor(int first, int last, float margin, float viewX = 0,
                                                  bool betweenColumns = false) const {
    const float foot = covers.foot.y;
    constexpr std::array<std::pair<int, bool>, 6> kWishes{
        {{2, true}, {1, true}, {2, false}, {1, false}, {0, true}, {0, false}}};
    for (const auto& [figures, room] : kWishes) {
      Shifts shifts = band(first, last, room ? foot - kMessageRoom : foot, viewX);
      // Where asked, the hero stands between the side columns; else he, and the companion always, may stand behind
      // them.
      for (int figure = 0; figure < figures; ++figure) {
        const bool clear = figure == 0 && betweenColumns;
        const Rect seen = seenFrom((clear ? heroDrawn : party[figure]).grown(margin, margin), viewX);
        const float left = clear ? between.x : 0, right = clear ? between.right() : 2 * halfView.x * zoom;
        if (seen.x < left || seen.right() > right) shifts.lo = kNowhere;
        keepClear(shifts, seen, foot, !clear);
      }
      if (shifts.lo > shifts.hi) continue;
      const float wanted = (covers.topBar.bottom() + foot) / 2 - heroY;
      return std::pair{mount.y + std::clamp(wanted, shifts.lo, shifts.hi) / zoom, figures > 0};
    }
    return std::nullopt;
  }

  // Where the view may stand across: at the hero, or with one of the square's things just past a side edge; the
  // nearest the hero first.
  std::vector<float> across(float heroX) const {
    std::vector<float> at{heroX};
    for (const auto& row : rows) {
      for (const Rect& item : row) {
        const float left = mount.x + (item.x - halfView.x * zoom) / zoom;
        at.push_back(left - halfView.x - kBeyondEdge);
        at.push_back(left + item.w / zoom + halfView.x + kBeyondEdge);
      }
    }
    std::ranges::stable_sort(at, {}, [&](float x) { return std::abs(x - heroX); });
    return at;
  }
};

TownView::TownView(const Kit& kit, const Object& town, CameraMount& mount, std::vector<Widget*> square)
    : kit_(kit), display_(Display::of(kit.scene())), town_(town), mount_(mount), square_(std::move(square)) {}

bool TownView::Inputs::operator==(const Inputs& other) const {
  const auto sameCovers = [](const DisplayCovers& a, const DisplayCovers& b) {
    return a.topBar == b.topBar && a.above == b.above && a.middle == b.middle && a.foot == b.foot &&
           a.bottom == b.bottom;
  };
  return hero == other.hero && mount == other.mount && party == other.party && sameCovers(covers, other.covers) &&
         shown == other.shown && tabOpen == other.tabOpen;
}

TownView::Inputs TownView::inputs(Vec2 hero) const {
  const UnitManager& party = *UnitManager::instance;
  const FighterFSM &him = *party.hero, &her = *party.companion;
  Inputs now{.hero = hero,
             .mount = mount_.position(),
             .party{him.object().position(), him.playerParams->HpTurnoff->position(), her.object().position(),
                    her.playerParams->HpTurnoff->position()},
             .covers = display_.covers(),
             .shown{},
             .tabOpen = UIManager::instance->screenOpen};
  now.shown.reserve(square_.size());
  for (const Widget* item : square_) now.shown.push_back(item->object().activeInHierarchy());
  return now;
}

TownView::Frame TownView::measure(Vec2 hero) const {
  const UnitManager& party = *UnitManager::instance;
  Frame frame;
  frame.covers = display_.covers();
  const Camera& camera = kit_.scene().camera();
  frame.zoom = kCanvasHeight / 2 / camera.orthographicSize;
  frame.halfView = kit_.scene().engine().canvasSize() / 2 / frame.zoom;
  frame.mount = mount_.position();
  frame.between = {0, 0, 2 * frame.halfView.x * frame.zoom, 0};
  for (size_t i = frame.covers.middle; i < frame.covers.above.size(); ++i) {
    const Rect& button = frame.covers.above[i];
    if (button.centre().x < frame.between.centre().x) {
      frame.between = {button.right(), 0, frame.between.right() - button.right(), 0};
    } else {
      frame.between.w = std::min(frame.between.right(), button.x) - frame.between.x;
    }
  }
  const auto toCanvas = camera.worldToCanvas();
  frame.heroY = toCanvas(hero).y;
  for (const Object* figure : {party.playerObj, party.draLadyObj}) {
    const Vec2 feet = toCanvas(figure->position());
    const Vec2 bars = toCanvas(figure->get<PlayerParams>()->HpTurnoff->position());
    frame.party.push_back({feet.x - kFigureHalfWidth, bars.y, 2 * kFigureHalfWidth, feet.y - bars.y});
  }
  const Vec2 feet = toCanvas(hero);
  const Rect reach = reachOf(party.hero->object(), *party.hero->rig);
  frame.heroDrawn = {feet.x + reach.x * frame.zoom, feet.y - reach.bottom() * frame.zoom, reach.w * frame.zoom,
                     reach.h * frame.zoom};
  // Where each thing stands on the field is measured once: they do not move.
  if (placed_.empty()) {
    for (Widget* item : square_) placed_.push_back(fieldCornersOf(camera, *item));
  }
  std::vector<std::pair<float, Rect>> items;  // by their height on the field
  // The square's edges are where all of it stands, shown yet or not; the rows are of what is shown.
  for (size_t i = 0; i < square_.size(); ++i) {
    const auto [topLeft, bottomRight] = placed_[i];
    frame.top = std::max(frame.top, topLeft.y);
    frame.bottom = std::min(frame.bottom, bottomRight.y);
    frame.halfWidth = std::max({frame.halfWidth, std::abs(topLeft.x), std::abs(bottomRight.x)});
    if (!square_[i]->object().activeInHierarchy()) continue;
    const Vec2 corner = toCanvas(topLeft), far = toCanvas(bottomRight);
    items.emplace_back(topLeft.y, Rect{corner.x, corner.y, far.x - corner.x, far.y - corner.y});
  }
  std::ranges::sort(items, [](const auto& a, const auto& b) { return a.second.y < b.second.y; });
  float rowBottom = -kNowhere;
  for (const auto& [height, at] : items) {
    if (frame.rows.empty() || at.y >= rowBottom) frame.rows.emplace_back();
    frame.rows.back().push_back(at);
    rowBottom = std::max(rowBottom, at.bottom());
  }
  return frame;
}

// Each view is a band of the square's rows with the rest out of sight. The square's own is taken while the hero is on
// the square and in sight, else the next one out on his side while it has him in sight, and so on; one nearer the
// square than the view shown takes over only once it has him in sight, and on the square, by a margin, so that the
// views do not flick to and fro.
Vec2 TownView::aim(Vec2 hero) {
  const DefenceManager& defence = *DefenceManager::instance;
  if (!town_.activeInHierarchy() || defence.dfOnOff || defence.offenseOn) {
    shown_.clear();
    worked_.reset();
    return hero;
  }
  // The view is worked out again only when something that it is worked out from has changed. The hysteresis of the
  // rows and the sides settles in one working, so the same inputs give the same view.
  Inputs now = inputs(hero);
  if (worked_ == now) return taken_;
  worked_ = std::move(now);
  const Frame frame = measure(hero);
  // Before the first night nothing stands on the square yet.
  if (frame.rows.empty()) {
    shown_.clear();
    return taken_ = hero;
  }
  const int outwards = hero.y > (frame.top + frame.bottom) / 2 ? -1 : 1;
  View view;
  for (int row = kSquare;; row += outwards) {
    const bool nearer = (row - kSquare) * outwards < (row_ - kSquare) * outwards;
    view = viewOf(frame, hero, row, nearer ? kMargin : 0);
    const float edge = outwards < 0 ? frame.top - hero.y : hero.y - frame.bottom;
    const bool onSquare = row != kSquare || edge > (nearer ? kBackOnSquare : -kLeaveSquare);
    if ((view.heroSeen && onSquare) || row == kSquare + 2 * outwards) {
      row_ = row;
      break;
    }
  }
  aside_ = row_ == kSquare ? view.aside : std::nullopt;
  if (view.shown != shown_) mount_.cut = true;
  shown_ = view.shown;
  return taken_ = view.at;
}

TownView::View TownView::viewOf(const Frame& frame, Vec2 hero, int row, float margin) const {
  const int rows = static_cast<int>(frame.rows.size());
  // Far north all of it is under the tab bar; far south all of it is past the top.
  const float foot = frame.covers.foot.y;
  const View farNorth{{hero.x, std::max(hero.y, frame.mount.y + frame.band(0, -1, foot).lo / frame.zoom)}, {0}, true};
  const View farSouth{
      {hero.x, std::min(hero.y, frame.mount.y + frame.band(rows, rows - 1, foot).hi / frame.zoom)}, {4}, true};
  // The rows from `first` to `last` in view and the rest out of sight; where they do not fit, fewer of them, leaving
  // out the northern rows first or the southern ones.
  const auto band = [&](int first, int last, bool northFirst, float x = 0, float room = -1) -> std::optional<View> {
    while (first <= last) {
      if (const auto height = frame.heightFor(first, last, room < 0 ? margin : room, x, row == kSquare))
        return View{{x, height->first}, {row, first, last}, height->second};
      if (northFirst) {
        ++first;
      } else {
        --last;
      }
    }
    return std::nullopt;
  };
  switch (row) {
    case kSquare - 2: return farNorth;
    case kSquare - 1: {
      // Just north of the square its top row, with the rest under the tab bar or past a side edge: the view stands as
      // near the hero as it can with one of the square's things at an edge, or at none.
      for (const float x : frame.across(hero.x)) {
        // Following the hero it eases; it cuts to and from a view that stands aside.
        if (const auto height = frame.heightFor(0, 0, margin, x); height && height->second)
          return {{x, height->first}, {row, x == hero.x ? 0 : static_cast<int>(std::lround(x * 100))}, true};
      }
      return farNorth;
    }
    case kSquare: {
      // While a tab screen covers the lower half, the half of the square that the hero stands in.
      const bool northFirst = hero.y < (frame.top + frame.bottom) / 2;
      const auto squareAt = [&](float x, float room = -1) -> std::optional<View> {
        if (auto whole = band(0, rows - 1, false, x, room); whole && !UIManager::instance->screenOpen) return whole;
        return band(0, rows - 1, northFirst, x, room);
      };
      // The whole square while it has the hero clear, and again by a margin once the view stands aside.
      const auto whole = squareAt(0, aside_ ? std::max(margin, kMargin) : margin);
      if (whole && whole->heroSeen) return *whole;
      // Else the view stands aside, with the square's things wholly in view or wholly out of it: following the hero
      // where they leave room, else where it stood while that has him clear, else as near him as it can. So it cuts
      // straight from one view that has him to the next.
      std::vector<float> across = frame.across(hero.x);
      if (aside_) across.insert(across.begin() + 1, *aside_);
      for (const float x : across) {
        auto view = squareAt(x);
        // Standing aside it keeps all that is in sight, or the half that a tab screen leaves.
        const bool whole = view && view->shown[1] == 0 && view->shown[2] == rows - 1;
        if (!view || !view->heroSeen || (!whole && !UIManager::instance->screenOpen)) continue;
        const bool following = x == hero.x;
        view->shown.push_back(following ? 1 : 2);
        view->shown.push_back(following ? 0 : static_cast<int>(std::lround(x * 100)));
        if (!following) view->aside = x;
        return *view;
      }
      return whole.value_or(farSouth);
    }
    case kSquare + 1:
      // Down the road, with the square's top row past the top edge and more of it where the rest does not fit.
      return band(1, rows - 1, true).value_or(farSouth);
    default: return farSouth;
  }
}

}  // namespace vigil
