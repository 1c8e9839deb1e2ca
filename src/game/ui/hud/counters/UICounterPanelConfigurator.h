#pragma once

#include "game/Game.h"

namespace quillmoor {

class AbstractActionController;
class UICounterPanel;
class UICounterPanelData;

/// Sits on a board actor and gives it its counter panel, once the HUD, the level's layout and the
/// actor itself are all ready, whichever comes last.
class UICounterPanelConfigurator : public Component {
  ENGINE_TYPE(UICounterPanelConfigurator, Component)

 public:
  /// With the actor's object and its new panel.
  static inline Event<Ref<SceneObject>, Ref<UICounterPanel>> OnUICounterPanelCreated;

  Shared<UICounterPanelData> uiCounterPanelData;
  bool disabledUiCounterPanel = false;  ///< This actor has no panel.
  bool isUiLoaded = false;
  bool isBaseLayoutLoaded = false;
  bool isInitialized = false;
  Ref<AbstractActionController> actionController;

  Ref<UICounterPanel> uiCounterPanel() const { return _uiCounterPanel; }

  /// Called by the actor as it starts up.
  void InitComponent();
  void SetCurrentDestroyTiles(int value);
  void SetCurrentTurns(int turns);
  /// -1 while there is no panel.
  int GetCurrentTurns() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Ref<UICounterPanel> _uiCounterPanel;

  void HandleOnUiInitialized();
  void HandleOnLayoutLoaded(Ref<Camera> camera);
  void CreateWhenReady();
};

}  // namespace quillmoor
