/*
 * Plays through what is on the screen: figures are read from labels, buttons are looked up by
 * name, and presses go to the device as points. The lookups share one view of the scene and its
 * list of buttons, which view() renews when the device's tick has changed. The methods that press
 * return false when they found nothing they could press, so callers can try something else.
 */
#include "player/hands.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <ranges>

#include "engine/graphics/camera.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/screen.h"
#include "game/combat/party/unit_manager.h"
#include "game/core/wallet/cost_manager.h"
#include "game/growth/hero/main_manager.h"
#include "game/stages/modes/defence_manager.h"

namespace vigil {
namespace {

constexpr double kTapTime = 0.06;
// A tier is the letter's place counted from 1: E is 1, B is 4 and G is 7.
constexpr std::string_view kTierLetters = "EDCBASG";

// Reads only the first run of digits, so "12/30" gives 12. A run too large for an int leaves 0.
std::optional<int> numberIn(std::string_view text) {
  const size_t first = text.find_first_of("0123456789");
  if (first == text.npos) return std::nullopt;
  int number = 0;
  std::from_chars(text.data() + first, text.data() + text.size(), number);
  return number;
}

// Figure's values index this array, so the labels must stay in the order of that enum.
const Label& labelOf(Figure figure) {
  const CostManager& wallet = *CostManager::instance;
  const std::array labels{MainManager::instance->PlayerLevelText,
                          DefenceManager::instance->dfLevelText,
                          wallet.goldcostText,
                          wallet.diacostText,
                          wallet.meatAmountText,
                          wallet.mithrilcostText,
                          wallet.timeAttTicketText,
                          wallet.bossArenaTicketText};
  return *labels[size_t(figure)];
}

}  // namespace

std::string numbered(std::string_view control, int number) { return fmt::format("{}({})", control, number); }

double Hands::now() const { return double(device_.ticks()) / kTicksPerSecond; }

// The exchange records the current tick and yields the one before, so the scene is searched again
// only when they differ. A Button* taken from controls_ should not be kept beyond its tick.
const View& Hands::view() {
  if (std::exchange(seenAt_, device_.ticks()) != device_.ticks()) controls_ = view_.emplace(device_.scene()).controls();
  return *view_;
}

// Searches from the back, so the last of several buttons with the same name wins.
Button* Hands::find(std::string_view control) {
  view();
  for (Button* shown : controls_ | std::views::reverse) {
    if (shown->object().name == control) return shown;
  }
  return nullptr;
}

// Goes depth first, a holder's own text before its children's; price() relies on this order when
// it takes the first.
std::vector<std::string> Hands::textsIn(const Widget& holder) {
  std::vector<std::string> texts;
  if (const auto* label = dynamic_cast<const Label*>(&holder)) texts.push_back(label->plainText());
  holder.eachChild([&](const Widget& child) { std::ranges::move(textsIn(child), std::back_inserter(texts)); });
  return texts;
}

// A label without digits reads as 0, just like one that shows 0.
int Hands::read(Figure figure) const { return numberIn(labelOf(figure).plainText()).value_or(0); }

bool Hands::autoPlays() const { return UnitManager::instance->autoImage->color == kWhite; }

bool Hands::says(std::string text) { return view().shows({Target::Kind::Text, std::move(text), {}}); }

bool Hands::offers(std::string_view control) {
  const Button* button = find(control);
  return button && button->interactable;
}

std::vector<std::string> Hands::offered(std::string_view prefix) {
  view();
  std::vector<std::string> names;
  for (const Button* shown : controls_) {
    if (shown->interactable && shown->object().name.starts_with(prefix)) names.push_back(shown->object().name);
  }
  return names;
}

std::optional<int> Hands::price(std::string_view control) {
  const Button* button = find(control);
  if (!button) return std::nullopt;
  std::vector<std::string> texts = textsIn(*button);
  // A button without any text has its price beside it, so the parent's texts are searched instead.
  // Only the first text counts, even if it holds no number.
  if (texts.empty()) texts = textsIn(*button->parentWidget());
  return texts.empty() ? std::nullopt : numberIn(texts.front());
}

// Climbs from the button through its parents and reads everything under each, so the match in the
// nearest holder wins. The text must start with `words` and contain a number; 0 means that none
// did.
int Hands::figureBeside(std::string_view control, std::string_view words) {
  for (const Widget* holder = find(control); holder; holder = holder->parentWidget()) {
    for (const std::string& text : textsIn(*holder)) {
      if (const auto figure = numberIn(text); figure && text.starts_with(words)) return *figure;
    }
  }
  return 0;
}

std::vector<Likeness> Hands::likenesses(std::string_view control) {
  std::vector<Likeness> units;
  // The count so far is also the next number to look for, starting at 0, so the first gap in the
  // numbering ends the list.
  while (const Button* portrait = find(numbered(control, int(units.size())))) {
    Likeness& unit = units.emplace_back(portrait->object().find("Icon")->get<Image>()->sprite);
    for (const std::string& text : textsIn(*portrait)) {
      if (text.size() == 1 && kTierLetters.find(text) != text.npos) unit.tier = int(kTierLetters.find(text)) + 1;
    }
  }
  return units;
}

bool Hands::tap(std::string_view control) { return hold(control, kTapTime); }

bool Hands::hold(std::string_view control, double time) {
  // The offers() check comes first because it also ensures that find() does not return null here.
  if (!offers(control) || view().isCovered(*find(control))) return false;
  Vec2 point;
  try {
    point = view().reach({Target::Kind::Control, std::string(control), {}});
  } catch (const std::runtime_error&) {
    return false;
  }
  device_.hold(point, time);
  return true;
}

// Unlike tap(), does not ask whether the button is interactable, and goes on to others of the same
// name when one has no touch point.
bool Hands::tapAny(std::string_view control) {
  view();
  for (Button* shown : controls_ | std::views::reverse) {
    if (shown->object().name != control) continue;
    if (const auto point = view_->touchPoint(*shown)) {
      device_.tap(*point);
      return true;
    }
  }
  return false;
}

bool Hands::tapField(Vec2 place) {
  constexpr int kTries = 10;
  Scene& scene = device_.scene();
  const Vec2 canvas = scene.engine().canvasSize();
  const Transform toCanvas = scene.camera().worldToCanvas();
  // What lies beyond the screen's open middle is walked towards.
  const Vec2 goal = toCanvas(place);
  // On a canvas of 1000 by 2000 this keeps x within 150 to 850 and y within 600 to 1240, so a goal
  // at x 1400 is tapped at 850.
  const Vec2 ahead{std::clamp(goal.x, canvas.x * 0.15f, canvas.x * 0.85f),
                   std::clamp(goal.y, canvas.y * 0.3f, canvas.y * 0.62f)};
  // Where something that takes taps lies there, a coin, a townsperson or a button, a little nearer the hero.
  const Vec2 hero = toCanvas(UnitManager::instance->playerObj->position());
  // Moves a tenth of the way at each try and stops at nine tenths, so the hero's own place is
  // never tapped.
  for (int step = 0; step < kTries; ++step) {
    const Vec2 point = lerp(ahead, hero, float(step) / kTries);
    if (scene.screen().hitTest(point)) continue;
    device_.tap(point);
    return true;
  }
  return false;
}

bool Hands::walkTowards(std::string_view control) {
  if (!shows(control)) return false;
  const Vec2 place = view().locate({Target::Kind::Control, std::string(control), {}});
  // Converted to world coordinates because tapField() expects a place in the field, which it then
  // brings within the middle of the screen.
  return tapField(device_.scene().camera().canvasToWorld(place));
}

void Hands::closeAll() {
  constexpr int kDeepestStack = 5;
  constexpr std::array kClosers{
      "CloseScreen",   "CloseThis",        "CloseUI",        "ClosetheMixBox",       "RewardDiaAdd",
      "TimeAttReward", "DFStageMenuClose", "BagScreenClose", "OffenseREScreenClose", "FairyTomwREScreenClose",
      "AllScreenClose"};
  // Each round taps the first closer in the list that can be touched, then starts over, as closing
  // one screen may uncover another. It ends when a round taps nothing, or after five rounds.
  for (int depth = 0; depth < kDeepestStack; ++depth) {
    if (std::ranges::none_of(kClosers, [this](const char* closer) { return tapAny(closer); })) return;
  }
}

}  // namespace vigil
