#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Engine.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace local {

/// The screen that a stand-in for a phone's service shows over the game, as the real one would: a
/// title, a few lines, and a button to go on and one to refuse; a sheet that signs in also has a
/// password field. It answers once and goes away.
class StandInSheet : public engine::Component {
  ENGINE_TYPE(StandInSheet, Component)

 public:
  using Answer = std::function<void(bool accepted)>;
  /// Empty when the player refused.
  using PasswordAnswer = std::function<void(std::optional<std::string> password)>;

  struct Texts {
    std::string title;
    std::string body;
    std::string accept;
    std::string refuse;
  };

  /// Shows the template, kept across scenes until it is answered.
  static void Show(std::string_view templateName, const Texts& texts, Answer answer);
  /// The same with a sheet that has a password field, and hands on what was typed in it.
  static void AskPassword(std::string_view templateName, const Texts& texts, PasswordAnswer answer);

  void Accept() { Finish(true); }
  void Refuse() { Finish(false); }

 private:
  void Finish(bool accepted);
  static engine::Ref<StandInSheet> Open(std::string_view templateName, const Texts& texts);

  engine::Ref<engine::Text> _title;
  engine::Ref<engine::Text> _body;
  engine::Ref<engine::Text> _acceptLabel;
  engine::Ref<engine::Text> _refuseLabel;
  engine::Ref<engine::InputField> _password;
  std::function<void(bool accepted, std::string password)> _answer;
};

}  // namespace local
