/*
 * Converts a board character's script between live action records and JSON entries of the form
 * {kind: record}, and builds the trees and texts of the authoring catalogue. `SerializeContent`
 * turns records into entries; `DeserializeContent` and `GetCopyActions` turn entries into records.
 * The list types run the conversions over every template they hold. Only the entries are described
 * for storage, so `SerializeContent` has to run after the actions change and before a template is
 * saved.
 */
#include "game/match3/characters/templates/CharacterTemplate.h"

#include "engine/reflect/Describe.h"
#include "game/match3/characters/ActionKinds.h"
#include "game/match3/characters/actions/AbstractAction.h"

namespace quillmoor {

ENGINE_DESCRIBE(TemplateNode) { ENGINE_FIELDS(name, nodes); }
ENGINE_DESCRIBE(TemplateNodeList) { ENGINE_FIELDS(nodes); }
ENGINE_DESCRIBE(CharacterTemplate) {
  ENGINE_FIELDS(name, model, position, templateName, actionsSerialized);
}
ENGINE_DESCRIBE(CharacterTemplateList) { ENGINE_FIELDS(templates); }
ENGINE_DESCRIBE(BehaviorsTemplate) { ENGINE_FIELDS(name, actions, isActionsGroup); }
ENGINE_DESCRIBE(BehaviorsTemplateList) { ENGINE_FIELDS(behaviors); }

Json TemplateNode::GetData() const {
  Json children = Json::Array();
  // A leaf gets an empty "nodes" list, so both keys are present at every depth.
  for (const TemplateNode& node : nodes) children.Push(node.GetData());
  return Json::Object({{"name", name}, {"nodes", std::move(children)}});
}

CharacterTemplate::CharacterTemplate(std::string name, std::string modelName,
                                     std::string templateName)
    : name(std::move(name)), model(std::move(modelName)), templateName(std::move(templateName)) {}

CharacterTemplate CharacterTemplate::CopyOf(const CharacterTemplate& other) {
  CharacterTemplate copy(other.name, other.model, other.templateName);
  // Goes through the entries, not the records: actions changed since the last `SerializeContent`
  // do not reach the copy.
  copy.actions = other.GetCopyActions();
  return copy;
}

void CharacterTemplate::SerializeContent() {
  actionsSerialized = Json::Array();
  for (const auto& record : actions) {
    actionsSerialized.Push(Json::Object({{ActionKinds::KindOf(*record), record->Serialize()}}));
  }
}

// Adds to `actions` without clearing it, so two runs over the same three entries leave six
// records.
void CharacterTemplate::DeserializeContent() {
  for (const Json& entry : actionsSerialized.Items()) {
    for (const auto& [kind, value] : entry.Members()) {
      const Shared<AbstractActionData> record = ActionKinds::NewRecord(kind);
      if (!record) continue;
      record->Deserialize(value);
      record->InitFlags();
      actions.push_back(record);
    }
  }
}

std::vector<Shared<AbstractActionData>> CharacterTemplate::GetCopyActions() const {
  std::vector<Shared<AbstractActionData>> copies;
  if (!actionsSerialized.IsArray()) return copies;
  for (const Json& entry : actionsSerialized.Items()) {
    if (!entry.IsObject()) continue;
    for (const auto& [kind, value] : entry.Members()) {
      // The try sits inside the loop, so a bad record costs only itself and the later ones are
      // still read.
      try {
        const Shared<AbstractActionData> record = ActionKinds::NewRecord(kind);
        if (!record) continue;
        record->Deserialize(value);
        record->InitFlags();
        copies.push_back(record);
      } catch (const std::exception&) {
        // A copy leaves out whatever it cannot read.
      }
    }
  }
  return copies;
}

void CharacterTemplate::ResetList() {
  actions = {};
  actionsSerialized = Json::Array();
}

void CharacterTemplate::SetActions(std::vector<Shared<AbstractActionData>> list) {
  // Drops the old entries too, so that none describe the former actions. They stay empty until
  // `SerializeContent` runs.
  ResetList();
  actions = std::move(list);
}

void CharacterTemplateList::SerializeList() {
  for (CharacterTemplate& characterTemplate : templates) characterTemplate.SerializeContent();
}

void CharacterTemplateList::DeserializeList() {
  for (CharacterTemplate& characterTemplate : templates) characterTemplate.DeserializeContent();
}

const CharacterTemplate* CharacterTemplateList::Find(std::string_view templateName) const {
  for (const CharacterTemplate& characterTemplate : templates) {
    // Compares with `name`, not with the field called `templateName`; the first of equal names
    // wins. The pointer goes into the vector, so a later `Add` can invalidate it.
    if (characterTemplate.name == templateName) return &characterTemplate;
  }
  return nullptr;
}

std::string BehaviorsTemplate::ToFormatedString() const {
  std::string text = "{\"" + name + "\"";
  // A group without actions is written like a plain name: {"Attack"}.
  if (isActionsGroup && !actions.empty()) {
    text += ": [";
    for (std::size_t i = 0; i < actions.size(); ++i) {
      if (i > 0) text += ",";
      text += "\"" + actions[i] + "\"";
    }
    text += "]";
  }
  return text + "}";
}

}  // namespace quillmoor
