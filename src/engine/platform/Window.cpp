/*
 * Opens a window with an OpenGL ES context and runs the current engine in it until a quit is
 * requested. Each round takes in the size, events and signals, then matches the engine's pause to
 * whether the window can be seen, and then either shows a frame or idles. The loop object lives
 * only inside Run, so its renderer and input are gone before the window and context are.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/assets/Resources.h"
#include "engine/base/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/WindowInput.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int SmallestSide = 180;
// The title bar and a margin take the rest.
constexpr float DesktopShare = 0.94f;

[[noreturn]] void RefuseWithoutDisplay() {
  throw std::runtime_error(
      "There is no display to open a window on. Start the game from a desktop session, or set DISPLAY or "
      "WAYLAND_DISPLAY. To run it without a window, use barricade-drive.");
}

[[noreturn]] void RefuseWithoutGraphics() {
  throw std::runtime_error(
      fmt::format("This display offers no OpenGL ES 3.0 with a depth and stencil buffer ({}). Install or update the "
                  "graphics driver; on Debian, the packages libgl1-mesa-dri and libegl-mesa0 work on any machine.",
                  SDL_GetError()));
}

// Shrinks both sides by one factor, so the shape is kept, and never enlarges. A wanted 1000 by
// 2000 on a usable 1920 by 1080 has room for 1.80 and 0.51 of its sides; the smaller wins and
// gives about 508 by 1015.
Vec2 OpeningSize(const WindowOptions& options) {
  const Vec2 wanted(options.width, options.height);
  SDL_Rect desktop{};
  if (!options.shrinkToFit || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return wanted;
  const Vec2 room = Vec2(desktop.w, desktop.h) * DesktopShare / wanted;
  return wanted * std::min({room.x, room.y, 1.0f});
}

SDL_Window* Open(const WindowOptions& options) {
  // SDL reads these attributes when it creates the window and context, so they must all be set
  // before that.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  // Frames are drawn straight into this buffer.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  const Vec2 size = OpeningSize(options);
  return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                          RoundToInt(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

void SetIcon(SDL_Window* window, const std::string& path) {
  const std::optional<std::string> file = Resources::Read(path, ".png");
  std::optional<Bitmap> icon = file ? Bitmap::Decode(*file) : std::nullopt;
  if (!icon) return Log::Warning("The window's icon {}.png is missing or damaged", path);
  // The surface borrows the bitmap's pixels, four bytes each, so the bitmap must outlive it. SDL
  // copies them for the window.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(icon->bytes.data(), icon->width, icon->height, 32, icon->width * 4,
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  SDL_SetWindowIcon(window, surface.get());
}

// Returns in time to notice a quit signal. With a pad plugged in, SDL's own wait would poll every millisecond.
void Idle() {
  if (SDL_NumJoysticks() > 0) return std::this_thread::sleep_for(std::chrono::milliseconds(250));
  // Given no event to fill, SDL leaves the one that woke it in the queue for HandleEvents.
  SDL_WaitEventTimeout(nullptr, 1000);
}

// One engine's stay in a window.
class FrameLoop : public Tracked {
 public:
  FrameLoop(SDL_Window* window, std::function<void()> afterFirstFrame)
      : window_(window), input_(window), afterFirstFrame_(std::move(afterFirstFrame)) {
    // Drawing happens inside engine_.Step(), which is why ShowFrame only has to swap afterwards.
    engine_.On(Phase::Draw).Subscribe(this, [this] { renderer_.Draw(); });
    Device::Current().browser = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
  }

  void Run() {
    // Events are also handled before the first frame, so that one already has the right screen
    // size, and a quit that arrives meanwhile stops the loop before another step.
    for (HandleEvents(); !engine_.QuitRequested(); HandleEvents()) {
      FollowVisibility();
      engine_.IsPaused() ? Idle() : ShowFrame();
    }
  }

 private:
  void HandleEvents() {
    FollowSize();
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) engine_.RequestQuit();
      input_.Handle(event);
    }
    if (QuitSignalled()) engine_.RequestQuit();
  }

  void FollowSize() {
    int width = 0, height = 0;
    // This is in pixels, which on a dense display are more than the window's own units.
    SDL_GL_GetDrawableSize(window_, &width, &height);
    if (width != Screen::Width() || height != Screen::Height()) Screen::SetSize(width, height);
  }

  void FollowVisibility() {
    const bool hidden = SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED);
    // Goes on only when visibility changed, so input is released once on hiding and not on coming
    // back.
    if (hidden == engine_.IsPaused()) return;
    if (hidden) InputFeed::ReleaseAll();
    engine_.SetPaused(hidden);
  }

  void ShowFrame() {
    engine_.Step();
    SDL_GL_SwapWindow(window_);
    // Comes after the swap, so work in the callback does not hold back the first picture.
    if (Time::FrameCount() == 1) {
      Log::Info("The first frame is on the screen");
      if (afterFirstFrame_) afterFirstFrame_();
    }
    input_.FollowTextEntry();
    Device::Current().neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    KeepPace(Device::Current().targetFrameRate);
  }

  // Vertical sync alone is not enough: a display may be faster than the game wants, or have none.
  void KeepPace(int frameRate) {
    if (frameRate <= 0) return;
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / frameRate;
    // At 50 frames a second the period is 20 ms. After a stall of 100 ms the due time is set 20 ms
    // before now, not 80, so the loop does not rush through a row of frames to catch up. When it
    // lies in the past, the sleep returns at once.
    frameDue_ = std::max(frameDue_ + period, Clock::now() - period);
    std::this_thread::sleep_until(frameDue_);
  }

  Engine& engine_ = Engine::Current();
  SDL_Window* window_;
  WindowInput input_;
  FrameRenderer renderer_{Smoothing::IfAffordable, FrameBuffer::Window};
  std::function<void()> afterFirstFrame_;
  Clock::time_point frameDue_ = Clock::now();
};

}  // namespace

Window::Video::Video() {
  // Must be set before SDL starts. Otherwise it may install its own handlers for SIGINT and
  // SIGTERM, which are read here through QuitSignalled.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // By default SDL asks an X11 compositor to stand aside for its windows.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) RefuseWithoutDisplay();
  // Finding no display, SDL falls back on drivers that would run the game unseen.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
    // A constructor that throws gets no destructor call, so the subsystem is closed by hand.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    RefuseWithoutDisplay();
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const WindowOptions& options)
    : icon_(options.icon),
      window_(Open(options), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
  // If the window failed to open, the context is null too, so one check covers both.
  if (!context_) RefuseWithoutGraphics();
  SDL_SetWindowMinimumSize(window_.get(), SmallestSide, SmallestSide);
  // Acts on the current context, which SDL_GL_CreateContext has just made this one. A refusal is
  // ignored, as KeepPace still limits the rate.
  SDL_GL_SetSwapInterval(1);
}

void Window::Run(const std::function<void()>& afterFirstFrame) {
  // The icon waits until the first frame is shown, so reading and decoding it does not delay the
  // start.
  FrameLoop(window_.get(), [&] {
    if (!icon_.empty()) SetIcon(window_.get(), icon_);
    if (afterFirstFrame) afterFirstFrame();
  }).Run();
}

}  // namespace engine
