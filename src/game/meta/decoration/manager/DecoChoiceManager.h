#pragma once

#include "engine/scene/CallList.h"
#include "game/Game.h"
#include "game/meta/world/story/MetaBlackboardListener.h"

namespace quillmoor {

class DecoChoiceObject;

/// An editor-bound list that receives the chosen decoration's id.
using EngineEventDecoSelection = CallList<std::string>;

/// Sits at a decoration spot and keeps its object in step with the story blackboard: it shows the
/// chosen choice, previews, cancels, restores the stored pick, and supports re-decoration.
class DecoChoiceManager : public MetaBlackboardObserver {
  ENGINE_TYPE(DecoChoiceManager, MetaBlackboardObserver)

 public:
  static constexpr char CANCEL_EVENT_CONTEXT[] = "Cancel";

  static inline Event<Shared<DecoQuestion>> decoCancelled;
  /// Not on replay, unless re-decorating.
  static inline Event<Shared<DecoQuestion>> decoSaved;
  /// The first selection after a start signal.
  static inline Event<Shared<DecoQuestion>, std::string> decoStarted;
  /// A selection that changes the shown choice.
  static inline Event<Shared<DecoQuestion>, std::string> decoSelected;

  const Shared<DecoQuestion>& decoQuestion() const { return _decoQuestion; }
  bool canRedeco() const { return _canRedeco; }
  bool isRedeco = false;

  /// Makes the shown object the one to restore, and treats later previews as choices.
  void PrepareRedeco();
  void CancelRedeco();
  /// Completes the pick through the decoration service and drops the superseded object.
  void Accept(Shared<DecoChoice> selectedChoice, bool save);
  /// Shows a choice at the spot.
  Task<> Load(Shared<DecoChoice> choice);
  void PlayAudioClip(const std::string& soundKey);
  /// The camera's completion when it has reached the spot.
  Routine CompleteCameraFocus(float duration);

  /// What is shown now; none while nothing is.
  Ref<DecoChoiceObject> currentChoiceObject() const { return _currentChoiceObject; }
  const std::string& currentId() const { return _currentId; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnDecoEventStarted(std::string context, bool isReplay);
  void OnDecoEvent(std::string context, bool isReplay);
  void OnDecoSaved(std::string context, bool isReplay);
  Task<> OnDecoLoad(std::string context);
  Task<> SelectionMade(std::string id);
  void CancelSelection();
  Task<> NewPremiumDecoMoment(Shared<DecoSet> decoSet);

  Ref<DecoChoiceObject> _orignalChoiceObject;  ///< Shown before any pick, restored by a cancel.
  Shared<DecoQuestion> _decoQuestion;
  Ref<Transform> _decoAnchor;  ///< Leave empty to use this transform as the anchor.
  bool _canRedeco = true;
  bool _sendStartEventOnRedeco = false;
  CallList<> _onDecoCancelled;
  CallList<> _onDecoSaved;
  EngineEventDecoSelection _onDecoStarted;
  EngineEventDecoSelection _onDecoSelected;

  Ref<DecoChoiceObject> _currentChoiceObject;
  bool _executeOnDecoStartedEvent = false;
  bool _isMovingCamera = false;
  std::string _currentId;
  std::string _startingId;
  int _loadGeneration = 0;  ///< Tells a superseded load from the latest.
  Shared<MetaDecoService> _metaDecoService;
};

}  // namespace quillmoor
