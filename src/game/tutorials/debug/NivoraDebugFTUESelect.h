#pragma once

#include "game/tutorials/TutorialTrigger.h"
#include "game/ui/screens/NivoraWindowLogic.h"
#include "game/ui/windows/input/InputManager.h"

namespace quillmoor {

class NivoraDebugToggle;
class TutorialLoader;

/// Lists every tutorial trigger with whether the save records it as run, and lets a tester mark
/// triggers as done or make them fire again. All input is free while it is up, and comes back as
/// it was when it closes.
class NivoraDebugFTUESelect : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraDebugFTUESelect, NivoraWindowLogic)

 public:
  void WindowShown(Ref<Window> window) override;
  void WindowPreHide(Ref<Window> window, bool forward) override;
  void Commit();
  void OnSelectAll(Ref<NivoraDebugToggle> toggle, bool isOn);
  void OnSelectNone(Ref<NivoraDebugToggle> toggle, bool isOn);

  /// The trigger rows, in order, with their triggers.
  const std::vector<std::pair<Ref<NivoraDebugToggle>, Shared<TutorialTrigger>>>& Rows() const {
    return _tutorialTriggers;
  }

  Ref<Transform> _content;
  Ref<SceneObject> _togglePrefab;

 private:
  Ref<NivoraDebugToggle> GenerateToggle(
      const std::string& label, bool state,
      void (NivoraDebugFTUESelect::*handler)(Ref<NivoraDebugToggle>, bool));
  bool IsExecuted(const TutorialTrigger& trigger) const;
  void MarkTutorialTriggerCompleted(const TutorialTrigger& trigger);
  void ResetTutorialTrigger(const TutorialTrigger& trigger);
  void RestoreInput();

  Shared<MemoryCard> _memoryCard;
  Ref<TutorialLoader> _tutorialLoader;
  std::vector<std::pair<Ref<NivoraDebugToggle>, Shared<TutorialTrigger>>> _tutorialTriggers;
  Ref<NivoraDebugToggle> _selectNoneToggle;
  Ref<NivoraDebugToggle> _selectAllToggle;
  bool _shouldResetInput = true;
  /// A group row was used: every trigger row then counts as changed.
  bool _groupChosen = false;
  bool _engineInputEnabled = true;
  std::vector<InputManagerLockContext> _braskInputContexts;
  bool _androidBackButtonEnabled = true;
};

}  // namespace quillmoor
