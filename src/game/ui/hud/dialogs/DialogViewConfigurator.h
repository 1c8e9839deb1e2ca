#pragma once

#include "engine/scene/CallList.h"
#include "game/ui/windows/window/WindowViewConfiguration.h"

namespace quillmoor {

/// Words the yes-or-no dialog for its context.
class DialogViewConfigurator : public WindowViewConfigurator {
  ENGINE_TYPE(DialogViewConfigurator, WindowViewConfigurator)

 public:
  CallList<> OnEnter;  ///< After each configuration.

  void DynamicConfigure(Shared<WindowViewConfiguration> configuration) override;

 private:
  Ref<Text> dialogUpperText, dialogText, yesText, noText;
  Ref<SceneObject> noButtonObject;
};

/// Words the one-button dialog: its parameters are the keys of a title and a message.
class DialogOkViewConfigurator : public WindowViewConfigurator {
  ENGINE_TYPE(DialogOkViewConfigurator, WindowViewConfigurator)

 public:
  static constexpr int TITLE_TEXT_PARAM_INDEX = 0;
  static constexpr int DESCRIPTION_TEXT_PARAM_INDEX = 1;

  void DynamicConfigure(Shared<WindowViewConfiguration> configuration) override;

 private:
  Ref<Text> dialogUpperText, dialogUpperTextNonRomanic, dialogText;
  std::string key_title_DialogOk_PowerUpBought = "dialogok_powerupbought_title";
  std::string key_msg_DialogOk_PowerUpBought = "dialogok_powerupbought_message";
};

}  // namespace quillmoor
