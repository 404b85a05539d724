"""Reads the lists that say what the game folder holds: pictures, effect strips, bitmap fonts and sounds.

A list is plain text, one entry a line:

    NAME  KIND  [WxH]  [key=value ...]  [words ...]

A line "[sheet NAME]" sends the pictures below it into the sprite sheet NAME (texture NAME.png), "[sheet NAME pvr]"
does the same with the texture under NAME.pvr.ccz, and "[files]" goes back to pictures published as files of their
own. Several lists may add to one sheet. "#" starts a comment line; words with spaces go in quotes.
"""

from __future__ import annotations

import dataclasses
import pathlib
import re
import shlex

SIZE = re.compile(r"^(\d+)x(\d+)$")
SHEET = re.compile(r"^\[sheet\s+([A-Za-z0-9_.-]+)(\s+pvr)?\]$")


class ListError(Exception):
    """A fault in a list or in what it refers to, named by file and line."""

    def __init__(self, where: str, message: str):
        super().__init__(f"{where}: {message}")


@dataclasses.dataclass
class Entry:
    name: str
    kind: str
    width: int
    height: int
    params: dict[str, str]
    words: str
    where: str  # "file:line", for messages
    sheet: str | None = None

    def identity(self) -> str:
        """What the entry asks for, whatever line or section it stands in."""
        return repr((self.name, self.kind, self.width, self.height, sorted(self.params.items()), self.words))

    def number(self, key: str, default: float) -> float:
        value = self.params.get(key)
        if value is None:
            return default
        try:
            return float(value)
        except ValueError:
            raise ListError(self.where, f"{key}={value} is not a number") from None


@dataclasses.dataclass
class Sheet:
    name: str
    pvr: bool
    where: str

    @property
    def texture(self) -> str:
        return f"{self.name}.pvr.ccz" if self.pvr else f"{self.name}.png"


@dataclasses.dataclass
class Catalogue:
    entries: list[Entry] = dataclasses.field(default_factory=list)
    sheets: dict[str, Sheet] = dataclasses.field(default_factory=dict)

    def in_sheet(self, sheet: str) -> list[Entry]:
        return [entry for entry in self.entries if entry.sheet == sheet]


def parse_line(text: str, where: str) -> Entry:
    try:
        tokens = shlex.split(text)
    except ValueError as error:
        raise ListError(where, str(error)) from None
    if len(tokens) < 2:
        raise ListError(where, "a line needs a name and a kind")
    name, kind, rest = tokens[0], tokens[1], tokens[2:]
    width = height = 0
    if rest and (size := SIZE.match(rest[0])):
        width, height = int(size[1]), int(size[2])
        rest = rest[1:]
    params: dict[str, str] = {}
    words: list[str] = []
    for token in rest:
        key, equals, value = token.partition("=")
        if equals and re.fullmatch(r"[a-z_]+", key):
            params[key] = value
        else:
            words.append(token)
    return Entry(name, kind, width, height, params, " ".join(words), where)


def read_list(path: pathlib.Path, catalogue: Catalogue, label: str) -> None:
    sheet: str | None = None
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        text = raw.strip()
        where = f"{label}:{number}"
        if not text or text.startswith("#"):
            continue
        if text == "[files]":
            sheet = None
            continue
        if match := SHEET.match(text):
            sheet = match[1]
            known = catalogue.sheets.get(sheet)
            if known and known.pvr != bool(match[2]):
                raise ListError(where, f"sheet {sheet} is declared as {known.texture} at {known.where}")
            catalogue.sheets.setdefault(sheet, Sheet(sheet, bool(match[2]), where))
            continue
        if text.startswith("["):
            raise ListError(where, f"unknown section {text}")
        entry = parse_line(text, where)
        entry.sheet = sheet
        catalogue.entries.append(entry)


def read_lists(root: pathlib.Path, folders: list[str]) -> Catalogue:
    """Reads every *.txt below the given folders of the content root, in name order."""
    catalogue = Catalogue()
    for folder in folders:
        for path in sorted((root / folder).rglob("*.txt")):
            read_list(path, catalogue, str(path.relative_to(root)))
    return catalogue
