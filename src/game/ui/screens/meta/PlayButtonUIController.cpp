/*
 * Shows the next level's number and difficulty on the play button, and remembers its sprite so
 * that a later restyling can be undone. Start runs SetUp, which subscribes to progress and map
 * changes, writes the number and then awaits SetupPlayButtonImage. That last step is virtual: the
 * base button asks the current game mode for the level, while the win popup's button works it out
 * from the progress on the map just played. Later events refresh the number only, not the picture.
 */
#include "game/ui/screens/meta/PlayButtonUIController.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/levels/LevelDataController.h"
#include "game/match3/levels/building/Utils.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/meta/world/launch/IMatch3GameMode.h"
#include "game/save/areas/progress/PlanetProgression.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/ui/difficulty/DifficultyConfigurators.h"
#include "game/ui/screens/localization/Localization.h"

namespace quillmoor {

ENGINE_DESCRIBE(PlayButtonUIController) {
  ENGINE_FIELDS(_mapName, _levelNumberText, _playButtonImage, _hudAnimationTarget,
                _difficultlyConfigurator, _animator);
}
ENGINE_DESCRIBE(WinPopupPlayButtonUIController) { ENGINE_FIELDS(_playButtonDisabledSprite); }

namespace {

// Tests for the instance before touching it; callers get null when there is no BlackBoard and must
// handle that.
Shared<IMatch3GameMode> CurrentGameMode() {
  return BlackBoard::IsInstanceValid() ? BlackBoard::Instance()->gameMode : nullptr;
}

}  // namespace

void PlayButtonUIController::Start() { SetUp(); }

Task<> PlayButtonUIController::SetUp() {
  // Has to be set before SetupPlayButtonImage runs, because the win popup's override reads the
  // progress from it.
  _memoryCard = Service::Get<MemoryCard>();
  save::PlanetProgression::OnUpdatedProgression.Add(this,
                                                    &PlayButtonUIController::RefreshLevelNumber);
  BlackBoard::OnMapChanged.Add(this, &PlayButtonUIController::RefreshLevelNumber);
  RefreshLevelNumber();
  co_await SetupPlayButtonImage();
}

// Both events belong to their classes and not to an instance, so they can outlive this button and
// would call into a destroyed object.
void PlayButtonUIController::OnDestroy() {
  save::PlanetProgression::OnUpdatedProgression.Remove(this,
                                                       &PlayButtonUIController::RefreshLevelNumber);
  BlackBoard::OnMapChanged.Remove(this, &PlayButtonUIController::RefreshLevelNumber);
}

void PlayButtonUIController::RefreshLevelNumber() {
  const auto mode = CurrentGameMode();
  // Without a mode the old text stays in place.
  if (!_levelNumberText || !mode) return;
  const Ref<Localization> table = Localization::Current();
  const int next = mode->nextLevelNumber();
  // Without a localization table the plain digits are used, so 1250 becomes "1250".
  _levelNumberText->SetText(table ? table->GetNumberFormatted(next) : std::to_string(next));
}

// A missing mode, level or configurator skips only the difficulty; the sprite is still remembered
// and the event still raised.
Task<> PlayButtonUIController::SetupPlayButtonImage() {
  const auto mode = CurrentGameMode();
  if (mode && mode->HasLevelsToPlay() && _difficultlyConfigurator) {
    const Shared<LevelInfo> level = co_await mode->GetLevelInfo(mode->nextLevelNumber(), "");
    // The configurator is checked again, as it may have gone while the level info was loading.
    if (level && _difficultlyConfigurator) {
      _difficultlyConfigurator->SetupWithDifficulty(level->messagedDifficultyCategory);
    }
  }
  // Comes after the difficulty set-up and before the event, so the remembered sprite is the one
  // from before listeners restyle the button.
  RememberInitialSprite();
  OnPlayButtonImageReady(this);
}

void PlayButtonUIController::RememberInitialSprite() {
  if (_playButtonImage) _playButtonInitialSprite = _playButtonImage->sprite;
}

bool PlayButtonUIController::isHidden() const {
  // A button without an image counts as hidden.
  return !_playButtonImage || !_playButtonImage->sceneObject->ActiveSelf();
}

void PlayButtonUIController::Show() {
  // canBeShown only blocks showing: setting it to false does not hide a visible button, and Hide
  // ignores it.
  if (canBeShown && _playButtonImage) _playButtonImage->sceneObject->SetActive(true);
}

void PlayButtonUIController::Hide() {
  if (_playButtonImage) _playButtonImage->sceneObject->SetActive(false);
}

void PlayButtonUIController::SetHighlight(bool highlighted) {
  if (_animator) _animator->SetBool("Highlight", highlighted);
  // Recorded even without an animator, so isHighlighted still reports the last request.
  _isHighlighted = highlighted;
}

void PlayButtonUIController::SetPlayButtonSprite(Shared<Sprite> sprite) {
  if (_playButtonImage) _playButtonImage->sprite = std::move(sprite);
}

Shared<Sprite> PlayButtonUIController::playButtonSprite() const {
  return _playButtonImage ? _playButtonImage->sprite : nullptr;
}

// Useful only once SetupPlayButtonImage has finished, as the remembered sprite is null until then.
void PlayButtonUIController::ResetPlayButtonSprite() {
  SetPlayButtonSprite(_playButtonInitialSprite);
}

void WinPopupPlayButtonUIController::Awake() {
  Base::Awake();
  // Replaces the default "Primary", which stays when there is no BlackBoard. SetupPlayButtonImage
  // looks up both progress and level by this name.
  if (BlackBoard::IsInstanceValid()) _mapName = BlackBoard::Instance()->currentMap();
}

Task<> WinPopupPlayButtonUIController::SetupPlayButtonImage() {
  const auto progression = _memoryCard ? _memoryCard->planetProgression : nullptr;
  // The fallback of -1 makes the lookup below start at index 0, the first level. With 11 as the
  // last finished index, it asks for 12.
  const int last =
      progression ? progression->LastLevelIndexFinished(_mapName, QuillmoorConstants::LEVEL_NODES)
                  : -1;
  const Shared<LevelNodeInfo> next =
      GameManager::IsInstanceValid() ? LevelDataController::GetLevelNodeInfoFromMap(
                                           GameManager::Instance()->mapConfig, _mapName, last + 1)
                                     : nullptr;
  // No node at that index, or no GameManager to ask, gives the disabled sprite, and no level file
  // is loaded.
  if (!next) {
    SetPlayButtonSprite(_playButtonDisabledSprite);
  } else {
    const Shared<LevelInfo> level = co_await Utils::LoadLevelFile(next->filename);
    if (level && _difficultlyConfigurator)
      _difficultlyConfigurator->SetupWithDifficulty(level->messagedDifficultyCategory);
  }
  // Runs on both paths, so after the last level ResetPlayButtonSprite returns to the disabled
  // sprite.
  RememberInitialSprite();
}

}  // namespace quillmoor
