#pragma once

#include "engine/reflect/Describe.h"
#include "game/startup/init/InitAction.h"

/// Declares and describes the start-up step `Name`, which runs after the steps that the other
/// arguments name; its file then defines only `Routine Name::Perform()`. The step's full name,
/// which crash reports and the profiler show, is "Pelvar.Quillmoor.Init." and the class's name.
/// Used inside `namespace quillmoor`.
#define QUILLMOOR_START_UP_STEP(Name, ...) \
  QUILLMOOR_START_UP_STEP_NAMED(Name, "Pelvar.Quillmoor.Init." #Name __VA_OPT__(, ) __VA_ARGS__)

/// The same, for a step whose full name is `fullName`.
#define QUILLMOOR_START_UP_STEP_NAMED(Name, fullName, ...) \
  class Name : public InitAction {                         \
    ENGINE_TYPE(Name, InitAction)                          \
                                                           \
   public:                                                 \
    Name() : InitAction({__VA_ARGS__}) {}                  \
    Routine Perform() override;                            \
  };                                                       \
  ENGINE_DESCRIBE(Name) { type.FullName(fullName); }

/// A start-up step whose whole work is to make the service `T` and register it with `Service::Set`;
/// its file defines nothing more. Its file includes `game/startup/boot/Service.h`.
#define QUILLMOOR_SERVICE_START_UP_STEP(Name, T, ...)                         \
  QUILLMOOR_SERVICE_START_UP_STEP_NAMED(Name, "Pelvar.Quillmoor.Init." #Name, \
                                        T __VA_OPT__(, ) __VA_ARGS__)

/// The same, for a step whose full name is `fullName`.
#define QUILLMOOR_SERVICE_START_UP_STEP_NAMED(Name, fullName, T, ...)      \
  QUILLMOOR_START_UP_STEP_NAMED(Name, fullName __VA_OPT__(, ) __VA_ARGS__) \
  Routine Name::Perform() {                                                \
    Service::Set<T>(MakeShared<T>());                                      \
    OnComplete();                                                          \
    co_return;                                                             \
  }
