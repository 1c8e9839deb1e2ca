#pragma once

#include <memory>
#include <string>

namespace engine {

/// The desktop window with its graphics context. It keeps `Screen` up to date and feeds `Input`.
class Window {
 public:
  /// Throws, with a message for the player, when there is no display or no graphics driver.
  explicit Window(const std::string& title);
  ~Window();

  /// Handles what the desktop has sent; while minimised, waits a moment for it.
  void PumpEvents();
  /// Shows the frame that was drawn, at the display's next refresh.
  void Present();
  /// Whether presenting waits for the display's refresh; on at the start.
  void SetVSync(bool on);

  bool IsCloseRequested() const;
  bool IsMinimised() const;
  bool HasFocus() const;

 private:
  struct Native;
  std::unique_ptr<Native> _native;
};

}  // namespace engine
