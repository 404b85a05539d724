"""Checks the data tables of `content/tables/`: every table the client opens is there and well formed, every column
that a row type of `src/tables/rows` reads stands where it says under the same name and type, and every reference
from a table to another table's row, to a text, a picture, an effect strip or a sound resolves."""

from __future__ import annotations

import dataclasses
import pathlib
import re
from typing import Callable

# What an item id names, by its millions.
ITEM_TABLES = {10: "Equip.tab", 11: "Gem.tab", 12: "CommonItem.tab", 13: "QuestItem.tab"}
NONE = "-1"
TABLE_FILE = re.compile(r'"([A-Za-z]+\.tab)"')
TABLE_OF_ID = re.compile(r'\{TableId::(\w+), "([A-Za-z]+\.tab)"\}')
ROW_TABLE = re.compile(r"<TableId::(\w+)>")
# `int gold() const { return integer(5); }`, or an indexed column such as `material(int slot) ... integer(3 + 2 * slot)`.
ACCESSOR = re.compile(r"(\w+)\((?:int (\w+))?\) const \{ return (?:this->)?(integer|unsignedInteger|real|text|integers|texts)"
                      r"\(([^;]*)\); \}")
CELL_READ = re.compile(r"\b(?:integer|unsignedInteger|real|text|integers|texts)\(")
# What a reader expects of a column's declared type.
NUMERIC = {"integer": "INT", "unsignedInteger": "UINT", "real": "FLOAT"}
MAX_ACTION_POINT = re.compile(r"MAX_ACTION_POINT = (\d+);")
SCREEN_NAME = re.compile(r'\.name = "([^"]+)"')
TEXT_ID = re.compile(r"^\s*\w+\s*=\s*(\d+)\s*,", re.MULTILINE)


@dataclasses.dataclass
class Table:
    name: str
    columns: list[str]
    types: list[str]
    rows: list[list[str]]

    def column(self, name: str) -> int:
        return self.columns.index(name)

    def keys(self) -> set[str]:
        return {row[0] for row in self.rows}


def read_table(path: pathlib.Path, problems: list[str]) -> Table | None:
    lines = path.read_text(encoding="utf-8").splitlines()
    if len(lines) < 2:
        problems.append(f"{path.name}: needs a line of column names and a line of column types")
        return None
    columns, types = lines[0].split("\t"), lines[1].split("\t")
    if len(columns) != len(types):
        problems.append(f"{path.name}: {len(columns)} column names but {len(types)} types")
    if len(set(columns)) != len(columns):
        problems.append(f"{path.name}: a column name repeats")
    rows, keys = [], set()
    for number, line in enumerate(lines[2:], 3):
        cells = line.split("\t")
        if len(cells) != len(columns):
            problems.append(f"{path.name}:{number}: {len(cells)} cells for {len(columns)} columns")
            continue
        for cell, kind, name in zip(cells, types, columns):
            if kind == "INT" and not re.fullmatch(r"-?\d+", cell):
                problems.append(f"{path.name}:{number}: {name} is an INT column, not {cell!r}")
            elif kind == "FLOAT" and not re.fullmatch(r"-?\d+(\.\d+)?", cell):
                problems.append(f"{path.name}:{number}: {name} is a FLOAT column, not {cell!r}")
        key = re.match(r"-?\d*", cells[0]).group(0)
        if key in keys:
            problems.append(f"{path.name}:{number}: the key {key} repeats")
        keys.add(key)
        rows.append(cells)
    return Table(path.name, columns, types, rows)


def entries(cell: str) -> list[str]:
    """The ids a cell names: one, or a "|"-separated list; "-1" names nothing."""
    return [entry for entry in cell.split("|") if entry and entry != NONE]


@dataclasses.dataclass
class World:
    tables: dict[str, Table]
    texts: set[str]
    published: Callable[[str], bool]
    screens: set[str] = dataclasses.field(default_factory=set)
    # The words a listed picture draws, None for a picture without words.
    words: Callable[[str], str | None] = lambda name: None


def row_of(table: str) -> Callable[[World, str], str | None]:
    def resolve(world: World, value: str) -> str | None:
        target = world.tables.get(table)
        return None if target is not None and value in target.keys() else f"no row {value} in {table}"
    return resolve


