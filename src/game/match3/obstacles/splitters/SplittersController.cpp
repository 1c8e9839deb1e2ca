/*
 * Keeps count of a level's splitters by size and answers whether the spawn rules may add another.
 * The builder sets up the off-limit cells and the spawner, and InitComponent then hooks the
 * controller to moves, goals and board events. Tiles report their arrival and removal, and each
 * report recomputes the points and the total from the three size counters. A user move refreshes
 * those standings and, under a turn limit, counts towards the next permission to spawn. The same
 * counters choose the ambience loop, which fades out once the goal needs nothing more.
 */
#include "game/match3/obstacles/splitters/SplittersController.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "game/audio/ambience/Match3AmbianceAudioComponent.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/building/ControllerBuilder.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/matching/spawning/TileSpawnerController.h"
#include "game/match3/matching/swap/BoardAnimations.h"
#include "game/match3/obstacles/splitters/SplittersTile.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/specials/targeting/AISearchController.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/goals/ObjectiveInfoView.h"

namespace quillmoor {

namespace {

constexpr const char* kGoalSprite = "Splitter-Final";

// Builds the controller from the level's info. An empty cell list clears the off-limit set
// explicitly, because the Add call that would otherwise replace the old cells never happens.
const ControllerBuilder kSplitters(
    ControllerInfo::SPLITTER_CONTROLLER_INFO_TOKEN, [](const ControllerContext& board) {
      const auto controller = board.Instantiate<SplittersController>();
      const ControllerInfo& info = board.info;
      if (info.Spawners.empty()) controller->RemoveAllSplitterOffLimitBoardPositions();
      for (const CellPos& cell : info.Spawners)
        controller->AddSplitterOffLimitBoardPositions(cell.Row, cell.Col);
      if (info.willBoardSpawnSplitters) {
        controller->SetSplitterSpawnerInformation(
            info.maxSplitterLimitOnBoard, info.minSplitterLimitOnBoard, info.placeSpawnTurnLimit,
            info.turnCountBeforeNextSplitter, board.SpawnRule());
      } else {
        controller->RemoveSplittersTileSpawnerController();
      }
      return controller;
    });

}  // namespace

ENGINE_DESCRIBE(SplittersController) {
  ENGINE_FIELDS(_splittersTileSpawnerController, _splitterMatch3AmbianceAudioComponent,
                _splitterAudioDelayFloat);
}

// Returns the current cue and then advances it, so calls starting from 0 give 0, 1, 2, 0 and so
// on.
int SplittersController::NextCue(int& cue) {
  const int now = cue;
  cue = (cue + 1) % 3;
  return now;
}

void SplittersController::AddSplitterOffLimitBoardPositions(int row, int col) {
  // The exchange yields false only for the first cell of a batch, so that call drops the previous
  // cells and the later ones add to the set. InitComponent lowers the flag again, which makes the
  // next batch a replacement too.
  if (!std::exchange(_offLimitSplittersHaveStartedLoaded, true))
    _splitterOffLimitBoardPositions.clear();
  _splitterOffLimitBoardPositions.insert({row, col});
}

void SplittersController::SetSplitterSpawnerInformation(int most, int least, bool turnLimit,
                                                        int turns, Shared<TileSpawnRule> rule) {
  _maxSplitterLimitOnBoard = most;
  _minSplitterLimitOnBoard = least;
  _waitForSpawnTurnLimit = turnLimit;
  // With a turn limit the permission is not granted here but by HandleOnUserMove after enough
  // moves. Without one it is granted now, and CanSpawnASplitter never takes it back.
  if (turnLimit) {
    _fixedTurnCountBeforeNextSpawn = turns;
  } else {
    _allowSplitterSpawn = true;
  }
  const auto spawner = _splittersTileSpawnerController;
  // The limits above are kept even without a spawner, since CanSpawnASplitter reads them from this
  // controller.
  if (!spawner) return;
  spawner->autoCalculeByWinCondition = true;
  spawner->minTilesOnBoard = least;
  spawner->maxTilesOnBoard = most;
  if (rule) spawner->spawnRule = rule;
  spawner->SetSplittersController(this);
}

void SplittersController::RemoveSplittersTileSpawnerController() {
  if (_splittersTileSpawnerController) Destroy(_splittersTileSpawnerController);
  // InitComponent tests this pointer before it joins the spawn rule interference list, so it must
  // not go on naming the destroyed spawner.
  _splittersTileSpawnerController = nullptr;
}

void SplittersController::InitComponent() {
  _totalSplittersCurrentlyOnBoard = 0;
  if (const auto renderer = Match3Manager::Instance()->BoardRenderer()) {
    // This count only serves until the next ReCountCurrentSplitterStandings, which overwrites it
    // with the sum of the size counters.
    for (const auto& piece : renderer->pieces) {
      if (piece && piece->Tile().Is<SplittersTile>()) ++_totalSplittersCurrentlyOnBoard;
    }
  }
  _offLimitSplittersHaveStartedLoaded = false;
  // From here on, SplittersTile::InitRenderer takes a new splitter for one made during play and
  // adds a layer to it.
  _splitterControllerHasLoaded = true;
  BoardAnimations::OnUserPerformedNewMove.Add(this, &Self::HandleOnUserMove);
  ObjectiveInfoView::OnGoalDecreasedMultipleTimes.Add(
      this, [this](Ref<ObjectiveInfoView> view, int) {
        // Only the view that ReadPointsRemaining has found counts; decreases of other goals are
        // ignored.
        if (view != _splitterObjectiveInfoView || !view->destroyTilesPair()) return;
        _currentSplitterPointsRemaining = view->destroyTilesPair()->Pending();
        if (_currentSplitterPointsRemaining <= 0) FadeOutAmbience();
      });
  ObjectiveInfoView::OnGoalCompleted.Add(this, [this](Ref<ObjectiveInfoView> view) {
    // Completion is matched by sprite name instead of by view, so it is noticed even if no move
    // has yet made ReadPointsRemaining look the view up.
    if (_splittersObjectiveComplete || !view->sprite() || view->sprite()->name != kGoalSprite)
      return;
    _splittersObjectiveComplete = true;
    FadeOutAmbience();
  });
  Match3Logic::OnShowBoard.Add(this, [this] { SetProperSplitterAudioLoop(); });
  Match3Logic::OnNextBoardLoaded.Add(this, [this] {
    CallAfter(this, RealSeconds(_splitterAudioDelayFloat),
              [this] { SetProperSplitterAudioLoop(); });
  });
  Match3Logic::OnEndBoard.Add(this, [this] {
    if (const auto spawner = Match3Manager::Instance()->tileSpawnerController)
      spawner->RemoveControllerFromSpawnRuleInterferenceList(this);
  });
  // The controller has a say in the spawn rules only while it has a spawner of its own, and it
  // leaves the list when the board ends.
  if (_splittersTileSpawnerController) {
    if (const auto spawner = Match3Manager::Instance()->tileSpawnerController)
      spawner->AddControllerToSpawnRuleInterferenceList(this);
  }
  if (_splitterMatch3AmbianceAudioComponent)
    _splitterMatch3AmbianceAudioComponent->InitializeMatch3AmbianceAudioComponent();
}

void SplittersController::OnDestroy() {
  if (_splitterMatch3AmbianceAudioComponent)
    _splitterMatch3AmbianceAudioComponent->DestroyMatch3AmbianceAudioComponent();
  // Every event hooked in InitComponent is listed here, so one added there needs its place here as
  // well.
  RemoveAll(this, BoardAnimations::OnUserPerformedNewMove,
            ObjectiveInfoView::OnGoalDecreasedMultipleTimes, ObjectiveInfoView::OnGoalCompleted,
            Match3Logic::OnShowBoard, Match3Logic::OnNextBoardLoaded, Match3Logic::OnEndBoard);
  Base::OnDestroy();
}

void SplittersController::FadeOutAmbience() {
  if (_splitterMatch3AmbianceAudioComponent)
    _splitterMatch3AmbianceAudioComponent->TurnOffMatch3AmbianceAudio(_splitterAudioDelayFloat);
}

// Takes the number of layers, 1 to 3, while DecreaseTotalSplitterAmount takes the layer index, 0
// to 2. A large splitter is thus added with 3 and removed with 2. Other values leave the counters
// as they are.
void SplittersController::IncreaseTotalSplitterAmount(int layers) {
  if (layers == 1) ++_currentSplitter1LayerAmount;
  if (layers == 2) ++_currentSplitter2LayerAmount;
  if (layers == 3) ++_currentSplitter3LayerAmount;
  ReCountCurrentSplitterStandings();
}

void SplittersController::DecreaseTotalSplitterAmount(int currentLayer) {
  if (currentLayer == 0) --_currentSplitter1LayerAmount;
  if (currentLayer == 1) --_currentSplitter2LayerAmount;
  if (currentLayer == 2) --_currentSplitter3LayerAmount;
  ReCountCurrentSplitterStandings();
}

void SplittersController::ReCountCurrentSplitterStandings() {
  // One large, two middle and one small splitter give 4 + 4 + 1 = 9 points from 4 splitters.
  _currentSplitterPointsOnBoard = 4 * _currentSplitter3LayerAmount +
                                  2 * _currentSplitter2LayerAmount + _currentSplitter1LayerAmount;
  _totalSplittersCurrentlyOnBoard =
      _currentSplitter3LayerAmount + _currentSplitter2LayerAmount + _currentSplitter1LayerAmount;
}

// Goes negative when the board holds more than the goal needs: 6 points remaining with 9 on the
// board gives -3.
int SplittersController::MissingSplitterPoints() const {
  return _currentSplitterPointsRemaining - _currentSplitterPointsOnBoard;
}

// True means that the spawn is to be held back. Asking about a splitter can use up the turn
// permission, because CanSpawnASplitter does so whenever it says yes.
bool SplittersController::CanInterfereWithSpawnRules(int tileType) {
  return tileType == TileTypeAsset::SPLITTER_TILE_TYPE && !CanSpawnASplitter();
}

bool SplittersController::CanSpawnASplitter() {
  // Until the goal has been read, the points remaining are -1, so even an empty board with 0
  // points fails this test and nothing spawns.
  if (!_allowSplitterSpawn || _splittersObjectiveComplete ||
      _currentSplitterPointsOnBoard >= _currentSplitterPointsRemaining ||
      _totalSplittersCurrentlyOnBoard >= _maxSplitterLimitOnBoard) {
    return false;
  }
  // Points on the board may not reach the number of possible targets: with 5 points and 5 targets
  // the answer is no.
  const auto search = Match3Manager::Instance()->aiSearchController;
  if (search && _currentSplitterPointsOnBoard >= search->GetPossibleSplitterTargetsCount())
    return false;
  // Under a turn limit a yes is good for one splitter. A second call gets no until
  // HandleOnUserMove grants the permission again, so this is not a plain query.
  if (_waitForSpawnTurnLimit) _allowSplitterSpawn = false;
  return true;
}

void SplittersController::ReadPointsRemaining() {
  const auto ui = ZRGame::CurrentUI();
  const int index = ui ? ui->GetMatchingObjectiveInfoView(kGoalSprite) : -1;
  // The points stay at -1 when the goal is not found, which makes the next move try again.
  if (index < 0) return;
  _splitterObjectiveInfoView = ui->objectiveInfoViews[index]->GetComponent<ObjectiveInfoView>();
  if (_splitterObjectiveInfoView && _splitterObjectiveInfoView->destroyTilesPair())
    _currentSplitterPointsRemaining = _splitterObjectiveInfoView->destroyTilesPair()->Pending();
}

void SplittersController::HandleOnUserMove() {
  if (_currentSplitterPointsRemaining < 0) ReadPointsRemaining();
  ReCountCurrentSplitterStandings();
  if (!_waitForSpawnTurnLimit) return;
  // With a fixed count of 3, the first two moves return here, and the third grants a spawn and
  // starts the count anew. The count runs on even if the last permission was not used.
  if (++_currentTurnSpawnCount < _fixedTurnCountBeforeNextSpawn) return;
  _allowSplitterSpawn = true;
  _currentTurnSpawnCount = 0;
}

void SplittersController::SetProperSplitterAudioLoop() {
  if (_splitterMatch3AmbianceAudioComponent) {
    _splitterMatch3AmbianceAudioComponent->SetProperSplitterAudioLoop(
        _currentSplitter3LayerAmount, _currentSplitter2LayerAmount, _currentSplitter1LayerAmount);
  }
}

}  // namespace quillmoor
