/*
 * Sets up a level's scenery: it orders the cameras by depth, loads the chosen character and tints
 * or scales the background as play goes on. Initialize needs a foreground camera that carries both
 * camera components, and the character follows only when the aspect ratio camera reports that it
 * is initialized. Actors from ActorLoader are recorded with their layers as they arrive, so that
 * selecting a power-up can move them and cancelling it can put them back. Moves between boards go
 * to LayoutCamera, whose arrival event finishes the pending flow action.
 */
#include "game/ui/hud/layout/BaseLayout.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/GameFlowLogic.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/render/camera/CharacterAspectRatioCamera.h"
#include "game/match3/specials/character/CharacterConfigData.h"
#include "game/match3/specials/character/CharacterSystem.h"
#include "game/match3/specials/character/InGameCharacterAnimator.h"
#include "game/match3/specials/character/NivoraInGameCharacterConfig.h"
#include "game/match3/specials/powerups/buttons/AbstractPowerUp.h"
#include "game/presentation/cameras/RenderTextureBuilder.h"
#include "game/ui/hud/layout/ActorLoader.h"
#include "game/ui/hud/layout/LayoutCamera.h"
#include "game/ui/hud/layout/RendererRules.h"
#include "game/ui/screens/level/NivoraObjectivesPopup.h"
#include "game/ui/windows/input/BraskInputManager.h"

