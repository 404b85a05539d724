#!/usr/bin/env python3
"""Draws a contact sheet of a game folder: every picture and sheet frame on the night-blue of the game, each named
beneath, to look at the art side by side with the reference look."""

from __future__ import annotations

import argparse
import pathlib
import sys
import xml.etree.ElementTree as ElementTree

from PIL import Image, ImageDraw

import faces
import palette

GAP = 16
CAPTION = 14  # pixels of the name beneath each picture


def pictures(game: pathlib.Path, largest: int) -> list[tuple[str, Image.Image]]:
    """The frames of every sheet, then the pictures of their own, shrunk to at most `largest` pixels."""
    found: list[tuple[str, Image.Image]] = []
    textures = set()
    for description in sorted(game.glob("*.plist")):
        root = ElementTree.parse(description).getroot()
        textures.add(root.get("texture"))
        with Image.open(game / root.get("texture")) as texture:
            texture = texture.convert("RGBA")
            for frame in root.iter("frame"):
                x, y, w, h = (int(frame.get(key)) for key in ("x", "y", "w", "h"))
                found.append((frame.get("name"), texture.crop((x, y, x + w, y + h))))
    fonts = {description.with_suffix(".png").name for description in game.glob("*.fnt")}
    for path in sorted(game.glob("*.png")):
        if path.name not in textures and path.name not in fonts:
            with Image.open(path) as image:
                found.append((path.name, image.convert("RGBA")))
    for index, (name, image) in enumerate(found):
        if max(image.size) > largest:
            image = image.copy()
            image.thumbnail((largest, largest))
            found[index] = (name, image)
    return found


def sheet(found: list[tuple[str, Image.Image]], width: int) -> Image.Image:
    label = faces.font("400", CAPTION - 3)
    places, x, y, row = [], GAP, GAP, 0
    for name, image in found:
        cell = max(image.width, int(label.getlength(name)))
        if x + cell > width - GAP and x > GAP:
            x, y, row = GAP, y + row + CAPTION + GAP, 0
        places.append((x, y, cell))
        x += cell + GAP
        row = max(row, image.height)
    canvas = Image.new("RGBA", (width, y + row + CAPTION + GAP), palette.NIGHT_BOTTOM)
    draw = ImageDraw.Draw(canvas)
    for (name, image), (x, y, cell) in zip(found, places):
        canvas.alpha_composite(image, (x + (cell - image.width) // 2, y))
        draw.text((x, y + image.height + 2), name, font=label, fill=palette.IVORY)
    return canvas


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", type=pathlib.Path, required=True, help="the published game folder")
    parser.add_argument("--out", type=pathlib.Path, required=True, help="the PNG to write")
    parser.add_argument("--width", type=int, default=1600)
    parser.add_argument("--largest", type=int, default=384, help="pictures larger than this are shrunk to it")
    arguments = parser.parse_args()
    found = pictures(arguments.game, arguments.largest)
    if not found:
        print(f"contact: {arguments.game} holds no pictures", file=sys.stderr)
        return 1
    sheet(found, arguments.width).save(arguments.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
