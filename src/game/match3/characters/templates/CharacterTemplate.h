#pragma once

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/Game.h"

namespace quillmoor {

class AbstractActionData;

/// A tree of named nodes, for the authoring catalogue of characters.
struct TemplateNode {
  ENGINE_STRUCT(TemplateNode)

  TemplateNode() = default;
  explicit TemplateNode(std::string name) : name(std::move(name)) {}

  std::string name;
  std::vector<TemplateNode> nodes;

  /// {"name": ..., "nodes": [...]}
  Json GetData() const;
  std::string ToJson() const { return GetData().Dump(); }
};

struct TemplateNodeList {
  ENGINE_STRUCT(TemplateNodeList)

  TemplateNodeList() = default;
  explicit TemplateNodeList(std::vector<TemplateNode> nodes) : nodes(std::move(nodes)) {}
  void Add(TemplateNode node) { nodes.push_back(std::move(node)); }

  std::vector<TemplateNode> nodes;
};

/// A board character's script as authored: the animator it wears and its actions in order. The
/// actions are kept twice, as records and as written entries; `SerializeContent` and
/// `DeserializeContent` bring one form to the other.
struct CharacterTemplate {
  ENGINE_STRUCT(CharacterTemplate)

  CharacterTemplate() = default;
  CharacterTemplate(std::string name, std::string modelName, std::string templateName);
  /// The other's names and a fresh copy of its records, read from its entries; no entries of
  /// its own and position 0. (A plain C++ copy copies everything.)
  static CharacterTemplate CopyOf(const CharacterTemplate& other);

  std::string name;
  std::string model;  ///< The animator's template.
  int position = 0;
  std::string templateName;
  Json actionsSerialized = Json::Array();           ///< Entries {kind: record}.
  std::vector<Shared<AbstractActionData>> actions;  ///< Not stored.

  /// Rewrites the entries from the records.
  void SerializeContent();
  /// Appends a record for each entry of a known kind; an error of a known kind is thrown.
  void DeserializeContent();
  /// New records from the entries; whatever cannot be read is left out.
  std::vector<Shared<AbstractActionData>> GetCopyActions() const;
  void ResetList();
  void SetActions(std::vector<Shared<AbstractActionData>> list);
};

struct CharacterTemplateList {
  ENGINE_STRUCT(CharacterTemplateList)

  CharacterTemplateList() = default;
  explicit CharacterTemplateList(std::vector<CharacterTemplate> templates)
      : templates(std::move(templates)) {}
  void Add(CharacterTemplate characterTemplate) {
    templates.push_back(std::move(characterTemplate));
  }
  void SerializeList();
  void DeserializeList();
  /// The template of that name, or null.
  const CharacterTemplate* Find(std::string_view templateName) const;

  std::vector<CharacterTemplate> templates;
};

/// A named list of action names, or of a group's actions.
struct BehaviorsTemplate {
  ENGINE_STRUCT(BehaviorsTemplate)

  BehaviorsTemplate() = default;
  explicit BehaviorsTemplate(std::string name) : name(std::move(name)) {}

  std::string name;
  std::vector<std::string> actions;
  bool isActionsGroup = false;

  /// {"Walk"}, or {"Attack": ["MoveCharacterAction","AnimationAction"]} for a group.
  std::string ToFormatedString() const;
};

struct BehaviorsTemplateList {
  ENGINE_STRUCT(BehaviorsTemplateList)

  BehaviorsTemplateList() = default;
  explicit BehaviorsTemplateList(std::vector<BehaviorsTemplate> behaviors)
      : behaviors(std::move(behaviors)) {}
  void Add(BehaviorsTemplate behavior) { behaviors.push_back(std::move(behavior)); }

  std::vector<BehaviorsTemplate> behaviors;
};

}  // namespace quillmoor
