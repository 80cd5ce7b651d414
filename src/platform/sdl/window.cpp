/*
 * Opens the window through SDL, draws frames to it or to a PNG, and turns SDL's events into
 * WindowEvents. Window's methods work through Parts, which owns the SDL objects. A frame fills the
 * draw list, the renderer draws it, and then show() presents it or savePng() reads it back.
 * Drawing and pointer events both derive their viewport from the current output size, so a press
 * lands on what is drawn there even after the window is resized.
 */
#include "platform/window.h"

#include <SDL_image.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/sdl/renderer.h"

namespace vigil {
namespace {

using Kind = WindowEvent::Kind;

constexpr int kWidth = 540, kHeight = 960;
constexpr int kTitleBarRoom = 48;
constexpr float kPointsPerInch = 96;

// The graphics driver and D-Bus never free some of what they allocate, which the leak checker must not count as ours.
#ifdef __SANITIZE_ADDRESS__
using DriverCalls = __lsan::ScopedDisabler;
#else
struct DriverCalls {};
#endif

// Returns the subsystem's flag so that it can run as the argument that starts `video`. The hints
// are then in place before SDL starts video, when it chooses the driver.
Uint32 configureVideo(Window::Mode mode) {
  SDL_SetHint(SDL_HINT_APP_NAME, "Crystal Vigil");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SDL otherwise holds the screen saver off from the start; this way it is held off only on
  // request.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (mode == Window::Mode::Offscreen) {
    // The override also beats a driver named in the environment, which an ordinary hint would not.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  return SDL_INIT_VIDEO;
}

SdlPtr<SDL_Window> openWindow(Window::Mode mode) {
  int height = kHeight;
  if (mode == Window::Mode::Shown) {
    // Left to itself, SDL falls back on a window that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL_GetHint sees the environment as well, so someone who names one of these drivers on
    // purpose still gets it.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      throw std::runtime_error("there is no display to open a window on");
    }
    SDL_Rect room;
    // With 768 points of usable height the window is 768 - 48 = 720 high and 720 * 540 / 960 = 405
    // wide. If the display cannot be asked, the full height stands.
    if (SDL_GetDisplayUsableBounds(0, &room) == 0) height = std::clamp(room.h - kTitleBarRoom, kHeight / 3, kHeight);
  }
  return own(
      SDL_CreateWindow("Crystal Vigil", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * kWidth / kHeight,
                       height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
      "cannot open a window");
}

std::optional<WindowEvent> keyEvent(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  // A held Escape goes back only once, while a held Backspace goes on erasing.
  if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && !key.repeat) return {{Kind::Back}};
  if (code == SDLK_BACKSPACE) return {{Kind::Erase}};
  if (code != SDLK_v || !(key.keysym.mod & KMOD_CTRL)) return std::nullopt;
  const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
  return {{.kind = Kind::Text, .text = pasted.get()}};
}

std::optional<WindowEvent> stateEvent(const SDL_WindowEvent& change) {
  switch (change.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return {{Kind::Minimised}};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return {{Kind::Restored}};
    default: return std::nullopt;
  }
}

}  // namespace

// The order of the members matters. Each is built from those above it, and destruction runs
// backwards: textures, SDL renderer, window, and the video subsystem last.
struct Window::Parts {
  Parts(const Assets& assets, Mode mode)
      : assets(assets),
        video(configureVideo(mode)),
        window(openWindow(mode)),
        output(own(SDL_CreateRenderer(window.get(), -1, mode == Mode::Shown ? SDL_RENDERER_PRESENTVSYNC : 0),
                   "cannot draw in the window")),
        renderer(output.get(), assets) {}

  Vec2 pixels() const;
  float pixelsPerPoint() const;
  Vec2 toCanvas(int x, int y) const;
  void draw(const Frame& frame);
  std::optional<WindowEvent> translate(const SDL_Event& event) const;

  const Assets& assets;
  SdlSubsystem video;
  SdlPtr<SDL_Window> window;
  SdlPtr<SDL_Renderer> output;
  Renderer renderer;
  DrawList list;
};

Vec2 Window::Parts::pixels() const {
  // These sizes stand if SDL cannot tell the real ones.
  int width = kWidth, height = kHeight;
  SDL_GetRendererOutputSize(output.get(), &width, &height);
  return {float(width), float(height)};
}

// Mouse positions come in window points, which on a dense display span several pixels: 1080 pixels
// across 540 points give 2.
float Window::Parts::pixelsPerPoint() const {
  int width = 0;
  SDL_GetWindowSize(window.get(), &width, nullptr);
  return pixels().x / float(std::max(width, 1));
}

Vec2 Window::Parts::toCanvas(int x, int y) const {
  const Viewport viewport = Viewport::fitting(pixels());
  // Undoes the renderer's mapping of canvas to pixels. With 540 by 960 pixels, one to a point, the
  // scale is 0.5 and the corner 0, so the point (270, 480) becomes (540, 960).
  return (Vec2{float(x), float(y)} * pixelsPerPoint() - viewport.corner) / viewport.scale;
}

