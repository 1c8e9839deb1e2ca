/*
 * Turns a progress number into something the player sees: a filled image, a widened bar or a line
 * of text. Callers use one method, `UpdateProgress`, and the composite hands the same number to a
 * list of other widgets, so a single call can drive several displays. The image and the text clamp
 * the number to 0..1, while the widened bar takes it as given.
 */
#include "game/ui/hud/widgets/ProgressionWidget.h"

#include "engine/reflect/Describe.h"
#include "engine/text/Format.h"
#include "engine/ui/Ui.h"

namespace quillmoor {

ENGINE_DESCRIBE(ProgressionWidget) {}

/// Passes the progress on to others.
class CompositeProgressionWidget : public ProgressionWidget {
  ENGINE_TYPE(CompositeProgressionWidget, ProgressionWidget)

 public:
  void UpdateProgress(float progress) override {
    // The value is passed on unclamped and in list order. Every entry must be set, as none is
    // checked for null.
    for (const auto& widget : _progressionWidgets) widget->UpdateProgress(progress);
  }

 private:
  std::vector<Ref<ProgressionWidget>> _progressionWidgets;
};

ENGINE_DESCRIBE(CompositeProgressionWidget) { ENGINE_FIELDS(_progressionWidgets); }

/// Fills an image.
class LoadingBarFillProgressionWidget : public ProgressionWidget {
  ENGINE_TYPE(LoadingBarFillProgressionWidget, ProgressionWidget)

 public:
  void UpdateProgress(float progress) override { _loadingBar->fillAmount = Clamp01(progress); }

 protected:
  void Awake() override { UpdateProgress(0); }

 private:
  Ref<Image> _loadingBar;
};

ENGINE_DESCRIBE(LoadingBarFillProgressionWidget) { ENGINE_FIELDS(_loadingBar); }

/// Widens a bar within its container.
class LoadingBarScaleProgressionWidget : public ProgressionWidget {
  ENGINE_TYPE(LoadingBarScaleProgressionWidget, ProgressionWidget)

 public:
  void UpdateProgress(float progress) override {
    // The container's width is read on each call, so a resize counts from the next update. At 400
    // wide, a progress of 0.25 gives a bar of 100.
    _loadingBar->SetSize(0, _container->Size().x * progress);
  }

 protected:
  void Awake() override { UpdateProgress(0); }

 private:
  Ref<RectTransform> _container, _loadingBar;
};

ENGINE_DESCRIBE(LoadingBarScaleProgressionWidget) { ENGINE_FIELDS(_container, _loadingBar); }

/// Writes the percentage.
class TextProgressionWidget : public ProgressionWidget {
  ENGINE_TYPE(TextProgressionWidget, ProgressionWidget)

 public:
  void UpdateProgress(float progress) override {
    // Rounds down, so 0.999 still reads 99.
    _loadingText->SetText(Format(_loadingStringConfiguration, FloorToInt(Clamp01(progress) * 100)));
  }

 private:
  std::string _loadingStringConfiguration = "Loading {0}%";
  Ref<Text> _loadingText;
};

ENGINE_DESCRIBE(TextProgressionWidget) { ENGINE_FIELDS(_loadingStringConfiguration, _loadingText); }

}  // namespace quillmoor
