#pragma once

#include <functional>
#include <optional>

#include "game/Game.h"

namespace quillmoor {

class UICounterPanel;
class UICounterPanelData;

/// Sits on a board actor and gives it its counter panel, once the HUD, the level's layout and the
/// actor itself are all ready, whichever comes last, and the actor is in play: an actor of a later
/// board is given its panel when its board comes, and the panel leaves when the actor does.
class UICounterPanelConfigurator : public Component {
  ENGINE_TYPE(UICounterPanelConfigurator, Component)

 public:
  /// With the actor's object and its new panel.
  static inline Event<Ref<SceneObject>, Ref<UICounterPanel>> OnUICounterPanelCreated;
  /// What the board actor on an object tells its panel: the moves between its acts, when it acts
  /// on a count of moves, and the tiles it collects. The board actors answer these.
  static inline std::function<std::optional<int>(Ref<SceneObject> actor)> turnsToActOf;
  static inline std::function<Shared<DestroyTilesPair>(Ref<SceneObject> actor)> tilesCollectedBy;

  Shared<UICounterPanelData> uiCounterPanelData;
  bool disabledUiCounterPanel = false;  ///< This actor has no panel.
  bool isUiLoaded = false;
  bool isBaseLayoutLoaded = false;
  bool isInitialized = false;

  Ref<UICounterPanel> uiCounterPanel() const { return _uiCounterPanel; }

  /// Called by the actor as it starts up.
  void InitComponent();
  void SetCurrentDestroyTiles(int value);
  void SetCurrentTurns(int turns);
  /// -1 while there is no panel.
  int GetCurrentTurns() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Ref<UICounterPanel> _uiCounterPanel;

  void HandleOnUiInitialized();
  void HandleOnLayoutLoaded(Ref<Camera> camera);
  void CreateWhenReady();
};

}  // namespace quillmoor
