#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"

namespace engine {
class Text;
}

namespace local {

/// The stand-in ad network's full-screen ad: a short film with a countdown, which the player can
/// watch to its end, close early or tap. It sits above every window and takes all input.
class StandInAdView : public engine::Component {
  ENGINE_TYPE(StandInAdView, Component)

 public:
  struct Handlers {
    std::function<void()> completed;  ///< The countdown ran out.
    std::function<void()> clicked;
    std::function<void(bool completed)> closed;
  };
  struct Texts {
    std::string title;
    std::string body;
  };

  /// `seconds` of film; the view closes itself a moment after its end.
  static engine::Ref<StandInAdView> Show(std::string_view templateName, const Texts& texts,
                                         float seconds, Handlers handlers);

  void Close();
  void Click();

 protected:
  void Update() override;

 private:
  void Finish();
  void ShowTime();

  engine::Ref<engine::Text> _title;
  engine::Ref<engine::Text> _body;
  engine::Ref<engine::Text> _countdown;
  engine::Ref<engine::Text> _closeLabel;
  engine::Ref<engine::SceneObject> _progress;
  float _seconds = 5;
  float _elapsed = 0;
  bool _completed = false;
  Handlers _handlers;
};

}  // namespace local
