/*
 * Declares a component that filters pick events by question: four handlers share one tracked list,
 * and each feeds its own call list.
 */
#pragma once

#include "engine/scene/CallList.h"
#include "game/Game.h"

namespace quillmoor {

/// Turns the picks of chosen spots into reactions set up in the scene.
class DecoChoiceObserver : public Component {
  ENGINE_TYPE(DecoChoiceObserver, Component)

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool IsTracked(const Shared<DecoQuestion>& question) const;
  void HandleCancelled(Shared<DecoQuestion> question);
  void HandleSaved(Shared<DecoQuestion> question);
  void HandleStarted(Shared<DecoQuestion> question, std::string id);
  void HandleSelected(Shared<DecoQuestion> question, std::string id);

  // While this is empty no reaction runs. The started and selected lists below carry an id, the
  // other two nothing.
  std::vector<Shared<DecoQuestion>> _trackedDecoQuestions;
  CallList<> _onDecoCancelled;
  CallList<> _onDecoSaved;
  CallList<std::string> _onDecoStarted;
  CallList<std::string> _onDecoSelected;
};

}  // namespace quillmoor
