/*
 * Adds a "Debug Windows" button to the debug panel's home page whenever the panel announces that
 * it is opening. Pressing that button builds a page with entries for the estate debug menu, the QA
 * scene and the listed windows, then displays it. The component listens to the panel's static
 * event only while it is enabled.
 */
#include "game/debug/panel/DebugWindowsMenu.h"

#include "engine/reflect/Describe.h"
#include "game/debug/estate/VastmarkEstateDebugUtilities.h"
#include "game/debug/panel/Match3SystemInformation.h"
#include "game/debug/panel/Match3SystemInformationPage.h"
#include "game/ui/screens/loading/LoadingScreen.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(DebugWindowsMenu::Entry) { ENGINE_FIELDS(label, window); }
ENGINE_DESCRIBE(DebugWindowsMenu) { ENGINE_FIELDS(_windows, _estateMenu, _qaScene); }

void DebugWindowsMenu::OnEnable() {
  Match3SystemInformation::OnMatch3SystemInformationPressedOpen.Add(
      this, &DebugWindowsMenu::OnMatch3SystemInformationPressedOpen);
}

void DebugWindowsMenu::OnDisable() {
  Match3SystemInformation::OnMatch3SystemInformationPressedOpen.Remove(
      this, &DebugWindowsMenu::OnMatch3SystemInformationPressedOpen);
}

void DebugWindowsMenu::OnMatch3SystemInformationPressedOpen(Ref<Match3SystemInformation> panel) {
  const auto home = panel->GetHomePage();
  if (!home) return;
  // The list, the estate object and the scene name are captured by copy, so the page shows them as
  // they stood when the panel opened.
  home->CreateInformationButtonForNewPage(
      "Debug Windows",
      [panel, windows = _windows, estate = _estateMenu,
       qaScene = _qaScene](Ref<Match3SystemInformationButton> button) {
        const auto page = panel->CreatePage(button, true);
        if (estate) {
          page->AddInformationButton(
              "Estate Debug Menu",
              [estate](Ref<Match3SystemInformationButton>) {
                // A press while a debugger already exists makes no second one.
                if (!FindComponent<VastmarkEstateDeviceDebugger>()) Instantiate(estate);
              },
              true);
        }
        if (!qaScene.empty()) {
          page->AddInformationButton(
              "QA Test Scene",
              [qaScene](Ref<Match3SystemInformationButton>) {
                LoadingScreen::PushLoadingScreen()->LoadScene(qaScene, true);
              },
              true);
        }
        for (const Entry& entry : windows) {
          // Each callback keeps its own copy of the window name, because `entry` is only a
          // reference into the captured list.
          page->AddInformationButton(
              entry.label,
              [window = entry.window](Ref<Match3SystemInformationButton>) {
                WindowManager::Instance()->NavigateTo(window, nullptr,
                                                      NavigationActionPriority::ExecuteWhenReady);
              },
              true);
        }
        // CreatePage leaves the page inactive and off the stack, so it is shown here once its rows
        // are in place.
        panel->DisplayPage(page);
      },
      false);
}

}  // namespace quillmoor
