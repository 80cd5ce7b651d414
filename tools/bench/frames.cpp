// What the renderer is asked for. These figures are counted, not timed, and are the same on every machine.
#include <fmt/format.h>

#include <set>

#include "bench/game.h"
#include "bench/sections.h"

namespace vigil::bench {
namespace {

constexpr int kMostDrawCalls = 40;
constexpr int kTicksBetweenLooks = 5;

// The renderer makes one call for each run of quads on the same page.
int drawCalls(const DrawList& list) {
  int calls = 0;
  for (size_t i = 0; i < list.size(); ++i) calls += i == 0 || list[i].page != list[i - 1].page;
  return calls;
}

// The most that the frames of a game have asked for.
class Watch {
 public:
  void look(Game& game) {
    const DrawList& list = game.frame();
    calls_ = std::max(calls_, drawCalls(list));
    std::set<int> drawn;
    for (const Quad& quad : list) drawn.insert(quad.page);
    // A picture is let go only after a frame without it.
    const std::vector<Page>& pages = game.engine().device().assets.pages();
    double megabytes = 0;
    for (int i = 0; i < std::ssize(pages); ++i) {
      if (pages[i].isPicture && !drawn.contains(i) && !drawnBefore_.contains(i)) continue;
      megabytes += pages[i].size.x * pages[i].size.y * sizeof(uint32_t) / kMegabyte;
    }
    textures_ = std::max(textures_, megabytes);
    drawnBefore_ = drawn;
  }

  void follow(
      Game& game, double time, const std::function<void()>& beforeTick = [] {}) {
    for (int64_t left = ticksIn(time); left > 0; --left) {
      beforeTick();
      game.tick();
      if (left % kTicksBetweenLooks == 0) look(game);
    }
  }

  int takeDrawCalls() { return std::exchange(calls_, 0); }
  double textures() const { return textures_; }

 private:
  std::set<int> drawnBefore_;
  int calls_ = 0;
  double textures_ = 0;
};

void watchOpening(Watch& watch) {
  Game game(Save::New);
  game.launch();
  watch.follow(game, 30);
}

}  // namespace

void measureFrames(Report& report) {
  report.heading("Draw calls in a frame, at most");
  Watch watch;
  const auto tell = [&](std::string_view where) { report.atMost(where, watch.takeDrawCalls(), "", kMostDrawCalls); };
  watchOpening(watch);
  tell("the title and the story");

  Game game(Save::FullBags);
  game.start();
  watch.follow(game, 10);
  tell("the town");
  game.beginDefence();
  watch.follow(game, 60);
  tell("a defence night");
  game.goHome();
  game.beginFieldStage();
  watch.follow(game, 20);
  tell("a field stage");
  game.goHome();
  game.beginHeaviestFight();
  watch.follow(game, 30, [&] { game.sustainFight(); });
  tell("the heaviest fight");
  game.visitScreens([&](std::string_view) { watch.follow(game, 1, [&] { game.sustainFight(); }); });
  tell("each tab and side screen, over that fight");
  report.atMost("textures, with the pictures of those frames", watch.textures(), "MB", 96);
}

}  // namespace vigil::bench
