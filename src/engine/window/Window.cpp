/*
 * Opens the desktop window through SDL, whose calls are looked up at run time, and turns its
 * events into Input and Screen calls. The constructor runs StartVideo, then makes the window, the
 * context and the device in that order, and ~Native undoes them in reverse. In each frame
 * PumpEvents passes queued events to Native::Handle, and Present flushes the device and swaps
 * buffers. Positions leave here in pixels from the bottom left, while SDL counts from the top
 * left.
 */
#include "engine/window/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/render/device/GlDevice.h"
#include "engine/system/Library.h"
#include "engine/window/Screen.h"

namespace engine {
namespace {

constexpr Vec2Int kSmallestSize{640, 360};
constexpr int kMinimisedWaitMilliseconds = 100;
constexpr float kPointsPerInch = 96.f;
constexpr const char* kDisplayLibrary = "libSDL2-2.0.so.0";

// The display library's calls. The library, and the fifty that it needs in turn (the X and
// Wayland clients, the sound servers, their codecs), are opened with the first window rather than
// by the loader at the program's start: a program that draws off the screen or not at all never
// maps them, some 8 ms of processor time at each start.
// clang-format off
#define ENGINE_VIDEO_CALLS(X) \
  X(SetHint) X(InitSubSystem) X(QuitSubSystem) X(GetError) X(GetCurrentVideoDriver) \
  X(GL_SetAttribute) X(CreateWindow) X(DestroyWindow) X(SetWindowMinimumSize) X(GetWindowSize) \
  X(GetWindowFlags) X(GL_CreateContext) X(GL_DeleteContext) X(GL_GetDrawableSize) \
  X(GL_SetSwapInterval) X(GL_SwapWindow) X(IsTextInputActive) X(StartTextInput) \
  X(StopTextInput) X(WaitEventTimeout) X(PollEvent)
// clang-format on

ENGINE_DISPLAY_LIBRARY_CALLS(VideoCalls, ENGINE_VIDEO_CALLS);

// Null when the library cannot be opened, which StartVideo and ~Native check before any other
// call.
const VideoCalls* OpenVideo() {
  return Library::Open<VideoCalls>(kDisplayLibrary, &VideoCalls::Find);
}

// Dereferences without a check, so it may be used only once OpenVideo has succeeded.
const VideoCalls& Sdl() { return *OpenVideo(); }

// Codes 1 to 127 become the Key of the same number, so Key's values must match SDL's character
// codes: SDLK_a is 97 and gives Key 97. Other keys go through the table, where the left and right
// modifiers share one Key, and a key in neither gives nothing.
std::optional<Key> Translate(SDL_Keycode code) {
  static const std::map<SDL_Keycode, Key> kNamedKeys = {
      {SDLK_AC_BACK, Key::Back}, {SDLK_KP_ENTER, Key::Enter}, {SDLK_LEFT, Key::Left},
      {SDLK_RIGHT, Key::Right},  {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},
      {SDLK_HOME, Key::Home},    {SDLK_END, Key::End},        {SDLK_LSHIFT, Key::Shift},
      {SDLK_RSHIFT, Key::Shift}, {SDLK_LCTRL, Key::Control},  {SDLK_RCTRL, Key::Control},
      {SDLK_LALT, Key::Alt},     {SDLK_RALT, Key::Alt},       {SDLK_F1, Key::F1},
      {SDLK_F2, Key::F2}};
  if (code > 0 && code < 128) return static_cast<Key>(code);
  auto found = kNamedKeys.find(code);
  return found == kNamedKeys.end() ? std::nullopt : std::optional(found->second);
}

// Adds SDL's last error in brackets, so call it straight after the call that failed, before
// another one can replace the text.
[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, Sdl().GetError()));
}

void StartVideo() {
  if (!OpenVideo()) {
    throw std::runtime_error(fmt::format(
        "There is no display to open a window on: {} cannot be opened", kDisplayLibrary));
  }
  // Hints are set before InitSubSystem, which reads some of them only while it starts. This one
  // leaves SIGINT and SIGTERM with their usual effect, instead of having SDL turn them into quit
  // events.
  Sdl().SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Where there is no driver, EGL reports it, while GLX ends the process.
  Sdl().SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // Fingers have their own events here; with made-up mouse events as well, each touch would be
  // injected twice.
  Sdl().SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that gives the window focus also arrives as a press.
  Sdl().SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  Sdl().SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (Sdl().InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  // SDL falls back on a driver that shows nothing, which only someone who asked for it wants.
  std::string_view driver = Sdl().GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
    throw std::runtime_error("There is no display to open a window on");
  }
  // SDL applies these attributes when it creates the window and the context, so they must be set
  // before either exists.
  Sdl().GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  Sdl().GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  Sdl().GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    Sdl().GL_SetAttribute(channel, 8);
  }
  Sdl().GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

// Its destructor also cleans up after a constructor that threw halfway, so each member may still
// be empty there.
struct Window::Native {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::optional<GlDevice> device;
  std::map<int, SDL_FingerID> fingers;  ///< By the small index that the game knows them by.
  float pixelsPerPoint = 1.f;
  bool closeRequested = false;

