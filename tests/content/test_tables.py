"""The check of the data tables, on a small world of tables written for each case."""

import pathlib
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "content" / "tool"))

import tables  # noqa: E402

PUBLISHED = {"zhf_wolf.png", "zhfx_wolf.png", "zhp_wolf.png", "zht_wolf.png", "zhf_troll.png", "zhfx_troll.png",
             "zhp_troll.png", "zht_troll.png", "stage.png", "row.png", "coin.png",
             "skill.png", "hit.mp3", "battle.mp3", "eff_slash.plist", "eff_slash_00000.png", "QV_guide_model_1.png"}

# Each table: its columns as "name:TYPE", then its rows.
WORLD = {
    "CopySceneGroup.tab": (["id:INT", "name:STRING", "stages:STRING"], [["1001", "Greenwood", "100101|100102"]]),
    "CopyScene.tab": (
        ["id:INT", "name:STRING", "info:STRING", "chapter:INT", "monster:INT", "icon:STRING", "picture:STRING",
         "itemBackground:STRING", "music:STRING"],
        [["100101", "Gate", "At the gate.", "1001", "20001", "coin.png", "stage.png", "row.png", "battle.mp3"],
         ["100102", "Den", "In the den.", "1001", "20001", "coin.png", "stage.png", "row.png", "battle.mp3"]]),
    "Monster.tab": (["id:INT", "fighters:STRING", "dropBox:INT"], [["20001", "5001|5001", "30001"]]),
    "DropBox.tab": (["id:INT", "itemIds:STRING"], [["30001", "12000001"]]),
    "FightMonster.tab": (["id:INT", "name:STRING", "picture:STRING", "skill:INT", "profession:INT"],
                         [["5001", "Wolf", "wolf.png", "1", "1"], ["5003", "Troll", "troll.png", "1", "1"]]),
    "Skill.tab": (
        ["id:INT", "effect:STRING", "beHurtEffect:STRING", "castEffect:STRING", "shotEffectSound:STRING",
         "effectSound:STRING", "hitEffectSound:STRING", "icon:STRING", "impactId:INT", "speed:FLOAT"],
        [["1", "eff_slash", "eff_slash", "eff_slash", "hit.mp3", "hit.mp3", "hit.mp3", "skill.png", "-1", "0.05"]]),
    "CommonItem.tab": (["id:INT", "icon:STRING", "rule:INT", "quality:INT", "dropSource:INT"],
                       [["12000001", "coin.png", "1", "1", "100102"], ["12000002", "coin.png", "1", "1", "3"]]),
    "ItemRuler.tab": (["id:INT", "name:STRING"], [["1", "Sell"]]),
    "HeroColor.tab": (["id:INT", "name:STRING"], [["1", "White"]]),
    "Lang.tab": (["id:INT", "text:STRING", "enabled:INT"], [["589", "Connecting", "1"]]),
    "Guide.tab": (["id:INT", "speech:STRING", "screen:STRING"], [["1", "Welcome!", "MainPage"], ["2", "-1", "MainPage"]]),
}


def write(folder: pathlib.Path, world: dict) -> None:
    for name, (columns, rows) in world.items():
        lines = ["\t".join(c.split(":")[0] for c in columns), "\t".join(c.split(":")[1] for c in columns)]
        (folder / name).write_text("\n".join(lines + ["\t".join(row) for row in rows]) + "\n", encoding="utf-8")


def changed(table: str, row: int, column: str, value: str) -> dict:
    world = {name: (columns, [list(r) for r in rows]) for name, (columns, rows) in WORLD.items()}
    columns, rows = world[table]
    rows[row][[c.split(":")[0] for c in columns].index(column)] = value
    return world


class World:
    def problems(self, world: dict, opened=None, text_ids=("589",), rows: dict | None = None,
                 words: dict | None = None) -> list[str]:
        with tempfile.TemporaryDirectory() as scratch:
            content, source = pathlib.Path(scratch) / "content", pathlib.Path(scratch) / "src"
            (content / "tables").mkdir(parents=True)
            (source / "tables").mkdir(parents=True)
            write(content / "tables", world)
            names = opened if opened is not None else WORLD
            files = "".join(f'    {{TableId::{name[:-4]}, "{name}"}},\n' for name in names)
            (source / "tables" / "TableFiles.cpp").write_text(f"constexpr TableFile files[] = {{\n{files}}};\n")
            ids = "".join(f"    Name{n} = {n},\n" for n in text_ids)
            (source / "tables" / "Text.h").write_text(f"enum class Text : int {{\n{ids}}};\n")
            (source / "screens").mkdir()
            (source / "screens" / "MainPageUI.cpp").write_text('constexpr ScreenDescription MAIN_PAGE{\n    .name = "MainPage",\n};\n')
            (source / "model").mkdir()
            (source / "model" / "PlayerData.h").write_text("    static constexpr int MAX_ACTION_POINT = 40;\n")
            (source / "tables" / "rows").mkdir()
            for name, text in (rows or {}).items():
                (source / "tables" / "rows" / name).write_text(text)
            return tables.check(content, source, PUBLISHED.__contains__, (words or {}).get)


