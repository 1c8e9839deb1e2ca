#pragma once

#include <string>
#include <string_view>

#include "game/Game.h"

namespace quillmoor {

class AbstractAction;
class AbstractActionData;

/// The registry of a character's action kinds. A kind is named in documents by its action class's
/// dotted name (or its short name), and its record is the class of the same name plus "Data".
class ActionKinds {
 public:
  /// The action class of a kind, or null when there is none.
  static const Type* ActionType(std::string_view kind);
  /// A record of the kind with its defaults, or null for an unknown kind.
  static Shared<AbstractActionData> NewRecord(std::string_view kind);
  /// A record by its own class name ("SelectBoardPieceActionData"), or null.
  static Shared<AbstractActionData> NewRecordOfClass(std::string_view recordClass);
  /// The name under which a record is written.
  static std::string KindOf(const AbstractActionData& record);
  /// Adds an action of the kind to the object; null for an unknown kind.
  static Ref<AbstractAction> AddAction(Ref<SceneObject> object, std::string_view kind);
};

}  // namespace quillmoor