namespace quillmoor {

namespace {

constexpr float kBackdropDepth = 58;  ///< Over the HUD and under the windows.

void SetDepth(Ref<Camera> camera, float depth) {
  if (camera) camera->depth = depth;
}

// Null when there is no character system, no selection or no configuration on the selection;
// callers take all three as "no character".
Shared<NivoraInGameCharacterConfig> ChosenCharacter() {
  const Ref<CharacterSystem> characters = CharacterSystem::Current();
  return characters && characters->selectedCharacter
             ? characters->selectedCharacter->nivoraCharacter
             : nullptr;
}

}  // namespace

ENGINE_DESCRIBE(BaseLayout::CustomLevelSetting) {
  ENGINE_FIELDS(chapter, levelNumber, action, layoutObjects);
}

ENGINE_DESCRIBE(BaseLayout) {
  ENGINE_FIELDS(_foregroundCamera, _firstPlaneCamera, _secondPlaneCamera, _backgroundCamera,
                _middlegroundCamera, _otherCameras, _backgroundObject, _backgroundRenderer,
                _darkScreenColor, boardSteps, _characterTransform, customLevelSettings);
}

void BaseLayout::Awake() {
  SetDepth(_backgroundCamera, -80);
  if (_backgroundObject) {
    _backgroundObject->transform->SetLocalScale(kOne * BACKGROUND_SCALE_START);
    if (_backgroundCamera)
      _backgroundObject->SetLayerRecursively(_backgroundCamera->sceneObject->Layer());
  }
  // Loaders announce their actors from a routine begun in Start, so the layout listens from Awake
  // on to record those that start along with it.
  ActorLoader::OnLoadedActorStatic.Add(
      this, [this](Ref<SceneObject> actor, Ref<ActorLoader>) { RecordActorRenderers(actor); });
  AbstractPowerUp::OnSelectedPowerUp.Add(this, &BaseLayout::MoveRenderersToCustomLayers);
  AbstractPowerUp::OnCancelPowerUp.Add(this, &BaseLayout::RestoreRendererLayers);
  Match3Logic::OnZoomBackground.Add(this, &BaseLayout::ZoomBackground);
  NivoraObjectivesPopup::OnObjectivePanelOpened.Add(this, &BaseLayout::RaiseCharacterOverPopup);
  if (const auto characters = CharacterSystem::Current())
    characters->OnMeterFull.Add(this, &BaseLayout::DarkenBackground);
}

void BaseLayout::Start() {
  // Lower depths are drawn first: background at -80, middleground at -65, the two planes at 10 and
  // 11, then the foreground camera at 53.
  SetDepth(_middlegroundCamera, -65);
  SetDepth(_firstPlaneCamera, 10);
  SetDepth(_secondPlaneCamera, 11);
  SetDepth(_foregroundCamera, CHAR_CAM_DEPTH_GAME);
  LayoutCamera::OnCameraEndedMoving.Add(this, &BaseLayout::OnCameraEndedMoving);
}

void BaseLayout::Initialize() {
  transform->SetParent(ZRGame::Instance()->worldRepresentation, false);
  layoutCamera = _foregroundCamera->GetComponent<LayoutCamera>();
  characterAspectRatioCamera = _foregroundCamera->GetComponent<CharacterAspectRatioCamera>();
  Match3Manager::Instance()->layoutCamera = _foregroundCamera;
  // The listener is in place before the configuration is overridden, so an event raised during
  // that call would still load the character.
  characterAspectRatioCamera->OnCharacterAspectRatioCameraInitialized.Add(
      this, &BaseLayout::LoadCharacter);
  if (const auto character = ChosenCharacter())
    characterAspectRatioCamera->OverrideCharacterConfiguration(
        character->characterConfigurationAspectRatio);
  layoutCamera->Initialize(this);
  ApplyCustomLevelSettings();
  // Raised last, so listeners find both camera components assigned and the level's own scenery
  // switched on.
  OnLayoutLoaded(_foregroundCamera);
}

void BaseLayout::ApplyCustomLevelSettings() {
  const Ref<BlackBoard> level = BlackBoard::Instance();
  for (const CustomLevelSetting& setting : customLevelSettings) {
    // Settings hold the displayed number: with levelNumber 3 and levelNumberToStart 20, only a
    // setting for 23 in the current chapter applies. Objects are switched on here but not off, so
    // scenery meant for one level must start inactive.
    if (setting.action != CustomAction::SetActiveObject || setting.chapter != level->currentMap() ||
        setting.levelNumber != level->levelNumber + level->levelNumberToStart)
      continue;
    for (const Ref<SceneObject>& object : setting.layoutObjects) {
      if (object) object->SetActive(true);
    }
  }
}

void BaseLayout::LoadCharacter() {
  // Dropped at once, so a repeated event does not instantiate a second model.
  characterAspectRatioCamera->OnCharacterAspectRatioCameraInitialized.RemoveAll(this);
  const Shared<NivoraInGameCharacterConfig> config = ChosenCharacter();
  // A level without a character or a model ends here, and OnCharacterLoaded is not raised.
  if (!config || !config->model) return;

  const Ref<SceneObject> model = Instantiate(config->model, _characterTransform);
  model->SetLayerRecursively(Layers::Index(overrideLayer));
  const auto capsule = model->AddComponent<CapsuleCollider>();
  capsule->center = {config->capsuleColliderOffset.x, config->capsuleColliderOffset.y, 0};
  capsule->radius = config->capsuleColliderRadius;
  capsule->height = config->capsuleColliderHeight;
  // Its tap area is found through the camera that shows it, ahead of the board's.
  if (BraskInputManager::IsInstanceValid()) {
    const Ref<BraskInputManager> input = BraskInputManager::Instance();
    input->AddNewCameraForRaycast(_foregroundCamera);
    input->AddNewCameraForRaycast(Camera::Main());
  }

  const auto animator = model->GetOrAddComponent<Animator>();
  // Without a controller in the configuration, the model's animator keeps the one it has.
  if (config->animator) animator->SetController(config->animator);
  const auto character = model->GetOrAddComponent<InGameCharacterAnimator>();
  character->Init(animator, config);
  // Set before OnCharacterLoaded, so listeners can reach the animator through the system.
  // DarkenBackground also reads it from there and does nothing until it is set.
  CharacterSystem::Current()->characterAnimator = character;
  OnCharacterLoaded();
}

// Starts the tint when the character's meter fills and leaves the way back to LightenBackground,
// once the power-up animation completes. The checks come before the subscription because
// LightenBackground uses the character without testing it.
void BaseLayout::DarkenBackground() {
  const auto character = CharacterSystem::Current()->characterAnimator;
  if (!_backgroundRenderer || !character) return;
  tween::Tint(_backgroundRenderer, _darkScreenColor, DARKEN_SCREEN_TIME);
  character->PowerUpAnimationComplete.Add(this, &BaseLayout::LightenBackground);
}

void BaseLayout::LightenBackground() {
  CharacterSystem::Current()->characterAnimator->PowerUpAnimationComplete.RemoveAll(this);
  // White multiplies the sprite's colours by one, which brings back its untinted look.
  tween::Tint(_backgroundRenderer, Color::White(), DARKEN_SCREEN_TIME);
}

void BaseLayout::RecordActorRenderers(Ref<SceneNode> actor) {
  for (const Ref<Renderer>& renderer :
       actor->GetComponentsInChildren<Renderer>(Inactive::Include)) {
    const auto rules = renderer->GetComponent<RendererRules>();
    // A renderer left out of the list is neither moved nor restored.
    if (rules && rules->keepInCurrentLayer) continue;
    // A rule's custom layer wins over the default "Foreground". The view may point into the rule
    // component, so the pair below stores a copy that does not depend on that component's
    // lifetime.
    const std::string_view layer =
        rules && !rules->customLayer.empty() ? rules->customLayer : overrideLayer;
    pairsRenderersLayers.push_back({renderer, std::string(layer), renderer->sceneObject->Layer()});
  }
}

void BaseLayout::MoveRenderersToCustomLayers() {
  for (const RendererLayerPair& pair : pairsRenderersLayers) {
    // Pairs stay in the list after their actor has gone, hence the check.
    if (pair.renderer) pair.renderer->sceneObject->SetLayer(pair.customLayer);
  }
}

// Goes back to the layer noted when the actor arrived, which already includes the loader's
// overwriteLayer, and not to the layer held just before the move.
void BaseLayout::RestoreRendererLayers() {
  for (const RendererLayerPair& pair : pairsRenderersLayers) {
    if (pair.renderer) pair.renderer->sceneObject->SetLayer(pair.originalLayer);
  }
}

// Lifts the foreground camera from 53 to 65 while the objectives panel is open. The closing event
// is listened to only for that time, and LowerCharacter drops it again.
void BaseLayout::RaiseCharacterOverPopup() {
  SetDepth(_foregroundCamera, CHAR_CAM_DEPTH_OVER_SLIDER);
  NivoraObjectivesPopup::OnObjectivePanelClosed.Add(this, &BaseLayout::LowerCharacter);
}

void BaseLayout::LowerCharacter() {
  NivoraObjectivesPopup::OnObjectivePanelClosed.RemoveAll(this);
  SetDepth(_foregroundCamera, CHAR_CAM_DEPTH_GAME);
}

void BaseLayout::ZoomBackground() {
  // The event can come before Initialize has found this camera. The character's zoom and the
  // scenery's growth from 1 to 1.1 run side by side, neither waiting for the other.
  if (characterAspectRatioCamera) StartRoutine(characterAspectRatioCamera->DoCharacterZoom());
  if (_backgroundObject)
    tween::Scale(_backgroundObject, BACKGROUND_SCALE_END, BACKGROUND_SCALE_TIME)
        .SetEase(Ease::InOutQuad);
}

void BaseLayout::ShowAsBackdrop() {
  if (!_backgroundObject || !_backgroundCamera) return;
  // Jumps straight to the scale that ZoomBackground ends on, so the picture matches the one seen
  // after the zoom. Depth 58 also puts the scenery in front of the foreground camera at its usual
  // 53.
  _backgroundObject->transform->SetLocalScale(kOne * BACKGROUND_SCALE_END);
  _backgroundCamera->depth = kBackdropDepth;
}

bool BaseLayout::MoveCameraToNextPosition() {
  layoutCamera->MoveToNextPosition();
  return false;
}

void BaseLayout::OnCameraEndedMoving() {
  // Finishes the action under the current index before advancing it. With boardSteps at 2,
  // successive arrivals finish 0, 1, 2 and then 2 again, since the clamp holds the index there.
  ZRGame::Instance()->Logic->FinishOneActionAfterEndBoard(currentAfterBoardAction);
  currentAfterBoardAction = Clamp(currentAfterBoardAction + 1, 0, boardSteps);
}

void BaseLayout::AddCameras() {
  const auto builder = FindComponent<RenderTextureBuilder>();
  if (!builder) return;
  // Unset cameras may stand in this list, because the loop below skips them.
  std::vector cameras{_backgroundCamera, _middlegroundCamera, _foregroundCamera, _firstPlaneCamera,
                      _secondPlaneCamera};
  cameras.insert(cameras.end(), _otherCameras.begin(), _otherCameras.end());
  for (const Ref<Camera>& camera : cameras) {
    if (camera) builder->AddCamera(camera);
  }
}

// Both parameters are taken by value, so the routine owns copies while it waits for the asset;
// references could dangle once the caller has returned.
Routine BaseLayout::LoadModel(std::string modelPath, Action<Ref<SceneObject>> callback) {
  callback(co_await Assets::InstantiateAsync(modelPath));
}

}  // namespace quillmoor
