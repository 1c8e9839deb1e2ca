#pragma once

#include "engine/assets/Asset.h"
#include "game/Game.h"

namespace quillmoor {

/// One decoration spot of a room: the choices it offers and the story events of its pick.
class DecoQuestion : public Asset {
  ENGINE_TYPE(DecoQuestion, Asset)

 public:
  /// Where the choice bubbles sit on the screen.
  enum class AnchorLocation { Top = 0, Bottom = 1, Mid = 2, MidTop = 3, MidBottom = 4 };

  static constexpr int DEFAULT_NUM_CHOICES = 3;

  const std::vector<Shared<DecoChoice>>& decoChoices() const { return _decoChoices; }
  bool HasDecoChoiceForId(std::string_view decoChoiceId) const;
  /// The first with that identifier, or none.
  Shared<DecoChoice> GetDecoChoiceForId(std::string_view decoChoiceId) const;
  /// The first choice when the question defaults to it, else none.
  Shared<DecoChoice> GetDefaultDecoChoice() const;

  /// Sent when a cinematic opens the choice window for this spot.
  std::string decoStartedEventName;
  /// The pick: its context is the chosen identifier, or "Cancel".
  std::string decoEventName;
  /// Sent, recorded, when the decoration service completes a pick.
  std::string decoSavedEventName;
  AnchorLocation anchorLocation = AnchorLocation::Bottom;
  std::string zuraItemStandardNaming;  ///< The spot's name in analytics.
  std::string audioKey;                ///< Played when a pick is saved.

 private:
  bool _defaultToFirstDecoChoice = true;
  std::vector<Shared<DecoChoice>> _decoChoices;
};

}  // namespace quillmoor
