"""Draws pictures from the SVG templates: fills a template with one list entry's values, renders it with librsvg.

A template is SVG with "{{ expression }}" holes. An expression sees w and h (the picture's size), every key=value
of the entry (numbers as numbers), the words and the values below (colours, icon, fitted text), and min, max, abs
and round.
"""

from __future__ import annotations

import html
import pathlib
import re
import subprocess

import faces
import palette
from catalogue import Entry, ListError

SMALLEST_WORDS = 12  # pixels; words that only fit smaller than this need a wider picture
HOLE = re.compile(r"\{\{(.*?)\}\}", re.S)
SAFE = {"min": min, "max": max, "abs": abs, "round": round}


class Icons:
    """The icon set: each icon is the SVG body of a square glyph, drawn in currentColor."""

    def __init__(self, sets: dict[str, dict]):
        self.sets = sets

    def body(self, name: str, where: str) -> tuple[str, int, int]:
        prefix, _, icon = name.rpartition(":")
        found = self.sets.get(prefix or "game-icons")
        if found is None:
            raise ListError(where, f"no icon set {prefix}")
        for _ in range(8):  # aliases point at their parent icon
            if icon in found.get("icons", {}):
                item = found["icons"][icon]
                width = item.get("width", found.get("width", 16))
                return item["body"], width, item.get("height", found.get("height", width))
            alias = found.get("aliases", {}).get(icon)
            if not alias:
                break
            icon = alias["parent"]
        raise ListError(where, f"no icon {name}")


def number_or_text(value: str):
    try:
        return int(value)
    except ValueError:
        try:
            return float(value)
        except ValueError:
            return html.escape(value)


def values(entry: Entry, params: dict[str, str], icons: Icons, extra: dict | None = None) -> dict:
    """Everything a template may use for this entry, given its parameters over the template's defaults."""
    space: dict = {key: number_or_text(value) for key, value in params.items()}
    space.update(w=entry.width, h=entry.height, words=html.escape(entry.words), name=html.escape(entry.name))
    named = {key.lower(): value for key, value in vars(palette).items() if key.isupper() and isinstance(value, str)}
    space.update(named)
    for key in ("fill", "rim", "shade", "top", "bottom", "edge", "icon_fill"):
        if key in params:
            try:
                space[key] = palette.colour(params[key])
            except ValueError as error:
                raise ListError(entry.where, str(error)) from None
    if "style" in params:
        style = palette.STYLES.get(params["style"])
        if style is None:
            raise ListError(entry.where, f"style={params['style']} is not one of {', '.join(palette.STYLES)}")
        space.update(style)
    if "mood" in params:
        mood = palette.MOODS.get(params["mood"])
        if mood is None:
            raise ListError(entry.where, f"mood={params['mood']} is not one of {', '.join(palette.MOODS)}")
        space.update(mood)
    if "grade" in params:
        grade = int(params["grade"]) if params["grade"].isdigit() else 0
        if grade not in palette.GRADES:
            raise ListError(entry.where, f"grade {grade} is not 1 to 6")
        _, space["grade_top"], space["grade_bottom"], space["grade_edge"] = palette.GRADES[grade]
    if params.get("icon"):
        body, width, height = icons.body(params["icon"], entry.where)
        space.update(icon=body, icon_box=f"0 0 {width} {height}")
    elif "icon" in params:  # a template whose glyph is optional defaults to "icon="
        space.update(icon="", icon_box="0 0 1 1")
    space.update(extra or {})
    return space


def fill(template: str, space: dict, where: str) -> str:
    def hole(match: re.Match) -> str:
        try:
            value = eval(match[1], {"__builtins__": SAFE}, space)  # templates are our own sources
        except NameError as error:
            raise ListError(where, f"the template asks for {error.name}, which the line does not give") from None
        except Exception as error:
            raise ListError(where, f"{match[1].strip()}: {error}") from None
        if isinstance(value, float):
            return f"{value:.2f}".rstrip("0").rstrip(".")
        return str(value)

    return HOLE.sub(hole, template)


def text_fit(entry: Entry, params: dict[str, str]) -> dict:
    """Sizes the words to the box the template leaves for them ("text_w" and "text_h", fractions of the picture)."""
    if not entry.words:
        return {"font_size": 0, "baseline": 0, "rows": lambda x: ""}
    weight = str(params.get("weight", "700"))
    if weight not in faces.WEIGHTS:
        raise ListError(entry.where, f"weight={weight} is not one of {', '.join(faces.WEIGHTS)}")
    box_w = entry.width * float(params.get("text_w", 0.84))
    box_h = entry.height * float(params.get("text_h", 0.8))
    largest = float(params.get("text", box_h / 1.2))
    middle = entry.height * float(params.get("text_y", 0.5))
    most_lines = int(params.get("lines", 1))
    size, lines = faces.fit(entry.words, weight, box_w, box_h, largest, middle, entry.height, most_lines)
    if size < SMALLEST_WORDS:
        size_text = f"{entry.width}x{entry.height}"
        raise ListError(entry.where, f'"{entry.words}" fits {size_text} only below {SMALLEST_WORDS} px')

    def rows(x: float) -> str:
        """The fitted lines as SVG text spans, each centred on x at its own baseline."""
        return "".join(f'<tspan x="{x:.2f}" y="{baseline:.2f}">{html.escape(line)}</tspan>' for line, baseline in lines)

    return {"font_size": size, "baseline": lines[0][1], "weight": weight, "rows": rows}


class Drawer:
    def __init__(self, templates: pathlib.Path, icons: Icons):
        self.templates = templates
        self.icons = icons
        self.cache: dict[str, str] = {}

    def template(self, kind: str, where: str) -> str:
        if kind not in self.cache:
            path = self.templates / f"{kind}.svg"
            if not path.is_file():
                raise ListError(where, f"no template {kind}")
            self.cache[kind] = path.read_text(encoding="utf-8")
        return self.cache[kind]

    def svg(self, entry: Entry, extra: dict | None = None) -> str:
        if entry.width <= 0 or entry.height <= 0:
            raise ListError(entry.where, f"{entry.name} needs a size WxH")
        source = self.template(entry.kind, entry.where)
        params: dict[str, str] = {}
        # A template's own defaults, which a line may override, end its first comment: "defaults: text_w=0.8 -->"
        if defaults := re.search(r"defaults:(.*?)-->", source, re.S):
            params.update(pair.partition("=")[::2] for pair in defaults[1].split())
        params.update(entry.params)
        space = values(entry, params, self.icons, extra)
        space.update(text_fit(entry, params))
        return fill(source, space, f"{entry.where} ({entry.kind}.svg)")


def rasterise(entry: Entry, svg: str) -> bytes:
    """The PNG bytes of an entry's filled template, at the entry's size."""
    done = subprocess.run(
        ["rsvg-convert", "--width", str(entry.width), "--height", str(entry.height), "--format", "png"],
        input=svg.encode(),
        capture_output=True,
        check=False,
    )
    if done.returncode != 0 or not done.stdout:
        raise ListError(entry.where, f"{entry.name} does not render: {done.stderr.decode().strip()}")
    return done.stdout
