"""The TrueType faces the game ships, found among the installed fonts, and text measured in them."""

from __future__ import annotations

import functools
import subprocess

from PIL import ImageFont

# Published name (as the engine's font library asks for it) -> fontconfig pattern.
SHIPPED = {
    "fonts/Lato-Regular.ttf": "Lato:style=Regular",
    "fonts/Lato-Bold.ttf": "Lato:style=Bold",
    "fonts/wqy-microhei.ttc": "WenQuanYi Micro Hei:style=Regular",
}

# Weights the templates draw words in -> the face that measures them.
WEIGHTS = {
    "400": "Lato:style=Regular",
    "700": "Lato:style=Bold",
    "900": "Lato:style=Black",
}


class FaceMissing(Exception):
    pass


@functools.cache
def locate(pattern: str) -> str:
    """The file of an installed face; the family must match exactly, so that a stand-in is never shipped."""
    family, _, style = pattern.partition(":style=")
    found = subprocess.run(
        ["fc-match", "-f", "%{family}\n%{style}\n%{file}", pattern], capture_output=True, text=True, check=False
    ).stdout.split("\n")
    if len(found) < 3 or family not in found[0].split(",") or style not in found[1].split(","):
        raise FaceMissing(f"the font {pattern} is not installed")
    return found[2]


@functools.cache
def font(weight: str, size: int) -> ImageFont.FreeTypeFont:
    return ImageFont.truetype(locate(WEIGHTS[weight]), size)


HALO = 0.3  # of the size: how far a rim and a shadow reach beyond the letters


LINE_STEP = 1.2  # of the size: from one line's baseline to the next


def wrap(face: ImageFont.FreeTypeFont, words: str, box_width: float) -> list[str]:
    """The words broken at spaces into the fewest lines no wider than the box (a single word wider than the box
    stands alone on its line)."""
    lines: list[str] = []
    for word in words.split():
        joined = f"{lines[-1]} {word}" if lines else word
        if lines and face.getlength(joined) <= box_width:
            lines[-1] = joined
        else:
            lines.append(word)
    return lines or [words]


def fit(words: str, weight: str, box_width: float, box_height: float, largest: float, middle: float,
        height: float, most_lines: int = 1) -> tuple[int, list[tuple[str, float]]]:
    """The largest size up to `largest` at which the words fit the box in at most `most_lines` lines, and each
    line with its baseline: the block of lines has its capitals centred on `middle`, so that no letter, nor its
    rim and shadow, leaves a picture `height` high."""
    size = max(int(largest), 1)
    while True:
        face = font(weight, size)
        lines = wrap(face, words, box_width) if most_lines > 1 else [words]
        step = LINE_STEP * size
        _, cap_top, _, _ = face.getbbox("H", anchor="ls")
        first = middle - cap_top / 2 - step * (len(lines) - 1) / 2
        boxes = [face.getbbox(line or "H", anchor="ls") for line in lines]
        halo = HALO * size
        fits = (len(lines) <= most_lines and all(right - left <= box_width for left, _, right, _ in boxes)
                and step * len(lines) <= box_height and first + boxes[0][1] - halo >= 0
                and first + step * (len(lines) - 1) + boxes[-1][3] + halo <= height)
        if size <= 1 or fits:
            return size, [(line, first + step * row) for row, line in enumerate(lines)]
        size -= 1
