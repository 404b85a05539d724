"""Bitmap fonts: each character drawn once in a TrueType face, packed, and described in the game's font format.

A font line gives size= (pixels), weight= (400, 700 or 900), fill= (white by default, so that labels can tint it;
gold for a gilded face), outline= (pixels of dark rim, 0 for none) and the characters as its words.
"""

from __future__ import annotations

import html
import io

from PIL import Image, ImageChops, ImageDraw

import atlas
import faces
import palette
from catalogue import Entry, ListError


def gradient(size: tuple[int, int], top: str, bottom: str, start: int, end: int) -> Image.Image:
    """A vertical blend from top to bottom between the rows start and end."""
    first = Image.new("RGBA", size, top)
    second = Image.new("RGBA", size, bottom)
    mask = Image.new("L", size)
    span = max(end - start, 1)
    mask.putdata([min(255, max(0, (y - start) * 255 // span)) for y in range(size[1]) for _ in range(size[0])])
    return Image.composite(second, first, mask)


def draw(entry: Entry) -> tuple[bytes, str]:
    """The texture's PNG bytes and the font description."""
    characters = entry.words
    if not characters:
        raise ListError(entry.where, f"{entry.name} lists no characters")
    size = int(entry.number("size", 32))
    weight = entry.params.get("weight", "900")
    if weight not in faces.WEIGHTS:
        raise ListError(entry.where, f"weight={weight} is not one of {', '.join(faces.WEIGHTS)}")
    rim = int(entry.number("outline", 0))
    try:
        fill = entry.params.get("fill", "white")
        fill_colour = palette.colour(fill)
        rim_colour = palette.colour(entry.params.get("rim", "shadow"))
    except ValueError as error:
        raise ListError(entry.where, str(error)) from None
    font = faces.font(weight, size)
    ascent, descent = font.getmetrics()
    base = ascent + rim
    line_height = ascent + descent + 2 * rim

    pictures: dict[str, bytes] = {}
    metrics: dict[str, tuple[int, int, int]] = {}
    for character in dict.fromkeys(characters):  # each once, in the order given
        left, top, right, bottom = font.getbbox(character, anchor="ls", stroke_width=rim)
        w, h = max(right - left, 1), max(bottom - top, 1)
        origin = (-left, -top)
        shape = Image.new("L", (w, h))
        ImageDraw.Draw(shape).text(origin, character, font=font, fill=255, anchor="ls")
        whole = Image.new("L", (w, h))
        ImageDraw.Draw(whole).text(origin, character, font=font, fill=255, anchor="ls", stroke_width=rim)
        glyph = Image.new("RGBA", (w, h), rim_colour + "00")
        if rim:
            glyph = Image.composite(Image.new("RGBA", (w, h), rim_colour), glyph, whole)
        if fill == "gold":  # light at the top, deep at the foot of the capitals
            face = gradient((w, h), palette.GOLD_LIGHT, palette.GOLD_DEEP, -top - ascent, -top)
        else:
            face = Image.new("RGBA", (w, h), fill_colour)
        glyph = Image.composite(face, glyph, shape)
        glyph.putalpha(ImageChops.lighter(whole, shape))
        out = io.BytesIO()
        glyph.save(out, "PNG")
        pictures[character] = out.getvalue()
        metrics[character] = (left, base + top, round(font.getlength(character)) + rim)

    texture_name = entry.name.removesuffix(".fnt") + ".png"
    texture, width, height, frames = atlas.pack(pictures)
    lines = [
        f'<font size="{size}" lineHeight="{line_height}" base="{base}" texture="{html.escape(texture_name)}"'
        f' width="{width}" height="{height}">'
    ]
    for character, (x, y, w, h) in frames.items():
        xoffset, yoffset, advance = metrics[character]
        lines.append(
            f'  <char id="{ord(character)}" x="{x}" y="{y}" w="{w}" h="{h}" xoffset="{xoffset}" yoffset="{yoffset}"'
            f' xadvance="{advance}"/>'
        )
    lines.append("</font>")
    return texture, "\n".join(lines) + "\n"
