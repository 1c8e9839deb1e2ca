#pragma once

#include <any>
#include <map>

#include "game/Game.h"

namespace quillmoor {

class Match3SystemInformationPage;

/// What a row of the debug panel is made with, by key: "stringLine" (the label), "callback" (the
/// press or apply action), "sliderMinMax", "sliderUpdateDescriptionFunc", "buttonString",
/// "defaultValue" and "page".
using RowConfiguration = std::map<std::string, std::any>;

/// A row of a debug panel's page: a label over a configuration.
class SystemInformationRow : public Component {
  ENGINE_TYPE(SystemInformationRow, Component)

 public:
  static constexpr char LABEL[] = "stringLine";
  static constexpr char CALLBACK[] = "callback";
  static constexpr char DEFAULT_VALUE[] = "defaultValue";

  virtual void Init(RowConfiguration configuration);
  void SetStringLine(const std::string& line);
  std::string StringLine() const;
  const RowConfiguration& Configuration() const { return _configuration; }

  Ref<Text> _textComponent;

 protected:
  RowConfiguration _configuration;
};

/// A line of text.
class Match3SystemInformationLine : public SystemInformationRow {
  ENGINE_TYPE(Match3SystemInformationLine, SystemInformationRow)
};

/// A push button whose label can be worked out again after every press.
class Match3SystemInformationButton : public SystemInformationRow {
  ENGINE_TYPE(Match3SystemInformationButton, SystemInformationRow)

 public:
  void Init(RowConfiguration configuration) override;
  /// The label follows `updateFunc` after each press, once the press action has run.
  void AddUpdateStringLineFunction(std::function<std::string()> updateFunc);
  void ExternalUpdate(Action<> callback);
  void RefreshStringLine();

  Ref<Button> _button;

 private:
  std::function<std::string()> _updateFunc;
};

/// A button that leads to a page of its own.
class Match3SystemInformationPageInButton : public Match3SystemInformationButton {
  ENGINE_TYPE(Match3SystemInformationPageInButton, Match3SystemInformationButton)

 public:
  void Init(RowConfiguration configuration) override;
};

/// A slider, its description and the button that applies its value.
class Match3SystemInformationSlider : public SystemInformationRow {
  ENGINE_TYPE(Match3SystemInformationSlider, SystemInformationRow)

 public:
  void Init(RowConfiguration configuration) override;
  Ref<engine::Slider> _slider;
  Ref<Match3SystemInformationButton> _button;

 private:
  void OnSliderChanged(float value);
};

/// A labelled text row.
class Match3SystemInformationTextInput : public SystemInformationRow {
  ENGINE_TYPE(Match3SystemInformationTextInput, SystemInformationRow)
};

}  // namespace quillmoor