  ~Native() {
    // Without the library nothing was started, and Sdl() would dereference null.
    if (!OpenVideo()) return;
    // The device must go while the context it was made on still exists, and the context before its
    // window.
    device.reset();
    if (context) Sdl().GL_DeleteContext(context);
    if (window) Sdl().DestroyWindow(window);
    Sdl().QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Window sizes are in points and drawable sizes in pixels. With 2560 pixels across 1280 points,
  // pixelsPerPoint is 2 and the DPI 192. The floor of 1 avoids dividing by zero for a window with
  // no width.
  void MeasureScreen() {
    Vec2Int pixels{}, points{};
    Sdl().GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    Sdl().GetWindowSize(window, &points.x, &points.y);
    pixelsPerPoint = static_cast<float>(pixels.x) / static_cast<float>(std::max(points.x, 1));
    Screen::SetSize(pixels.x, pixels.y);
    Screen::SetDpi(kPointsPerInch * pixelsPerPoint);
  }

  // Takes the middle of the point, scales it to pixels and flips it. At scale 1 on a screen 720
  // high, (0, 0) becomes (0.5, 719.5).
  Vec2 ToScreen(int x, int y) const {
    Vec2 pixel = (Vec2(x, y) + 0.5f) * pixelsPerPoint;
    return {pixel.x, Screen::Size().y - pixel.y};
  }

  // Gives a known finger its index, or a new one the lowest that is free, as emplace fails on a
  // taken index. With 0 and 1 down, lifting 0 makes the next finger 0 again.
  int IndexOf(SDL_FingerID finger) {
    for (auto [index, known] : fingers) {
      if (known == finger) return index;
    }
    int index = 0;
    while (!fingers.emplace(index, finger).second) ++index;
    return index;
  }

  // SDL gives finger positions as fractions of the window from the top left: (0.25, 0.25) on 1280
  // by 720 becomes (320, 540).
  void HandleFinger(const SDL_TouchFingerEvent& event) {
    Vec2 position = Vec2(event.x, 1.f - event.y) * Screen::Size();
    int index = IndexOf(event.fingerId);
    if (event.type == SDL_FINGERDOWN) return Input::InjectTouchDown(position, index);
    if (event.type == SDL_FINGERMOTION) return Input::InjectTouchMove(position, index);
    Input::InjectTouchUp(position, index);
    // Frees the index for the next finger, once the touch-up has been sent under it.
    fingers.erase(index);
  }

  void HandleButton(const SDL_MouseButtonEvent& event) const {
    if (event.button != SDL_BUTTON_LEFT) return;
    if (event.state == SDL_PRESSED) return Input::InjectTouchDown(ToScreen(event.x, event.y));
    Input::InjectTouchUp(ToScreen(event.x, event.y));
  }

  static void HandleKey(const SDL_KeyboardEvent& event) {
    std::optional<Key> key = Translate(event.keysym.sym);
    if (!key) return;
    if (event.state == SDL_PRESSED) return Input::InjectKeyDown(*key);
    Input::InjectKeyUp(*key);
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        closeRequested = true;
        return;
      case SDL_WINDOWEVENT:
        // Every window event measures again, not just a resize, because a move to another display
        // can change the pixel density too.
        return MeasureScreen();
      case SDL_MOUSEMOTION:
        return Input::InjectTouchMove(ToScreen(event.motion.x, event.motion.y));
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        return HandleButton(event.button);
      case SDL_MOUSEWHEEL:
        return Input::InjectScroll({event.wheel.preciseX, event.wheel.preciseY});
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        return HandleFinger(event.tfinger);
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        return HandleKey(event.key);
      case SDL_TEXTINPUT:
        return Input::InjectText(event.text.text);
    }
  }
};

Window::Window(const std::string& title) : _native(std::make_unique<Native>()) {
  StartVideo();
  _native->window = Sdl().CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width(),
      Screen::Height(), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (_native->window) _native->context = Sdl().GL_CreateContext(_native->window);
  // A window that failed leaves the context null as well, so this one check covers both.
  if (!_native->context) Fail("No OpenGL ES 3 graphics driver was found");
  Sdl().SetWindowMinimumSize(_native->window, kSmallestSize.x, kSmallestSize.y);
  Sdl().GL_SetSwapInterval(1);
  _native->device.emplace();
  _native->MeasureScreen();
}

// Defined here because unique_ptr needs the complete Native to delete it.
Window::~Window() = default;

void Window::SetVSync(bool on) { Sdl().GL_SetSwapInterval(on ? 1 : 0); }

void Window::PumpEvents() {
  // Compares the two states first, so SDL is told only when the game's wish differs from its own.
  if (Input::IsTextInputActive() != static_cast<bool>(Sdl().IsTextInputActive())) {
    Input::IsTextInputActive() ? Sdl().StartTextInput() : Sdl().StopTextInput();
  }
  // Passing nullptr leaves the event in the queue for the loop below. The wait ends at the first
  // event or after 100 ms, which keeps a minimised game from spinning.
  if (IsMinimised()) Sdl().WaitEventTimeout(nullptr, kMinimisedWaitMilliseconds);
  for (SDL_Event event; Sdl().PollEvent(&event);) _native->Handle(event);
}

void Window::Present() {
  _native->device->Flush();
  Sdl().GL_SwapWindow(_native->window);
}

bool Window::IsCloseRequested() const { return _native->closeRequested; }
bool Window::IsMinimised() const {
  return Sdl().GetWindowFlags(_native->window) & SDL_WINDOW_MINIMIZED;
}
bool Window::HasFocus() const {
  return Sdl().GetWindowFlags(_native->window) & SDL_WINDOW_INPUT_FOCUS;
}

}  // namespace engine
