#pragma once

#include <functional>

#include "game/Game.h"

namespace quillmoor {

/// An element that can be locked against input.
class IInteractable {
 public:
  virtual ~IInteractable() = default;
  virtual bool isInteractable() const = 0;
  virtual void SetInteractable(bool isInteractable) = 0;
  virtual void ForceInteractable(bool isInteractable) = 0;
};

using UpdateInteractabilityDelegate = std::function<void(bool isInteractable)>;

/// Counts the locks on an element: it takes input only while nobody holds one.
class InteractableImplementation : public Object, public IInteractable {
 public:
  explicit InteractableImplementation(UpdateInteractabilityDelegate updateCallback = nullptr)
      : _onUpdate(std::move(updateCallback)) {}

  bool isInteractable() const override { return _lockCount == 0; }
  /// False adds a lock, true takes one away; the count never goes below 0.
  void SetInteractable(bool isInteractable) override;
  /// Drops every lock, or leaves exactly one.
  void ForceInteractable(bool isInteractable) override;

 private:
  void Notify() const;

  int _lockCount = 0;
  UpdateInteractabilityDelegate _onUpdate;
};

}  // namespace quillmoor
