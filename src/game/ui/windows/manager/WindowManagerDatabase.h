#pragma once

#include "game/Game.h"

namespace quillmoor {

enum class WindowType { Navigation, Popup };
enum class NavigationQueueAction { Discard, Enqueue };
enum class GUIAnimationContext { Entry, Loop, Exit, EntryReturning, ExitReturning, Alert, None };

/// One animation of a window: a state of the animator on its root.
class GUIAnimation : public Object {
  ENGINE_TYPE(GUIAnimation, Object)

 public:
  GUIAnimationContext animationContext = GUIAnimationContext::Entry;
  float delay = 0;
  float duration = 0;    ///< Negative: it completes as soon as its clip starts.
  std::string windowId;  ///< The other window that it is meant for, or "None" for any.
  std::string animationClipResourcesPath;
  Shared<AnimationClip> animation;

  bool isLoaded() const { return animation != nullptr; }
  void Load();
  std::string GetGUIAnimationName() const;
};

/// What the database says of one window.
struct WindowData {
  ENGINE_STRUCT(WindowData)

  std::string windowId;
  WindowType windowType = WindowType::Navigation;
  std::string prefabPath;
  std::vector<Shared<GUIAnimation>> animations;
  std::optional<std::vector<std::string>> connections;
  int level = 0;
  bool cantGoBack = false;
  bool clearHistory = false;
  bool resetAtHide = false;
  std::vector<std::string> specificPreload;
  int priority = 0;
  bool canBeDismissed = false;
  std::vector<std::string> allowedWindows;
  std::vector<std::string> forbiddenWindows;
  quillmoor::NavigationQueueAction NavigationQueueAction{};
  std::string effect;  ///< The template of the camera that captures a popup's background.
};

struct WindowManagerDatabase {
  ENGINE_STRUCT(WindowManagerDatabase)

  std::vector<WindowData> windowsData;
};

}  // namespace quillmoor
