#pragma once

#include "engine/scene/CallList.h"
#include "game/Game.h"

namespace quillmoor {

/// Watches one layer of an animator and says when it enters one of the named states.
class AnimatorObserver final : public Component {
  ENGINE_TYPE(AnimatorObserver, Component)

 public:
  Ref<Animator> animator;
  int layerIndex = 0;
  std::vector<std::string> states;  ///< Full paths: "Base Layer.Idle".
  CallList<std::string> OnStateChange;

  bool Initialized() const { return _initialized; }
  /// The named state that was entered last.
  const std::string& CurrentState() const { return _currentState; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Initialize();
  void GiveUp(std::string_view reason);

  std::map<int, std::string> _stateHashes;
  bool _initialized = false;
  std::optional<int> _currentStateHash;
  std::string _currentState;
};

}  // namespace quillmoor
