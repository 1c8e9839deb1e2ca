#pragma once

namespace apps {

/// The mill's first three tasks done and their stars spent, as by a player who has lit its hearth,
/// so that its looks can be changed; the room then looks its spots over again, as after a task.
void LightTheMillsHearth();

/// The first `count` levels of the main map won, each with those stars and that score.
void WinTheFirstLevels(int count, int stars = 1, int score = 0);

/// A player past level 45 who has seen both steps of the estate's introduction.
void ReachTheEstate();

}  // namespace apps
