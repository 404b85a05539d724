"""The publishing tool and the content check, on small content folders made for each case."""

import os
import pathlib
import random
import sys
import tempfile
import textwrap
import unittest
import xml.etree.ElementTree as ElementTree

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "content" / "tool"))

from PIL import Image  # noqa: E402

import atlas  # noqa: E402
import catalogue  # noqa: E402
import check  # noqa: E402
import drawing  # noqa: E402
import publish  # noqa: E402
from catalogue import ListError  # noqa: E402

ICONS = pathlib.Path(os.environ.get("ZELT_ICONS", ""))


class Folder:
    """A content folder with the real templates and the given lists, and a game folder to publish into."""

    def __init__(self, lists: dict[str, str]):
        self.scratch = tempfile.TemporaryDirectory()
        self.content = pathlib.Path(self.scratch.name) / "content"
        self.game = pathlib.Path(self.scratch.name) / "game"
        (self.content / "art").mkdir(parents=True)
        (self.content / "art" / "templates").symlink_to(ROOT / "content" / "art" / "templates")
        for name, text in lists.items():
            self.write(name, text)

    def write(self, name: str, text: str) -> None:
        path = self.content / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(textwrap.dedent(text))

    def publish(self) -> tuple[int, int]:
        return publish.publish(self.content, self.game, [ICONS], jobs=2)

    def problems(self) -> list[str]:
        return check.check(self.content, self.game)


SMALL = {
    "art/pictures/a.txt": """
        [sheet common pvr]
        frame_blue.png   card    40x40  grade=3
        frame_Blue.png   card    40x40  grade=4
        coin.png         icon    24x24  icon=two-coins fill=gold
        [files]
        ok.png           button  90x32  "OK"
        spark            effect  32x32  frames=3
        digits.fnt       bitmap-font    size=20 outline=1 "0123456789"
    """,
    "sound/s.txt": 'tick.mp3  click  pitch=900\n',
}


