#!/usr/bin/env python3
"""Writes the analytics records and builders: generate.py OUTPUT_FOLDER SCHEMA_FILE..."""
import sys
from pathlib import Path

from schema import FIXED, PLAIN, Schemas

EVENTS = "qv::analytics::event"


class Generator:
    def __init__(self, schemas):
        self.schemas = schemas
        self.records = list(schemas.records.values())
        self.built = [record for record in self.records if record.has_builder]

    def is_plain(self, each):
        return not each.container and (each.item in PLAIN or each.item in self.schemas.enums)

    def item_type(self, each):
        """Names are qualified, since setters and fields share them with their types."""
        if each.item in self.schemas.records:
            return f"std::shared_ptr<{EVENTS}::{each.item}>"
        if each.item in FIXED:
            return f"std::optional<{EVENTS}::{each.item}>"
        if each.item in self.schemas.enums:
            return f"{EVENTS}::{each.item}"
        return {**PLAIN, "string": f"{EVENTS}::Text", "bytes": f"{EVENTS}::Blob", "null": "std::nullptr_t"}[each.item]

    def plain_type(self, each):
        """What a setter takes: a number or symbol is always present."""
        item = self.item_type(each)
        return f"{EVENTS}::{'List' if each.container == 'array' else 'Map'}<{item}>" if each.container else item

    def field_type(self, each):
        plain = self.plain_type(each)
        return f"std::optional<{plain}>" if each.nullable and self.is_plain(each) else plain

    def parameters(self, fields, type_of=None):
        return ", ".join(f"{(type_of or self.field_type)(each)} {each.name}" for each in fields)

    @staticmethod
    def assignments(target, fields):
        return "".join(f"  {target}{each.name} = std::move({each.name});\n" for each in fields)

    def constructor_fields(self, record):
        return sorted(self.schemas.all_fields(record), key=lambda each: each.nullable)

    def members(self, fields):
        return "".join(f"  {self.field_type(each)} {each.name}{{}};\n" for each in fields)

    def records_header(self):
        text = f'#pragma once\n\n#include "sdk/analytics/events/RecordModel.h"\n\nnamespace {EVENTS} {{\n\n'
        text += "".join(f"enum class {name} {{ {', '.join(symbols)} }};\n" for name, symbols in self.schemas.enums.items())
        text += "".join(f"struct {record.name};\n" for record in self.records)
        text += f"\nstruct EventRecord : ISpecificRecord {{\n{self.members(self.schemas.common)}}};\n\n"
        for record in self.records:
            text += (f"struct {record.name} final : {'EventRecord' if record.kind == 'event' else 'ISpecificRecord'} {{\n"
                     f"  {record.name}();\n  explicit {record.name}({self.parameters(self.constructor_fields(record))});\n"
                     f"  ~{record.name}() override;\n  static const RecordSchema& StaticSchema();\n"
                     "  const RecordSchema& Schema() const override;\n  std::vector<FieldSlot> Fields() override;\n"
                     f"{self.members(record.fields)}}};\n\n")
        return text + "}\n"

    def records_source(self):
        text = ('#include "sdk/analytics/events/Records.h"\n\n#include "sdk/analytics/events/FieldCodecs.h"\n\n'
                f"namespace {EVENTS} {{\n\n")
        for record in self.records:
            name, fields = record.name, self.constructor_fields(record)
            slots = "".join(f'    Slot("{each.name}", {each.name}, {str(each.nullable).lower()}, '
                            f"{str(each.nullable_items).lower()}),\n" for each in self.schemas.all_fields(record))
            text += (f"{name}::{name}() = default;\n{name}::~{name}() = default;\n"
                     f"{name}::{name}({self.parameters(fields)}) {{\n{self.assignments('this->', fields)}}}\n"
                     f"const RecordSchema& {name}::StaticSchema() {{\n"
                     f'  static constexpr RecordSchema schema{{"{name}", {record.id}, "{record.subject}",\n'
                     f'    R"({self.schemas.text(record)})"}};\n  return schema;\n}}\n'
                     f"const RecordSchema& {name}::Schema() const {{ return StaticSchema(); }}\n"
                     f"std::vector<FieldSlot> {name}::Fields() {{\n  return {{\n{slots}  }};\n}}\n\n")
        makers = "".join(f"    std::shared_ptr<ISpecificRecord>(new {record.name}),\n" for record in self.records)
        return text + f"std::vector<std::shared_ptr<ISpecificRecord>> OneOfEachRecord() {{\n  return {{\n{makers}  }};\n}}\n\n}}\n"

    def settable(self, record):
        custom_data = [each for each in self.schemas.common if each.name == "customData" and record.kind == "event"]
        return custom_data + [each for each in record.fields if each.nullable and not each.filled]

    @staticmethod
    def required(record):
        return [each for each in record.fields if not each.nullable and not each.filled]

    def one_shot(self, record):
        """The fields of a one-shot method, and its parameters: there a symbol is always present."""
        fields = self.settable(record)[:1] + [each for each in record.fields if not each.filled]
        return fields, self.parameters(fields, lambda each: (
            self.plain_type(each) if each.item in self.schemas.enums else self.field_type(each)))

    def setters(self, record):
        """(name, parameters, statement) of each."""
        for each in self.settable(record):
            name = each.name[0].upper() + each.name[1:]
            if not each.container:
                yield name, f"{self.plain_type(each)} value", f"evt->{each.name} = std::move(value);"
                continue
            yield name, f"const {self.plain_type(each)}& values", f"evt->{each.name}.CopyFrom(values);"
            if each.container == "map":
                yield f"Add{name}", f"const std::string& key, {self.item_type(each)} value", f"(*evt->{each.name})[key] = value;"
            else:
                yield f"Add{name}", f"{self.item_type(each)} value", f"evt->{each.name}->push_back(value);"

    def builders_header(self):
        text = '#pragma once\n\n#include "sdk/analytics/events/IEventClient.h"\n\nnamespace sdk::analytics {\n\n'
        factories = one_shots = ""
        for record in self.built:
            builder, pointer = record.builder, f"std::shared_ptr<{EVENTS}::{record.name}>"
            setters = "".join(f"  {builder}& {name}({parameters});\n" for name, parameters, _ in self.setters(record))
            last = f"{EVENTS}::UUID Send();" if record.kind == "event" else f"{pointer} Build();"
            text += (f"struct {builder} {{\n  const {pointer} evt;\n  const std::shared_ptr<IEventClient> zura;\n"
                     f"{setters}  {last}\n}};\n\n")
            factories += f"  analytics::{builder} {builder}({self.parameters(self.required(record))}) const;\n"
            if record.kind == "event":
                one_shots += f"  {EVENTS}::UUID {record.name}Event({self.one_shot(record)[1]}) const;\n"
        for name, methods in (("BuilderFactories", factories), ("OneShotEvents", one_shots)):
            text += (f"class {name} {{\n public:\n  explicit {name}(std::shared_ptr<IEventClient> client) "
                     f": _client(std::move(client)) {{}}\n{methods}\n private:\n  std::shared_ptr<IEventClient> _client;\n}};\n\n")
        return text + "}\n"

    def builder_source(self, record):
        builder, required = record.builder, self.required(record)
        pointer = f"std::shared_ptr<{EVENTS}::{record.name}>"
        create = f"  const {pointer} evt(new {EVENTS}::{record.name});\n"
        empties = "".join(f"  evt->{each.name} = {self.plain_type(each)}::Empty();\n"
                          for each in self.settable(record) if each.container)
        text = (f"analytics::{builder} BuilderFactories::{builder}({self.parameters(required)}) const {{\n"
                f"{create}{self.assignments('evt->', required)}{empties}  return {{evt, _client}};\n}}\n")
        for name, parameters, statement in self.setters(record):
            text += f"{builder}& {builder}::{name}({parameters}) {{\n  {statement}\n  return *this;\n}}\n"

        filled = [each.name for each in record.fields if each.filled]
        if record.kind != "event":
            fills = "".join(f"  evt->{name} = zura->{name}();\n" for name in filled)
            return text + f"{pointer} {builder}::Build() {{\n{fills}  return evt;\n}}\n\n"
        fills = "".join(f"    record.{name} = zura.{name}();\n" for name in filled)
        fields, parameters = self.one_shot(record)
        return text + (
            f"static void Fill{record.name}({EVENTS}::EventRecord& event, IEventClient& zura) {{\n"
            f"    [[maybe_unused]] auto& record = static_cast<{EVENTS}::{record.name}&>(event);\n{fills}}}\n"
            f"{EVENTS}::UUID {builder}::Send() {{ return zura->SendBuilt(*evt, &Fill{record.name}); }}\n"
            f"{EVENTS}::UUID OneShotEvents::{record.name}Event({parameters}) const {{\n{create}"
            f"{self.assignments('evt->', fields)}  return _client->SendOneShot(*evt, &Fill{record.name});\n}}\n\n")

    def builders_source(self):
        return ('#include "sdk/analytics/events/Builders.h"\n\nnamespace sdk::analytics {\n\n'
                + "".join(map(self.builder_source, self.built)) + "}\n")

    def schema_texts(self):
        rows = "".join(f'    {{{record.id}, R"({self.schemas.text(record)})"}},\n' for record in self.records if record.id)
        return ('#include "local/analytics/EventDecoder.h"\n\n'
                f"std::map<int, std::string_view> local::AnalyticsSchemaTexts() {{\n  return {{\n{rows}  }};\n}}\n")


def main():
    generator = Generator(Schemas(map(Path, sys.argv[2:])))
    for name, text in {"sdk/analytics/events/Records.h": generator.records_header(),
                       "sdk/analytics/events/Records.cpp": generator.records_source(),
                       "sdk/analytics/events/Builders.h": generator.builders_header(),
                       "sdk/analytics/events/Builders.cpp": generator.builders_source(),
                       "local/analytics/SchemaTexts.cpp": generator.schema_texts()}.items():
        path = Path(sys.argv[1], name)
        text = "// Generated from src/sdk/analytics/schemas.\n" + text
        if not path.exists() or path.read_text() != text:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)


if __name__ == "__main__":
    main()
