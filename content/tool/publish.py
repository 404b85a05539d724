#!/usr/bin/env python3
"""Publishes the content sources as the game folder: pictures, sprite sheets, effect strips, bitmap fonts, sounds and
the TrueType faces, under the names the client asks for. Pieces whose inputs did not change are left alone."""

from __future__ import annotations

import argparse
import concurrent.futures
import dataclasses
import json
import pathlib
import re
import shutil
import sys
from typing import Callable

import atlas
import drawing
import faces
import glyphs
import ledger
import sounds
from catalogue import Catalogue, Entry, ListError, read_lists

TOOL = pathlib.Path(__file__).resolve().parent
PICTURE_LISTS = ["art/pictures"]
SOUND_LISTS = ["sound"]
COPIED = ["layouts", "tables", "texts"]  # published as they stand, each file under its own name
SAFE_NAME = re.compile(r"^[A-Za-z0-9_.+-]+$")
RESERVED = {ledger.MANIFEST}


@dataclasses.dataclass
class Piece:
    """One unit of publishing: the files it writes, a digest of what they are made from, and how to make them."""

    key: str
    outputs: list[str]
    made_from: str
    make: Callable[[], dict[str, bytes]]


def tool_digest() -> str:
    """Part of every piece's digest: a change of the tool redoes everything, and its record stays its own."""
    return ledger.digest(*(path.read_bytes() for path in sorted(TOOL.glob("*.py"))))


def frame_names(entry: Entry) -> list[str]:
    return [f"{entry.name}_{index:05d}.png" for index in range(int(entry.number("frames", 8)))]


def check_names(catalogue: Catalogue, templates: pathlib.Path) -> None:
    """Every published file and sheet frame has a name of its own; two names may differ only in case."""
    seen: dict[str, str] = {}
    drawn = {path.stem for path in templates.glob("*.svg")}

    def claim(name: str, where: str) -> None:
        if not SAFE_NAME.match(name) or name.startswith("."):
            raise ListError(where, f"{name} is not a plain file name")
        if name in seen or name in RESERVED:
            raise ListError(where, f"{name} is already published by {seen.get(name, 'the tool')}")
        seen[name] = where

    for sheet in catalogue.sheets.values():
        claim(f"{sheet.name}.plist", sheet.where)
        claim(sheet.texture, sheet.where)
    for entry in catalogue.entries:
        if entry.kind == "effect":
            for name in (f"{entry.name}.plist", f"{entry.name}.png", *frame_names(entry)):
                claim(name, entry.where)
        elif entry.kind == "bitmap-font":
            if not entry.name.endswith(".fnt"):
                raise ListError(entry.where, f"{entry.name}: bitmap fonts are published as .fnt")
            claim(entry.name, entry.where)
            claim(entry.name.removesuffix(".fnt") + ".png", entry.where)
        else:
            if not entry.name.endswith(".png") and entry.kind in drawn:
                raise ListError(entry.where, f"{entry.name}: pictures are published as .png")
            claim(entry.name, entry.where)


def picture_pieces(catalogue: Catalogue, drawer: drawing.Drawer, tool: str,
                   renderers: concurrent.futures.Executor) -> list[Piece]:
    """The pieces of the picture lists; a sheet draws its frames on the renderers, side by side."""
    pieces: list[Piece] = []
    sheets: dict[str, list[tuple[str, Entry, dict | None]]] = {name: [] for name in catalogue.sheets}
    for entry in catalogue.entries:
        if entry.kind == "bitmap-font":
            texture = entry.name.removesuffix(".fnt") + ".png"

            def make_font(entry=entry, texture=texture) -> dict[str, bytes]:
                image, description = glyphs.draw(entry)
                return {entry.name: description.encode(), texture: image}

            made_from = ledger.digest(tool, entry.identity())
            pieces.append(Piece(f"font {entry.name}", [entry.name, texture], made_from, make_font))
        elif entry.kind == "effect":
            names = frame_names(entry)
            strip = [(name, entry, {"t": index / max(len(names) - 1, 1), "frame": index})
                     for index, name in enumerate(names)]
            pieces.append(sheet_piece(entry.name, f"{entry.name}.png", strip, drawer, tool, renderers))
        elif entry.sheet is not None:
            sheets[entry.sheet].append((entry.name, entry, None))
        else:
            svg = drawer.svg(entry)
            made_from = ledger.digest(tool, f"{entry.width}x{entry.height}", svg)
            pieces.append(Piece(f"picture {entry.name}", [entry.name], made_from,
                                lambda entry=entry, svg=svg: {entry.name: drawing.rasterise(entry, svg)}))
    for name, frames in sheets.items():
        if not frames:
            raise ListError(catalogue.sheets[name].where, f"sheet {name} holds no pictures")
        pieces.append(sheet_piece(name, catalogue.sheets[name].texture, frames, drawer, tool, renderers))
    return pieces


