"""Packs pictures into one texture and describes where each lies, in the game's atlas format."""

from __future__ import annotations

import html
import io
import math

from PIL import Image

PADDING = 2  # clear pixels between frames, so that filtering never bleeds a neighbour in


def place(sizes: dict[str, tuple[int, int]], widest: int = 2048) -> tuple[int, int, dict[str, tuple[int, int]]]:
    """Shelf packing, tallest first: the texture's width and height and each name's top-left corner."""
    area = sum((w + PADDING) * (h + PADDING) for w, h in sizes.values())
    width = max([w + PADDING for w, _ in sizes.values()] + [64])
    width = max(width, 2 ** math.ceil(math.log2(max(math.sqrt(area * 1.2), 1))))
    width = min(max(width, 64), max(widest, width))
    order = sorted(sizes, key=lambda name: (-sizes[name][1], name))
    corners: dict[str, tuple[int, int]] = {}
    x = y = shelf = 0
    for name in order:
        w, h = sizes[name]
        if x + w > width:
            x, y, shelf = 0, y + shelf + PADDING, 0
        corners[name] = (x, y)
        x += w + PADDING
        shelf = max(shelf, h)
    return width, max(y + shelf, 1), corners


def pack(pictures: dict[str, bytes]) -> tuple[bytes, int, int, dict[str, tuple[int, int, int, int]]]:
    """The texture's PNG bytes, its size, and each picture's frame (x, y, w, h; pixels, y down)."""
    images = {name: Image.open(io.BytesIO(data)).convert("RGBA") for name, data in pictures.items()}
    width, height, corners = place({name: image.size for name, image in images.items()})
    texture = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    frames = {}
    for name, image in images.items():
        x, y = corners[name]
        texture.paste(image, (x, y))
        frames[name] = (x, y, image.width, image.height)
    out = io.BytesIO()
    texture.save(out, "PNG", optimize=True)
    return out.getvalue(), width, height, frames


def describe(texture: str, width: int, height: int, frames: dict[str, tuple[int, int, int, int]]) -> str:
    lines = [f'<atlas texture="{html.escape(texture)}" width="{width}" height="{height}">']
    for name in sorted(frames):
        x, y, w, h = frames[name]
        lines.append(f'  <frame name="{html.escape(name)}" x="{x}" y="{y}" w="{w}" h="{h}"/>')
    lines.append("</atlas>")
    return "\n".join(lines) + "\n"
