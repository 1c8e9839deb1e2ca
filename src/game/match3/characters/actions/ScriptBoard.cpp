/*
 * Answers what a character's actions ask of the board and HUD: which cell the blackboard names,
 * how large an area is, which piece lies there. It also makes HUD counters: CreateCharacterCounter
 * builds one and starts FollowAnchor on the action, which attaches it once the animator has an
 * anchor. A missing animator gives a 1 by 1 area, and a missing widget or HUD gives a null
 * counter.
 */
#include "game/match3/characters/actions/ScriptBoard.h"

#include "engine/assets/Assets.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/characters/Character.h"
#include "game/match3/characters/CharacterAnimator.h"
#include "game/match3/characters/actions/AbstractAction.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/obstacles/tray/AppleTray.h"
#include "game/startup/utils/KelvaneUtils.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/counters/UICounter.h"

namespace quillmoor {

Vec2 ScriptBoard::ReadPosition(AbstractAction& action, std::string_view key) {
  return action.GetTemporalData(key).As<Vec2>(kNone);
}

Vec2 ScriptBoard::ActionPosition(AbstractAction& action) {
  const std::string& key = action.data->keyForManageData;
  // The conditional makes a temporary string, and the view of it stays valid until the call
  // returns.
  return ReadPosition(action, key.empty() ? AbstractAction::boardPieceKey : key);
}

Vec2 ScriptBoard::AreaSize(AbstractAction& action) {
  if (const auto size = action.GetTemporalData(AbstractAction::sizeOnBoardKey).TryAs<Vec2>())
    return *size;
  const auto animator = AnimatorOf(action);
  return animator ? animator->sizeOnBoard : Vec2(1, 1);
}

Ref<CharacterAnimator> ScriptBoard::AnimatorOf(AbstractAction& action) {
  const auto owner = action.Character();
  return owner ? owner->Animator() : nullptr;
}

void ScriptBoard::RemoveTrayOver(const PieceList& cells) {
  // Iterating over a copy keeps the loop valid if allCagePanels changes meanwhile. At most one
  // tray is removed per call.
  for (const auto& tray : std::vector(AppleTray::allCagePanels)) {
    if (!tray) continue;
    const PieceList& covered = tray->GetCoveredPieces();
    const bool overlaps = std::ranges::any_of(cells, [&](const Ref<Match3BoardPiece>& cell) {
      return cell && std::ranges::count(covered, cell) > 0;
    });
    if (!overlaps) continue;
    tray->DestroyCagePanel(false);
    return;
  }
}

Ref<Match3BoardPiece> ScriptBoard::PieceAt(Vec2 position) {
  if (IsNone(position)) return nullptr;
  // The lookup takes the row first, while positions hold the column first: (3, 5) asks for row 5,
  // column 3.
  return KelvaneUtils::GetBoardPiece(static_cast<int>(position.y), static_cast<int>(position.x));
}

Ref<UICounter> ScriptBoard::CreateCounter(const std::string& widgetName) {
  const auto widget = Assets::Get<SceneObject>(widgetName);
  const auto counterTemplate = widget ? widget->GetComponent<UICounter>() : nullptr;
  const auto hud = ZRGame::CurrentUI();
  return counterTemplate && hud ? hud->CreateNewUICounter(counterTemplate) : nullptr;
}

Routine ScriptBoard::FollowAnchor(Ref<AbstractAction> action, Ref<UICounter> counter, double every,
                                  bool ready) {
  // Both references are held by value and tested again after each wait, so the routine ends
  // quietly if the action or the counter goes away before an anchor appears.
  while (action && counter) {
    const auto animator = AnimatorOf(*action);
    if (animator && (ready ? animator->wasRendererInitializated : bool(animator->UITransform))) {
      counter->SetTransformToFollow(animator->UITransform);
      co_return;
    }
    // An interval of zero or less checks again on the next frame.
    co_await (every > 0 ? Seconds(every) : NextFrame());
  }
}

Ref<UICounter> ScriptBoard::CreateCharacterCounter(Ref<AbstractAction> action,
                                                   const std::string& widgetName) {
  const auto counter = CreateCounter(widgetName.empty() ? std::string("UICounter") : widgetName);
  if (!counter) return nullptr;
  action->StartRoutine(FollowAnchor(action, counter, 0.1, false));
  counter->SetImage(nullptr);
  counter->FadeOut();
  return counter;
}

}  // namespace quillmoor
