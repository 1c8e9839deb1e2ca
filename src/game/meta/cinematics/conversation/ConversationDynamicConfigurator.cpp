/*
 * Restyles the conversation stage by passing one look to each registered part. The configurator
 * skips a look that is already active, unless told to bypass that check, and then calls its parts
 * in list order. The image and text parts each search their own map for the look, fall back to
 * their default record when it has no entry, and apply the record to their target.
 */
#include "game/meta/cinematics/conversation/ConversationDynamicConfigurator.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractConversationDynamicConfiguration) {}
ENGINE_DESCRIBE(ConversationDynamicImageConfiguration::ImageConfiguration) {
  ENGINE_FIELDS(sprite);
}
ENGINE_DESCRIBE(ConversationDynamicImageConfiguration) {
  ENGINE_FIELDS(_image, _defaultConfiguration, _conversationConfigurationToImageConfiguration);
}
ENGINE_DESCRIBE(ConversationDynamicTextConfiguration::TextConfiguration) { ENGINE_FIELDS(color); }
ENGINE_DESCRIBE(ConversationDynamicTextConfiguration) {
  ENGINE_FIELDS(_textMeshProUgui, _clearTextOnConfigurationChange, _defaultConfiguration,
                _conversationConfigurationToTextConfiguration);
}
ENGINE_DESCRIBE(ConversationDynamicConfigurator) {
  ENGINE_FIELDS(_conversationDynamicConfigurations);
}

void ConversationDynamicConfigurator::UseConfiguration(ConversationConfiguration configuration,
                                                       bool bypassStatusCheck) {
  // The active look starts as Dialogue although no part has been styled yet, so a first switch to
  // Dialogue reaches the parts only with the check bypassed.
  if (configuration == _activeConfiguration && !bypassStatusCheck) return;
  _activeConfiguration = configuration;
  for (const auto& element : _conversationDynamicConfigurations) {
    if (element) element->UseConfiguration(configuration);
  }
}

void ConversationDynamicImageConfiguration::UseConfiguration(
    ConversationConfiguration configuration) {
  const auto found = _conversationConfigurationToImageConfiguration.find(configuration);
  // With an entry for Letter alone, Letter takes that entry and Dialogue takes the default.
  const ImageConfiguration& record = found != _conversationConfigurationToImageConfiguration.end()
                                         ? found->second
                                         : _defaultConfiguration;
  record.ApplyConfiguration(_image);
}

void ConversationDynamicImageConfiguration::ImageConfiguration::ApplyConfiguration(
    const Ref<Image>& image) const {
  // Assigned even when the record has no sprite, so the picture of the previous look does not
  // linger.
  if (image) image->sprite = sprite;
}

void ConversationDynamicTextConfiguration::TextConfiguration::ApplyConfiguration(
    const Ref<Text>& text) const {
  if (text) text->color = color;
}

void ConversationDynamicTextConfiguration::UseConfiguration(
    ConversationConfiguration configuration) {
  const auto found = _conversationConfigurationToTextConfiguration.find(configuration);
  const TextConfiguration& record = found != _conversationConfigurationToTextConfiguration.end()
                                        ? found->second
                                        : _defaultConfiguration;
  if (!_textMeshProUgui) return;
  record.ApplyConfiguration(_textMeshProUgui);
  // Happens on each applied look, including a repeat of the same one, so new text must be set
  // after the switch.
  if (_clearTextOnConfigurationChange) _textMeshProUgui->SetText("");
}

}  // namespace quillmoor
