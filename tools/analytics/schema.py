"""Reads the analytics schemas; their format is in src/sdk/analytics/schemas/README.md."""
import json
import re
from dataclasses import dataclass, field

NAMESPACE = "qv.analytics.event"
FIXED = ("UUID", "TestUUID")
PLAIN = {"int": "int32_t", "long": "int64_t", "float": "float", "double": "double", "boolean": "bool"}


@dataclass
class Field:
    name: str
    container: str  # "array", "map" or ""
    item: str
    nullable_items: bool
    nullable: bool
    filled: bool


@dataclass
class Record:
    kind: str
    name: str
    id: int
    internal: bool
    fields: list = field(default_factory=list)

    @property
    def has_builder(self):
        return self.kind in ("event", "record") and not self.internal

    @property
    def builder(self):
        return self.name + ("EventBuilder" if self.kind == "event" else "Builder")

    @property
    def subject(self):
        if self.kind == "container":
            return f"AnalyticsEventContainer.{self.name}-value"
        return f"AnalyticsEvent.{self.name}-value" if self.id else ""


class Schemas:
    def __init__(self, paths):
        self.enums, self.records, self.common = {}, {}, []
        for path in sorted(paths):
            for block in re.split(r"\n(?=\S)", path.read_text().strip()):
                self._read(block.strip())

    def _read(self, block):
        if block.startswith("enum "):
            name, symbols = block[len("enum "):].split(":")
            self.enums[name] = symbols.split()
            return
        head, *lines = block.splitlines()
        fields = [self._field(line) for line in lines]
        if head == "common":
            self.common = fields
            return
        kind, name, *marks = head.split()
        schema_id = next((int(mark[3:]) for mark in marks if mark.startswith("id=")), 0)
        self.records[name] = Record(kind, name, schema_id, "internal" in marks, fields)

    @staticmethod
    def _field(line):
        match = re.fullmatch(r"\s+(\w+)\s+(?:(array|map)<)?(\w+)(?:(\?)?>)?(\?)?( filled)?", line)
        if not match:
            raise ValueError(f"cannot read the field '{line.strip()}'")
        return Field(match[1], match[2] or "", match[3], *(bool(match[i]) for i in (4, 5, 6)))

    def all_fields(self, record):
        return (self.common if record.kind == "event" else []) + record.fields

    def text(self, record):
        """The record's schema as JSON, with each named type defined where it is first used."""
        return json.dumps(self._definition(record.name, set()), separators=(",", ":"))

    def _definition(self, name, defined):
        if name in defined or not (name in FIXED or name in self.enums or name in self.records):
            return name
        defined.add(name)
        named = {"name": name, "namespace": NAMESPACE}
        if name in FIXED:
            return {"type": "fixed", **named, "size": 16}
        if name in self.enums:
            return {"type": "enum", **named, "symbols": self.enums[name]}
        record = self.records[name]
        fields = [{"name": each.name, "type": self._type(each, defined)} for each in self.all_fields(record)]
        marks = {"subject": record.subject, "sdk-internal": "true" if record.internal else ""}
        return {"type": "record", **named, "fields": fields, **{k: v for k, v in marks.items() if v}}

    def _type(self, each, defined):
        result = self._definition(each.item, defined)
        if each.nullable_items:
            result = ["null", result]
        if each.container:
            result = {"type": each.container, "items" if each.container == "array" else "values": result}
        return ["null", result] if each.nullable else result
