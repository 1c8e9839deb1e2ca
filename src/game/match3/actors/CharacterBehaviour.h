#pragma once

#include "game/Game.h"

namespace quillmoor {

class AbstractBaseBehaviour;
class Board;
class CharacterBehaviour;
struct ObjectiveTileData;

/// Asks for its character's death once the character has been worn down.
class CharacterDeathCondition : public Component {
  ENGINE_TYPE(CharacterDeathCondition, Component)

 public:
  /// With the condition's object, which is its character's.
  static inline Event<Ref<SceneObject>> OnCharacterDeathNeeded;

  void TriggerOnCharacterDeathNeeded();
};

/// Counts the tiles that the player destroys towards the character's death: so many of a kind or
/// colour, each counting its value.
class CharacterDestroyTilesCondition : public CharacterDeathCondition {
  ENGINE_TYPE(CharacterDestroyTilesCondition, CharacterDeathCondition)

 public:
  /// A counted tile whose counter update waits for its flyer; the flyer tells only its kind.
  struct WaitingTile {
    Ref<AbstractTile> tile;
    int tileType = 0;
    int tileColor = 0;
    bool waiting = true;
  };

  static inline Event<Shared<DestroyTilesPair>> OnConditionTilesDestroyed;

  Shared<DestroyTilesPair> tilePair;
  bool waitForAnimation = false;  ///< Count a tile once its flyer has reached the counter.
  bool inmortal = false;          ///< It cannot be worn down: nothing is counted.
  Ref<CharacterBehaviour> characterBehaviour;
  bool isOperative = false;
  std::vector<Shared<std::vector<Ref<AbstractTile>>>>
      matchesList;  ///< The very lists of the matches.
  std::vector<Ref<AbstractTile>> tilesMatchedList;
  std::vector<Shared<WaitingTile>> waitingTiles;

  int CurrentLife() const;
  float CurrentLifePercentage() const;
  std::vector<ObjectiveTileData> GetObjectiveTiles() const;
  void Enable();
  void Disable();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleOnEnable(Ref<CharacterBehaviour> character);
  void HandleOnDisable(Ref<CharacterBehaviour> character);
  void HandleOnAnyTileDestroyed(Ref<AbstractTile> tile);
  void HandleOnSpecificTileReachedUI(Ref<SendSpecificTileToUI> sender,
                                     const ObjectiveTileIdentity& tile);
  void TileDestroyed(Ref<AbstractTile> tile);
  void UpdateDestroyTileCondition(Ref<AbstractTile> tile);
  Routine DelayedCheckAndUpdate(Ref<AbstractTile> tile);

  bool _followsDestroyed = false;
};

/// A board actor's character: it follows the active board, is hit and dies, and announces what
/// its behaviour, its action controller and the characters director follow.
class CharacterBehaviour : public Component {
  ENGINE_TYPE(CharacterBehaviour, Component)

 public:
  /// With the remaining count and the tile colour.
  static inline Event<Ref<CharacterBehaviour>, int, int> OnDestroyConditionInitialized;
  /// With the count, whether at once, and the tiles counted.
  static inline Event<Ref<CharacterBehaviour>, int, bool, int> OnUpdateTileCounter;
  static inline Event<Ref<CharacterBehaviour>> OnDead;
  static inline Event<Ref<CharacterBehaviour>> OnEnable;
  static inline Event<Ref<CharacterBehaviour>> OnDisable;
  /// A behaviour of this character has ended an act, or has been disabled or has died.
  static inline Event<Ref<CharacterBehaviour>> OnCharacterDone;

  std::string voiceAudioEvent;
  std::string hitVoiceAudioEvent;
  std::string dieVoiceAudioEvent;
  bool charBlocksInput = true;  ///< Handed to the director with each turn.
  Ref<Animator> myAnimator;     ///< Plays "Hit" and "Die".
  Ref<CharacterDestroyTilesCondition> destroyTilesCondition;
  bool canDie = true;
  Ref<AbstractBaseBehaviour> behaviour;
  Ref<Board> myBoard;
  bool isEnabled = false;  ///< The last state announced.

  bool CanDie() const { return canDie; }
  bool IsEnabled() const { return isEnabled; }
  Ref<AbstractBaseBehaviour> Behaviour() const { return behaviour; }

  void SetBoard(Ref<Board> board) { myBoard = board; }
  void UpdateState(bool enable);
  virtual void RaiseOnCharacterDone();
  virtual void Hit();
  virtual void Die();
  virtual void UpdateTileCounter(int count, bool immediate, int tilesCount);
  void BecomeImmortal() { canDie = false; }
  void DoSound() {}
  void PlayHitVoice() {}

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleOnActiveBoardChange(Ref<Board> board);
  void HandleOnGameUiLoaded();
  Routine UpdateStateWhenUiExists(bool enable);

  std::optional<bool> _stateOnceUiExists;  ///< For a character that is hidden with its board.
};

/// Keeps an object's renderers hidden until the blurred popup background has been captured.
class WaitForBlurToRender : public Component {
  ENGINE_TYPE(WaitForBlurToRender, Component)

 public:
  std::vector<Ref<Renderer>> renderers;
  bool rendering = true;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleOnBlurScreenshotTaken();
};

}  // namespace quillmoor
