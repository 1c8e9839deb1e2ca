#pragma once

// The kernel, as nearly every class uses it. A .cpp file with ENGINE_DESCRIBE adds
// "engine/reflect/Describe.h"; one that loads content adds "engine/assets/Assets.h".

#include "engine/Forward.h"
#include "engine/assets/Asset.h"
#include "engine/async/Routine.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
