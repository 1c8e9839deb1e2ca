#pragma once

#include "game/Game.h"

namespace quillmoor {

class Window;

/// What a window that serves several purposes is opened for.
enum class WindowContext {
  None,
  Dialog_ExitApp,
  DialogOk_PowerUpBought,
  Dialog_QuitLevel,
  Dialog_NoPossibleMatchedFound,
  Dialog_QuitApp,
  Lose_QuitLevel,
  Lose_OutOfMoves,
  Dialog_RetryLevel,
  UI_Android,
  UI_IOS,
  VideoRewardPopup_watchVideo,
  VideoRewardPopup_doubleEnabled,
  Dialog_FacebookLogIn,
  Dialog_FacebookLogInError,
  Dialog_NoInternetConnection,
  Dialog_SIWALogInError,
};

/// The parameters of one opening of a window. Derive from it for a typed record.
class WindowViewConfiguration : public Object {
  ENGINE_TYPE(WindowViewConfiguration, Object)

 public:
  WindowContext Context = WindowContext::None;
  ValueList parameters;

  /// `WindowViewConfiguration::With({{"level", 3}, {"onClose", [] {}}})`
  static Shared<WindowViewConfiguration> With(ValueMap dictionary,
                                              WindowContext context = WindowContext::None);
  static Shared<WindowViewConfiguration> WithList(ValueList parameters,
                                                  WindowContext context = WindowContext::None);

  /// The first parameter if it is a dictionary, else an empty one.
  ValueMap parameterDictionary() const;
  /// An entry of that dictionary, or a parameter by position; empty when there is none.
  Value Get(std::string_view key) const;
  Value At(int index) const;
  /// Writes an entry of the dictionary, which is made when there are no parameters.
  void Set(std::string_view key, const Value& value);
};

/// Turns a configuration into the view, on the root of a window's template.
class WindowViewConfigurator : public Component {
  ENGINE_TYPE(WindowViewConfigurator, Component)

 public:
  Ref<quillmoor::Window> Window;
  Shared<WindowViewConfiguration> Configuration;  ///< Empty once the window has hidden.

  void Init(Ref<quillmoor::Window> window) { Window = window; }
  void SetConfiguration(Shared<WindowViewConfiguration> configuration);
  void Terminate();

  /// At every show, before the dynamic one.
  virtual void StaticConfigure() {}
  virtual void DynamicConfigure(Shared<WindowViewConfiguration> configuration) {}
};

/// Pairs a configuration with a window.
class IWindowConfigurator {
 public:
  virtual ~IWindowConfigurator() = default;
  virtual Shared<WindowViewConfiguration> GetWindowConfiguration() = 0;
  virtual void InitializeWindow(Ref<Window> window) = 0;
};

}  // namespace quillmoor