@unittest.skipUnless(ICONS.is_file(), "the icon set is not installed (ZELT_ICONS)")
class PublishTest(unittest.TestCase):
    def folder(self, lists: dict[str, str]) -> Folder:
        made = Folder(lists)
        self.addCleanup(made.scratch.cleanup)
        return made

    def test_publishes_every_kind_and_the_check_passes(self):
        folder = self.folder(SMALL)
        folder.publish()
        for name in ("common.plist", "common.pvr.ccz", "ok.png", "spark.plist", "spark.png", "digits.fnt",
                     "digits.png", "tick.mp3", "fonts/Lato-Bold.ttf", "fonts/wqy-microhei.ttc"):
            self.assertTrue((folder.game / name).is_file(), name)
        self.assertIn('name="frame_Blue.png"', (folder.game / "common.plist").read_text())  # case alone differs
        self.assertIn('name="spark_00002.png"', (folder.game / "spark.plist").read_text())
        self.assertEqual(folder.problems(), [])

    def test_a_sound_is_encoded_as_its_name_says(self):
        folder = self.folder({"sound/s.txt": "tick.mp3  click  pitch=900\nping.wav  click  pitch=900\n"})
        folder.publish()
        self.assertEqual((folder.game / "ping.wav").read_bytes()[:4], b"RIFF")
        self.assertNotEqual((folder.game / "tick.mp3").read_bytes()[:4], b"RIFF")
        self.assertEqual(folder.problems(), [])

    def test_a_bitmap_font_holds_each_character_within_its_line(self):
        folder = self.folder(SMALL)
        folder.publish()
        font = ElementTree.parse(folder.game / "digits.fnt").getroot()
        line_height, base = int(font.get("lineHeight")), int(font.get("base"))
        chars = {int(char.get("id")): {key: int(value) for key, value in char.attrib.items()} for char in font}
        self.assertEqual(sorted(chars), [ord(c) for c in "0123456789"])
        self.assertTrue(0 < base < line_height)
        for char in chars.values():
            self.assertGreaterEqual(char["yoffset"], 0)
            self.assertLessEqual(char["yoffset"] + char["h"], line_height)
            self.assertGreater(char["xadvance"], char["w"] // 2)
        # A digit stands on the base line: its foot (less the outline) reaches it.
        self.assertAlmostEqual(chars[ord("0")]["yoffset"] + chars[ord("0")]["h"], base + 1, delta=2)

    def test_words_their_rim_and_their_shadow_stay_inside_the_picture(self):
        lines = ('tall.png caption 300x40 "Jumping quickly"\n'
                 'wide.png caption 120x80 "Everything"\n'
                 'button.png button 160x48 "Sign-up"\n')
        folder = self.folder({"art/pictures/a.txt": lines})
        folder.publish()
        for name in ("tall.png", "wide.png", "button.png"):
            with self.subTest(name), Image.open(folder.game / name) as picture:
                seen = picture.getchannel("A").point(lambda alpha: 255 if alpha > 1 else 0)
                left, top, right, bottom = seen.getbbox()
                self.assertTrue(left > 0 and top > 0 and right < picture.width and bottom < picture.height,
                                (left, top, right, bottom, picture.size))

    def test_long_words_wrap_onto_the_lines_a_picture_allows_rather_than_shrinking(self):
        words = "Heroes in front take the blows; those behind strike from afar."
        one_line = 'one.png caption 240x72 fill=ivory "{}"\n'.format(words)
        folder = self.folder({"art/pictures/a.txt": one_line})
        with self.assertRaises(ListError):  # on one line it would be smaller than the smallest readable size
            folder.publish()
        folder.write("art/pictures/a.txt", 'two.png caption 240x72 fill=ivory lines=2 "{}"\n'.format(words))
        folder.publish()
        with Image.open(folder.game / "two.png") as picture:
            alpha = picture.getchannel("A")
            rows = [any(alpha.getpixel((x, y)) > 128 for x in range(picture.width)) for y in range(picture.height)]
        starts = [y for y in range(1, len(rows)) if rows[y] and not rows[y - 1]]
        self.assertEqual(len(starts), 2, "two lines of letters, with a gap between")

    def test_redoes_only_what_changed_and_removes_what_left(self):
        folder = self.folder(SMALL)
        self.assertEqual(folder.publish(), (8, 8))
        manifest = folder.game / "manifest.txt"
        listed, listed_at = manifest.read_text(), manifest.stat().st_mtime_ns
        self.assertEqual(folder.publish(), (0, 8))
        self.assertEqual(manifest.stat().st_mtime_ns, listed_at)
        sheet = (folder.game / "common.pvr.ccz").stat().st_mtime_ns
        folder.write("art/pictures/a.txt", SMALL["art/pictures/a.txt"].replace('"OK"', '"Yes"')
                     .replace("spark            effect  32x32  frames=3", ""))
        self.assertEqual(folder.publish(), (1, 7))
        self.assertEqual((folder.game / "common.pvr.ccz").stat().st_mtime_ns, sheet)
        self.assertFalse((folder.game / "spark.png").exists())
        changed = set(manifest.read_text().splitlines()) ^ set(listed.splitlines())
        self.assertEqual(sorted(line.split()[1] for line in changed),
                         ["ok.png", "ok.png", "spark.plist", "spark.png"])
        (folder.game / "ok.png").unlink()
        self.assertEqual(folder.publish(), (1, 7))

    def test_faults_in_a_list_name_their_line(self):
        pictures, sounds = "art/pictures/a.txt", "sound/s.txt"
        cases = {
            "missing icon": (pictures, "x.png icon 24x24 icon=no-such-glyph", "a.txt:1: no icon no-such-glyph"),
            "name twice": (pictures, "x.png icon 24x24 icon=coins\nx.png card 24x24 grade=2",
                           "a.txt:2: x.png is already"),
            "no template": (pictures, "x.png poster 24x24", "a.txt:1: no template poster"),
            "bad grade": (pictures, "x.png card 24x24 grade=7", "a.txt:1: grade 7"),
            "missing value": (pictures, "x.png card 24x24", "a.txt:1 (card.svg): the template asks for grade_top"),
            "path in a name": (pictures, "../x.png card 24x24 grade=1", "a.txt:1: ../x.png is not a plain file name"),
            "no size": (pictures, "x.png card grade=1", "a.txt:1: x.png needs a size"),
            "words too long": (pictures, 'x.png caption 90x30 "Far too many words"', 'a.txt:1: "Far too many'),
            "not a note": (sounds, 'x.mp3 chime "C5 H2"', "s.txt:1: H2 is not a note"),
            "sound as ogg": (sounds, "x.ogg click", "s.txt:1: x.ogg: sounds are published as .mp3 or .wav"),
        }
        for case, (path, line, message) in cases.items():
            with self.subTest(case):
                folder = self.folder({path: line + "\n"})
                with self.assertRaises(ListError) as raised:
                    folder.publish()
                self.assertIn(message, str(raised.exception))

    def test_the_check_finds_what_is_missing_or_outside(self):
        folder = self.folder(SMALL)
        folder.write("layouts/Dialog.xml", '<layout>\n  <sprite image="ok.png"/>\n  <sprite image="gone.png"/>\n'
                                           '  <sprite frame="coin.png"/>\n</layout>\n')
        folder.publish()
        self.assertTrue((folder.game / "Dialog.xml").is_file())
        self.assertEqual(folder.problems(), ["layouts/Dialog.xml:3: gone.png is not published"])

        plist = folder.game / "common.plist"
        plist.write_text(plist.read_text().replace('w="24"', 'w="2400"'))
        (folder.game / "tick.mp3").unlink()
        (folder.game / "stray.png").write_bytes(b"")
        problems = folder.problems()
        self.assertIn("manifest.txt: common.plist is missing or changed", problems)
        self.assertIn("stray.png is published but not in manifest.txt", problems)
        self.assertTrue(any("coin.png" in p and "leaves its" in p for p in problems), problems)
        self.assertIn("sound/s.txt:1: tick.mp3 was not published", problems)


class WordsTest(unittest.TestCase):
    def fitted(self, names: list[str]) -> dict[str, float]:
        """The size the published words of each named button get, as the drawer fits them."""
        lists = catalogue.read_lists(ROOT / "content", ["art"])
        sizes = {}
        for entry in lists.entries:
            if entry.name in names:
                source = (ROOT / "content" / "art" / "templates" / f"{entry.kind}.svg").read_text(encoding="utf-8")
                params = dict(pair.partition("=")[::2] for pair in source.split("defaults:")[1].split("-->")[0].split())
                params.update(entry.params)
                sizes[entry.name] = drawing.text_fit(entry, params)["font_size"]
        self.assertEqual(sorted(sizes), sorted(names))
        return sizes

    def test_a_row_of_buttons_speaks_in_one_size(self):
        rows = {
            "war tree": ["QV_war_tab_tree.png", "QV_war_tab_tree_on.png", "QV_war_tab_shop.png",
                         "QV_war_tab_shop_on.png", "QV_war_book.png", "QV_war_charge.png", "QV_war_back.png"],
        }
        for row, names in rows.items():
            sizes = self.fitted(names)
            self.assertEqual(len(set(sizes.values())), 1, f"{row}: {sizes}")


class LooksTest(unittest.TestCase):
    def test_jewels_look_the_same_wherever_they_are_counted(self):
        # The header's jewel, the top-up's offers and first award, the store, the mail and the rewards popup.
        names = ["QV_Gem.png", "QV_Txt_ZuanShi.png", "charge_gem_2300.png", "QV_charge_gem_60.png",
                 "QV_charge_gembiao_60.png"]
        lists = catalogue.read_lists(ROOT / "content", ["art"])
        looks = {entry.name: (entry.kind, entry.params.get("icon"), entry.params.get("fill"))
                 for entry in lists.entries if entry.name in names}
        self.assertEqual(sorted(looks), sorted(names))
        header = looks["QV_Gem.png"]
        for name, look in looks.items():
            self.assertEqual(look, header, name)


class AtlasTest(unittest.TestCase):
    def test_frames_stay_inside_and_apart(self):
        generator = random.Random(7)
        for count in (1, 5, 60):
            sizes = {f"p{i}": (generator.randint(1, 300), generator.randint(1, 300)) for i in range(count)}
            width, height, corners = atlas.place(sizes)
            boxes = [(x, y, x + sizes[n][0], y + sizes[n][1]) for n, (x, y) in corners.items()]
            for box in boxes:
                self.assertTrue(box[0] >= 0 and box[1] >= 0 and box[2] <= width and box[3] <= height)
            for i, a in enumerate(boxes):
                for b in boxes[i + 1:]:
                    self.assertTrue(a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1], (a, b))


if __name__ == "__main__":
    unittest.main()
