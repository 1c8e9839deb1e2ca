#!/usr/bin/env python3
"""Writes a call of every builder and one-shot method, with the values that it must deliver."""
import json
import sys
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[3] / "tools/analytics"))
from generate import EVENTS, Generator
from schema import FIXED, Schemas


class Samples(Generator):
    def item(self, each):
        """(C++ expression, decoded value). They follow the field's name, so a swap shows."""
        number = zlib.crc32(each.name.encode()) % 9000
        if each.item in self.schemas.records:
            fields = self.constructor_fields(self.schemas.records[each.item])
            return f"Sample{each.item}()", self.decoded(fields)
        if each.item in self.schemas.enums:
            symbols = self.schemas.enums[each.item]
            symbol = symbols[number % len(symbols)]
            return f"{EVENTS}::{each.item}::{symbol}", symbol
        if each.item in FIXED:
            return f"{EVENTS}::{each.item}{{{{{{{number % 256}}}}}}}", f"{number % 256:02X}" + "00" * 15
        value = {"int": -number, "long": number << 33, "float": number + .5, "double": number + .25,
                 "boolean": True, "null": None}.get(each.item, each.name)
        return "nullptr" if value is None else json.dumps(value), value

    def value(self, each):
        code, value = self.item(each)
        code = f"{self.item_type(each)}({code})"
        if each.container == "array":
            return f"{self.plain_type(each)}{{{code}}}", [value]
        if each.container == "map":
            return f'{self.plain_type(each)}{{{{"key", {code}}}}}', {"key": value}
        return code, value

    def arguments(self, fields):
        return ", ".join(self.value(each)[0] for each in fields)

    def decoded(self, fields):
        return {each.name: self.value(each)[1] for each in fields}

    def calls(self, record):
        required, settable = self.required(record), self.settable(record)
        start = f"service.{record.builder}({self.arguments(required)})"
        untouched = {each.name: {"array": [], "map": {}}.get(each.container) for each in settable}
        setters = "".join(f".{each.name[0].upper()}{each.name[1:]}({self.value(each)[0]})" for each in settable)
        fields = self.one_shot(record)[0]
        yield f"{start}.Send()", self.decoded(required) | untouched
        yield f"{start}{setters}.Send()", self.decoded(required + settable)
        yield f"service.{record.name}Event({self.arguments(fields)})", self.decoded(fields)
        nullable = [each for each in fields if each.nullable and each.item not in self.schemas.enums]
        least = ", ".join("{}" if each in nullable else self.value(each)[0] for each in fields)
        yield f"service.{record.name}Event({least})", self.decoded(fields) | {each.name: None for each in nullable}

    def source(self):
        nested = [record for record in self.records if record.kind != "event"]
        heads = {record.name: f"std::shared_ptr<{EVENTS}::{record.name}> Sample{record.name}()" for record in nested}
        text = '#include "sdk/analytics/Samples.h"\n\nnamespace sdk::analytics {\n'
        text += "".join(f"{head};\n" for head in heads.values())
        for record in nested:
            text += (f"{heads[record.name]} {{ return std::shared_ptr<{EVENTS}::{record.name}>("
                     f"new {EVENTS}::{record.name}({self.arguments(self.constructor_fields(record))})); }}\n")
        text += "std::vector<Sample> AllSamples() {\n  return {\n"
        for record in self.built:
            for call, expected in self.calls(record) if record.kind == "event" else ():
                text += (f'    {{"{record.name}", {record.id}, [](AnalyticsService& service) {{ return {call}; }},\n'
                         f'     R"({json.dumps(expected)})"}},\n')
        text += "  };\n}\nstd::vector<StoredSample> StoredSamples() {\n  return {\n"
        for record in nested:
            if record.id:
                expected = json.dumps(self.decoded(self.constructor_fields(record)))
                text += f'    {{{record.id}, Sample{record.name}(), R"({expected})"}},\n'
        return text + "  };\n}\n}\n"


Path(sys.argv[1]).write_text(Samples(Schemas(map(Path, sys.argv[2:]))).source())
