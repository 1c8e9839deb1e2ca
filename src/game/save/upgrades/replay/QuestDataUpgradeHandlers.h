#pragma once

#include "game/save/upgrades/IMetaDataUpgradeAction.h"

namespace quillmoor {

class MetaGameDataGraphNode;
struct MetaQuestProgress;

using UpgradeActions = std::vector<Shared<IMetaDataUpgradeAction>>;
/// Adds actions for a clip of a quest's cinematic, or for none at the start of a list.
using CustomUpgradeActionHandler = std::function<void(Shared<PlayableAsset>, UpgradeActions&)>;

/// Turns one kind of quest into the actions that redo, without playing anything, what its
/// cinematic does to the player's state.
class IMetaDataUpgradeHandler {
 public:
  virtual ~IMetaDataUpgradeHandler() = default;
  /// None for a node of another kind.
  virtual std::optional<UpgradeActions> GetUpgradeActions(
      Shared<MetaGameDataGraphNode> metaGameData, Shared<MetaQuestProgress> progress) = 0;
  virtual void SetCustomUpgradeAction(CustomUpgradeActionHandler customUpgradeActionHandler) = 0;
};

class CinematicQuestDataDataUpgradeHandler : public IMetaDataUpgradeHandler {
 public:
  std::optional<UpgradeActions> GetUpgradeActions(Shared<MetaGameDataGraphNode> metaGameData,
                                                  Shared<MetaQuestProgress> progress) override;
  void SetCustomUpgradeAction(CustomUpgradeActionHandler customUpgradeActionHandler) override {
    _customUpgradeActionHandler = std::move(customUpgradeActionHandler);
  }
  virtual void AddUpgradeActionsFor(Shared<PlayableAsset> timelineClip,
                                    UpgradeActions& upgradeActions);

 protected:
  CustomUpgradeActionHandler _customUpgradeActionHandler;
};

/// A collectible quest first brings its item into play, then runs as a cinematic quest.
class CollectibleQuestDataUpgradeHandler : public CinematicQuestDataDataUpgradeHandler {
 public:
  std::optional<UpgradeActions> GetUpgradeActions(Shared<MetaGameDataGraphNode> metaGameData,
                                                  Shared<MetaQuestProgress> progress) override;
};

}  // namespace quillmoor
