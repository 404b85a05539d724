#!/usr/bin/env python3
"""Checks a published game folder against the content sources: every listed picture, strip, font and sound is
there, every sheet frame and glyph lies inside its texture, no name is published twice (two may differ only in
case), every picture a layout names exists, and every reference of the data tables resolves."""

from __future__ import annotations

import argparse
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

from PIL import Image

import ledger
import publish
import tables
from catalogue import Catalogue, ListError, read_lists

REFERENCE = re.compile(r'="([^"]+\.(?:png|jpg|fnt|plist|mp3|wav))"')


def texture_size(path: pathlib.Path) -> tuple[int, int] | None:
    try:
        with Image.open(path) as image:
            return image.size
    except OSError:
        return None


def check_boxes(game: pathlib.Path, description: pathlib.Path, root: ElementTree.Element, items: str,
                problems: list[str]) -> list[str]:
    """The names of a sheet's frames (or a font's glyphs), with a problem for each that leaves its texture."""
    texture = root.get("texture", "")
    size = texture_size(game / texture)
    if size is None:
        problems.append(f"{description.name}: its texture {texture} is missing or not a picture")
        return []
    names = []
    for item in root.iter(items):
        name = item.get("name") or item.get("id", "?")
        try:
            x, y, w, h = (int(item.get(key, "")) for key in ("x", "y", "w", "h"))
        except ValueError:
            problems.append(f"{description.name}: {name} has no whole-number box")
            continue
        if x < 0 or y < 0 or w < 0 or h < 0 or x + w > size[0] or y + h > size[1]:
            problems.append(f"{description.name}: {name} ({x},{y} {w}x{h}) leaves its {size[0]}x{size[1]} texture")
        names.append(name)
    return names


def check_manifest(game: pathlib.Path) -> list[str]:
    """The manifest names every published file with the digest of its bytes, and nothing else."""
    try:
        lines = (game / ledger.MANIFEST).read_text().splitlines()
    except OSError:
        return [f"{ledger.MANIFEST} is missing"]
    listed = dict(reversed(line.split(" ", 1)) for line in lines if " " in line)
    problems = []
    for name, sha in listed.items():
        path = game / name
        if not path.is_file() or ledger.file_digest(path.read_bytes()) != sha:
            problems.append(f"{ledger.MANIFEST}: {name} is missing or changed")
    on_disk = {str(path.relative_to(game)) for path in game.rglob("*") if path.is_file()}
    problems += [f"{name} is published but not in {ledger.MANIFEST}"
                 for name in sorted(on_disk - set(listed) - {ledger.MANIFEST, ledger.NAME})]
    return problems


def check(content: pathlib.Path, game: pathlib.Path, source: pathlib.Path | None = None) -> list[str]:
    """With the client's `source` folder, the data tables are checked too."""
    problems: list[str] = []
    frames: dict[str, str] = {}  # frame name -> the sheet that holds it
    for description in sorted(game.glob("*.plist")):
        try:
            root = ElementTree.parse(description).getroot()
        except ElementTree.ParseError as error:
            problems.append(f"{description.name}: {error}")
            continue
        for name in check_boxes(game, description, root, "frame", problems):
            if name in frames:
                problems.append(f"{name} is a frame of both {frames[name]} and {description.name}")
            elif (game / name).exists():
                problems.append(f"{name} is both a frame of {description.name} and a file")
            frames[name] = description.name
    for description in sorted(game.glob("*.fnt")):
        try:
            check_boxes(game, description, ElementTree.parse(description).getroot(), "char", problems)
        except ElementTree.ParseError as error:
            problems.append(f"{description.name}: {error}")

    def published(name: str) -> bool:
        return name in frames or (game / name).is_file()

    try:
        pictures = read_lists(content, publish.PICTURE_LISTS)
        noises = read_lists(content, publish.SOUND_LISTS)
        everything = Catalogue(pictures.entries + noises.entries, pictures.sheets)
        publish.check_names(everything, content / "art" / "templates")
    except ListError as error:
        return problems + [str(error)]
    for entry in pictures.entries + noises.entries:
        wanted = publish.frame_names(entry) if entry.kind == "effect" else [entry.name]
        problems += [f"{entry.where}: {name} was not published" for name in wanted if not published(name)]
    for published_face in publish.faces.SHIPPED:
        if not (game / published_face).is_file():
            problems.append(f"the font {published_face} was not published")

    problems += check_manifest(game)

    for layout in sorted((content / "layouts").rglob("*.xml")):
        for number, line in enumerate(layout.read_text(encoding="utf-8").splitlines(), 1):
            for name in REFERENCE.findall(line):
                if not published(name):
                    problems.append(f"{layout.relative_to(content)}:{number}: {name} is not published")
    if source is not None:
        captions = {entry.name: entry.words for entry in pictures.entries if entry.words}
        problems += tables.check(content, source, published, captions.get)
    return problems


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--content", type=pathlib.Path, required=True)
    parser.add_argument("--game", type=pathlib.Path, required=True)
    parser.add_argument("--source", type=pathlib.Path, help="the client's source folder, for the data tables")
    arguments = parser.parse_args()
    problems = check(arguments.content, arguments.game, arguments.source)
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
