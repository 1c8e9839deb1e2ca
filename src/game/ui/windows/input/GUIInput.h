#pragma once

#include <functional>

#include "engine/scene/CallList.h"
#include "game/Game.h"

namespace quillmoor {

class InputRestriction;

/// The base of the game's buttons: a click goes through the input manager, and the back key can
/// stand for one.
class GUIInput : public Component {
  ENGINE_TYPE(GUIInput, Component)

 public:
  /// Tested in order before a press counts.
  std::vector<Shared<InputRestriction>> restrictions;
  /// Whether the screen under the windows is busy and keeps the back key for now (the level map,
  /// while it plays out what changed). The map answers it.
  static inline std::function<bool()> screenIsBusy;
  /// A button has opened a window over the screen, which then takes no input of its own until it
  /// is let go by `by`. The map answers it.
  static inline std::function<void(ObjectRef by)> holdScreenInput;

  Ref<Button> button() const;

  virtual bool isInteractable() const { return _locks == 0; }
  /// Counted: false adds a lock and true takes one away.
  virtual void SetInteractable(bool interactable);
  virtual void ForceInteractable(bool interactable);
  /// What a click does.
  virtual void Action() = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  bool _isBackButton = false;
  bool _isPauseButton = false;

 private:
  void OnClick();
  void SetLocks(int locks);
  bool CanTakeBackKey() const;
  void OnBackKey();

  int _locks = 0;
};

/// The common button: bound calls and a tap sound.
class InputEngineAction : public GUIInput {
  ENGINE_TYPE(InputEngineAction, GUIInput)

 public:
  CallList<> callback;
  std::string audioEvent = "SFX_UI_ButtonTap";
  bool multiTouchRestriction = true;
  bool popUpOpenRestriction = false;

  void Action() override;

 protected:
  void Start() override;
};

/// A button that opens a window or goes back.
class InputWindowNavigation : public GUIInput {
  ENGINE_TYPE(InputWindowNavigation, GUIInput)

 public:
  std::string windowId = "None";
  bool backButton = false;

  void Action() override;
};

}  // namespace quillmoor
