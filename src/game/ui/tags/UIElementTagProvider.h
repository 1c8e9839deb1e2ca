#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Lets tutorials find a control by a tag, and hear when it appears or is pressed.
class UIElementTagProvider : public Component {
  ENGINE_TYPE(UIElementTagProvider, Component)

 public:
  using Tags = std::vector<Shared<UIElementTag>>;

  static inline Event<const Tags&> OnUIElementClicked;
  static inline Event<const Tags&> OnIgnoreEngineInputClicked;
  static inline Event<Ref<UIElementTagProvider>> OnUIElementTagProviderBecomesActive;

  Tags& tags() { return _tags; }
  /// Bound to the control's button.
  void OnClick() { OnUIElementClicked(_tags); }
  void OnIgnoreEngineInputClick() { OnIgnoreEngineInputClicked(_tags); }

 protected:
  void OnEnable() override;

 private:
  Tags _tags;
  bool _hasBecomeActive = false;
};

}  // namespace quillmoor
