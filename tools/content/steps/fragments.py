"""Lets a feature add to a shared entry from its own folder.

{"extend": "ChapterList", "chapters": ["Mill"]} merges into the entry of that name: objects member
by member, lists by appending, in the order of the files' paths.
"""
from project import ContentError

ORDER = 90


def merge(target, addition):
    for key, value in addition.items():
        if isinstance(value, dict) and isinstance(target.get(key), dict):
            merge(target[key], value)
        elif isinstance(value, list) and isinstance(target.get(key), list):
            target[key] = target[key] + value
        else:
            target[key] = value


def run(project):
    for fragment in project.take("extend"):
        targets = [entry for entry in project.entries if entry.name == fragment.name]
        if len(targets) != 1:
            raise ContentError(fragment.source, f'{len(targets)} entries are named "{fragment.name}"')
        merge(targets[0].data, {key: value for key, value in fragment.data.items() if key != "extend"})
