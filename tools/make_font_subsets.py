#!/usr/bin/python3
"""Cuts the Noto faces the game ships (assets/fonts) down to the characters it shows.

Every face keeps ASCII, Latin-1 and a few symbol blocks, plus every character of every string
in the shipped data (assets/**/*.json: the nine vocabularies, catalogues, levels...) and of
the string literals of the game's sources (the settings' language names are written there).
Layout tables are kept whole (all GSUB/GPOS features), so Arabic still joins and CJK still
gets its locale forms; for Arabic presentation forms the base letters come along too, since
the shaper starts from the base letters and reaches the forms through GSUB.

Reads the Debian packages fonts-noto-core and fonts-noto-cjk; needs python3-fonttools.
Run from anywhere:  tools/make_font_subsets.py   (rewrites assets/fonts/*, then commit them)
"""
import json
import re
import sys
import unicodedata
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "assets" / "fonts"
CORE = Path("/usr/share/fonts/truetype/noto")
CJK = Path("/usr/share/fonts/opentype/noto")
CORE_COPYRIGHT = Path("/usr/share/doc/fonts-noto-core/copyright")

# (output file, source file, face numbers in a collection). The CJK subsets stay collections
# of the Japanese, Korean and Simplified Chinese faces in Debian's order (0, 1, 2), so the
# three faces share one file as they do on the system; engine/ui/Font.cpp names these files.
FACES = [
    ("NotoSans-Regular.ttf", CORE / "NotoSans-Regular.ttf", None),
    ("NotoSans-Bold.ttf", CORE / "NotoSans-Bold.ttf", None),
    ("NotoSansArabic-Regular.ttf", CORE / "NotoSansArabic-Regular.ttf", None),
    ("NotoSansArabic-Bold.ttf", CORE / "NotoSansArabic-Bold.ttf", None),
    ("NotoSansCJK-Regular.ttc", CJK / "NotoSansCJK-Regular.ttc", [0, 1, 2]),
    ("NotoSansCJK-Bold.ttc", CJK / "NotoSansCJK-Bold.ttc", [0, 1, 2]),
]

# Always kept: what a player can type or a number can show, whatever the data says.
BASE_RANGES = [
    (0x20, 0x7E),      # ASCII
    (0xA0, 0xFF),      # Latin-1
    (0x2010, 0x2027),  # dashes, quotes, bullet, ellipsis
    (0x2030, 0x203A),  # per mille, primes, angle quotes
    (0x20AC, 0x20AC),  # euro
    (0x2122, 0x2122),  # trade mark
    (0x2190, 0x2193),  # arrows
    (0x200C, 0x200F),  # joiners and direction marks (Arabic shaping, mixed lines)
    (0x0640, 0x0640),  # tatweel
    (0x0660, 0x0669),  # Arabic-Indic digits
    (0x060C, 0x060C),  # Arabic comma
    (0x061B, 0x061F),  # Arabic semicolon, question mark
    (0x3000, 0x3003),  # ideographic space, comma, full stop
    (0x300C, 0x300F),  # corner brackets
    (0x30FB, 0x30FC),  # katakana middle dot, prolonged sound mark
    (0xFF01, 0xFF1F),  # fullwidth punctuation and digits
    (0xFFFD, 0xFFFD),  # replacement character (broken UTF-8)
]

STRING_LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def json_strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from json_strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from json_strings(v)


def shown_characters():
    chars = set()
    for lo, hi in BASE_RANGES:
        chars.update(range(lo, hi + 1))
    for path in sorted((ROOT / "assets").rglob("*.json")):
        try:
            data = json.loads(path.read_text(encoding="utf-8"))
        except (OSError, ValueError) as e:
            sys.exit(f"{path}: {e}")
        for s in json_strings(data):
            chars.update(ord(c) for c in s)
    for folder in ("game", "kits", "main"):
        for path in sorted((ROOT / folder).rglob("*.cpp")):
            for line in path.read_text(encoding="utf-8").splitlines():
                code = line.split("//", 1)[0] if '"' not in line else line
                for m in STRING_LITERAL.finditer(code):
                    chars.update(ord(c) for c in m.group(1) if ord(c) >= 0x80)
    # A presentation form (say, a ligature typed in a text) shapes from its base letters.
    for c in list(chars):
        if 0xFB50 <= c <= 0xFDFF or 0xFE70 <= c <= 0xFEFF:
            decomposition = unicodedata.decomposition(chr(c)).split()
            chars.update(int(d, 16) for d in decomposition if not d.startswith("<"))
    chars.discard(ord("\n"))
    chars.discard(ord("\r"))
    chars.discard(ord("\t"))
    return chars


def cut(source, number, chars):
    font = TTFont(str(source), fontNumber=number, lazy=False)
    options = subset.Options()
    options.layout_features = ["*"]  # every GSUB/GPOS feature: joining, locl, ligatures, kerning
    options.layout_scripts = ["*"]
    options.name_IDs = ["*"]  # keeps the copyright and licence records
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    options.hinting = True
    options.desubroutinize = False
    subsetter = subset.Subsetter(options=options)
    cmap = font.getBestCmap()
    subsetter.populate(unicodes=sorted(c for c in chars if c in cmap))
    subsetter.subset(font)
    return font


def make(out_name, source, numbers, chars):
    if numbers is None:
        font = cut(source, -1, chars)
        font.save(str(OUT / out_name))
        return font["name"].getDebugName(0) or ""
    collection = TTCollection()
    collection.fonts = [cut(source, n, chars) for n in numbers]
    collection.save(str(OUT / out_name), shareTables=True)
    return collection.fonts[0]["name"].getDebugName(0) or ""


def write_licence(copyrights):
    text = CORE_COPYRIGHT.read_text(encoding="utf-8")
    # The OFL paragraph of the Debian copyright file: "License: OFL-1.1" then indented lines,
    # " ." standing for an empty one.
    m = re.search(r"^License: OFL-1\.1\n((?: .*\n?)+)", text, re.M)
    if not m:
        sys.exit(f"{CORE_COPYRIGHT}: no OFL-1.1 licence text")
    body = []
    for line in m.group(1).splitlines():
        line = line[1:]
        body.append("" if line == "." else line)
    header = ["The fonts in this folder are subsets of Noto Sans, Noto Sans Arabic and Noto Sans CJK", ""]
    header += sorted(set(copyrights))
    header += ["", "They are licensed under the SIL Open Font License, Version 1.1:", ""]
    (OUT / "OFL.txt").write_text("\n".join(header + body).rstrip() + "\n", encoding="utf-8")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    chars = shown_characters()
    copyrights = []
    for out_name, source, number in FACES:
        if not source.is_file():
            sys.exit(f"{source}: missing (install fonts-noto-core and fonts-noto-cjk)")
        copyrights.append(make(out_name, source, number, chars))
        print(f"{out_name}: {(OUT / out_name).stat().st_size // 1024} KiB")
    write_licence(copyrights)
    print(f"{len(chars)} characters")


if __name__ == "__main__":
    main()
