#pragma once

#include <optional>

namespace engine {

/// A shared library opened by its file name when it is first needed, rather than by the loader at
/// the program's start, so that a program that never needs it maps neither it nor the libraries
/// that it needs in turn. It is never closed.
class Library {
 public:
  explicit Library(const char* file);

  /// The table of calls that `find` fills from the library `file`, opened once for each kind of
  /// table and kept; null when the library or any of the calls is missing.
  template <class Calls>
  static const Calls* Open(const char* file, bool (*find)(const Library&, Calls&)) {
    static const std::optional<Calls> opened = [&]() -> std::optional<Calls> {
      const Library library(file);
      Calls calls{};
      if (!library.IsOpen() || !find(library, calls)) return std::nullopt;
      return calls;
    }();
    return opened ? &*opened : nullptr;
  }

  bool IsOpen() const { return _handle != nullptr; }

  /// Points `call` at the library's function of that name; false, with `call` null, if it has none.
  template <class Call>
  bool Find(Call& call, const char* name) const {
    call = reinterpret_cast<Call>(Symbol(name));
    return call != nullptr;
  }

 private:
  void* Symbol(const char* name) const;

  void* _handle = nullptr;
};

}  // namespace engine

/// In a `.cpp` that includes the display library's header: declares `Calls`, a table of the
/// library's functions that `LIST(X)` names without their `SDL_`, with `Calls::Find` to fill it
/// for `Library::Open`.
#define ENGINE_DISPLAY_LIBRARY_CALLS(Calls, LIST)                      \
  struct Calls {                                                       \
    LIST(ENGINE_DECLARE_DISPLAY_CALL_)                                 \
    static bool Find(const ::engine::Library& library, Calls& calls) { \
      return LIST(ENGINE_FIND_DISPLAY_CALL_) true;                     \
    }                                                                  \
  }
#define ENGINE_DECLARE_DISPLAY_CALL_(name) decltype(&SDL_##name) name = nullptr;
#define ENGINE_FIND_DISPLAY_CALL_(name) library.Find(calls.name, "SDL_" #name)&&
