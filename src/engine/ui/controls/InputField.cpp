/*
 * Turns the characters and keys typed in a frame into edits of one line of text, and draws a caret
 * that blinks. The text is stored as UTF-8 but edited as decoded characters, so the caret index
 * counts characters and not bytes. `Focus` claims the keyboard, `Update` edits while the claim
 * holds, and `Unfocus` gives it back and reports the text. `typing` is shared by all fields, so
 * that one which loses the keyboard to another does not switch text input off.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/text/Utf8.h"
#include "engine/typography/Unicode.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Text.h"

namespace engine {
namespace {

constexpr float kBlinkSeconds = 1;

/// The field that holds the keyboard.
Ref<InputField> typing;

}  // namespace

ENGINE_DESCRIBE(InputField) {
  ENGINE_FIELDS(contentType, characterLimit, onValueChanged, onEndEdit, onSubmit);
  type.Field("text", &Self::_text).Field("label", &Self::_label);
  type.Field("placeholder", &Self::_placeholder).Field("caret", &Self::_caret);
  ENGINE_METHODS(SetText, Focus);
}

// At 0 the field neither squashes nor raises `OnAnyPressed`.
InputField::InputField() { pressDepth = 0; }

void InputField::SetText(std::string text) {
  if (text == _text) return;
  SetTextWithoutNotify(std::move(text));
  onValueChanged(_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
  _text = std::move(text);
  // `Edit` and `Update` index the text with the caret, and a string throws when the index lies
  // past its end. A caret at 5 moves to 3 when the text becomes "abc".
  _caretIndex = std::min(_caretIndex, utf8::Length(_text));
  ShowText();
}

void InputField::Focus() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  // `Update` drops the focus as soon as another object is selected, so the field must select
  // itself first.
  EventSystem::Select(sceneObject);
  _isFocused = true;
  _caretIndex = utf8::Length(_text);
  _blinkStart = Time::UnscaledNow();
  typing = this;
  Input::SetTextInputActive(true);
}

void InputField::Unfocus() {
  if (!_isFocused) return;
  // The focus is cleared before the listeners run, so the caret is hidden by then and a nested
  // `Unfocus` does nothing.
  ReleaseKeyboard();
  ShowCaret();
  onEndEdit(_text);
}

void InputField::ReleaseKeyboard() {
  _isFocused = false;
  if (typing.Get() == this) Input::SetTextInputActive(false);
}

void InputField::OnPointerClick(const PointerEvent& event) {
  Focus();
  const auto point = _label ? RectOf(_label)->ScreenToLocalPoint(event.position) : std::nullopt;
  if (!point) return;
  for (const GlyphQuad& quad : _label->GetLayout().quads) {
    // The caret goes before the first glyph whose middle lies right of the click. For a glyph at
    // 10 that is 8 wide, 13 lands before it and 15 goes on to the next. Past them all, the caret
    // stays at the end, where `Focus` put it.
    if (point->x >= quad.origin + quad.advance / 2) continue;
    _caretIndex = quad.character;
    return;
  }
}

void InputField::OnEnable() {
  ShowText();
  ShowCaret();
}

void InputField::OnDisable() {
  Base::OnDisable();
  ReleaseKeyboard();
}

void InputField::Update() {
  Base::Update();
  if (!_isFocused) return;
  if (EventSystem::Selected() != sceneObject || !IsInteractable()) return Unfocus();

  std::u32string text = utf8::Decode(_text);
  const size_t caretBefore = _caretIndex;
  for (const char32_t character : utf8::Decode(Input::TypedText())) {
    if (Accepts(text, character)) text.insert(_caretIndex++, 1, character);
  }
  for (const Key key : Input::KeyStrokes()) Edit(text, key);
  if (_caretIndex != caretBefore) _blinkStart = Time::UnscaledNow();
  // Edits gather in a copy, so a frame raises `onValueChanged` at most once, however much was
  // typed.
  SetText(utf8::Encode(text));
  ShowCaret();
  if (!Input::WasKeyPressed(Key::Enter)) return;
  // `onEndEdit` thus comes before `onSubmit`, and a submit listener may call `Focus` again without
  // it being undone.
  Unfocus();
  onSubmit(_text);
}

void InputField::Edit(std::u32string& text, Key key) {
  if (key == Key::Backspace && _caretIndex > 0) text.erase(--_caretIndex, 1);
  if (key == Key::Delete) text.erase(_caretIndex, 1);
  if (key == Key::Left && _caretIndex > 0) --_caretIndex;
  if (key == Key::Right && _caretIndex < text.size()) ++_caretIndex;
  if (key == Key::Home) _caretIndex = 0;
  if (key == Key::End) _caretIndex = text.size();
}

bool InputField::Accepts(const std::u32string& text, char32_t character) const {
  if (characterLimit > 0 && std::ssize(text) >= characterLimit) return false;
  // Nothing may go in front of a minus: a 3 typed before "-5" would give "3-5".
  const bool isBeforeSign = _caretIndex == 0 && text.starts_with(U'-');
  const bool isDigit = character >= U'0' && character <= U'9';
  const bool isSign = character == U'-' && _caretIndex == 0;
  const bool isPoint = character == U'.' && text.find(U'.') == text.npos;
  switch (contentType) {
    case ContentType::Digits:
      return isDigit;
    case ContentType::Integer:
      return !isBeforeSign && (isDigit || isSign);
    case ContentType::Decimal:
      return !isBeforeSign && (isDigit || isSign || isPoint);
    case ContentType::Alphanumeric:
      return unicode::IsLetterOrDigit(character);
    default:
      return !unicode::IsInvisible(character);
  }
}

void InputField::ShowText() {
  if (_placeholder) _placeholder->SetActive(_text.empty());
  if (!_label) return;
  const bool isSecret = contentType == ContentType::Password;
  _label->SetRichText(false);
  // One dot for each character keeps the glyphs in step with the caret index.
  _label->SetText(isSecret ? utf8::Encode(std::u32string(utf8::Length(_text), U'•')) : _text);
}

void InputField::ShowCaret() {
  if (!_caret || !_label) return;
  const float phase = Repeat(Time::UnscaledNow() - _blinkStart, kBlinkSeconds);
  _caret->sceneObject->SetActive(_isFocused && phase < kBlinkSeconds / 2);

  const TextLayout& layout = _label->GetLayout();
  float x = layout.min.x;
  for (const GlyphQuad& quad : layout.quads) {
    if (std::cmp_less(quad.character, _caretIndex)) x = quad.origin + quad.advance;
  }
  _caret->SetLocalPosition({x, _caret->LocalPosition().y, 0});

  const Ref<RectTransform> label = RectOf(_label);
  const Rect box = label->LocalRect();
  // Slides the label just far enough: a caret at 130 in a box from 0 to 100 gives -30.
  const float shift = _isFocused ? Clamp(x, box.Min().x, box.Max().x) - x : 0;
  label->SetAnchoredPosition({shift, label->AnchoredPosition().y});
}

}  // namespace engine