def item(world: World, value: str) -> str | None:
    table = ITEM_TABLES.get(int(value) // 1000000) if value.lstrip("-").isdigit() else None
    if table is None:
        return f"{value} is not an item id"
    return row_of(table)(world, value)


def stage_source(world: World, value: str) -> str | None:
    """A drop source: 0 to 4 name no stage, any other value a campaign stage."""
    return None if value in {"0", "1", "2", "3", "4"} else row_of("CopyScene.tab")(world, value)


def line_of(table: str) -> Callable[[World, str], str | None]:
    def resolve(world: World, value: str) -> str | None:
        target = world.tables.get(table)
        ok = target is not None and value.isdigit() and int(value) < len(target.rows)
        return None if ok else f"no line {value} in {table}"
    return resolve


def picture(world: World, value: str) -> str | None:
    return None if world.published(value) else f"the picture {value} is not published"


def sound(world: World, value: str) -> str | None:
    return None if world.published(value) else f"the sound {value} is not published"


def effect(world: World, value: str) -> str | None:
    ok = world.published(f"{value}.plist") and world.published(f"{value}_00000.png")
    return None if ok else f"the effect strip {value} is not published"


def figure(world: World, value: str) -> str | None:
    """A fighter's resource name: its head, icon, body and small icon pictures."""
    body = value[:-3] + "png"
    missing = [name for name in (f"zhf_{value}", f"zhfx_{value}", f"zhp_{body}", f"zht_{body}")
               if not world.published(name)]
    return f"the pictures {', '.join(missing)} are not published" if missing else None


def text(world: World, value: str) -> str | None:
    return None if value in world.texts else f"no text {value} in Lang.tab"


def hero_of_recommendation(world: World, value: str) -> str | None:
    return row_of("HeroAttr.tab")(world, str(int(value) // 10))


HERO, SOUL, STAGE, SKILL = row_of("HeroAttr.tab"), row_of("CommonItem.tab"), row_of("CopyScene.tab"), row_of("Skill.tab")

# (table, column, what its cells name); a list cell is checked entry by entry.
REFERENCES: list[tuple[str, str, Callable[[World, str], str | None]]] = [
    ("HeroAttr.tab", "heroKey", SOUL),
    ("HeroAttr.tab", "quality", row_of("HeroColor.tab")),
    ("HeroAttr.tab", "firstSkill", SKILL),
    ("HeroAttr.tab", "secondSkill", SKILL),
    ("HeroAttr.tab", "growRate", row_of("HeroColorToCost.tab")),
    ("HeroAttr.tab", "picture", figure),
    ("HeroAttr.tab", "revealSound", sound),
    ("HeroAttr.tab", "talents", row_of("HeroDower.tab")),
    *[("Skill.tab", column, effect) for column in ("effect", "beHurtEffect", "castEffect")],
    *[("Skill.tab", column, sound) for column in ("shotEffectSound", "effectSound", "hitEffectSound")],
    ("Skill.tab", "icon", picture),
    ("Skill.tab", "impactId", row_of("Impact.tab")),
    ("HeroAttr.tab", "profession", SKILL),
    ("FightMonster.tab", "profession", SKILL),
    ("Impact.tab", "icon", picture),
    *[("Impact.tab", column, effect) for column in ("effect", "hitEffect")],
    *[("Impact.tab", column, sound) for column in ("effectSound", "hitEffectSound")],
    *[(table, "icon", picture) for table in ("CommonItem.tab", "Gem.tab", "QuestItem.tab", "Equip.tab")],
    *[(table, "rule", row_of("ItemRuler.tab")) for table in ("CommonItem.tab", "Gem.tab", "QuestItem.tab", "Equip.tab")],
    ("CommonItem.tab", "quality", row_of("HeroColor.tab")),
    ("CommonItem.tab", "dropSource", stage_source),
    ("Equip.tab", "dropSource", stage_source),
    ("Equip.tab", "levelUp", row_of("Equip.tab")),
    ("Equip.tab", "heroKeys", SOUL),
    *[("Equip.tab", f"extraAttribute{index}", row_of("AttributeData.tab")) for index in range(4)],
    ("FightMonster.tab", "picture", figure),
    ("FightMonster.tab", "skill", SKILL),
    ("Monster.tab", "fighters", row_of("FightMonster.tab")),
    ("Monster.tab", "dropBox", row_of("DropBox.tab")),
    ("DropBox.tab", "itemIds", item),
    ("CopyScene.tab", "chapter", row_of("CopySceneGroup.tab")),
    ("CopyScene.tab", "monster", row_of("Monster.tab")),
    *[("CopyScene.tab", column, picture) for column in ("icon", "picture", "itemBackground")],
    ("CopyScene.tab", "music", sound),
    ("CopySceneGroup.tab", "stages", STAGE),
    ("CopySceneHuoDong.tab", "id", row_of("HuoDong.tab")),
    ("CopySceneHuoDong.tab", "stageId", STAGE),
    ("EatCheeseHuoDong.tab", "id", row_of("HuoDong.tab")),
    ("HeroColorItem.tab", "hero", HERO),
    *[("HeroColorItem.tab", f"items{grow}", item) for grow in range(10)],
    *[("HeroDower.tab", f"need{index}", SOUL) for index in range(4)],
    ("Shopnew.tab", "itemId", item),
    ("Shopprestige.tab", "itemId", item),
    ("EquipManufacture.tab", "product", item),
    *[("EquipManufacture.tab", f"material{slot}", item) for slot in range(5)],
    ("EquipGuide.tab", "item", item),
    *[("EquipGuide.tab", f"product{index}", item) for index in range(8)],
    ("EquipRecommend.tab", "key", hero_of_recommendation),
    *[("EquipRecommend.tab", f"item{index}", item) for index in range(5)],
    ("Mission.tab", "stageId", STAGE),
    ("Mission.tab", "icon", picture),
    ("Mission.tab", "itemId", item),
    ("Mission.tab", "equipId", item),
    ("Achieve.tab", "icon", picture),
    ("Achieve.tab", "itemIds", item),
    ("Accelerate.tab", "image", picture),
    ("Wood.tab", "guardian", HERO),
    ("QuJing.tab", "item", item),
    ("GiftPack.tab", "itemIds", item),
    ("Sacrifice.tab", "costItem", item),
    ("Sacrifice.tab", "awardLine", line_of("SacrificeAward.tab")),
    ("Sacrifice.tab", "alternativeAwardLine", line_of("SacrificeAward.tab")),
    *[("SacrificeAward.tab", f"items{index}", item) for index in range(5)],
    *[("CopyMeeting.tab", column, picture) for column in ("title", "icon", "description")],
    ("Placard.tab", "picture", picture),
    *[("GetHero.tab", column, picture) for column in ("title", "icon", "description")],
    ("GetHero.tab", "item", item),
    ("VIP.tab", "privilegeTexts", text),
    ("Exchange.tab", "item", item),
]


def column_formula(expression: str, parameter: str | None) -> tuple[int, int] | None:
    """The column an accessor reads as (base, step), so that index i reads column base + step * i."""
    expression = expression.split(",")[0].replace(" ", "")
    if parameter is None:
        return (int(expression), 0) if expression.isdigit() else None
    match = re.fullmatch(rf"(?:(\d+)\+)?(?:(\d+)\*)?{parameter}(?:\+(\d+))?", expression)
    if match is None:
        return None
    return int(match.group(1) or match.group(3) or 0), int(match.group(2) or 1)


def declared_type(kind: str) -> str:
    return kind if kind in ("INT", "UINT", "FLOAT") else "STRING"


def check_row_types(rows: pathlib.Path, files: dict[str, str], tables: dict[str, Table]) -> list[str]:
    """A fixed column must carry the accessor's name; the columns of an indexed accessor `name(i)` are named
    `name0`, `name1`... and stand where its formula puts them."""
    problems: list[str] = []
    for header in sorted(rows.glob("*.h")):
        source = header.read_text(encoding="utf-8")
        accessors = ACCESSOR.findall(source)
        # A cell read in a form the pattern does not know would escape the check.
        for number, line in enumerate(source.splitlines(), 1):
            if CELL_READ.search(line) and not ACCESSOR.search(line):
                problems.append(f"{header.name}:{number}: cannot tell which column this reads")
        for table_id in dict.fromkeys(ROW_TABLE.findall(source)):
            file = files.get(table_id)
            table = tables.get(file) if file else None
            if table is None:
                problems.append(f"{header.name}: TableId::{table_id} names no table file")
                continue
            for name, parameter, kind, expression in accessors:
                where = f"{header.name}: {name}"
                formula = column_formula(expression, parameter or None)
                if formula is None:
                    problems.append(f"{where}: cannot tell the column of {expression!r}")
                    continue
                base, step = formula
                wanted = NUMERIC.get(kind, "STRING")
                if parameter:
                    named = {int(match.group(1)): index for index, column in enumerate(table.columns)
                             if (match := re.fullmatch(rf"{name}(\d+)", column))}
                    if not named:
                        problems.append(f"{where}: {file} has no column {name}0")
                    places = [(f"{name}{i}", index, base + step * i) for i, index in sorted(named.items())]
                else:
                    places = [(name, table.columns.index(name) if name in table.columns else -1, base)]
                for column, index, expected in places:
                    if index != expected:
                        found = f"{column} stands at {index}" if index >= 0 else f"{file} has no column {column}"
                        problems.append(f"{where} reads column {expected} of {file}, but {found}")
                    elif declared_type(table.types[index]) != wanted:
                        problems.append(f"{where} reads {column} as {wanted}, but {file} declares {table.types[index]}")
    return problems


def step_picture(world: World, row: dict[str, str]) -> str | None:
    """A tutorial step that speaks carries its words in a picture of its own."""
    if row["speech"] == NONE:
        return None
    name = f"QV_guide_model_{row['id']}.png"
    if (problem := picture(world, name)) is not None:
        return problem
    drawn = world.words(name)
    # The step's words are the picture's: the table's copy says what the player reads.
    return None if drawn is None or drawn == row["speech"] else f'{name} reads "{drawn}", not "{row["speech"]}"'



def step_screen(world: World, row: dict[str, str]) -> str | None:
    """The screen that shows a tutorial step is found by the name it registers."""
    return None if row["screen"] in world.screens else f"no screen is named {row['screen']}"


def plural(name: str) -> str:
    """A foe's name for more than one of it: "Wolf Pups", "Grey Wolves", "Cyclops"."""
    if name.endswith("s"):
        return name
    return name[:-1] + "ves" if name.endswith("f") else name + "s"


def creature(picture_name: str) -> str:
    """The creature a fighter's picture draws: "m_wolf.png" draws a wolf."""
    return picture_name.rsplit(".", 1)[0].rsplit("_", 1)[-1].lower()


def stage_foes(world: World, row: dict[str, str]) -> str | None:
    """A stage whose words list its foes ("Foes: Wolf Pups, Cave Spider.") lists those it fights, one of them as
    "Wolf Pup" and more as "Wolf Pups"; its icon shows one of them, and a creature its name speaks of is among them.
    Words that are not such a list, as the bandits' are, are left alone."""
    fighters, monsters = world.tables.get("FightMonster.tab"), world.tables.get("Monster.tab")
    info = row["info"]
    if fighters is None or monsters is None or not (info.startswith("Foes: ") and info.endswith(".")):
        return None
    name_at, picture_at = fighters.column("name"), fighters.column("picture")
    known = {fighter[0]: (fighter[name_at], fighter[picture_at]) for fighter in fighters.rows}
    spoken = {form for name, _ in known.values() for form in (name, plural(name))}
    listed = info[len("Foes: "):-1].split(", ")
    if not all(entry in spoken for entry in listed):
        return None
    monster = next((line for line in monsters.rows if line[0] == row["monster"]), None)
    if monster is None:
        return None
    counts: dict[str, int] = {}
    for fighter in entries(monster[monsters.column("fighters")]):
        if fighter in known:
            counts[fighter] = counts.get(fighter, 0) + 1
    fought = sorted(known[f][0] if n == 1 else plural(known[f][0]) for f, n in counts.items())
    if sorted(listed) != fought:
        return f'its words list {", ".join(listed)}, but it fights {", ".join(fought)}'
    shown = {f"zhfx_{known[f][1]}" for f in counts}
    if row["icon"] not in shown:
        return f"its icon {row['icon']} shows none of its foes"
    creatures = {creature(picture_name) for _, picture_name in known.values()}
    met = {creature(known[f][1]) for f in counts}
    for word in re.findall(r"[a-z]+", row["name"].lower()):
        for form in {word, word.removesuffix("s")} & creatures:
            if form not in met:
                return f"its name {row['name']} speaks of a {form}, which it does not fight"
    return None


# (table, the columns a check reads, the check of a whole row).
ROW_REFERENCES: list[tuple[str, tuple[str, ...], Callable[[World, dict[str, str]], str | None]]] = [
    ("Guide.tab", ("id", "speech"), step_picture),
    ("Guide.tab", ("screen",), step_screen),
    ("CopyScene.tab", ("name", "info", "monster", "icon"), stage_foes),
]


def check_action_points(source: pathlib.Path, tables: dict[str, Table]) -> list[str]:
    """The client shows the same action-point maximum at every level; no level's roles start above it."""
    levels = tables.get("HumanLevel.tab")
    if levels is None or "maxActionPoints" not in levels.columns:
        return []
    player = source / "model" / "PlayerData.h"
    found = MAX_ACTION_POINT.search(player.read_text(encoding="utf-8")) if player.is_file() else None
    if found is None:
        return ["the client's action-point maximum is not in model/PlayerData.h"]
    index = levels.column("maxActionPoints")
    return [f"HumanLevel.tab {row[0]} maxActionPoints: {row[index]} is above the client's maximum of {found.group(1)}"
            for row in levels.rows if int(row[index]) > int(found.group(1))]


def check(content: pathlib.Path, source: pathlib.Path, published: Callable[[str], bool],
          words: Callable[[str], str | None] = lambda name: None) -> list[str]:
    """`source` is the client's source folder: the tables it opens and the text ids it names come from there;
    `words` gives the words a listed picture draws."""
    problems: list[str] = []
    folder = content / "tables"
    wanted = TABLE_FILE.findall((source / "tables" / "TableFiles.cpp").read_text(encoding="utf-8"))
    problems += [f"tables/{name} is missing" for name in dict.fromkeys(wanted) if not (folder / name).is_file()]
    tables = {path.name: table for path in sorted(folder.glob("*.tab"))
              if (table := read_table(path, problems)) is not None}
    lang = tables.get("Lang.tab")
    screens = {name for folder in ("screens", "ui") for code in sorted((source / folder).rglob("*.cpp"))
               for name in SCREEN_NAME.findall(code.read_text(encoding="utf-8"))}
    world = World(tables, lang.keys() if lang else set(), published, screens, words)
    for number in TEXT_ID.findall((source / "tables" / "Text.h").read_text(encoding="utf-8")):
        if (problem := text(world, number)) is not None:
            problems.append(f"the code names text {number}: {problem}")
    files = dict(TABLE_OF_ID.findall((source / "tables" / "TableFiles.cpp").read_text(encoding="utf-8")))
    problems += check_row_types(source / "tables" / "rows", files, tables)
    problems += check_action_points(source, tables)
    for table_name, columns, resolve in ROW_REFERENCES:
        table = tables.get(table_name)
        if table is None:
            continue
        if missing := [column for column in columns if column not in table.columns]:
            problems.append(f"{table_name}: no column {', '.join(missing)}")
            continue
        for row in table.rows:
            if (problem := resolve(world, dict(zip(table.columns, row)))) is not None:
                problems.append(f"{table_name} {row[0]}: {problem}")
    for table_name, column, resolve in REFERENCES:
        table = tables.get(table_name)
        if table is None:
            continue
        if column not in table.columns:
            problems.append(f"{table_name}: no column {column}")
            continue
        index = table.column(column)
        for row in table.rows:
            for value in entries(row[index]):
                if (problem := resolve(world, value)) is not None:
                    problems.append(f"{table_name} {row[0]} {column}: {problem}")
    return problems
