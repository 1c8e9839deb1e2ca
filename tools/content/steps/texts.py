"""Assembles the text tables from {"texts": ...} entries, and expands the members "says", "label"
and "title" of template objects into localizers. See docs/texts.md."""
import csv
import io

from project import ContentError

ORDER = 85
DATA_SOURCE = "Localization Data Source"
COLUMNS = ("en_US", "es_LA")
# The member, and the path from its object to the label.
SHORTHANDS = {"says": None, "label": "Label", "title": "Panel/Ribbon/Title"}


def read_texts(project):
    rows = []
    for entry in project.take("texts"):
        for key, texts in list(entry.data.items())[1:]:
            if isinstance(texts, str):
                row = {"en_US": texts, "includeInTranslationRequests": False}
            elif isinstance(texts, list) and 0 < len(texts) <= len(COLUMNS):
                row = dict(zip(COLUMNS, texts))
            else:
                raise ContentError(entry.source, f'"{key}" must be a text or ["English", "Español"]')
            rows.append({"token": key, "context": entry.source, **row})
    return rows


def legacy_table(rows):
    table = io.StringIO()
    writer = csv.writer(table, lineterminator="\n")
    writer.writerow(["KEY", "Source", "English"])
    writer.writerows([row["token"], "", row["en_US"]] for row in rows)
    return table.getvalue()


def add_localizer(node, said, english):
    components = node.setdefault("components", {})
    if said is None:
        components["RichTextComponentLocalizer"] = None
        return
    key, *args = said if isinstance(said, list) else [said]
    components["RichTextComponentLocalizer"] = {"_localizationKey": key, "_args": [str(arg) for arg in args]}
    # The English text stands in wherever the template is shown without the game's services.
    label = components.setdefault("WorldText" if "WorldText" in components else "Text", {})
    label.setdefault("text", english.get(key, key))


def expand(node, english):
    for member, path in SHORTHANDS.items():
        if member in node:
            said = node.pop(member)
            add_localizer(node.setdefault("children", {}).setdefault(path, {}) if path else node, said, english)
    for child in node.get("children", {}).values():
        if isinstance(child, dict):
            expand(child, english)


def run(project):
    rows = read_texts(project)
    english = {row["token"]: row["en_US"] for row in reversed(rows)}
    for entry in project.entries:
        if entry.kind in ("template", "scene", "extend"):
            expand(entry.data, english)
        elif entry.name == DATA_SOURCE:
            entry.data["localizedStrings"] = rows
            source = entry.source
    project.add(source, {"text": "translations", "address": "Localization/translations", "body": legacy_table(rows)})
