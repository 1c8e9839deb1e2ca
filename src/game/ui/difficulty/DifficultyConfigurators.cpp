/*
 * Restyles objects, images, labels and instantiated prefabs to suit the difficulty of a level. A
 * setup starts in Awake, in SetupWithDifficulty or in a RootDifficultyConfigurator; each of them
 * settles which difficulty to show, records it in currentDifficulty and hands it to the concrete
 * class's InternalSetupWithDifficulty. Classes with a _difficultyMap read it through Lookup, which
 * falls back to the entry of the default difficulty. The prefab and coin classes finish in
 * coroutines, so their result may appear after the setup call has returned, and both check on
 * resuming that the component still exists.
 */
#include "game/ui/difficulty/DifficultyConfigurators.h"

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/config/LevelConfigs.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/services/LiveEvents.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/screens/localization/components/ComponentLocalizer.h"

namespace quillmoor {

namespace {

/// What a level of that difficulty pays at its end.
int RewardFor(const EndGameConfig* config, MessagedDifficultyCategory difficulty) {
  // A missing config counts as no reward, and a category without a case of its own gets the normal
  // amount.
  if (!config) return 0;
  switch (difficulty) {
    case MessagedDifficultyCategory::SuperHard:
      return config->SuperHardLevelRewardAmount;
    case MessagedDifficultyCategory::Hard:
      return config->HardLevelRewardAmount;
    default:
      return config->NormalLevelRewardAmount;
  }
}

}  // namespace

// _isEndOfContentActive is not listed because Awake works it out from the event id.
ENGINE_DESCRIBE(DynamicDifficultlyConfigurator) {
  type.FullName("Code.Quillmoor.UI.DynamicDifficultlyConfigurator");
  ENGINE_FIELDS(_endOfContentEventId, _executeOnAwake, _defaultDifficulty);
}
ENGINE_DESCRIBE(ActivatorDifficultyConfigurator) {
  type.FullName("Code.Quillmoor.UI.ActivatorDifficultyConfigurator");
  ENGINE_FIELDS(_targetGameObject, _difficultyMap);
}
// _objectsCompilation is not listed because the first setup derives it from _difficultyMap.
ENGINE_DESCRIBE(GameObjectToggleDifficultyConfigurator) {
  type.FullName("Code.Quillmoor.UI.GameObjectToggleDifficultyConfigurator");
  ENGINE_FIELDS(_difficultyMap);
}
ENGINE_DESCRIBE(ImageDifficultyConfiguration) { ENGINE_FIELDS(spriteToLoad, color); }
ENGINE_DESCRIBE(ImageDifficultyConfigurator) {
  type.FullName("Code.Quillmoor.UI.ImageDifficultyConfigurator");
  ENGINE_FIELDS(_image, _difficultyMap);
}
// The current copy and its reference are running state, so only the anchor, the position flag and
// the map are listed.
ENGINE_DESCRIBE(PrefabInstantiatorDifficultyConfigurator) {
  type.FullName("Code.Quillmoor.UI.PrefabInstantiatorDifficultyConfigurator");
  ENGINE_FIELDS(_instantiationAnchor, _worldPositionStays, _difficultyMap);
}
ENGINE_DESCRIBE(TextLabelDifficultyConfiguration) { ENGINE_FIELDS(localizationKey, textColor); }
ENGINE_DESCRIBE(TextLabelDifficultyConfigurator) {
  type.FullName("Code.Quillmoor.UI.TextLabelDifficultyConfigurator");
  ENGINE_FIELDS(_targetText, _componentLocalizer, _difficultyMap);
}
ENGINE_DESCRIBE(CoinsTextDifficultyConfigurator) {
  type.FullName("Code.Quillmoor.UI.CoinsTextDifficultyConfigurator");
  ENGINE_FIELDS(_textFormat, _targetText, _componentLocalizer);
}
ENGINE_DESCRIBE(RootDifficultyConfigurator) {
  type.FullName("Code.Quillmoor.UI.RootDifficultyConfigurator");
  ENGINE_FIELDS(_dynamicDifficultlyConfigurators);
}

void DynamicDifficultlyConfigurator::Awake() {
  const auto events = Service::Get<LiveEvents>();
  // Read once here; later setups, including those from a root, go by this stored answer and do not
  // ask the service again.
  _isEndOfContentActive = events && events->IsEventActive(_endOfContentEventId);
  currentDifficulty = _defaultDifficulty;
  // Even without a setup of its own, the component leaves Awake with the event flag and
  // currentDifficulty filled in.
  if (!_executeOnAwake) return;
  const Shared<LevelInfo> level =
      BlackBoard::IsInstanceValid() ? BlackBoard::Instance()->levelInfo() : nullptr;
  MessagedDifficultyCategory difficulty = _defaultDifficulty;
  // Without a level, or while the event is active, the default chosen above stands.
  if (!_isEndOfContentActive && level) difficulty = level->messagedDifficultyCategory;
  currentDifficulty = difficulty;
  InternalSetupWithDifficulty(difficulty);
}

void DynamicDifficultlyConfigurator::SetupWithDifficulty(MessagedDifficultyCategory difficulty) {
  if (_isEndOfContentActive) difficulty = _defaultDifficulty;
  currentDifficulty = difficulty;
  InternalSetupWithDifficulty(difficulty);
}

void ActivatorDifficultyConfigurator::InternalSetupWithDifficulty(
    MessagedDifficultyCategory difficulty) {
  // Lookup returns a pointer so that a missing entry differs from a stored false: with no entry
  // the object keeps its present state.
  const bool* active = Lookup(_difficultyMap, difficulty);
  if (active && _targetGameObject) _targetGameObject->SetActive(*active);
}

void GameObjectToggleDifficultyConfigurator::InternalSetupWithDifficulty(
    MessagedDifficultyCategory difficulty) {
  // Built once, on the first setup with a non-empty map. An object mapped to several difficulties
  // is listed once.
  if (_objectsCompilation.empty()) {
    for (const auto& [key, object] : _difficultyMap) {
      if (std::ranges::find(_objectsCompilation, object) == _objectsCompilation.end())
        _objectsCompilation.push_back(object);
    }
  }
  // Hiding must come before showing, since the chosen object is in this list too. If neither the
  // difficulty nor the default has an entry, the whole set stays hidden.
  for (const Ref<SceneObject>& object : _objectsCompilation) {
    if (object) object->SetActive(false);
  }
  const Ref<SceneObject>* found = Lookup(_difficultyMap, difficulty);
  if (found && *found) (*found)->SetActive(true);
}

void ImageDifficultyConfigurator::InternalSetupWithDifficulty(
    MessagedDifficultyCategory difficulty) {
  ReleaseConfiguration(_difficultyConfiguration);
  // Points into _difficultyMap and owns nothing, so the entry must stay in the map for as long as
  // this is set.
  _difficultyConfiguration = Lookup(_difficultyMap, difficulty);
  if (!_difficultyConfiguration || !_image) return;
  _image->color = _difficultyConfiguration->color;
  // An entry without a sprite changes only the colour and keeps the sprite already shown.
  if (_difficultyConfiguration->spriteToLoad)
    _image->SetSprite(_difficultyConfiguration->spriteToLoad);
}

void PrefabInstantiatorDifficultyConfigurator::InternalSetupWithDifficulty(
    MessagedDifficultyCategory difficulty) {
  // Removes the previous copy before the reference is replaced, because CleanConfigurator needs
  // the old reference to decide whether to destroy it.
  CleanConfigurator();
  const AssetReference* found = Lookup(_difficultyMap, difficulty);
  _activeConfiguration = found ? *found : AssetReference();
  // The task is not awaited; _activeConfiguration is what tells it, once it resumes, whether its
  // copy is still wanted.
  if (_activeConfiguration) Instantiate(_activeConfiguration);
}

// Takes the reference by value so that it survives the suspension while the member may change. If
// setups go Hard, Normal, Hard before anything has loaded, both Hard loads match the active
// reference; the first to finish is kept, and the second finds _instantiatedObject set and
// destroys its own copy.
Task<> PrefabInstantiatorDifficultyConfigurator::Instantiate(AssetReference reference) {
  const Ref<SceneObject> instance = co_await reference.InstantiateAsync(_instantiationAnchor);
  if (!instance) co_return;
  // A later setup, or the end of this configurator, has made this copy unwanted.
  if (IsDestroyed() || !(reference == _activeConfiguration) || _instantiatedObject) {
    Destroy(instance);
    co_return;
  }
  // Moves the copy to the anchor's origin unless it is to keep the position it was instantiated
  // with.
  if (!_worldPositionStays) instance->transform->SetLocalPosition({});
  _instantiatedObject = instance;
}

void PrefabInstantiatorDifficultyConfigurator::CleanConfigurator() {
  if (_instantiatedObject && _activeConfiguration) Destroy(_instantiatedObject);
  _instantiatedObject = nullptr;
  // Clearing the reference also disowns a load still under way, which no longer matches when it
  // resumes.
  _activeConfiguration = AssetReference();
}

void TextLabelDifficultyConfigurator::InternalSetupWithDifficulty(
    MessagedDifficultyCategory difficulty) {
  const TextLabelDifficultyConfiguration* found = Lookup(_difficultyMap, difficulty);
  if (!found || !_targetText) return;
  // An empty key means that the entry changes only the colour.
  if (!found->localizationKey.empty()) _targetText->SetText(Localized(found->localizationKey));
  _targetText->color = found->textColor;
}

void TextLabelDifficultyConfigurator::CleanConfigurator() {
  // The localizer's own text takes precedence; without a localizer the label goes back to the
  // entry of the default difficulty.
  if (_componentLocalizer && _targetText) {
    _targetText->SetText(_componentLocalizer->GetLocalizedText());
  } else {
    InternalSetupWithDifficulty(_defaultDifficulty);
  }
}

void CoinsTextDifficultyConfigurator::InternalSetupWithDifficulty(
    MessagedDifficultyCategory difficulty) {
  ShowBonus(difficulty);
}

Task<> CoinsTextDifficultyConfigurator::ShowBonus(MessagedDifficultyCategory difficulty) {
  const AssetHandle<EndGameConfig> load = Assets::Load<EndGameConfig>(EndGameConfig::kAddress);
  const Shared<EndGameConfig> config = co_await load;
  // Released before the checks below so that no early return can skip it; config holds its own
  // share of the asset.
  load.Release();
  if (!config || IsDestroyed() || !_targetText) co_return;
  // With rewards of 20 for a normal level and 50 for a hard one, Hard shows 30 and Normal shows 0.
  // A reward below the normal one is also shown as 0, not as a negative number.
  const int bonus = std::max(0, RewardFor(config.get(), difficulty) -
                                    RewardFor(config.get(), MessagedDifficultyCategory::Normal));
  _targetText->SetText(Localized(_textFormat, bonus));
}

void CoinsTextDifficultyConfigurator::CleanConfigurator() {
  if (_componentLocalizer && _targetText) {
    _targetText->SetText(_componentLocalizer->GetLocalizedText());
  } else {
    // This path loads the config again, so the text changes only when that load is done.
    InternalSetupWithDifficulty(_defaultDifficulty);
  }
}

void RootDifficultyConfigurator::InternalSetupWithDifficulty(
    MessagedDifficultyCategory difficulty) {
  for (const auto& child : _dynamicDifficultlyConfigurators) {
    if (!child) continue;
    // Makes the same substitution as SetupWithDifficulty, but by the child's own event flag and
    // default, so children of one root may show different difficulties.
    const MessagedDifficultyCategory own =
        child->_isEndOfContentActive ? child->_defaultDifficulty : difficulty;
    child->currentDifficulty = own;
    child->InternalSetupWithDifficulty(own);
  }
}

void RootDifficultyConfigurator::CleanConfigurator() {
  for (const auto& child : _dynamicDifficultlyConfigurators) {
    // Each child cleans up in its own way; a root has no look of its own to restore.
    if (child) child->CleanConfigurator();
  }
}

}  // namespace quillmoor
