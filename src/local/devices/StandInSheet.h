#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace local {

/// The screen that a stand-in for a phone's service shows over the game, as the real one would: a
/// title, a few lines, and a button to go on and one to refuse. It answers once and goes away.
class StandInSheet : public engine::Component {
  ENGINE_TYPE(StandInSheet, Component)

 public:
  using Answer = std::function<void(bool accepted)>;

  struct Texts {
    std::string title;
    std::string body;
    std::string accept;
    std::string refuse;
  };

  /// Shows the template, kept across scenes until it is answered.
  static void Show(std::string_view templateName, const Texts& texts, Answer answer);

  void Accept() { Finish(true); }
  void Refuse() { Finish(false); }

 private:
  void Finish(bool accepted);

  engine::Ref<engine::Text> _title;
  engine::Ref<engine::Text> _body;
  engine::Ref<engine::Text> _acceptLabel;
  engine::Ref<engine::Text> _refuseLabel;
  Answer _answer;
};

}  // namespace local
