#!/usr/bin/env python3
"""Turns content/ into what the game loads: a catalogue, a pack of entries, and loose files.

Every module in steps/ has a function `run(project)` that expands sources of its own kind into
entries. Steps run by their optional ORDER (50 by default), then by name.
"""
import argparse
import hashlib
import importlib
import json
import sys
from pathlib import Path

from project import KINDS, ContentError, Project

HERE = Path(__file__).resolve().parent


def load_steps():
    steps = [importlib.import_module(f"steps.{path.stem}") for path in sorted(HERE.glob("steps/*.py"))]
    return sorted((step for step in steps if hasattr(step, "run")), key=lambda step: getattr(step, "ORDER", 50))


def as_list(value):
    return value if isinstance(value, list) else [value]


def body_of(entry):
    if entry.kind == "text":
        body = entry.data.get("body", "")
    else:
        body = {k: v for k, v in entry.data.items() if k not in (entry.kind, "address", "labels")}
    return body if isinstance(body, str) else json.dumps(body, ensure_ascii=False, separators=(",", ":"))


def write_catalogue(project):
    """One line an entry: kind, name, type, source, offset, size, addresses, labels."""
    pack, lines, claimed = bytearray(), [], {}

    def claim(key, entry, what):
        if key in claimed:
            raise ContentError(entry.source, f"{what} is also in content/{claimed[key].source}")
        claimed[key] = entry

    for entry in project.entries:
        if entry.kind not in KINDS:
            raise ContentError(entry.source, f'unknown kind of entry "{entry.kind}"')
        type_name = entry.data.get("type", "") if entry.kind == "asset" else ""
        if entry.kind == "asset" and not type_name:
            raise ContentError(entry.source, f'asset "{entry.name}" has no "type"')
        claim((entry.kind, type_name, entry.name), entry, f'{entry.kind} "{entry.name}"')
        addresses = as_list(entry.data.get("address", []))
        for address in addresses:
            claim(address, entry, f'address "{address}"')
        body = body_of(entry).encode()
        lines.append("\t".join([entry.kind, entry.name, type_name, entry.source, str(len(pack)), str(len(body)),
                                "|".join(addresses), "|".join(as_list(entry.data.get("labels", [])))]))
        pack += body
    # Each is replaced whole, not written over, since a run that is going on maps the pack.
    replace(project.output / "entries.pack", pack)
    replace(project.output / "catalogue.tsv", "".join(line + "\n" for line in lines).encode())


def replace(path, data):
    partial = path.with_name(path.name + ".partial")
    partial.write_bytes(data)
    partial.replace(path)


def fingerprint(project):
    inputs = project.files() + sorted(p for p in HERE.parent.rglob("*") if p.is_file())
    return hashlib.sha256(repr([(str(p), p.stat().st_mtime_ns) for p in inputs]).encode()).hexdigest()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for option in ("source", "output", "tools", "cache"):
        parser.add_argument(f"--{option}", type=Path, required=True)
    project = Project(**vars(parser.parse_args()))

    stamp, current = project.output / "stamp", fingerprint(project)
    if stamp.exists() and stamp.read_text() == current:
        return
    project.output.mkdir(parents=True, exist_ok=True)
    stamp.unlink(missing_ok=True)
    stage = "reading the sources"
    try:
        project.check_text()
        project.read_entries()
        for step in load_steps():
            stage = f"the step {step.__name__}"
            step.run(project)
        stage = "writing the catalogue"
        write_catalogue(project)
    except ContentError as error:
        sys.exit(f"error: {error.placed(project)}")
    except Exception as error:  # A step's own fault: one line still, without a traceback.
        sys.exit(f"error: {stage} failed: {type(error).__name__}: {error}")
    stamp.write_text(current)


if __name__ == "__main__":
    main()
