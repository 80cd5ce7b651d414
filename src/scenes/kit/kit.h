// The Kit is the frame that the play scene's screens hang in: its layers, the docks of the main display, and the panels
// that every screen starts from. It lives as long as the scene, so templates may keep a reference to it.
//
//   Panel exit = kit.popup("ExitScreen");
//   exit.paragraph(texts.exitDescription);
//   exit.buttons({danger("QuitGame", texts.exit, [&ui] { ui.QuitGame(); }), plain(...)});
//   ui.ExitScreen = exit.screen();
#pragma once

#include <optional>

#include "engine/core/scene.h"
#include "platform/assets.h"
#include "scenes/kit/box.h"

namespace vigil {

// The body of a screen: a column to add to.
class Panel : public Box {
 public:
  Panel(Widget& body, Object& screen, Vec2 crossShift) : Box(body), screen_(&screen), crossShift_(crossShift) {}

  // What is shown and hidden: the panel together with the dimming behind it. It begins hidden.
  Object* screen() const { return screen_; }
  // A row across the top that begins with the title; balances and tools may follow it.
  Box header(std::string title) const;
  // Puts the red cross on the corner.
  Panel closable(std::string name, Button::Action action) const;
  // A cross that calls UIManager::AllScreenClose.
  Panel closesAll() const;
  // A cross that only hides this screen.
  Panel hideOnClose() const;

 private:
  Object* screen_;
  Vec2 crossShift_;
};

class Kit : public Component {
 public:
  // Full-screen stacks, back to front.
  struct Layers {
    Box hud;          // the main display
    Box sheets;       // tab screens
    Box upperSheets;  // what opens above them
    Box bars;         // the top bar and the tab bar
    Box popups;       // the one that was shown last is on top
    Box loading;      // the loading screen, over which what is said on the way is read
    Box messages;     // message panels, rising amounts, the guide's pointer
    Box covers;       // story and video screens
  };
  // Where the features' buttons and counters gather on the main display. What is hidden takes no room.
  struct Docks {
    Box status;   // a centred column below the top bar
    Box left;     // columns of side buttons
    Box right;    //
    Box skills;   // a grid of five across, bottom left
    Box actions;  // a row, bottom right
    Box extras;   // a row above those two, from the right
    Box notices;  // a centred column above them all
  };

  static constexpr const char* kTag = "Kit";

  static Kit& addTo(Scene& scene);
  Kit(const Layers& screenLayers, const Docks& hudDocks) : layers(screenLayers), docks(hudDocks) {}

  const Layers layers;
  const Docks docks;
  Box hud() const { return layers.hud; }

  // A screen label in the player's language.
  const std::string& text(std::string_view name) const;
  const Sprite& sprite(std::string_view name) const { return assets().sprite(name); }
  // A control's name: "LevelUpButton(9)".
  static std::string call(std::string_view operation, int argument);

  // Dims and blocks all behind it. Give one that holds a list a height.
  Panel popup(std::string name, float width = theme::popupWidth, float height = kFit);
  // Rests on the tab bar and leaves the field above it playable.
  Panel tab(std::string name);
  // Between the top bar and an open tab screen, which stays usable.
  Panel upperSheet(std::string name, float height = theme::upperSheetHeight);
  // Hides and blocks everything. It begins hidden, and is a stack.
  Box cover(std::string name, Color color = theme::deepest) const;

  // Every pop-up, tab screen and upper sheet, in the order in which they were made.
  const std::vector<Panel>& panels() const { return panels_; }

 private:
  std::vector<Panel> panels_;
};

// A box in the world, `offset` from `parent` and centred there unless it is aligned otherwise.
Box worldBox(Object& parent, std::string name, Vec2 offset = {});

}  // namespace vigil
