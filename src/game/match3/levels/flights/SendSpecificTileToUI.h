#pragma once

#include "game/match3/levels/flights/GoalFlightSender.h"
#include "game/match3/tiles/ObjectiveTileData.h"

namespace quillmoor {

/// Which tiles a sender takes.
struct SpecificSenderData {
  ENGINE_STRUCT(SpecificSenderData)

  SpecificSenderData() = default;
  SpecificSenderData(bool byColor, int type, int color)
      : isByColor(byColor), specificColor(color), tileType(type) {}
  SpecificSenderData(std::string family, bool byColor, int color)
      : isByColor(byColor),
        specificColor(color),
        tileType(-1),
        isByFamily(true),
        familyType(std::move(family)) {}

  bool isByColor = false;
  int specificColor = 0;
  int tileType = 0;
  bool ifByColorOnlyNormals = false;  ///< For board characters; the senders ignore it.
  bool isByFamily = false;
  std::string familyType;
};

/// Flies a copy of each destroyed tile that passes its filter. Each further match of a cascade
/// takes the next entry of `animBulkDurations`.
class SendSpecificTileToUI : public GoalFlightSender {
  ENGINE_TYPE(SendSpecificTileToUI, GoalFlightSender)

 public:
  using FlightEvent = Event<Ref<SendSpecificTileToUI>, const ObjectiveTileIdentity&>;

  static inline Event<Ref<SendSpecificTileToUI>, Shared<DestroyTilesPair>>
      OnSpecificSenderToUINeedsToShutDown;
  static inline FlightEvent OnSpecificTileLaunchedToUI;
  static inline FlightEvent OnSpecificTileReachedUI;

  /// Shuts down every sender whose filter is that entry's.
  static void ShutDownSpecificTileSenderToUI(Shared<DestroyTilesPair> entry);
  /// The tile will count without a flight, as someone else shows it leaving.
  static void AddTileToExcludeListSendToUI(Ref<AbstractTile> tile);
  static bool IsTileOnExcludeListSendToUI(Ref<AbstractTile> tile);

  SpecificSenderData specificSenderData;

  bool IsSameType(Ref<AbstractTile> tile) const;
  void ManualSendToUI(Ref<AbstractTile> tile);

 protected:
  void Subscribe() override;
  void Unsubscribe() override;
  void HandleOnStableBoard() override;

 private:
  static inline TileList tileToExcludeSendUI;

  void HandleOnDestroyMatch(Shared<Match> match);
  void HandleOnAnyTileDestroyed(Ref<AbstractTile> tile);
  void HandleShutDown(Ref<SendSpecificTileToUI> sender, Shared<DestroyTilesPair> entry);
  void TileDestroyed(Ref<AbstractTile> tile);
  void FakeTileAndSendToUI(Ref<AbstractTile> tile);
  void NextBulk();

  TileList fakeTilesSent;  ///< A matched tile is reported twice, and flies once.
};

}  // namespace quillmoor
