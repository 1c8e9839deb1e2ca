#pragma once

#include "game/ui/windows/transitions/ScreenTransition.h"

namespace quillmoor {

struct ScreenTransitionsList {
  static constexpr std::string_view LOADING_BAR_TRANSITION = "LoadingBarTransition";
  static constexpr std::string_view DEFAULT_MATCH_3_TRANSITION = "DefaultMatch3Transition";
  static constexpr std::string_view META_GAME_TRAVEL_TRANSITION = "MetaGameTravelScreenTransition";
  static constexpr std::string_view LOADING_SCREEN_TRANSITION = "LoadingScreenTransition";
  static constexpr std::string_view UPGRADE_SCREEN_TRANSITION = "UpgradeTransition";
};

/// The stack of screen transitions; a service. Push one, await its intro, load, and pop it.
class TransitionManager : public Component {
  ENGINE_TYPE(TransitionManager, Component)

 public:
  /// Moves under the window canvas, which it first brings into being if need be.
  Task<> Initialize();

  /// Locks input until the pop. Gives nothing for an unknown id or a transition that is no `T`.
  template <class T = ScreenTransition>
  Ref<T> PushTransition(std::string_view id) {
    return Push(id, T::StaticType()).template As<T>();
  }
  void PopTransition();

  template <class T = ScreenTransition>
  Ref<T> GetActiveTransition() const {
    return Top().As<T>();
  }

 protected:
  void Awake() override;

 private:
  Ref<ScreenTransition> Push(std::string_view id, const Type& kind);
  Ref<ScreenTransition> Top() const;

  OrderedMap<std::string, Ref<ScreenTransition>> _transitionsDictionary;
  Shared<StateMachine> _transitionStateMachine;
};

}  // namespace quillmoor
