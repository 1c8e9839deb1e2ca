#pragma once

namespace apps {
class HeadlessGame;
}

namespace quillmoor {
class EventInstanceMatch3;
}

namespace harness {

/// A player who has won the first `levels` levels, back in the village at `date` (UTC) with the
/// events' popups of the arrival put away. The events keep their shipped windows. The game was
/// installed at `installed`.
void ReachTheEvents(apps::HeadlessGame& game, const char* date, int levels,
                    const char* installed = "2026-12-01T10:00:00Z");

/// Forgets that the player has seen the event's intro, and shows it as on the event's first run.
void ShowTheIntroAgain(quillmoor::EventInstanceMatch3& event);

/// Closes the popup in front, if any, once a second for four seconds of game time: the village's
/// own popups wait for another visit.
void PutAwayTheVillagesPopups(apps::HeadlessGame& game);

/// In a level at rest: its last move is played and the usual extra-moves offer declined, up to
/// the event's own extra-moves screen `window`.
void LoseTheLastMoveUpToTheEventsOffer(apps::HeadlessGame& game, const char* window);

}  // namespace harness
