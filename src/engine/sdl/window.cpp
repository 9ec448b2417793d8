/*
 * Runs a game inside an SDL window. A frame first drains SDL's event queue, passing input to the
 * director or to the text box in focus, then steps the director until it has caught up with the
 * clock, and last draws and presents. Mouse positions are turned from window units into view
 * coordinates on the way in. Events set flags for minimising, exposure and quitting, which the
 * frame code then acts on. SDL's video must be up before the window, and the window before its
 * renderer; they are taken down in reverse.
 */
#include "engine/sdl/window.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/director.h"
#include "engine/input_box.h"
#include "engine/sdl/handle.h"
#include "engine/secret_text.h"

namespace engine::sdl {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<Seconds>(kStep));
// After a longer stall the world carries on from where it was, instead of racing to catch up.
constexpr int kMostStepsPerFrame = 8;

// Holds SDL's video subsystem for as long as it lives. If the constructor throws, the destructor
// does not run, so a start that failed is not matched by a quit.
struct Video {
  Video() {
    // The hints come before the subsystem starts, since the choice of driver is read at that
    // moment. The driver hint has default priority, so SDL_VIDEODRIVER in the environment still
    // wins.
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL falls back on a driver that shows nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw StartError("No display: run the game on a desktop, or set DISPLAY to an X server.");
    }
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// As large as fits the display, except that a little room to spare is not worth blurring the pictures for.
SDL_Window* openWindow(const std::string& title) {
  SDL_Rect display{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &display);
  // Leaves 6% of the height free: 1080 rows give room for about 1015. The smaller of the two
  // ratios then keeps the whole design in view. A scale of 1.3 becomes 1, while 1.6 and 0.8 stay
  // as they are.
  const Size room{display.w, display.h * 0.94};
  float scale = std::min(room.width / kDesignSize.width, room.height / kDesignSize.height);
  if (scale > 1 && scale < 1.5F) scale = 1;
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(kDesignSize.width * scale),
                                        static_cast<int>(kDesignSize.height * scale),
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw StartError(std::string("Cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window, 120, 200);
  return window;
}

}  // namespace

class Window::Loop {
 public:
  explicit Loop(const std::string& title)
      : window_(openWindow(title)), renderer_(windowRenderer(window_.get())) {
    // SDL can start with text input already on. Here it runs only while a box has the focus, which
    // followFocus sees to.
    SDL_StopTextInput();
  }

  Renderer& renderer() { return *renderer_; }

  // The flag covers a quit that handle has already taken off the queue; SDL_QuitRequested gathers
  // new events and looks for one still waiting there.
  bool quitAsked() { return quit_ || SDL_QuitRequested(); }

  void run(Director& director, const std::function<void(bool)>& on_background) {
    Clock::time_point due = Clock::now();
    while (!director.ended()) {
      const bool was_minimised = minimised_;
      // With a null pointer the event stays in the queue, so the loop below still gets it. Without
      // this wait a minimised window would spin.
      if (minimised_) SDL_WaitEvent(nullptr);
      for (SDL_Event event; SDL_PollEvent(&event);) {
        handle(event, director);
        wipe(&event, sizeof event);  // typed text may be a password
      }
      // A quit is not followed by another step, whose screen might still ask for a restart.
      if (director.ended()) break;
      // Compared once the queue is empty, so minimising and restoring within one batch is not
      // reported.
      if (minimised_ != was_minimised) on_background(minimised_);
      if (minimised_) continue;

      std::this_thread::sleep_until(due);
      const Clock::time_point now = Clock::now();
      // Each step moves `due` on by one frame until it lies past `now`. A lag of 2.5 frames gives
      // three steps and leaves `due` half a frame ahead; after a lag of over eight frames, such as
      // time spent minimised, a single step is made.
      if (now - due > kMostStepsPerFrame * kFrame) due = now;
      for (; due <= now; due += kFrame) director.step();
      followFocus(director.focus());
      // Follows the steps and comes before drawing, so that the textures are rebuilt for the new
      // size first.
      if (renderer_->resize()) director.rebuildTextures();
      // A frame in which nothing changed is not shown again, unless the window lost what it showed.
      if (director.draw() || std::exchange(exposed_, false)) renderer_->present();
    }
  }

 private:
  void handle(const SDL_Event& event, Director& director) {
    switch (event.type) {
      case SDL_QUIT: quit_ = true; return director.end();
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET: renderer_->restore(); return director.rebuildTextures();
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) exposed_ = true;
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) minimised_ = true;
        if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
            event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
          minimised_ = false;
        }
        // The button may be let go where this window no longer hears of it, so a press under way
        // is dropped.
        if (minimised_) director.cancelTouch();
        return;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) director.press(toView(event.button.x, event.button.y));
        return;
      case SDL_MOUSEMOTION: return director.move(toView(event.motion.x, event.motion.y));
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) director.release(toView(event.button.x, event.button.y));
        return;
      case SDL_MOUSEWHEEL:
        return director.wheel(toView(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
      default:
        // A box in focus takes the remaining events, Escape included, so they do not reach back()
        // below.
        if (InputBox* box = director.focus()) return handleTyping(event, *box);
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
          director.back();
    }
  }

  static void handleTyping(const SDL_Event& event, InputBox& box) {
    using Text = Handle<char, SDL_free>;
    if (event.type == SDL_TEXTINPUT) box.type(event.text.text);
    if (event.type == SDL_TEXTEDITING) box.compose(event.edit.text);
    // SDL leaves this longer string to its receiver to free, as it does the clipboard text below.
    if (event.type == SDL_TEXTEDITING_EXT) box.compose(Text(event.editExt.text).get());
    if (event.type != SDL_KEYDOWN) return;
    const SDL_Keysym key = event.key.keysym;
    if (key.sym == SDLK_BACKSPACE) box.backspace();
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) box.enter();
    // As on a phone, the back key first puts the keyboard away.
    if (key.sym == SDLK_ESCAPE) box.blur();
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) box.type(Text(SDL_GetClipboardText()).get());
  }

  // Tells the input method where its list of candidates belongs.
  void followFocus(const InputBox* box) {
    // Stores the new box and compares it with the last one in one go, so a frame without a change
    // of focus ends here. The old pointer is not followed, as its box may be gone.
    if (std::exchange(focus_, box) == box) return;
    SDL_StopTextInput();
    if (!box) return;
    // SDL wants this area in window units, which on a high-density display differ from the
    // renderer's pixels.
    const Rect area = Transform::toPixels(windowSize()).bounds(box->bounds());
    const SDL_Rect rect{static_cast<int>(area.origin.x), static_cast<int>(area.origin.y),
                        static_cast<int>(area.size.width), static_cast<int>(area.size.height)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
  }

  Size windowSize() const {
    SDL_Point size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return {size.x, size.y};
  }

  // Each axis is scaled on its own. In a window of twice the design size, a click at (200, 100) is
  // the view's (100, 50).
  Point toView(int x, int y) const {
    const Size size = windowSize();
    return {static_cast<float>(x) * kDesignSize.width / size.width,
            static_cast<float>(y) * kDesignSize.height / size.height};
  }

  // The order of these three matters: members are built from the top and destroyed from the
  // bottom.
  Video video_;
  Handle<SDL_Window, SDL_DestroyWindow> window_;
  std::unique_ptr<Renderer> renderer_;
  const InputBox* focus_ = nullptr;  // only compared
  bool minimised_ = false;
  bool quit_ = false;
  // Set when the window must be shown again, and cleared by the next frame in which draw() reports
  // no change.
  bool exposed_ = false;
};

Window::Window(const std::string& title) : loop_(std::make_unique<Loop>(title)) {}
// Defined here because destroying the pointer needs the complete Loop.
Window::~Window() = default;

Renderer& Window::renderer() { return loop_->renderer(); }

void Window::run(Director& director, const std::function<void(bool)>& on_background) {
  loop_->run(director, on_background);
}

bool Window::quitAsked() { return loop_->quitAsked(); }

}  // namespace engine::sdl
