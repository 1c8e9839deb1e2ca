/*
 * Defines the looks of the conversation stage and the components that apply them. The configurator
 * shares an interface with the parts it drives, but its list accepts only the component base
 * class, which it does not derive from, so configurators cannot be nested in one another. Each
 * part pairs a map from look to record with a default record, and these come from its described
 * fields.
 */
#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The looks of the conversation stage.
enum class ConversationConfiguration { Dialogue = 0, Letter = 1 };

// Lets a caller switch a single part or the whole stage through the same call.
class IConversationDynamicConfiguration {
 public:
  virtual ~IConversationDynamicConfiguration() = default;
  virtual void UseConfiguration(ConversationConfiguration configuration) = 0;
};

/// A part of the stage that restyles itself for each look.
class AbstractConversationDynamicConfiguration : public Component,
                                                 public IConversationDynamicConfiguration {
  ENGINE_TYPE(AbstractConversationDynamicConfiguration, Component)
};

/// Gives an image the picture of each look.
class ConversationDynamicImageConfiguration : public AbstractConversationDynamicConfiguration {
  ENGINE_TYPE(ConversationDynamicImageConfiguration, AbstractConversationDynamicConfiguration)

 public:
  struct ImageConfiguration {
    ENGINE_STRUCT(ImageConfiguration)
    void ApplyConfiguration(const Ref<Image>& image) const;

    Shared<Sprite> sprite;
  };

  void UseConfiguration(ConversationConfiguration configuration) override;

 private:
  Ref<Image> _image;
  // Serves each look that the map leaves out, so the map needs entries only for looks that differ
  // from it.
  ImageConfiguration _defaultConfiguration;
  OrderedMap<ConversationConfiguration, ImageConfiguration>
      _conversationConfigurationToImageConfiguration;
};

/// Gives a text the colour of each look.
class ConversationDynamicTextConfiguration : public AbstractConversationDynamicConfiguration {
  ENGINE_TYPE(ConversationDynamicTextConfiguration, AbstractConversationDynamicConfiguration)

 public:
  struct TextConfiguration {
    ENGINE_STRUCT(TextConfiguration)
    void ApplyConfiguration(const Ref<Text>& text) const;

    // A record whose colour is not set paints the text opaque white.
    Color color{1.f, 1.f, 1.f, 1.f};
  };

  void UseConfiguration(ConversationConfiguration configuration) override;

 private:
  Ref<Text> _textMeshProUgui;
  // When true, a switch also empties the text, so that a line from the previous look is not shown
  // in the new colour.
  bool _clearTextOnConfigurationChange = false;
  TextConfiguration _defaultConfiguration;
  OrderedMap<ConversationConfiguration, TextConfiguration>
      _conversationConfigurationToTextConfiguration;
};

/// Switches every registered part of the stage to one look.
class ConversationDynamicConfigurator : public Component, public IConversationDynamicConfiguration {
  ENGINE_TYPE(ConversationDynamicConfigurator, Component)

 public:
  // The interface's form keeps the status check, so asking for the active look again does nothing.
  void UseConfiguration(ConversationConfiguration configuration) override {
    UseConfiguration(configuration, false);
  }
  void UseConfiguration(ConversationConfiguration configuration, bool bypassStatusCheck);
  ConversationConfiguration activeConfiguration() const { return _activeConfiguration; }

 private:
  std::vector<Ref<AbstractConversationDynamicConfiguration>> _conversationDynamicConfigurations;
  // Records the last look asked for, not what the parts show: before the first switch it reads
  // Dialogue with no part styled.
  ConversationConfiguration _activeConfiguration = ConversationConfiguration::Dialogue;
};

}  // namespace quillmoor
