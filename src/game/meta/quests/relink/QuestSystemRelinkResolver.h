#pragma once

#include "game/Game.h"
#include "game/save/upgrades/IMetaDataUpgradeAction.h"

namespace quillmoor {

/// Rebuilds the saved story state of a chapter through the meta-save upgrades when the player is
/// stuck in it: when nothing on offer can be taken in the room where the story stands.
class QuestSystemRelinkResolver : public Object {
 public:
  QuestSystemRelinkResolver(Ref<QuestManager> questManager,
                            Ref<MetaGameController> metaGameController,
                            Shared<MemoryCard> memoryCard);

  bool DoesNeedRelink() const;
  /// False when the chapter was reloaded in another location instead.
  Task<bool> ImplementRelink(std::vector<Shared<ChapterData>> chapterDataUpdated,
                             bool changeToProgressLocation);
  void RegisterLastCompletedQuestInMemory();
  /// Notes a replayed location change as an upgrade action of its own.
  void CustomUpgradeActionHandler(Shared<PlayableAsset> timelineClip,
                                  std::vector<Shared<IMetaDataUpgradeAction>>& upgradeActions);

 private:
  Ref<MetaGameController> _metaGameController;
  Shared<MemoryCard> _memoryCard;
  Ref<QuestManager> _questManager;
  bool _foundLocationChange = false;
};

/// Moves the saved location to the room that a replayed cinematic travelled to.
class QuestSystemRelinkLocationUpdateAction : public Object, public IMetaDataUpgradeAction {
 public:
  QuestSystemRelinkLocationUpdateAction(std::string locationUid, Shared<MemoryCard> memoryCard);

  Task<> ExecuteUpgradeAction(
      Shared<MetaUpgradeChapterDataRepresentation> chapterDataUpgradeRepresentation) override;

 private:
  Shared<MemoryCard> _memoryCard;
  std::string _locationUid;
};

}  // namespace quillmoor