def sheet_piece(name: str, texture: str, frames: list[tuple[str, Entry, dict | None]], drawer: drawing.Drawer,
                tool: str, renderers: concurrent.futures.Executor) -> Piece:
    svgs = [(frame, entry, extra, drawer.svg(entry, extra)) for frame, entry, extra in frames]
    made_from = ledger.digest(tool, texture, *(f"{frame} {entry.width}x{entry.height} {svg}"
                                               for frame, entry, _, svg in sorted(svgs, key=lambda s: s[0])))

    def make() -> dict[str, bytes]:
        drawn = renderers.map(lambda job: drawing.rasterise(job[1], job[3]), svgs)
        pictures = {frame: picture for (frame, *_), picture in zip(svgs, drawn)}
        image, width, height, placed = atlas.pack(pictures)
        return {f"{name}.plist": atlas.describe(texture, width, height, placed).encode(), texture: image}

    return Piece(f"sheet {name}", [f"{name}.plist", texture], made_from, make)


def sound_pieces(catalogue: Catalogue, tool: str) -> list[Piece]:
    return [
        Piece(f"sound {entry.name}", [entry.name], ledger.digest(tool, entry.identity()),
              lambda entry=entry: {entry.name: sounds.make(entry)})
        for entry in catalogue.entries
    ]


def face_pieces(tool: str) -> list[Piece]:
    pieces = []
    for published, pattern in faces.SHIPPED.items():
        source = pathlib.Path(faces.locate(pattern))
        stat = source.stat()
        made_from = ledger.digest(tool, str(source), str(stat.st_size), str(stat.st_mtime_ns))
        pieces.append(Piece(f"face {published}", [published], made_from,
                            lambda published=published, source=source: {published: source.read_bytes()}))
    return pieces


def copied_pieces(content: pathlib.Path, tool: str) -> list[Piece]:
    pieces = []
    for folder in COPIED:
        for source in sorted(path for path in (content / folder).rglob("*") if path.is_file()):
            data = source.read_bytes()
            pieces.append(Piece(f"copy {source.relative_to(content)}", [source.name], ledger.digest(tool, data),
                                lambda data=data, name=source.name: {name: data}))
    return pieces


def load_icons(paths: list[pathlib.Path]) -> drawing.Icons:
    sets = {}
    for path in paths:
        found = json.loads(path.read_text(encoding="utf-8"))
        sets[found["prefix"]] = found
    return drawing.Icons(sets)


def publish(content: pathlib.Path, out: pathlib.Path, icons: list[pathlib.Path], jobs: int,
            record_path: pathlib.Path | None = None) -> tuple[int, int]:
    """Brings the game folder up to date; returns how many pieces were made and how many there are."""
    templates = content / "art" / "templates"
    pictures = read_lists(content, PICTURE_LISTS)
    noises = read_lists(content, SOUND_LISTS)
    check_names(Catalogue(pictures.entries + noises.entries, pictures.sheets), templates)
    tool = tool_digest()
    drawer = drawing.Drawer(templates, load_icons(icons))
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(jobs, 1)) as renderers:
        pieces = picture_pieces(pictures, drawer, tool, renderers) + sound_pieces(noises, tool) + face_pieces(tool)
        pieces += copied_pieces(content, tool)
        return bring_up_to_date(pieces, out, jobs, record_path)


def bring_up_to_date(pieces: list[Piece], out: pathlib.Path, jobs: int,
                     record_path: pathlib.Path | None) -> tuple[int, int]:
    names = [output for piece in pieces for output in piece.outputs] + list(RESERVED)
    if len(set(names)) != len(names):
        twice = sorted({name for name in names if names.count(name) > 1})
        raise ListError("content", f"published twice: {', '.join(twice)}")

    out.mkdir(parents=True, exist_ok=True)
    record = ledger.Ledger(out, record_path)
    due = [piece for piece in pieces if not record.current(piece.key, piece.made_from, piece.outputs)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(jobs, 1)) as pool:
        made = dict(zip((piece.key for piece in due), pool.map(lambda piece: piece.make(), due)))
    for piece in pieces:
        written = made.get(piece.key, {})
        for name, data in written.items():
            ledger.write_atomically(out / name, data)
        record.record(piece.key, piece.made_from, piece.outputs, written)
    for name in record.stale():
        (out / name).unlink(missing_ok=True)
    record.save()
    return len(due), len(pieces)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--content", type=pathlib.Path, required=True, help="the content folder (lists, templates)")
    parser.add_argument("--out", type=pathlib.Path, required=True, help="the game folder to bring up to date")
    parser.add_argument("--icons", type=pathlib.Path, action="append", default=[], help="an icon set (JSON)")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--record", type=pathlib.Path, help="where to keep the digests (default: in the game folder)")
    parser.add_argument("--stamp", type=pathlib.Path, help="a file to touch when done, for the build")
    parser.add_argument("--verbose", action="store_true")
    arguments = parser.parse_args()
    for tool in ("rsvg-convert", "sox", "lame", "fc-match"):
        if shutil.which(tool) is None:
            print(f"publish: {tool} is not installed (scripts/install installs it)", file=sys.stderr)
            return 2
    try:
        made, total = publish(arguments.content, arguments.out, arguments.icons, arguments.jobs,
                              arguments.record)
    except (ListError, faces.FaceMissing, OSError) as error:
        print(f"publish: {error}", file=sys.stderr)
        return 1
    if arguments.verbose:
        print(f"publish: made {made} of {total} pieces")
    if arguments.stamp:
        arguments.stamp.touch()
    return 0


if __name__ == "__main__":
    sys.exit(main())
