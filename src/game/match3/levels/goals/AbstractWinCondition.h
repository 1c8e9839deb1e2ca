#pragma once

#include "game/Game.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

class LayerClearPair;
struct BoardInfo;

/// What a goal still needs, with a slot for each of its entries.
struct WinConditionStatusData {
  explicit WinConditionStatusData(std::size_t length = 1)
      : isTile(length), isByColor(length), tileData(length), remaining(length) {}

  std::vector<bool> isTile;
  std::vector<bool> isByColor;
  std::vector<int> tileData;  ///< The colour when `isByColor`, else the tile type.
  std::vector<int> remaining;
};

/// A goal of a board. It calls `CheckWin` whenever its counts change; under the board's root goal
/// that only latches `isConditionAchieved`, and the root raises the win.
///
/// The `identifier` of a count is the name of one entry's sprite; empty means the whole goal.
class AbstractWinCondition : public Component {
  ENGINE_TYPE(AbstractWinCondition, Component)

 public:
  using Status = OrderedMap<std::string, float>;

  static inline Event<int> OnNewStarReached;
  /// The goal, its new text, the text of the change, and the tile concerned if any.
  static inline Event<Ref<AbstractWinCondition>, const std::string&, const std::string&,
                      Ref<AbstractTile>>
      OnUpdateGoalInfo;
  /// Asks for one display: the goal, its text, whether pieces fly to it, and its entry if any.
  static inline Event<Ref<AbstractWinCondition>, const std::string&, bool, Shared<DestroyTilesPair>,
                      Shared<LayerClearPair>>
      OnCreateAndInitializeGoalInfo;

  Event<> OnWinChecked;
  bool dontRaiseWin = false;
  bool isConditionAchieved = false;
  int starsReached = 0;
  int isLocked = 0;

  /// Overrides call this first: it asks for the goal's displays once the HUD is ready.
  virtual void InitComponent();
  virtual bool Check() = 0;
  void RaiseOnWinChecked();
  /// The locks are counted; the sender is not recorded.
  void Lock(ObjectRef sender = nullptr) { ++isLocked; }
  void Unlock(ObjectRef sender = nullptr) { isLocked = std::max(isLocked - 1, 0); }

  virtual int GetTotalObjectiveCount(std::string_view identifier = {}) const = 0;
  virtual int GetCollectedCount(std::string_view identifier = {}) const = 0;
  virtual int GetObjectivesLeft(std::string_view identifier = {}) const;
  /// From 0 to 1.
  virtual float CalculateObjectiveProgress() const;
  virtual Shared<Sprite> GetThumbnail(int index) const { return nullptr; }
  /// The fraction done of each entry, for analytics.
  virtual Status winConditionStatus() const { return {}; }
  virtual WinConditionStatusData GetWinConditionStatus() const { return WinConditionStatusData(); }

  /// The goals that this one stands for, and for each a description of its targets: a
  /// `DestroyTilesList`, a `Shared<DestroyTilesPair>`, a `LayerClearList`, a number or nothing.
  virtual std::vector<Ref<AbstractWinCondition>> GetWinConditions() const { return {this}; }
  virtual ValueList GetCondition() const { return {Value()}; }

  /// For editing tools: whether the entries are wrong, and then why.
  virtual bool CheckErrors() { return false; }
  virtual std::string messageError() const { return _errorText; }

  virtual void UpdateGoalInfo(Ref<AbstractWinCondition> goal, const std::string& text,
                              const std::string& decrementText, Ref<AbstractTile> tile);
  void LaunchNewStartReachedEvent(int value);

 protected:
  virtual void CheckWin();
  virtual void InitializeGoalInfo() {}
  void CreateAndInitializeGoalInfo(const std::string& text, bool usesSendSpecificTile = false,
                                   Shared<DestroyTilesPair> tilePair = nullptr,
                                   Shared<LayerClearPair> layerClearPair = nullptr);

  /// The records of the goal's own board and of those after it, which its display counts too.
  std::span<const BoardInfo> RemainingBoards() const;
  /// The position of the goal's board in the level.
  int BoardIndex() const;
  /// Nothing to do counts as done.
  static float Fraction(int done, int total);
  /// For `CheckErrors`: keeps the first entry's fault, an entry whose target is below 1 coming
  /// before one already past its target.
  template <class Entries>
  bool CheckTargets(const Entries& entries, std::string_view noTarget,
                    std::string_view pastTarget) {
    _errorText.clear();
    for (const auto& entry : entries) {
      if (entry->numberRequired < 1) {
        _errorText = noTarget;
      } else if (_errorText.empty() && entry->Pending() <= 0) {
        _errorText = pastTarget;
      }
    }
    return !_errorText.empty();
  }

  std::string _errorText;

 private:
  void HandleOnLevelUIInitialized();
};

}  // namespace quillmoor
