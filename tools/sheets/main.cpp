// vigil-sheets FOLDER: contact sheets of the art, drawn by the game's own renderer.
#include <fmt/format.h>

#include <span>

#include "engine/graphics/camera.h"
#include "engine/graphics/clip.h"
#include "engine/graphics/rig.h"
#include "engine/widgets/screen.h"
#include "playtest/simulator.h"
#include "scenes/kit/box.h"
#include "scenes/maps/map_painter.h"

namespace vigil {
namespace {

constexpr size_t kMomentsInAStrip = 5;
constexpr size_t kStripsOnASheet = 6;
// Width and height, in world units, of the space for one figure.
constexpr Vec2 kStripCell{2.9f, 4.3f};
constexpr Color kMeadow = Color::rgb(0x84c46c);

struct Motion {
  std::string drawing, clip;
};

// Draws one sheet at a time with a single simulator. The only scene, "Sheet", calls whatever
// builder is in build_ when it loads, so shoot swaps the builder, loads the scene anew, ticks once
// and saves the picture. The scene callback holds a pointer to this object, which therefore must
// stay where it is.
class Sheets {
 public:
  explicit Sheets(std::filesystem::path folder)
      : folder_(std::move(folder)),
        simulator_({[this](Engine& engine) { engine.addScene("Sheet", [this](Scene& scene) { build_(scene); }); }},
                   {}) {
    std::filesystem::create_directories(folder_);
    simulator_.launch();
  }

  // The folder name and its slash are cut from each label, so "gear/x" is shown as "x" on a sheet
  // of the family "gear".
  void pictures(const std::string& family, int columns, int rows) {
    inPages(family, assets().drawings(family + "/"), size_t(columns * rows), [&](Scene& scene, auto names) {
      const Box grid = Box(scene.screen()).surface("ui/rounded", theme::row).fill().padding(16, 16).grid(columns, 8);
      for (const std::string& name : names) {
        const Box cell = grid.align(at::top).column(0);
        cell.icon(name, kCanvasWidth / float(columns) - 24);
        cell.label(name.substr(family.size() + 1), 18);
      }
    });
  }

  void maps() {
    for (const std::string& file : assets().dataFiles("data/maps")) {
      const std::string name = std::filesystem::path(file).stem();
      shoot("map_" + name, [&](Scene& scene) { scene.add(name).add<PaintedMap>(name); });
    }
  }

  void motions() {
    inPages("motions", everyMotion(), kStripsOnASheet, [](Scene& scene, auto motions) {
      scene.camera().background = kMeadow;
      // Half the height of the sheet: 4.3 * 6 / 2 = 12.9, so that six strips fill it from top to
      // bottom.
      scene.camera().orthographicSize = kStripCell.y * kStripsOnASheet / 2;
      for (size_t row = 0; row < motions.size(); ++row) addStrip(scene, motions[row], row);
    });
  }

 private:
  const Assets& assets() const { return simulator_.engine().device().assets; }

  // Each clip of the fighters on the first unit that plays it, then every drawing that has a clip of its own.
  std::vector<Motion> everyMotion() const {
    std::vector<Motion> found;
    for (const std::string& unit : assets().drawings("units/")) {
      const auto& facts = assets().rig(unit).attributes;
      const std::string& plan = facts.at("plan");
      for (const std::string& clip :
           {"UIdleAni" + plan, "UWalkAni" + plan, "UAttAni" + plan + facts.at("attack"), "UDeadAni" + plan}) {
        // Units that share a plan share clips, so a clip already listed is skipped and only its
        // first unit is drawn. A unit that lacks "plan" or "attack" makes at() throw, which ends
        // the run.
        if (std::ranges::find(found, clip, &Motion::clip) == found.end()) found.push_back({unit, clip});
      }
    }
    for (const char* family : {"field/", "shots/", "effects/"}) {
      for (const std::string& name : assets().drawings(family)) {
        const auto& facts = assets().rig(name).attributes;
        if (facts.contains("clip")) found.push_back({name, facts.at("clip")});
      }
    }
    return found;
  }

  // A sheet shows a scene after one tick, so each figure's speed carries it to its moment in that one step.
  static void addStrip(Scene& scene, const Motion& motion, size_t row) {
    // Places the feet a quarter of a strip above its lower edge. Row 0 covers 12.9 down to 8.6 and
    // its figures stand at 9.675.
    const float y = kStripCell.y * (kStripsOnASheet / 2.f - float(row) - 0.75f);
    for (size_t moment = 0; moment < kMomentsInAStrip; ++moment) {
      // Centres the five figures on the sheet: they stand at -5.8, -2.9, 0, 2.9 and 5.8.
      const float x = kStripCell.x * (float(moment) - (kMomentsInAStrip - 1) / 2.f);
      Animator& animator = scene.add("Figure", {x, y}).add<Rig>(scene.device().assets.rig(motion.drawing)).animator();
      animator.play(motion.clip);
      // The figures show the clip at 5, 25, 45, 65 and 85 percent of its length. Dividing by kTick
      // makes one tick cover that whole distance. play must come first, as clip() is read here.
      animator.speed = animator.clip()->length * (float(moment) + 0.25f) / kMomentsInAStrip / kTick;
    }
    addWorldWidget<Label>(scene.add("Name", {0, y - 0.6f}), motion.drawing + "  " + motion.clip).outlined();
  }

  // Cuts the list into numbered sheets. 60 names at 24 a page give _01 and _02 with 24 each and
  // _03 with the remaining 12; an empty list gives no sheet.
  template <class T, class Build>
  void inPages(const std::string& name, const std::vector<T>& all, size_t perPage, Build build) {
    for (size_t first = 0; first < all.size(); first += perPage) {
      const auto page = std::span(all).subspan(first, std::min(perPage, all.size() - first));
      // The builder refers to build and page, which are gone after the loop while build_ still
      // holds it. Load the scene only through shoot, which puts a new builder in place first.
      shoot(fmt::format("{}_{:02}", name, first / perPage + 1), [&](Scene& scene) { build(scene, page); });
    }
  }

  void shoot(const std::string& name, Engine::SceneBuilder build) {
    build_ = std::move(build);
    simulator_.scene().load("Sheet");
    simulator_.tick();
    simulator_.screenshot(folder_ / (name + ".png"));
  }

  std::filesystem::path folder_;
  // Does nothing until the first shoot, so the scene can be loaded before that. It is declared
  // ahead of simulator_ so that it exists before the simulator and outlives it.
  Engine::SceneBuilder build_ = [](Scene&) {};
  Simulator simulator_;
};

}  // namespace
}  // namespace vigil

int main(int count, char** arguments) {
  // A leading dash is refused, so that an option such as --help prints the usage instead of naming
  // a folder.
  if (count != 2 || arguments[1][0] == '-') {
    fmt::print(stderr, "usage: vigil-sheets FOLDER\n");
    return 2;
  }
  try {
    vigil::Sheets sheets(arguments[1]);
    for (const char* family : {"units", "heroes", "props"}) sheets.pictures(family, 4, 6);
    for (const char* family : {"gear", "icons"}) sheets.pictures(family, 6, 10);
    sheets.maps();
    sheets.motions();
  } catch (const std::exception& error) {
    fmt::print(stderr, "vigil-sheets: {}\n", error.what());
    return 1;
  }
}
