#pragma once

#include "engine/reflect/Value.h"
#include "game/Game.h"
#include "game/match3/characters/ActionSequence.h"

namespace quillmoor {

class AbstractAction;
class Character;

/// The base of a character's two controllers, its animator and its runner.
class CharacterController : public Component {
  ENGINE_TYPE(CharacterController, Component)

 public:
  virtual void InitController(Ref<quillmoor::Character> owner);
  virtual void DestroyController() {}
  /// The character above it.
  Ref<quillmoor::Character> MyCharacter();

 protected:
  Ref<quillmoor::Character> character;
};

/// Plays a character's actions one after another, in a cycle: each runs once its conditions
/// allow, hands control back by finishing, and the runner moves on. Keeps the blackboard.
class CharacterActions : public CharacterController {
  ENGINE_TYPE(CharacterActions, CharacterController)

 public:
  std::vector<Ref<AbstractAction>> actions;
  bool isChangeStateLock = false;  ///< Holds other characters' changes of this one's state.
  int currentActionIndex = -1;
  int executedLoops = 0;

  std::string CharacterName();
  Ref<AbstractAction> CurrentAction() const;

  void InitController(Ref<quillmoor::Character> owner) override;
  void DestroyController() override;
  void NextAction();
  /// What happens when the current action finishes: it is left and the next one comes.
  void OnActionFinished();
  void ChangeState(const std::string& stateName);
  /// An array of the actions' entries.
  std::string Serialize() const;
  /// Builds the actions from such an array; a kind that is unknown stops it with an error.
  void Deserialize(const std::string& json);

  void SetTemporalData(std::string_view key, Value value);
  Value GetTemporalData(std::string_view key);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void OnLevelLoaded();
  void OnGameEnded() { gameEnded = true; }
  void Enter();
  Routine StartWhenRendered();
  Routine NextActionNextFrame();

  bool _initAndReady = false;
  bool gameEnded = false;
  ActionSequence::PassGuard _pass;
  bool _advanceQueued = false;
};

}  // namespace quillmoor
