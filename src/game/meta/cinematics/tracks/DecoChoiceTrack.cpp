#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/meta/cinematics/Cinematic.h"
#include "game/meta/cinematics/tracks/ActionTracks.h"
#include "game/meta/decoration/model/DecoChoice.h"
#include "game/meta/decoration/model/DecoQuestion.h"
#include "game/meta/decoration/ui/MetaGameDecoChoiceWindowLogic.h"
#include "game/meta/world/chapters/ChapterType.h"
#include "game/meta/world/story/MetaBlackboard.h"
#include "game/ui/screens/ScreenOperations.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(DecoChoiceBehaviour) { ENGINE_FIELDS(_decoQuestion); }
ENGINE_DESCRIBE(DecoChoiceClip) {}
ENGINE_DESCRIBE(DecoChoiceTrack) {}

namespace {

void LockBackButton(bool locked) {
  const auto input = InputManager::Instance();
  if (!input) return;
  if (locked) {
    input->LockAndroidBackButton(AndroidBackButtonLockContext::Cinematic);
  } else {
    input->UnlockAndroidBackButton(AndroidBackButtonLockContext::Cinematic);
  }
}

}  // namespace

void DecoChoiceBehaviour::ExecuteBehavior(Playable&, Ref<Object>) {
  ActionToExecute(
      [self = Ref<DecoChoiceBehaviour>(this)](Shared<DecoChoice> chosen,
                                              Shared<DecoChoice> before) {
        if (self) self->Accept(chosen, before);
      },
      [self = Ref<DecoChoiceBehaviour>(this)] {
        if (self) self->Cancel();
      });
  if (cinematic) cinematic->Pause();
}

void DecoChoiceBehaviour::ActionToExecute(Action<Shared<DecoChoice>, Shared<DecoChoice>> accept,
                                          Action<> cancel) {
  if (!cinematic) return;
  _conversationManager = cinematic->conversationManager();
  if (!_conversationManager) return;
  LockBackButton(false);
  if (const auto windows = WindowManager::Instance())
    windows->OnWindowPreShow.Add(this, &DecoChoiceBehaviour::OnWindowPreShow);
  SendBlackboardEvent("Generic_DecoStarted");
  OpenDecoWindow(std::move(accept), std::move(cancel));
}

void DecoChoiceBehaviour::Accept(Shared<DecoChoice>, Shared<DecoChoice>) {
  if (!cinematic) return;
  SendBlackboardEvent("Generic_DecoFinished");
  LockBackButton(true);
  cinematic->Resume();
}

void DecoChoiceBehaviour::Cancel() {
  if (!cinematic) return;
  SendBlackboardEvent("Generic_DecoCancelled");
  LockBackButton(true);
  cinematic->CancelCinematic();
}

void DecoChoiceBehaviour::SendBlackboardEvent(std::string_view eventName) {
  const auto blackboard = ExecuteBlackboardEventBehaviour::ChapterBlackboard();
  if (blackboard && _decoQuestion)
    blackboard->SendEvent(std::string(eventName), _decoQuestion->decoEventName, false, true);
}

Task<> DecoChoiceBehaviour::OpenDecoWindow(Action<Shared<DecoChoice>, Shared<DecoChoice>> accept,
                                           Action<> cancel) {
  const auto configuration =
      MakeShared<MetaGameDecoChoiceViewConfigurator::DecoWindowConfiguration>(
          _decoQuestion, std::move(accept), std::move(cancel), nullptr, true, true);
  const OpenScreenAsyncOperation open(
      MetaGameDecoChoiceWindowLogic::GetDecoWindow(ChapterType::StoryRoom),
      OpenScreenAsyncOperation::AwaitConfiguration::OnPreShow, configuration);
  co_await open.AsTask();
}

void DecoChoiceBehaviour::OnWindowPreShow(Ref<Window> window, bool) {
  if (!window || window->windowId != DECO_WINDOW_ID) return;
  if (const auto windows = WindowManager::Instance())
    windows->OnWindowPreShow.Remove(this, &DecoChoiceBehaviour::OnWindowPreShow);
  const auto blackboard = ExecuteBlackboardEventBehaviour::ChapterBlackboard();
  if (blackboard && _decoQuestion)
    blackboard->SendEvent(_decoQuestion->decoStartedEventName, "", false, true);
  _hasExecuted = true;
}

Task<> DecoChoiceBehaviour::Execute() { return ImmediateExecute(); }

Task<> DecoChoiceBehaviour::ImmediateExecute() {
  TaskSource<> answered;
  ActionToExecute([answered](Shared<DecoChoice>, Shared<DecoChoice>) { answered.SetResult(); },
                  [answered] { answered.SetResult(); });
  // Without a stage no window opens, and nothing would ever answer.
  if (!_conversationManager) co_return;
  co_await answered.AsTask();
}

}  // namespace quillmoor
