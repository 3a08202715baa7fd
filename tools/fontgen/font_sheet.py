#!/usr/bin/python3
"""Draws the 8 x 8 font from assets/font/font8x8.txt into a PNG for eyeballing.

The sheet shows all 256 glyphs on a 16 x 16 grid (row = high nibble,
column = low nibble) followed by sample lines of text set exactly the way the
game sets them: 8 pixels per character, no extra spacing.

Needs python3-pil.  Usage: font_sheet.py [-o /tmp/font_sheet.png] [--scale 4]
"""

import argparse
import pathlib
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_font  # noqa: E402

SAMPLES = [
    "Hi, I'm Ned Crumbel.",
    "The quick brown fox jumps over the lazy dog!",
    "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG?",
    "0123456789 (a+b)*c=[d/e]; {x<y>z} #$%&@ _~^|",
    "Съешь же ещё этих мягких французских булок, да выпей чаю.",
    "СЪЕШЬ ЖЕ ЕЩЁ ЭТИХ МЯГКИХ ФРАНЦУЗСКИХ БУЛОК, ДА ВЫПЕЙ ЧАЮ.",
    "Широкая электрификация южных губерний даст",
    "мощный толчок подъёму сельского хозяйства.",
    "и й ш щ ь ъ ы б в 6 з э 3 ц ч д у р ф Ё ё № 5",
    "ЙИ ШЩ ЬЪЫ БВ6 ЗЭ3 ЦЧ ДЛ ЖК ЮЯ Є є Ї ї Ў ў √ ° ·",
    "╔══════╦═════╗ ┌──┬──┐ ░░▒▒▓▓██ ▄▄▀▀▌▐",
    "║ Меню ║ Opt ║ │ab│cd│ ╒═╤═╕ ╓─╥─╖",
    "╠══════╬═════╣ ├──┼──┤ ╞═╪═╡ ╟─╫─╢",
    "╚══════╩═════╝ └──┴──┘ ╘═╧═╛ ╙─╨─╜",
]


def glyph_rows(glyphs, code):
    return glyphs[code][1]


def draw_glyph(img, glyphs, code, x0, y0, scale, ink):
    px = img.load()
    for r, byte in enumerate(glyph_rows(glyphs, code)):
        for k in range(8):
            if byte >> k & 1:  # bit 0 is the leftmost column
                for dy in range(scale):
                    for dx in range(scale):
                        px[x0 + k * scale + dx, y0 + r * scale + dy] = ink


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--txt", type=pathlib.Path, default=make_font.DEFAULT_TXT)
    ap.add_argument("-o", "--out", type=pathlib.Path, default=pathlib.Path("/tmp/font_sheet.png"))
    ap.add_argument("--scale", type=int, default=4)
    args = ap.parse_args()

    glyphs = make_font.parse(args.txt.read_text(encoding="utf-8"), str(args.txt))
    s = args.scale
    cell = 8 * s + 2  # one-pixel separator on each side of every cell
    label = 28
    grid_w = label + 16 * cell
    text_scale = max(1, s // 2)
    text_w = max(len(t) for t in SAMPLES) * 8 * text_scale
    width = max(grid_w, text_w) + 16
    height = label + 16 * cell + 16 + len(SAMPLES) * 8 * text_scale + 16

    bg, sep, ink, lab = (24, 24, 40), (60, 60, 90), (255, 255, 255), (170, 170, 200)
    img = Image.new("RGB", (width, height), bg)
    d = ImageDraw.Draw(img)
    for i in range(16):
        d.text((label + i * cell + cell // 2 - 3, 6), f"{i:X}", fill=lab)
        d.text((4, label + i * cell + cell // 2 - 5), f"{i:X}0", fill=lab)
    for code in range(256):
        gx = label + (code % 16) * cell
        gy = label + (code // 16) * cell
        d.rectangle([gx, gy, gx + cell - 1, gy + cell - 1], outline=sep)
        draw_glyph(img, glyphs, code, gx + 1, gy + 1, s, ink)

    y = label + 16 * cell + 16
    for line in SAMPLES:
        for i, byte in enumerate(line.encode("cp866")):
            draw_glyph(img, glyphs, byte, 8 + i * 8 * text_scale, y, text_scale, ink)
        y += 8 * text_scale  # lines packed tight, as in the game's text pages

    img.save(args.out)
    print(args.out)


if __name__ == "__main__":
    main()
