/*
 * Leads a level from its first appearance to play as a chain of engine events. Showing the board
 * leads to the background zoom and the goals; once those are closed or skipped, the tiles may
 * appear, then the boosts are applied, then those of a win streak if one is running, and
 * InGameState takes over. Between the stages RunActions lets queued work of others finish first.
 * Each link waits for the event of the one before, so an event that fails to come stops the
 * sequence there.
 */
#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/flow/GameFlowLogic.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/tiles/AbstractTileRenderer.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"
#include "game/ui/screens/level/NivoraObjectivesPopup.h"
#include "platform/storage/Preferences.h"

namespace quillmoor {
namespace {

constexpr float kShowBoardDelay = 0.5f;
constexpr float kShowBoardDuration = 1;
constexpr float kZoomLead = 0.4f;  ///< From the start of the zoom to the goals.

Ref<Match3Logic> Engine() { return Match3Manager::Instance()->logic; }

}  // namespace

ENGINE_DESCRIBE(InitGameState) {}

void InitGameState::Enter(const ValueMap&) {
  platform::Preferences::SetInt(QuillmoorConstants::RETRIES_CONVERSION, 0);
  platform::Preferences::Save();

  // All handlers are attached before the board is shown at the end of Enter, so no event of the
  // chain can be raised unheard.
  Follow(Match3Logic::OnShowBoard, [this] { _myOwner->StartRoutine(GameIsReady()); });
  Follow(NivoraObjectivesPopup::OnObjectivePanelClosed,
         [this] { Defer([this] { ObjectivePanelGotOut(); }); });
  Follow(AbstractTileRenderer::OnAppearEffectsFinished,
         [this] { Defer([this] { TheTilesAreOnTheBoard(); }); });
  Follow(Match3Logic::OnApplyBoostsFinished, [this] { Defer([this] { BoostsApplied(); }); });
  Follow(Match3Logic::OnApplyWinStreakEventBoostsFinished,
         [this] { Defer([this] { WinStreakEventBoostsApplied(); }); });

  // Holds back the tiles' appearance until ObjectivePanelGotOut clears the flag; it has to be set
  // before the board is shown.
  Match3Manager::Instance()->BoardRenderer()->SetHasToWaitToDoAppearEffect(true);
  _myOwner->CenterPerspectiveCamera();
  Engine()->ChangeStateToShowBoard(kShowBoardDelay, kShowBoardDuration);
}

Routine InitGameState::GameIsReady() {
  Engine()->ChangeStateToZoomBackground();
  co_await Seconds(kZoomLead);
  _myOwner->RunActions(ActionMoments::BeforeObjectivePanel, [this] { ShowOrSkipObjectives(); });
}

void InitGameState::ShowOrSkipObjectives() {
  if (_myOwner->ShouldShowObjectivePanel(Match3Manager::Instance()->ActiveBoard()->levelPosition)) {
    Engine()->ChangeStateToShowObjective();
  } else {
    // Skipping takes the same deferred step as closing the panel does, so the rest of the sequence
    // need not know which of the two happened.
    Defer([this] { ObjectivePanelGotOut(); });
  }
}

void InitGameState::ObjectivePanelGotOut() {
  const Ref<Match3Manager> manager = Match3Manager::Instance();
  manager->tileSwitchInput->DisableInput(this);  // Until the actions after the start have finished.
  const Ref<Match3BoardRenderer> renderer = manager->BoardRenderer();
  // Letting the tiles appear is what eventually brings OnAppearEffectsFinished, and with it the
  // next stage.
  if (renderer->hasToWaitToDoAppearEffect()) renderer->SetHasToWaitToDoAppearEffect(false);
}

void InitGameState::TheTilesAreOnTheBoard() {
  _myOwner->RunActions(ActionMoments::AfterTheTilesAreOnTheBoard,
                       [] { Engine()->ChangeStateToApplyBoosts(); });
}

void InitGameState::BoostsApplied() {
  _myOwner->RunActions(ActionMoments::AfterBoostsApplied, [this] {
    // The callback may be unset, which counts as no streak; testing it first avoids calling an
    // empty function. Without a streak, play begins directly and WinStreakEventBoostsApplied is
    // passed over.
    if (Match3Logic::winStreakIsRunning && Match3Logic::winStreakIsRunning()) {
      Engine()->ChangeStateToApplyWinStreakEventBoosts();
    } else {
      _myOwner->ChangeStateToInGame();
    }
  });
}

void InitGameState::WinStreakEventBoostsApplied() {
  // With a streak, this is where play begins, after one more round of actions that can hold it.
  _myOwner->RunActions(ActionMoments::AfterWinStreakEventBoostsApplied,
                       [this] { _myOwner->ChangeStateToInGame(); });
}

}  // namespace quillmoor
