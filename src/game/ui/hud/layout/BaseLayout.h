#pragma once

#include "game/Game.h"

namespace quillmoor {

class AbstractPowerUp;
class CharacterAspectRatioCamera;
class LayoutCamera;

/// Dresses a level: its cameras, the scenery behind the board, and the player's character.
class BaseLayout : public Component {
  ENGINE_TYPE(BaseLayout, Component)

 public:
  static constexpr float DARKEN_SCREEN_TIME = 0.5f;
  static constexpr float BACKGROUND_SCALE_START = 1;
  static constexpr float BACKGROUND_SCALE_END = 1.1f;
  static constexpr float BACKGROUND_SCALE_TIME = 0.8f;
  static constexpr float CHAR_CAM_DEPTH_OVER_SLIDER = 65;
  static constexpr float CHAR_CAM_DEPTH_GAME = 53;
  static constexpr std::string_view overrideLayer = "Foreground";

  enum class CustomAction { None, SetActiveObject };

  /// Scenery that only one level shows.
  struct CustomLevelSetting {
    ENGINE_STRUCT(CustomLevelSetting)
    std::string chapter;
    int levelNumber = 0;  ///< As displayed.
    CustomAction action = CustomAction::None;
    std::vector<Ref<SceneObject>> layoutObjects;
  };

  static inline Event<Ref<Camera>> OnLayoutLoaded;  ///< With the foreground camera.
  static inline Event<> OnCharacterLoaded;

  int boardSteps = 0;
  int currentAfterBoardAction = 0;
  Ref<LayoutCamera> layoutCamera;
  Ref<CharacterAspectRatioCamera> characterAspectRatioCamera;

  void Initialize();

  Ref<Camera> foregroundCamera() const { return _foregroundCamera; }
  Ref<Camera> firstPlaneCamera() const { return _firstPlaneCamera; }
  Ref<Camera> backgroundCamera() const { return _backgroundCamera; }
  Ref<SceneObject> backgroundObject() const { return _backgroundObject; }
  Ref<SpriteRenderer> backgroundRenderer() const { return _backgroundRenderer; }

  /// An action of the level flow, which ends when the camera arrives; so it answers false.
  bool MoveCameraToNextPosition();
  /// Leaves only the scenery in view, for a popup that follows the level.
  void ShowAsBackdrop();
  void AddCameras();
  Routine LoadModel(std::string modelPath, Action<Ref<SceneObject>> callback);

 protected:
  void Awake() override;
  void Start() override;

 private:
  struct RendererLayerPair {
    Ref<Renderer> renderer;
    std::string customLayer;
    int originalLayer = 0;
  };

  void ApplyCustomLevelSettings();
  void LoadCharacter();
  void DarkenBackground();
  void LightenBackground();
  void RecordActorRenderers(Ref<SceneNode> actor);
  void MoveRenderersToCustomLayers();
  void RestoreRendererLayers();
  void RaiseCharacterOverPopup();
  void LowerCharacter();
  void ZoomBackground();
  void OnCameraEndedMoving();

  Ref<Camera> _foregroundCamera, _firstPlaneCamera, _secondPlaneCamera, _backgroundCamera,
      _middlegroundCamera;
  std::vector<Ref<Camera>> _otherCameras;
  Ref<SceneObject> _backgroundObject;
  Ref<SpriteRenderer> _backgroundRenderer;
  Color _darkScreenColor{0.5f, 0.5f, 0.5f, 1};
  Ref<Transform> _characterTransform;
  std::vector<CustomLevelSetting> customLevelSettings;
  std::vector<RendererLayerPair> pairsRenderersLayers;
};

}  // namespace quillmoor
