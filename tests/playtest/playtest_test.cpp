/*
 * Runs playtest scripts against a toy scene and checks the commands, their error messages, the
 * dump, the monkey and the screenshots. The scene keeps its results in the device's preferences:
 * buttons count their clicks there and a `Witness` counts what the engine tells it, so `expect`
 * can read them even when the app is not running. Loops over scripts take a new device for each,
 * which starts the counts afresh.
 */
#include <gmock/gmock.h>

#include "engine/widgets/label.h"
#include "engine/widgets/screen.h"
#include "engine/widgets/scroll.h"
#include "engine/widgets/text_field.h"
#include "platform/preferences.h"
#include "support/playtest_fixture.h"

namespace vigil {
namespace {

using testing::HasSubstr;

void addTo(Scene& scene, const std::string& key, int amount) {
  Preferences& preferences = scene.device().preferences;
  preferences.setInt(key, preferences.getInt(key) + amount);
}

// Notes engine events in the save, where scripts can compare them. Only going into a pause counts,
// as `paused` is added as 1 or 0.
class Witness : public Component {
 public:
  void onSceneEnd() override { addTo(scene(), "ends", 1); }
  void onPause(bool paused) override { addTo(scene(), "pauses", paused); }
  void fixedStep() override {
    // Seconds, cut to less than ten million so that scripts can use small numbers: `now == 103`
    // needs a device clock that starts close to a multiple of ten million.
    device().preferences.setInt("now", int(device().system.epochMilliseconds() / 1000 % 10000000));
    if (scene().input().backPressed()) addTo(scene(), "backs", 1);
    if (scene().input().held()) addTo(scene(), "heldTicks", 1);
  }
};

// It counts its clicks under its own name.
Button& addButton(
    Widget& parent, const std::string& name, std::function<void()> action = [] {}) {
  Button& button = parent.add<Button>(name);
  button.size(600, 120);
  // The click is counted before the action runs, so a tap on Quit is in the save before the app is
  // told to end. Both buttons named Close share one count.
  button.onClick = [&scene = parent.scene(), name, action] {
    addTo(scene, name, 1);
    action();
  };
  return button;
}

void buildToy(Scene& scene) {
  scene.add("Witness").add<Witness>();
  Widget& page = scene.screen().column(20).align(at::top);
  Image& popup = scene.screen().add<Image>("Popup", kBlack.withAlpha(0.5f));
  popup.fill().blocksTouch = true;
  popup.setActive(false);
  addButton(popup, "Close", [&popup] { popup.setActive(false); });

  addButton(page, "Open", [&popup] {
    popup.setActive(true);
  }).add<Label>("Text", "Open <color=#ff0000>sesame</color> #1");
  addButton(page, "Close");
  addButton(page, "Roll", [&scene] { addTo(scene, "dice", scene.random().range(0, 1000)); });
  addButton(page, "Quit", [&scene] { scene.device().system.quit(); });
  addButton(page, "Hidden").setActive(false);
  addButton(page, "Away").pin(at::top, {0, -500});
  page.add<TextField>("Name", "Your name").size(600, 120);
  // The list starts at y 700: Open, Close, Roll, Quit and Name above it take 120 and a gap of 20
  // each, while Hidden and Away take no room. Row(19) is thus at 700 + 19 * 120 = 2980. The list
  // ends at 1100 and cuts Row(3), which spans 1060 to 1180.
  Widget& rows = page.add<Scroll>("List").size(600, 400).column();
  for (int row = 0; row < 20; ++row) addButton(rows, fmt::format("Row({})", row));
  rows.object().find("Row(3)")->get<Widget>()->add<Label>("Text", "Half in view");
}

class PlaytestTest : public PlaytestFixture {
 protected:
  PlaytestTest()
      : PlaytestFixture(
            {[](Engine& engine) { engine.addScene("Game", buildToy); }, [](Scene&) { return FieldDump{}; }}) {}

