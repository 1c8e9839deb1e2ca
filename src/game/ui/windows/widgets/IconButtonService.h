#pragma once

#include "game/Game.h"

namespace quillmoor {

class IIconButtonProvider;
enum class PopupLocation;

/// A screen with room for icon buttons.
class ISupportIconButtons {
 public:
  virtual ~ISupportIconButtons() = default;
  virtual Ref<RectTransform> LeftIconButtonContainer() = 0;
  virtual Ref<RectTransform> RightIconButtonContainer() = 0;
  virtual Ref<RectTransform> BottomRightNextToPlayButton() = 0;
};

/// Lets features put their shortcuts at the sides of the main screens.
class IconButtonService : public Object {
 public:
  enum class DisplaySide { Left, Right, BottomRightNextToPlayButton };

  bool puaseIconButtonService = false;

  void RegisterIconButtonProvider(Ref<IIconButtonProvider> provider);
  void UnregisterIconButtonProvider(Ref<IIconButtonProvider> provider);
  bool DoesContainIconButtonProvider(Ref<IIconButtonProvider> provider) const;
  /// Asks the providers one after another.
  Task<> DisplayIconButtons(Ref<ISupportIconButtons> window, PopupLocation location);

 private:
  std::vector<Ref<IIconButtonProvider>> _iconButtonProviders;
};

/// A feature that has an icon button.
class IIconButtonProvider {
 public:
  virtual ~IIconButtonProvider() = default;
  virtual bool HasIconButtonForLocation(PopupLocation location) = 0;
  virtual IconButtonService::DisplaySide GetDisplaySide() = 0;
  virtual Task<> DisplayIconButton(Ref<RectTransform> container, PopupLocation location) = 0;
};

}  // namespace quillmoor
