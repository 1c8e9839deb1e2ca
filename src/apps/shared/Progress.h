#pragma once

namespace apps {

/// The mill's first three tasks done and their stars spent, as by a player who has lit its hearth,
/// so that its looks can be changed; the room then looks its spots over again, as after a task.
void LightTheMillsHearth();

}  // namespace apps