  std::string shot() {
    play(fmt::format("shot \"{}/shot.png\"", options.data.string()));
    return readFile(options.data / "shot.png").value();
  }
};

TEST_F(PlaytestTest, ScriptsDoWhatAPlayerWould) {
  // Some numbers rest on the layout: @540,60 is the middle of Open, and @540,720 lies on Row(0)
  // until the drag moves the list, so that tap must not count for it. Row(19) is far below the
  // list's edge, yet a tap has to reach it. `heldTicks` takes in every step with a touch held
  // since boot, not those of `hold` alone. A kill leaves `ends` at 0, since the scene gets no
  // chance to end.
  for (const char* script : {
           "tap Open # a comment\ntap Close\nexpect Close == 1\ntap Roll",
           "tap \"sesame #1\"\nexpect Open == 1",
           "tap @540,60\nexpect Open == 1",
           "see Row(19)\nnosee Hidden\ntap Row(19)\ntap Row(0)\nexpect Row(19) == 1\nexpect Row(0) == 1",
           "drag Row(2) Row(0)\nexpect Row(2) == 0\nwait 2\ntap @540,720\nexpect Row(0) == 0",
           "tap world:0,-8\nhold Roll 1\nexpect heldTicks == 53",
           "tap Name\ntype \"한 \\\"a\\\"\"\nuntil \"한 \\\"a\\\"\" 0\nback\nexpect backs == 1",
           "pause 100\nwait 0.1\nexpect pauses == 1\nexpect now == 103",
           "kill\nexpect ends == 0\nwait 50\nset \"two words\" -5\nboot\nexpect now >= 55\nexpect \"two words\" < 0",
           "tap Quit\nnosee Quit\nexpect ends == 1\nlaunch\nquit\nexpect ends == 2",
       }) {
    newDevice();
    play("boot");
    EXPECT_NO_THROW(play(script)) << script;
  }
}

TEST_F(PlaytestTest, AFailureNamesItsLineAndReason) {
  struct Case {
    const char *script, *message;
    bool isSyntax = false;
  };
  for (const auto& [script, message, isSyntax] : std::vector<Case>{
           {"tap Hidden", "line 1: tap Hidden: Hidden is not shown"},
           {"\n# nothing\ntap Away", "line 3: tap Away: Away is off screen"},
           {"tap Open\ntap Roll", "covered by Popup"},
           {"tap Open\ntap \"sesame\"", "covered by Popup"},
           {"tap Open\ntap world:0,-8", "covered by Popup"},
           {"tap world:90,0", "off screen"},
           {"until Hidden 1", "not shown"},
           {"expect absent > 0", "absent is 0"},
           {"set gold 1", "the app is running"},
           {"quit\ntap Open", "the app is not running"},
           {"tap Hidden\ndance", "line 2: dance: there is no such command", true},
           {"wait -1", "out of range", true},
           {"wait nan", "not a number of seconds", true},
           {"wait 1 2", "too many words", true},
           {"set gold 2147483648", "not a 32-bit", true},
           {"expect gold = 1", "comparisons", true},
           {"tap \"open", "closing quote", true},
           {"drag @1,2 @3", "X,Y", true},
       }) {
    newDevice();
    play("boot");
    EXPECT_THAT([&] { play(script); }, testing::Throws<PlaytestError>(
                                           testing::AllOf(testing::Property(&PlaytestError::what, HasSubstr(message)),
                                                          testing::Field(&PlaytestError::isSyntax, isSyntax))))
        << script;
  }
}

TEST_F(PlaytestTest, TheDumpTellsWhatIsShownAndCovered) {
  // Without a running app the dump has the save and nothing else. `set` has to come before `boot`,
  // as it is refused while the app runs.
  play("set gold 7");
  EXPECT_EQ(dump(), "{\"save\":{\"gold\":7}}\n");
  play("boot");
  EXPECT_THAT(dump(),
              HasSubstr(R"j({"name":"Row(19)","rect":[240,2980,600,120],"interactable":true,"covered":false})j"));
  EXPECT_THAT(dump(), testing::ContainsRegex(R"j("text":"Open sesame #1","rect":\[[0-9,]+\],"overflows":false)j"));
  EXPECT_THAT(dump(), testing::ContainsRegex(R"j("text":"Half in view","rect":\[[0-9,]+\],"overflows":true)j"))
      << "the list cuts it";
  play("tap Open");
  EXPECT_THAT(dump(), HasSubstr(R"j([240,2980,600,120],"interactable":true,"covered":true})j"));
}

TEST_F(PlaytestTest, TheSeedDecidesTheMonkeysGame) {
  const auto gameWith = [this](uint64_t seed) {
    options.seed = seed;
    newDevice();
    // `ends > 0` shows that the monkey has hit Quit at least once, and `dice > 0` that the scene's
    // own random numbers are in the dump being compared.
    play("boot\nmonkey 120\nexpect dice > 0\nexpect ends > 0\nexpect Hidden == 0");
    return dump();
  };
  EXPECT_EQ(gameWith(5), gameWith(5));
  EXPECT_NE(gameWith(5), gameWith(6));
}

TEST_F(PlaytestTest, AScreenshotShowsTheScreenAsItIs) {
  play("boot");
  const std::string first = shot();
  // A PNG has its width and height at byte 16, four bytes each, highest first: 0x021c is 540 and
  // 0x03c0 is 960. The length 8 is given because the text holds zero bytes.
  EXPECT_EQ(first.substr(16, 8), std::string("\0\0\x02\x1c\0\0\x03\xc0", 8)) << "540 x 960";
  play("tap Open");
  EXPECT_NE(shot(), first);

  // The letters look the same after the glyph cache has filled up and started afresh.
  play("tap Close");
  Fonts& fonts = engine().device().assets.fonts();
  // Each letter is a new one and needs room of its own, until the cache starts over and its
  // generation leaves 0.
  for (char32_t letter = U'一'; fonts.generation() == 0; ++letter) fonts.glyph(letter, 200, false);
  EXPECT_EQ(shot(), first);
}

// A picture has a page to itself, and at some sizes its far edge is rounded to just beyond the page's.
TEST_F(PlaytestTest, APictureIsDrawnAtAnySize) {
  play("boot");
  const std::string without = shot();
  Image& logo = scene().screen().add<Image>("Logo", engine().device().assets.sprite("pictures/logo"));
  logo.align(at::top, {0, 220});
  for (int height = 414; height <= 426; ++height) {
    logo.size(800, float(height));
    // Lets the game run on with the new size before the picture is taken.
    play("wait 0.02");
    EXPECT_TRUE(shot() != without) << height;
  }
}

}  // namespace
}  // namespace vigil
