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


def fit(words: str, weight: str, box_width: float, box_height: float, largest: float, middle: float,
        height: float) -> tuple[int, float]:
    """The largest size up to `largest` at which the words fit the box on one line, and the baseline that centres
    their capitals on `middle`, so that no letter, nor its rim and shadow, leaves a picture `height` high."""
    size = max(int(largest), 1)
    while True:
        face = font(weight, size)
        left, top, right, bottom = face.getbbox(words or "H", anchor="ls")
        _, cap_top, _, _ = face.getbbox("H", anchor="ls")
        baseline = middle - cap_top / 2
        halo = HALO * size
        if size <= 1 or (right - left <= box_width and size * 1.2 <= box_height
                         and baseline + top - halo >= 0 and baseline + bottom + halo <= height):
            return size, baseline
        size -= 1
