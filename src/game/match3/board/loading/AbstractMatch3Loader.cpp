/*
 * Brings a level's boards into the scene and switches between them. A derived loader overrides
 * LoadLevelAsync and can pass its level to AdoptLevel, which enters the boards in the logic's
 * multiLevels. LoadLevelFromBlackboardAsync then gathers them from there into boards and activates
 * the first, and the remaining methods work on that list.
 */
#include "game/match3/board/loading/AbstractMatch3Loader.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/MultiBoardLevel.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/render/Match3BoardRenderer.h"

namespace quillmoor {
namespace {

constexpr Vec3 kOutOfView{1000, 1000, 1000};

}  // namespace

ENGINE_DESCRIBE(AbstractMatch3Loader) { ENGINE_FIELDS(centerToPosition); }

Ref<AbstractLoseCondition> AbstractMatch3Loader::loseCondition() const {
  return boards.empty() || !boards.front() ? nullptr : boards.front()->loseCondition();
}

Task<> AbstractMatch3Loader::LoadLevelFromBlackboardAsync() {
  co_await LoadLevelAsync();
  // The loader may have been destroyed while the load was suspended, so its members must not be
  // touched before this check.
  if (IsDestroyed()) co_return;

  for (const auto& object : Match3Manager::Instance()->logic->multiLevels) {
    const auto board = object->GetComponent<Board>();
    // Boards already gathered are skipped, so loading again does not list one twice.
    if (board && std::ranges::count(boards, board) == 0) boards.push_back(board);
  }
  if (boards.empty()) co_return;
  // Characters come onto the boards before anything follows the active board.
  const auto parent = boards.front()->transform->Parent();
  if (const auto level = parent ? parent->GetComponent<MultiBoardLevel>() : nullptr)
    if (placeCharacters) placeCharacters(level->characters, boards);
  SetCurrentBoard(boards.front(), true);
}

std::vector<Ref<Board>> AbstractMatch3Loader::AdoptLevel(Ref<SceneObject> level) {
  const auto manager = Match3Manager::Instance();
  level->transform->SetParent(manager->boardVisualContainer, false);
  level->transform->SetLocalPosition(kZero);

  std::vector<Ref<Board>> adopted;
  for (const auto& child : level->transform->Children()) {
    const auto board = child->GetComponent<Board>();
    if (!board) continue;
    // Only children with a Board are counted: a board, a decoration and another board give
    // positions 0 and 1.
    board->levelPosition = static_cast<int>(adopted.size());
    adopted.push_back(board);
    manager->logic->multiLevels.push_back(board->sceneObject);
  }
  if (!adopted.empty()) adopted.front()->transform->SetLocalPosition(kZero);
  return adopted;
}

void AbstractMatch3Loader::InitializeAllAvailableBoards() {
  if (boards.empty()) return;
  const auto prepare = [](Ref<Board> board) {
    board->sceneObject->SetActive(true);
    board->boardRenderer()->InitializeBoardRenderer();
  };
  // The first board comes last, so that the layout it publishes is the one that stays.
  std::for_each(boards.begin() + 1, boards.end(), prepare);
  const auto first = boards.front();
  prepare(first);
  first->Initialize();
  first->LockBoardCamera();
  if (!centerToPosition) first->transform->SetLocalPosition(kOutOfView);
}

void AbstractMatch3Loader::SetCurrentBoard(Ref<Board> board, bool launchEvent) {
  ActiveBoard = board;
  for (const auto& other : boards) {
    if (other) other->sceneObject->SetActive(other == board);
  }
  if (launchEvent) OnActiveBoardChange(ActiveBoard);
}

Ref<Board> AbstractMatch3Loader::GetNextLevel() {
  const std::size_t index = std::ranges::find(boards, ActiveBoard) - boards.begin();
  // The remainder wraps the last board to the first: with three boards, index 2 gives 3 % 3 = 0.
  // If the active board is not listed, or the list is empty, the index equals the size and nothing
  // changes.
  if (index < boards.size()) SetCurrentBoard(boards[(index + 1) % boards.size()], true);
  return ActiveBoard;
}

}  // namespace quillmoor
