#pragma once

#include "game/Game.h"
#include "game/startup/boot/Singleton.h"

namespace quillmoor {

class BaseLayout;
class FxManager;
class GameCheatsController;
class GameFlowLogic;
class GameUiController;
class LevelCompletedTextController;

/// The root of the level scene. It starts the level once the boards are loaded, the interface is
/// set up and the loading screen has gone, and hands out the interface, the layout and the cameras.
class ZRGame : public Singleton<ZRGame> {
  ENGINE_TYPE(ZRGame, Component)

 public:
  Ref<GameFlowLogic> Logic;
  Ref<GameCheatsController> gameCheatController;
  Ref<LevelCompletedTextController> levelCompletedTextController;
  Ref<FxManager> fxManager;

  Ref<Transform> worldRepresentation;   ///< The parent of the level's scenery.
  Ref<BaseLayout> baseLayout;           ///< Set by the level's loader.
  Ref<Camera> worldMiddleGroundCamera;  ///< The layout's, once that has loaded.
  Ref<Camera> renderBoardCamera, ortographicCamera, ortographicCameraFront;
  Ref<Camera> perspectiveCamera, perspectiveFrontLayoutCamera, perspectiveInBoardCamera;
  Ref<Renderer> quadRenderer;

  bool haveCustomExit = false;
  bool haveHideBoardAfterFreeFall = false;
  bool layoutLoaded = false;
  ValueMap inMatch3GameData;  ///< Scratch values that the mechanics of this level share.

  /// These are looked for in the scene when first needed, and may be missing.
  Ref<GameUiController> UI();
  Ref<BaseLayout> Layout();
  /// The interface of the level being played; null outside a level, where asking would make one.
  static Ref<GameUiController> CurrentUI();
  /// The layout's world camera of the level being played; null outside a level or before it loads.
  static Ref<Camera> CurrentWorldCamera();

  /// The first variant recorded for a tile type stays; without one it is 1.
  void AddVariant(int type, int variant) { _variantPerType.emplace(type, variant); }
  int GetVariant(int type) const;

  void SetCustomExit() { haveCustomExit = true; }
  void SetHideBoardAfterFreeFall() { haveHideBoardAfterFreeFall = true; }

 protected:
  void Awake() override;

 private:
  void InitZRGame();
  void HandleOnLayoutLoaded(Ref<Camera> middleGroundCamera);
  void HandleOnGameUiLoaded();
  void HandleOnLoadingScreenFinished();
  void HandleOnLevelLoaded();
  void StartLevelIfReady();

  std::map<int, int> _variantPerType;
  Ref<GameUiController> _ui;
  bool _uiInitialized = false;
  bool _loadingScreenFinished = false;
  bool _levelLoaded = false;
  bool _levelStarted = false;
};

}  // namespace quillmoor
