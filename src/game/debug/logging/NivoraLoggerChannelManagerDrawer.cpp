/*
 * Shows a toggle for each log channel and stores every flip in the preferences. Enabling the panel
 * collects the channel names from the attributes of described classes and builds the rows;
 * switching all channels stores each state first and then rebuilds the rows from what is stored.
 */
#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Toggle.h"
#include "game/common/reflection/ReflectionHelper.h"
#include "game/debug/logging/NivoraLogger.h"

namespace quillmoor {

/// A panel with a switch for each log channel.
class NivoraLoggerChannelManagerDrawer : public Component {
  ENGINE_TYPE(NivoraLoggerChannelManagerDrawer, Component)

 public:
  /// Lists the channels that the described classes name.
  void RefreshExistingChannels();
  void ActivateAll() { SetAll(true); }
  void DeactivateAll() { SetAll(false); }

 protected:
  void OnEnable() override { RefreshExistingChannels(); }

 private:
  static void SetChannel(const std::string& channel, bool active);
  void SetAll(bool active);
  void DrawLayout();

  Ref<Transform> _list;
  Ref<Toggle> _toggleTemplate;
  // Being a set, it gives a channel named by several classes a single row, and keeps the rows in
  // name order.
  std::set<std::string> _existingChannels;
};

ENGINE_DESCRIBE(NivoraLoggerChannelManagerDrawer) {
  ENGINE_FIELDS(_list, _toggleTemplate);
  ENGINE_METHODS(RefreshExistingChannels, ActivateAll, DeactivateAll);
}

void NivoraLoggerChannelManagerDrawer::RefreshExistingChannels() {
  _existingChannels.clear();
  for (const Type* type : ReflectionHelper::GetTypesWithAttribute(NivoraLoggerChannelAttribute)) {
    _existingChannels.insert(type->Attribute(NivoraLoggerChannelAttribute).As<std::string>());
  }
  DrawLayout();
}

void NivoraLoggerChannelManagerDrawer::SetChannel(const std::string& channel, bool active) {
  if (active) {
    NivoraLoggerChannelManager::ActivateChannel(channel);
  } else {
    NivoraLoggerChannelManager::DeactivateChannel(channel);
  }
}

void NivoraLoggerChannelManagerDrawer::SetAll(bool active) {
  for (const std::string& channel : _existingChannels) SetChannel(channel, active);
  // The toggles do not follow the preferences by themselves, so they are rebuilt to show the new
  // states.
  DrawLayout();
}

void NivoraLoggerChannelManagerDrawer::DrawLayout() {
  // Old rows go first, or each refresh would add a second copy of the list.
  for (const Ref<Transform>& row : _list->Children()) Destroy(row->sceneObject);
  for (const std::string& channel : _existingChannels) {
    const Ref<Toggle> toggle = Instantiate(_toggleTemplate, _list);
    toggle->GetComponentInChildren<Text>()->SetText(channel);
    toggle->SetIsOnWithoutNotify(NivoraLoggerChannelManager::IsChannelActive(channel));
    // The name is captured by value, because the callback runs long after the loop variable has
    // gone.
    toggle->onValueChanged.Add(this, [channel](bool active) { SetChannel(channel, active); });
  }
}

}  // namespace quillmoor
