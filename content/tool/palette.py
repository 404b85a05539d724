"""The colours of the game's look, named once."""

NIGHT_TOP = "#2b3154"
NIGHT_BOTTOM = "#181c33"
NIGHT_EDGE = "#4b5488"
GOLD = "#e9c46a"
GOLD_LIGHT = "#f7e3a1"
GOLD_DEEP = "#b8862f"
GOLD_INK = "#3a2a0c"
IVORY = "#f4ecd8"
SHADOW = "#0b0d1a"

# Grades 1 to 6: white, green, blue, purple, orange, red, as (name, top, bottom, edge).
GRADES = {
    1: ("white", "#c9cdd9", "#676d82", "#eef0f6"),
    2: ("green", "#4fae62", "#1b5531", "#8ee39c"),
    3: ("blue", "#4b93e0", "#1a4288", "#8cc4ff"),
    4: ("purple", "#a46ae0", "#4a2784", "#d3a6ff"),
    5: ("orange", "#eb9c38", "#80450f", "#ffd08a"),
    6: ("red", "#de4f47", "#761a20", "#ff9a90"),
}

# Named fills a list may ask for by word.
NAMED = {
    "gold": GOLD,
    "ivory": IVORY,
    "white": "#ffffff",
    "night": NIGHT_TOP,
    "night_deep": NIGHT_BOTTOM,
    "night_edge": NIGHT_EDGE,
    "ink": GOLD_INK,
    "gold_light": GOLD_LIGHT,
    "shadow": SHADOW,
}


def colour(value: str) -> str:
    """A list's colour word, or a hex colour written without its "#" (so that lists need no quoting)."""
    if value in NAMED:
        return NAMED[value]
    if len(value) == 6 and all(c in "0123456789abcdefABCDEF" for c in value):
        return "#" + value
    raise ValueError(f"unknown colour {value}")

# Button looks, by the "style" a list gives: the body's gradient, its edge and the ink of its words.
STYLES = {
    name: dict(zip(("top_c", "mid_c", "bottom_c", "edge_c", "ink_c", "glow_c"), colours))
    for name, colours in {
        "gold": ("#fbe7a6", GOLD, "#c8933a", "#7a5a1e", GOLD_INK, "#fff6d6"),
        "pressed": ("#e2c177", "#d2a94f", "#a8772a", "#6a4c16", GOLD_INK, "#f3deaa"),
        "night": ("#3a4272", NIGHT_TOP, "#1e2340", "#8d96c9", IVORY, "#7d86bd"),
        "rimmed": ("#3a4272", NIGHT_TOP, "#1e2340", GOLD, IVORY, "#7d86bd"),
        "gray": ("#8d909c", "#6c6f7b", "#4a4c56", "#34363e", "#d9d9de", "#a9acb6"),
    }.items()
}

# Backdrop moods, by the "mood" a list gives: the sky from top to horizon, the moon, and the hills from far to near.
MOODS = {
    name: dict(zip(("sky_0", "sky_1", "sky_2", "sky_3", "sky_4", "moon_c", "moon_rim", "halo_c",
                    "hill_far", "hill_mid", "hill_near", "silhouette_c"), colours))
    for name, colours in {
        "dusk": ("#1c2042", NIGHT_TOP, "#5b4474", "#b0707a", "#d8956c", "#f6d8a3", "#d79a6c", "#ffd9a0",
                 "#5a4474", "#30295a", "#221e42", "#2a2550"),
        "night": ("#12152c", "#1c2142", NIGHT_TOP, "#3b3f6e", "#4f4f82", "#eef0f6", "#b9bfd9", "#c9d2ff",
                  "#2c3160", "#222750", "#181c38", "#1a1e3c"),
        "forest": ("#171a33", "#22264a", "#2f2d57", "#3d3563", "#4a3c68", "#e9dcc0", "#b8a88a", "#d9c9a8",
                   "#2b2a52", "#232345", "#1a1b36", "#1c1d3a"),
    }.items()
}