class TablesCheck(World, unittest.TestCase):
    def test_a_coherent_world_passes(self):
        self.assertEqual(self.problems(WORLD), [])

    def test_each_broken_reference_is_named(self):
        cases = [
            (changed("CopyScene.tab", 0, "monster", "20002"), "CopyScene.tab 100101 monster: no row 20002 in Monster.tab"),
            (changed("CopySceneGroup.tab", 0, "stages", "100101|100199"), "no row 100199 in CopyScene.tab"),
            (changed("Monster.tab", 0, "fighters", "5001|-1|5002"), "no row 5002 in FightMonster.tab"),
            (changed("DropBox.tab", 0, "itemIds", "99000001"), "99000001 is not an item id"),
            (changed("DropBox.tab", 0, "itemIds", "12000009"), "no row 12000009 in CommonItem.tab"),
            (changed("CopyScene.tab", 1, "picture", "cave.png"), "the picture cave.png is not published"),
            (changed("FightMonster.tab", 0, "picture", "bat.png"), "zhf_bat.png, zhfx_bat.png, zhp_bat.png, zht_bat.png"),
            (changed("Skill.tab", 0, "castEffect", "eff_fire"), "the effect strip eff_fire is not published"),
            (changed("Skill.tab", 0, "hitEffectSound", "boom.mp3"), "the sound boom.mp3 is not published"),
            (changed("CommonItem.tab", 0, "dropSource", "100103"), "no row 100103 in CopyScene.tab"),
            (changed("CommonItem.tab", 1, "rule", "2"), "no row 2 in ItemRuler.tab"),
            (changed("Guide.tab", 1, "speech", "Onwards!"), "Guide.tab 2: the picture QV_guide_model_2.png is not published"),
            (changed("Guide.tab", 0, "screen", "MainPageUIView"), "Guide.tab 1: no screen is named MainPageUIView"),
        ]
        for world, expected in cases:
            with self.subTest(expected=expected):
                problems = self.problems(world)
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(expected, problems[0])

    def test_a_step_reads_as_its_picture_draws(self):
        self.assertEqual(self.problems(WORLD, words={"QV_guide_model_1.png": "Welcome!"}), [])
        problems = self.problems(WORLD, words={"QV_guide_model_1.png": "Tap the ordinary recruit."})
        self.assertEqual(len(problems), 1, problems)
        self.assertIn('Guide.tab 1: QV_guide_model_1.png reads "Tap the ordinary recruit.", not "Welcome!"', problems[0])

    def test_a_stage_whose_words_list_its_foes_names_and_shows_the_foes_it_fights(self):
        def stage(name="Wolf Den", info="Foes: Wolves.", icon="zhfx_wolf.png") -> dict:
            world = changed("CopyScene.tab", 0, "name", name)
            row = world["CopyScene.tab"][1][0]
            row[2], row[5] = info, icon
            return world
        cases = [
            (stage(), []),
            (stage(info="Foes: Wolf."), ["CopyScene.tab 100101: its words list Wolf, but it fights Wolves"]),
            (stage(info="Foes: Wolves, Troll."), ["CopyScene.tab 100101: its words list Wolves, Troll, but it fights Wolves"]),
            (stage(icon="coin.png"), ["CopyScene.tab 100101: its icon coin.png shows none of its foes"]),
            (stage(name="Troll Bridge"),
             ["CopyScene.tab 100101: its name Troll Bridge speaks of a troll, which it does not fight"]),
            # Words that are no list of foes, such as a bandit clan's, are left alone.
            (stage(name="Troll Riders", info="Foes: The riders of the troll clan.", icon="coin.png"), []),
        ]
        for world, expected in cases:
            with self.subTest(expected=expected):
                self.assertEqual(self.problems(world), expected)

    def test_none_and_low_drop_sources_name_nothing(self):
        world = changed("CommonItem.tab", 0, "dropSource", "-1")
        world = changed("Monster.tab", 0, "fighters", "-1") | {"CommonItem.tab": world["CommonItem.tab"]}
        self.assertEqual(self.problems(world), [])

    def test_code_texts_and_opened_files_must_exist(self):
        problems = self.problems(WORLD, opened=[*WORLD, "Placard.tab"], text_ids=("589", "615"))
        self.assertEqual(problems, ["tables/Placard.tab is missing",
                                    "the code names text 615: no text 615 in Lang.tab"])

    def test_malformed_tables_are_refused(self):
        cases = [
            ({"ItemRuler.tab": (["id:INT", "name:STRING"], [["1", "Sell"], ["1", "Keep"]])}, "the key 1 repeats"),
            ({"ItemRuler.tab": (["id:INT", "name:STRING"], [["1", "Sell"], ["2", "Keep", "x"]])},
             "3 cells for 2 columns"),
            ({"ItemRuler.tab": (["id:INT", "rate:INT"], [["1", "high"]])}, "rate is an INT column, not 'high'"),
            ({"Skill.tab": (WORLD["Skill.tab"][0], [[*WORLD["Skill.tab"][1][0][:-1], "fast"]])}, "speed is a FLOAT"),
            ({"HeroColor.tab": (["id:INT"], [["1"]]), "ItemRuler.tab": (["key:INT"], [["1"]])}, None),
        ]
        for override, expected in cases:
            with self.subTest(expected=expected):
                problems = self.problems(WORLD | override)
                if expected is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertEqual(len(problems), 1, problems)
                    self.assertIn(expected, problems[0])

    def test_no_level_starts_above_the_clients_action_point_maximum(self):
        levels = (["level:INT", "exp:INT", "maxActionPoints:INT"], [["1", "100", "40"], ["2", "400", "41"]])
        self.assertEqual(self.problems(WORLD | {"HumanLevel.tab": levels}),
                         ["HumanLevel.tab 2 maxActionPoints: 41 is above the client's maximum of 40"])

    def test_a_referencing_column_that_is_gone_is_reported(self):
        columns, rows = WORLD["Monster.tab"]
        world = WORLD | {"Monster.tab": (columns[:2], [row[:2] for row in rows])}
        self.assertEqual(self.problems(world), ["Monster.tab: no column dropBox"])


