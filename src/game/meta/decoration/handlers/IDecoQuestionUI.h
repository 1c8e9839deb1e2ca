#pragma once

#include "engine/ui/canvas/RectTransform.h"
#include "game/Game.h"
#include "game/meta/world/IHideable.h"

namespace quillmoor {

class MetaDecoChoiceUIHandler;

/// A decoration picker as its handlers see it: the story choice window, the estate store front
/// and the store front's pages.
class IDecoQuestionUI : public IHideable {
 public:
  /// The handler on top, or none.
  virtual Shared<MetaDecoChoiceUIHandler> GetCurrentDecoChoiceUIHandler() = 0;
  virtual void CloseUI() = 0;
  virtual void ReturnCancelEvent(Shared<DecoQuestion> decoQuestion,
                                 Shared<DecoChoice> decoChoice) = 0;
  virtual void ReturnConfirmationEvent(Shared<DecoQuestion> decoQuestion,
                                       Shared<DecoChoice> decoChoice) = 0;
  /// A purchase moved a decoration set forward.
  virtual void HandleDecoSetProgression(Shared<DecoChoice> decoChoice) = 0;
  virtual void ChangeAcceptButtonVisibility(bool isVisible) = 0;
  virtual void MarkSelection(Shared<DecoChoice> selectedDecoChoice) = 0;
  /// Where a set's completion is celebrated, or none.
  virtual Ref<RectTransform> GetCelebrationAnchor() = 0;
};

}  // namespace quillmoor
