// Ownership of SDL's objects and subsystems.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace vigil {

// Holds no state, so an SdlPtr is no larger than a plain pointer.
struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// Call it straight after the failure, since a later SDL call may replace the error text.
[[noreturn]] inline void throwSdlError(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

// Takes what SDL has just made, or throws with SDL's reason.
template <class T>
SdlPtr<T> own(T* made, const std::string& failure) {
  if (!made) throwSdlError(failure);
  return SdlPtr<T>(made);
}

class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 which) : which_(which) {
    if (SDL_InitSubSystem(which) != 0) throwSdlError("cannot start SDL");
  }
  // A copy would quit the subsystem twice for one start.
  SdlSubsystem(const SdlSubsystem&) = delete;
  ~SdlSubsystem() {
    SDL_QuitSubSystem(which_);
    // SDL counts the starts of each subsystem. While another owner still runs one, say video after
    // audio has ended, the mask is not zero and SDL stays up, so owners may go in either order.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }

 private:
  Uint32 which_;
};

}  // namespace vigil