def row_type(table: str, *accessors: str) -> str:
    body = "".join(f"    {accessor}\n" for accessor in accessors)
    return f"struct {table}Table : RowOf<TableId::{table}> {{\n    using RowOf::RowOf;\n\n{body}}};\n"


class RowTypesCheck(World, unittest.TestCase):
    """A row type names its columns; the table file must carry them under that name, at that place, of that kind."""

    MONSTER = "std::vector<int> fighters() const { return integers(1); }"
    ITEM_RULER = ["std::string_view name() const { return text(1); }",
                  "int rule(int index) const { return integer(2 + index); }"]
    RULES = {"ItemRuler.tab": (["id:INT", "name:STRING", "rule0:INT", "rule1:INT"], [["1", "Sell", "1", "0"]])}

    def test_row_types_that_match_their_files_pass(self):
        rows = {"Monster.h": row_type("Monster", self.MONSTER, "int dropBox() const { return integer(2); }"),
                "ItemRuler.h": row_type("ItemRuler", *self.ITEM_RULER)}
        self.assertEqual(self.problems(WORLD | self.RULES, rows=rows), [])

    def test_each_disagreement_is_named(self):
        cases = [
            ("Monster.h", row_type("Monster", "int dropBox() const { return integer(1); }"),
             "Monster.h: dropBox reads column 1 of Monster.tab, but dropBox stands at 2"),
            ("Monster.h", row_type("Monster", "int drops() const { return integer(2); }"),
             "Monster.h: drops reads column 2 of Monster.tab, but Monster.tab has no column drops"),
            ("Monster.h", row_type("Monster", "int fighters() const { return integer(1); }"),
             "Monster.h: fighters reads fighters as INT, but Monster.tab declares STRING"),
            ("Skill.h", row_type("Skill", "float speed() const { return real(9); }", "int speedUp() const { return integer(9); }"),
             "Skill.h: speedUp reads column 9 of Skill.tab, but Skill.tab has no column speedUp"),
            ("ItemRuler.h", row_type("ItemRuler", "int step(int index) const { return integer(2 + 2 * index); }"),
             "ItemRuler.h: step: ItemRuler.tab has no column step0"),
            ("Monster.h", row_type("Monster", "int dropBox() const\n    {\n        return integer(2);\n    }"),
             "Monster.h:6: cannot tell which column this reads"),
            ("Placard.h", row_type("Placard", "std::string_view picture() const { return text(1); }"),
             "Placard.h: TableId::Placard names no table file"),
        ]
        for header, text, expected in cases:
            with self.subTest(expected=expected):
                self.assertEqual(self.problems(WORLD | self.RULES, rows={header: text}), [expected])

    def test_an_indexed_column_out_of_its_place_is_named(self):
        rules = {"ItemRuler.tab": (["id:INT", "name:STRING", "rule0:INT", "spare:INT", "rule1:INT"],
                                   [["1", "Sell", "1", "0", "0"]])}
        problems = self.problems(WORLD | rules, rows={"ItemRuler.h": row_type("ItemRuler", *self.ITEM_RULER)})
        self.assertEqual(problems, ["ItemRuler.h: rule reads column 3 of ItemRuler.tab, but rule1 stands at 4"])


if __name__ == "__main__":
    unittest.main()
