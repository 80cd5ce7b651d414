/*
 * Checks how widgets are laid out and how they answer to touch: rows and columns, labels that fit
 * their text, buttons within a scrolling list, and text input. Sizes are read straight after a
 * change, without a tick, so the layout has to be up to date whenever it is asked for. Touches go
 * through play scripts or directly through the drag calls of the list.
 */
#include <gmock/gmock.h>

#include "engine/engine_fixture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/screen.h"
#include "engine/widgets/scroll.h"
#include "engine/widgets/text_field.h"

namespace vigil {
namespace {

using WidgetTest = EngineTest;
using testing::ElementsAre;

TEST_F(WidgetTest, ARowSharesWhatIsLeftAndClosesUpOverHiddenChildren) {
  Widget& row = scene().screen().row(10).size(500, 100).align(at::topLeft).padding(20);
  Widget& icon = row.stack().size(60, 40);
  Widget &left = row.stack().fill(), &right = row.stack().fill();
  // Inside the padding 460 by 60 remain. The icon and two gaps take 80, which leaves 190 for each
  // filler, and the right one starts at 20 + 60 + 10 + 190 + 10 = 290. The icon is centred in
  // height: 20 + (60 - 40) / 2 = 30. Once it is hidden its gap goes too: (460 - 10) / 2 = 225.
  EXPECT_EQ(icon.canvasRect(), (Rect{20, 30, 60, 40}));
  EXPECT_EQ(right.canvasRect(), (Rect{290, 20, 190, 60}));
  icon.setActive(false);
  EXPECT_EQ(left.canvasRect(), (Rect{20, 20, 225, 60}));
}

TEST_F(WidgetTest, AChangeMadeWhileHiddenIsLaidOutOnShowing) {
  Widget& panel = scene().screen().column().width(400);
  Widget& inner = panel.column();
  Label& label = inner.add<Label>("Text", "One line").paragraph();
  const float oneLine = panel.laidOutSize().y;
  inner.setActive(false);
  // A hidden child takes no room, so the text set below can only count once the child is shown
  // again.
  EXPECT_EQ(panel.laidOutSize().y, 0);
  label.setText("Two\nlines");
  inner.setActive(true);
  EXPECT_EQ(panel.laidOutSize().y, 2 * oneLine);
}

TEST_F(WidgetTest, ALabelShrinksAndWrapsBeforeItOverflows) {
  const struct {
    const char* text;
    Vec2 box;
    bool overflows;
  } cases[] = {{"Enhancement", {200, 50}, false},
               {"Enhancement", {100, 500}, true},
               {"one two three four", {130, 120}, false},
               {"one two three four", {130, 40}, true},
               {"ゲームを削除すると消えます", {200, 120}, false},
               {"<color=#FFDC92FF>ok</color>", {60, 50}, false}};
  for (const auto& [text, box, overflows] : cases) {
    Label& label = scene().screen().add<Label>("Text", text);
    label.size(box.x, box.y);
    EXPECT_EQ(label.overflows(), overflows) << text;
  }
}

TEST_F(WidgetTest, DraggingAListReleasesItsButtonWithoutAClick) {
  Scroll& list = scene().screen().add<Scroll>("List");
  Button& row = list.size(600, 600).column().add<Button>("Row");
  row.size(600, 2000);
  std::vector<std::string> heard;
  row.onPress = [&] { heard.emplace_back("press"); };
  row.onRelease = [&] { heard.emplace_back("release"); };
  row.onClick = [&] { heard.emplace_back("click"); };
  play("drag @540,1100 @540,800");
  EXPECT_LT(list.verticalNormalizedPosition(), 0.8f);
  play("hold @540,900 0");
  // The drag accounts for the first press and release, and the hold without movement for the other
  // three.
  EXPECT_THAT(heard, ElementsAre("press", "release", "press", "release", "click"));
}

TEST_F(WidgetTest, AFlickedListCoastsAndStaysWithinItsEnds) {
  Scroll& list = scene().screen().add<Scroll>("List");
  Widget& content = list.size(600, 600).column().height(1000);
  const float top = content.canvasRect().y;
  list.beginDrag(100);
  list.drag(88);
  list.drag(80);
  list.endDrag(80);
  ticks(20);
  // The drags move the content by 12 and 8; after the release it coasts on by 4, 3, 2 and 1 and
  // comes to rest.
  EXPECT_EQ(top - content.canvasRect().y, 12 + 8 + 4 + 3 + 2 + 1);
  list.OffsetContent(5000);
  // The content can move no further than its overhang, 1000 - 600 = 400. Shrunk to 300 it fits the
  // view and has to return to the top.
  EXPECT_EQ(top - content.canvasRect().y, 400);
  content.height(300);
  EXPECT_EQ(content.canvasRect().y, top);
}

TEST_F(WidgetTest, AFullTextFieldEndsOnAWholeLetter) {
  TextField& field = scene().screen().add<TextField>("Name", "");
  const std::string letter = "한";
  for (int i = 0; i < 100; ++i) field.type(letter);
  // The letter takes three bytes in UTF-8, so a limit counted in bytes could cut one apart.
  EXPECT_TRUE(field.text().ends_with(letter));
  EXPECT_LT(field.text().size(), 50 * letter.size());
}

}  // namespace
}  // namespace vigil
