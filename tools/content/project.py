"""What a content step works with: the sources, their entries, and the output."""
import hashlib
import json
import os
import re
import shutil
from dataclasses import dataclass
from pathlib import Path

# The kinds of entry that the game loads. Steps turn everything else into these.
KINDS = ("template", "scene", "asset", "text")
TEXT_SUFFIXES = {".json", ".level", ".cinematic", ".sounds", ".score", ".shader", ".svg", ".txt", ".md"}
STRING_OR_COMMENT = re.compile(r'("(?:[^"\\\n]|\\.)*")|//[^\n]*')


class ContentError(Exception):
    """A fault of one source file, told in one line that names it and, where known, the line."""

    def __init__(self, source, message, line=None):
        self.source, self.message, self.line = str(source).removeprefix("content/"), str(message), line
        super().__init__(f"content/{self.source}:{line}: {message}" if line else f"content/{self.source}: {message}")

    def placed(self, project):
        """The error with the line of the first name it quotes, when it came without a line."""
        quoted = re.search(r'"([^"\n]+)"', self.message)
        path = Path(project.source, self.source)
        if self.line or not quoted or not path.is_file():
            return self
        needle = f'"{quoted[1]}"'
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            if needle in line:
                return ContentError(self.source, self.message, number)
        return self


def decoded(source, data):
    """The text of a source file's bytes, which must be UTF-8."""
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError as error:
        line = data.count(b"\n", 0, error.start) + 1
        raise ContentError(source, f"byte {data[error.start]:#04x} is not UTF-8", line) from None


def read_text(project, path):
    """A source file's text; a file that cannot be read or decoded is a ContentError naming it."""
    try:
        data = Path(path).read_bytes()
    except OSError as error:
        raise ContentError(project.relative(path), error.strerror or str(error)) from None
    return decoded(project.relative(path), data)


@dataclass
class Entry:
    """One top-level object of a JSON file. Its first member gives its kind and name."""
    source: str
    data: dict

    @property
    def kind(self):
        return next(iter(self.data))

    @property
    def name(self):
        return self.data[self.kind]


def _refuse_duplicates(pairs):
    members = dict(pairs)
    if len(members) != len(pairs):
        keys = [key for key, _ in pairs]
        raise ValueError(f'"{next(k for k in keys if keys.count(k) > 1)}" appears twice in one object')
    return members


class Project:
    def __init__(self, source, output, tools, cache):
        self.source, self.output, self.tools, self.cache = source, output, tools, cache
        self._files = sorted(Path(folder, name) for folder, _, names in os.walk(source) for name in names)
        self.entries = []

    def check_text(self):
        """Every text source must be UTF-8, so that no step trips over one."""
        for path in self._files:
            if path.suffix in TEXT_SUFFIXES:
                self.read_text(path)

    def files(self, suffix=""):
        """Every source file whose name ends in `suffix`, in a stable order."""
        return [path for path in self._files if path.name.endswith(suffix)]

    def relative(self, path):
        return str(Path(path).relative_to(self.source))

    def read_text(self, path):
        return read_text(self, path)

    def read_json(self, path):
        """Reads JSON that may hold // comments."""
        text = self.read_text(path)
        if "//" in text:
            text = STRING_OR_COMMENT.sub(lambda match: match[1] or "", text)
        try:
            return json.loads(text, object_pairs_hook=_refuse_duplicates)
        except json.JSONDecodeError as error:
            raise ContentError(self.relative(path), f"{error.msg} at column {error.colno}", error.lineno) from None
        except (ValueError, RecursionError) as error:
            raise ContentError(self.relative(path), error) from None

    def read_entries(self):
        for path in self.files(".json"):
            document = self.read_json(path)
            for data in document if isinstance(document, list) else [document]:
                if not isinstance(data, dict) or not data:
                    raise ContentError(self.relative(path), "expected an entry or a list of entries")
                self.add(self.relative(path), data)

    def add(self, source, data):
        """Adds an entry; `source` is the file to blame for it, relative to content/."""
        self.entries.append(Entry(source, data))

    def take(self, kind):
        """Removes and returns the entries of a kind, for the step that expands them."""
        taken = [entry for entry in self.entries if entry.kind == kind]
        self.entries = [entry for entry in self.entries if entry.kind != kind]
        return taken

    def cached(self, inputs, suffix, make):
        """The file that `make(path)` writes for these inputs, made once for all checkouts."""
        digest = hashlib.sha256()
        for part in inputs:
            digest.update(hashlib.sha256(part if isinstance(part, bytes) else str(part).encode()).digest())
        path = self.cache / (digest.hexdigest()[:32] + suffix)
        if not path.exists():
            self.cache.mkdir(parents=True, exist_ok=True)
            partial = path.with_name(f"{os.getpid()}-{os.urandom(4).hex()}-{path.name}")
            make(partial)
            partial.replace(path)
        return path

    def publish(self, path, name):
        """Puts a file in the output, where the game finds it with Assets::FilePath(name)."""
        target = self.output / name
        target.parent.mkdir(parents=True, exist_ok=True)
        if target.exists() and target.samefile(path):
            return
        target.unlink(missing_ok=True)
        try:
            os.link(path, target)
        except OSError:
            shutil.copyfile(path, target)
