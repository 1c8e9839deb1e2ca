#include "engine/window/Screen.h"

#include "engine/loop/FrameLoop.h"

namespace engine {
namespace {

Vec2Int screenSize = Screen::kInitialSize;
constexpr float kInitialDpi = 96.f;
float screenDpi = kInitialDpi;

/// Whatever runs after a game starts on the screen that the first one found.
const FrameSystem kInitialScreen(Phase::Shutdown, "screen", [] {
  screenSize = Screen::kInitialSize;
  screenDpi = kInitialDpi;
});

}  // namespace

int Screen::Width() { return screenSize.x; }
int Screen::Height() { return screenSize.y; }
Vec2 Screen::Size() { return screenSize; }
float Screen::Aspect() { return Size().x / Size().y; }
Rect Screen::SafeArea() { return Rect::FromMinMax({0, 0}, Size()); }
float Screen::Dpi() { return screenDpi; }

void Screen::SetSize(int width, int height) {
  screenSize = {std::max(width, 1), std::max(height, 1)};
}

void Screen::SetDpi(float dpi) { screenDpi = dpi; }

}  // namespace engine