void Window::Parts::draw(const Frame& frame) {
  const Viewport viewport = Viewport::fitting(pixels());
  Fonts& fonts = assets.fonts();
  // Should one frame's text not fit even an empty cache, it is rasterised ever more coarsely until it does.
  for (const float sharpness : {1.f, 1.f, 0.5f, 0.25f}) {
    fonts.setPixelScale(viewport.scale * sharpness);
    // Read after the scale is set, so that only a change during the frame counts. Such a change
    // means that quads already listed may point at glyphs that have been dropped, and the list is
    // built again, first at full sharpness because the cache may only have been full of older
    // glyphs. A frame can thus be called up to four times for one picture and must bear repeating.
    const int generation = fonts.generation();
    frame(list);
    if (fonts.generation() == generation) break;
  }
  renderer.draw(list, viewport);
  [[maybe_unused]] const DriverCalls unchecked;
  // SDL batches its drawing. Flushing here makes the driver do that work while `unchecked` is
  // still alive.
  SDL_RenderFlush(output.get());
}

// SDL reports the first finger as a mouse too.
std::optional<WindowEvent> Window::Parts::translate(const SDL_Event& event) const {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      const Vec2 point = toCanvas(event.button.x, event.button.y);
      // A release counts even outside the canvas, so a drag that ends on the side bars still ends.
      // A press there is dropped.
      if (event.type == SDL_MOUSEBUTTONUP) return {{Kind::Release, point}};
      const Vec2 canvas = Viewport::fitting(pixels()).canvas;
      if (!Rect{0, 0, canvas.x, canvas.y}.contains(point)) return std::nullopt;
      return {{Kind::Press, point}};
    }
    case SDL_MOUSEMOTION: return {{Kind::Move, toCanvas(event.motion.x, event.motion.y)}};
    case SDL_MOUSEWHEEL: return {{Kind::Wheel, toCanvas(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY}};
    case SDL_TEXTINPUT: return {{.kind = Kind::Text, .text = event.text.text}};
    case SDL_KEYDOWN: return keyEvent(event.key);
    case SDL_WINDOWEVENT: return stateEvent(event.window);
    case SDL_QUIT: return {{Kind::Close}};
    default: return std::nullopt;
  }
}

Window::Window(const Assets& assets, Mode mode) {
  [[maybe_unused]] const DriverCalls unchecked;
  parts_ = std::make_unique<Parts>(assets, mode);
  // An offscreen window stays hidden, and its pages load as they are first drawn.
  if (mode == Mode::Offscreen) return;
  SDL_Window* window = parts_->window.get();
  // SDL copies the icon, so the surface may go at the end of this statement.
  SDL_SetWindowIcon(window, loadPage(assets.pages()[assets.sprite("pictures/window_icon").page]).get());
  SDL_SetWindowMinimumSize(window, kWidth / 3, kHeight / 3);
  parts_->renderer.preload();
  SDL_ShowWindow(window);
}

// Defined here because deleting Parts needs its full definition, which stands above.
Window::~Window() = default;

float Window::canvasHeight() const { return Viewport::fitting(parts_->pixels()).canvas.y; }

float Window::dotsPerInch() const {
  // Pixels per inch divided by pixels per canvas unit gives canvas units per inch: 96 * 1 / 0.5 =
  // 192.
  return kPointsPerInch * parts_->pixelsPerPoint() / Viewport::fitting(parts_->pixels()).scale;
}

void Window::show(const Frame& frame) {
  parts_->draw(frame);
  SDL_RenderPresent(parts_->output.get());
}

void Window::savePng(const Frame& frame, const std::filesystem::path& file) {
  parts_->draw(frame);
  const Vec2 size = parts_->pixels();
  const std::string failure = "cannot write " + file.string();
  const auto picture =
      own(SDL_CreateRGBSurfaceWithFormat(0, int(size.x), int(size.y), 24, SDL_PIXELFORMAT_RGB24), failure);
  // The pixels are read without presenting first, since SDL does not promise the drawn picture
  // after a present.
  if (SDL_RenderReadPixels(parts_->output.get(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) !=
          0 ||
      IMG_SavePNG(picture.get(), file.c_str()) != 0) {
    throwSdlError(failure);
  }
}

std::optional<WindowEvent> Window::pollEvent() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // Events with no translation are dropped and the loop goes on, so an empty result means that
    // the queue is empty.
    if (auto translated = parts_->translate(event)) return translated;
  }
  return std::nullopt;
}

// Given null, SDL leaves the event in the queue for pollEvent(). The wait ends after half a second
// even if nothing happens.
void Window::waitForEvent() { SDL_WaitEventTimeout(nullptr, 500); }

void Window::setTyping(bool typing) {
  if (typing == bool(SDL_IsTextInputActive())) return;
  if (typing) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

}  // namespace vigil
