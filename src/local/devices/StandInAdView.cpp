/*
 * Runs a timed ad screen: Show opens it and hands over the handlers, and Update counts the time up
 * to completion and then, after a short linger, to closing. Close and that timeout both end in
 * Finish, which reports whether the film was completed. The `closed` handler also marks the view
 * as live: Update does nothing without it.
 */
#include "local/devices/StandInAdView.h"

#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/RectTransform.h"
#include "local/devices/StandInScreen.h"

namespace local {
namespace {

/// How long the finished film stays before it closes by itself.
constexpr float kLinger = 1.0f;

}  // namespace

ENGINE_DESCRIBE(StandInAdView) {
  ENGINE_FIELDS(_title, _body, _countdown, _closeLabel, _progress, _seconds);
  ENGINE_METHODS(Close, Click);
}

engine::Ref<StandInAdView> StandInAdView::Show(std::string_view templateName, const Texts& texts,
                                               float seconds, Handlers handlers) {
  const auto view = OpenStandInScreen(templateName, "The stand-in ad");
  if (!view) {
    // The caller still hears that the ad is over, unfinished, so it does not wait for a view that
    // never opened.
    if (handlers.closed) handlers.closed(false);
    return {};
  }
  const auto logic = view->GetComponent<StandInAdView>();
  logic->_handlers = std::move(handlers);
  logic->_seconds = seconds;
  WriteLabel(logic->_title, texts.title);
  WriteLabel(logic->_body, texts.body);
  logic->ShowTime();
  view->SetActive(true);
  return logic;
}

void StandInAdView::Update() {
  if (!_handlers.closed) return;
  // Unscaled time keeps the countdown independent of the game's time scale.
  _elapsed += engine::Time::UnscaledDeltaTime();
  if (!_completed && _elapsed >= _seconds) {
    _completed = true;
    if (_handlers.completed) _handlers.completed();
  }
  ShowTime();
  if (_completed && _elapsed >= _seconds + kLinger) Finish();
}

void StandInAdView::ShowTime() {
  // Rounding up keeps 1 on screen during the last second: with 5 seconds of film, 4.8 left shows 5
  // and 0.3 left shows 1.
  const int left = std::max(0, static_cast<int>(std::ceil(_seconds - _elapsed)));
  if (_countdown) _countdown->SetText(_completed ? std::string("✓") : std::to_string(left));
  if (_closeLabel) _closeLabel->SetText(_completed ? "Close" : "Skip");
  if (_progress) {
    // A film of no length counts as fully played, which avoids dividing by zero.
    const float done = _seconds > 0 ? std::clamp(_elapsed / _seconds, 0.f, 1.f) : 1.f;
    if (const auto rect = _progress->GetComponent<engine::RectTransform>()) {
      rect->SetAnchorMax({done, rect->AnchorMax().y});
    }
  }
}

void StandInAdView::Close() { Finish(); }

void StandInAdView::Click() {
  if (_handlers.clicked) _handlers.clicked();
}

void StandInAdView::Finish() {
  // The handler is taken out before it is called, so a second Finish finds none and the end is
  // reported once. Closing during the linger still reports true.
  const auto closed = std::exchange(_handlers.closed, nullptr);
  engine::Destroy(sceneObject);
  if (closed) closed(_completed);
}

}  // namespace local
