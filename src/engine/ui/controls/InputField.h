#pragma once

#include "engine/input/Input.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

class Text;

/// One line of text that the player types. What is typed is never read as tags.
class InputField : public Selectable, public IPointerClickHandler {
  ENGINE_TYPE(InputField, Selectable)

 public:
  enum class ContentType { Any, Digits, Integer, Decimal, Alphanumeric, Password };

  ContentType contentType = ContentType::Any;
  int characterLimit = 0;  ///< 0 for none.
  CallList<std::string> onValueChanged;
  CallList<std::string> onEndEdit;  ///< On Enter, and when the focus is lost.
  CallList<std::string> onSubmit;   ///< On Enter.

  InputField();

  const std::string& GetText() const { return _text; }
  /// Raises `onValueChanged` when the text differs.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  bool IsFocused() const { return _isFocused; }
  void Focus();
  void Unfocus();

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Edit(std::u32string& text, Key key);
  bool Accepts(const std::u32string& text, char32_t character) const;
  void ReleaseKeyboard();
  void ShowText();
  void ShowCaret();

  std::string _text;
  Ref<Text> _label;  ///< Fills a masked parent, in which it slides to keep the caret in view.
  Ref<SceneObject> _placeholder;
  Ref<RectTransform> _caret;  ///< A child of the label.
  size_t _caretIndex = 0;
  float _blinkStart = 0;
  bool _isFocused = false;
};

}  // namespace engine
