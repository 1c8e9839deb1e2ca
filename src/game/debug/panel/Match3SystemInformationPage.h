#pragma once

#include "game/debug/panel/SystemInformationRows.h"

namespace quillmoor {

/// One scrolling page of the debug panel, made of rows that its callers add.
class Match3SystemInformationPage : public Component {
  ENGINE_TYPE(Match3SystemInformationPage, Component)

 public:
  using TitleFunc = std::function<std::string()>;

  void Init(Ref<Match3SystemInformationButton> parentButton,
            Ref<Match3SystemInformation> systemInformation);

  Ref<Match3SystemInformationLine> CreateInformationLine(const std::string& info);
  void AddInformationLine(const std::string& info) { CreateInformationLine(info); }

  /// The press closes the panel first when asked to, then runs `callback`, then refreshes the
  /// label of the button that led to this page.
  Ref<Match3SystemInformationButton> CreateInformationButton(
      const std::string& info, Action<Ref<Match3SystemInformationButton>> callback,
      bool closeMenuOnSelect);
  Ref<Match3SystemInformationButton> AddInformationButton(
      const std::string& info, Action<Ref<Match3SystemInformationButton>> callback,
      bool closeMenuOnSelect) {
    return CreateInformationButton(info, std::move(callback), closeMenuOnSelect);
  }
  /// The label is `afterCallackUpdateTitle`'s text, worked out again after every press.
  Ref<Match3SystemInformationButton> AddInformationButton(
      TitleFunc afterCallackUpdateTitle, Action<Ref<Match3SystemInformationButton>> callback,
      bool closeMenuOnSelect);

  /// A button whose label ends in " >>> "; its callback builds a page and displays it.
  Ref<Match3SystemInformationButton> CreateInformationButtonForNewPage(
      const std::string& info, Action<Ref<Match3SystemInformationButton>> callback,
      bool closeMenuOnSelect);
  Ref<Match3SystemInformationButton> CreateInformationButtonForNewPage(
      TitleFunc afterCallbackUpdateTitle, Action<Ref<Match3SystemInformationButton>> callback,
      bool closeMenuOnSelect);

  /// Shows the description of the minimum first; the apply button passes the slider's value.
  Ref<Match3SystemInformationSlider> CreateSlider(
      std::function<std::string(int)> afterCallackUpdateTitle,
      Action<float> valueOfSliderWhenAppliedPressed, int minSliderValue, int maxSliderValue,
      const std::string& buttonDescription);
  Ref<Match3SystemInformationSlider> CreateFloatSlider(
      std::function<std::string(float)> afterCallackUpdateTitle,
      Action<float> valueOfSliderWhenAppliedPressed, float minSliderValue, float maxSliderValue,
      const std::string& buttonDescription);
  Ref<Match3SystemInformationTextInput> CreateInputText(Action<std::string> onInputModified,
                                                        const std::string& label,
                                                        const std::string& defaultValue);

  Ref<RectTransform> GetRowHandle() const { return _informationHandle; }
  Ref<Match3SystemInformationButton> ParentButton() const { return _parentButton; }
  /// The rows in their order, for tests and tools.
  std::vector<Ref<SystemInformationRow>> Rows() const;

  Ref<SceneObject> _linePrefab;
  Ref<SceneObject> _buttonPrefab;
  Ref<SceneObject> _sliderPrefab;
  Ref<SceneObject> _textInputPrefab;
  Ref<ScrollView> _scrollRect;
  Ref<RectTransform> _informationHandle;

 protected:
  void Update() override;

 private:
  template <class Row>
  Ref<Row> MakeRow(Ref<SceneObject> prefab, RowConfiguration configuration);
  Action<> PressAction(Ref<Match3SystemInformationButton> button,
                       Action<Ref<Match3SystemInformationButton>> callback, bool closeMenuOnSelect);

  Ref<Match3SystemInformation> _systemInformation;
  Ref<Match3SystemInformationButton> _parentButton;
  int _numberOfChildrenInHeirarchy = 0;
};

}  // namespace quillmoor
