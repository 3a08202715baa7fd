"""The 24 x 24 pictures of the interface: the items the hero carries, the
control panel's button symbols and the pointer symbols. Each is drawn by a small
function in flat bands of the item and interface ranges of the palette
convention (pixelkit), so they look right under every scene's palette."""
import math

import pixelkit as pk
from palette import BASE as C


def R(name):
    """The ramp of a material named in the convention: name-hi, name, name-sh, name-line."""
    line = C.names.get(name + "-line", C["item-ink"])
    return pk.Ramp(C[name + "-hi"], C[name], C[name + "-sh"], line)


SILVER, GOLD, TIMBER, STRAW = R("silver"), R("gold"), R("timber"), R("straw")
RED, LEAF, AZURE, MILK = R("red"), R("leaf"), R("azure"), R("milk")
HONEY, RUST, CLAY = R("honey"), R("rust"), R("clay")
TAR = pk.Ramp(C["tar-hi"], C["tar"], C["tar-sh"], C["item-ink"])
VIOLET = pk.Ramp(C["violet-hi"], C["violet"], C["violet-sh"], C["item-ink"])
IRON = pk.Ramp(C["silver"], C["silver-sh"], C["silver-line"], C["item-ink"])
INK = C["item-ink"]


def painter():
    return pk.BandPainter(24, 24, 4)


def done(p, outline=INK):
    return p.finish(outline=outline)


# ---------------------------------------------------------------- shared shapes
def pot(p, body, neck=True, y0=8.0):
    p.shape(pk.ellipse(12, 15.5, 7.5, 6.5), body)
    if neck:
        p.shape(pk.rect(7.5, y0 - 1.5, 9, 3.5), body)
        p.shape(pk.ellipse(12, y0 - 1.2, 5.2, 1.6), body)


def key(p, ramp, bow_r=3.6, length=13.0, teeth=2, ornate=False):
    """A key lying from the upper left (its bow) to the lower right (its bit)."""
    ang = math.radians(40)
    bx, by = 6.5, 7.5
    ux, uy = math.cos(ang), math.sin(ang)          # along the shaft
    nx, ny = -uy, ux                               # the bit hangs to this side
    ex, ey = bx + length * ux, by + length * uy
    p.shape(pk.capsule(bx, by, ex, ey, 1.3), ramp)
    for k in range(teeth):
        t = length - 1.2 - 2.6 * k
        tx, ty = bx + t * ux, by + t * uy
        w = 1.0
        p.shape(pk.polygon([(tx - w * ux, ty - w * uy), (tx + w * ux, ty + w * uy),
                            (tx + w * ux + 4.2 * nx, ty + w * uy + 4.2 * ny),
                            (tx - w * ux + 4.2 * nx, ty - w * uy + 4.2 * ny)]), ramp, size=1.0)
    p.shape(pk.ellipse(bx, by, bow_r, bow_r), ramp)
    p.flat(pk.ellipse(bx, by, bow_r * 0.38, bow_r * 0.38), 0, group="hole")
    if ornate:
        for a in range(4):
            t = math.pi / 4 + a * math.pi / 2
            p.shape(pk.ellipse(bx + bow_r * math.cos(t), by + bow_r * math.sin(t), 1.1, 1.1), ramp)


def paper(p, x, y, w, h, ramp=MILK):
    p.shape(pk.polygon([(x, y), (x + w, y + 1), (x + w - 0.5, y + h), (x + 0.5, y + h - 0.8)]), ramp)


# ---------------------------------------------------------------- the 26 items
def kerchief(p):
    corners = [(12, 2.5), (21.5, 11.5), (12, 21.5), (2.5, 11.5)]
    p.shape(pk.polygon(corners), RED)
    p.shape(pk.polygon([(12, 11.5), (21.5, 11.5), (12, 21.5)]),
            pk.Ramp(C["red"], C["red-sh"], C["red-line"], C["red-line"]))
    inner = [(12 + (x - 12) * 0.72, 11.8 + (y - 11.5) * 0.72) for x, y in corners]
    for k in range(4):
        (ax, ay), (bx, by) = inner[k], inner[(k + 1) % 4]
        for t in (0.0, 0.34, 0.67):
            p.flat(pk.ellipse(ax + (bx - ax) * t, ay + (by - ay) * t, 0.6, 0.6), C["gold-hi"])
    p.flat(pk.ellipse(12, 10.5, 1.5, 1.5), C["gold"])


def watch(p):
    p.stroke(pk.line([(12, 4), (15, 1.5), (19, 2.5), (21, 1)]), C["gold-sh"], 0.9)
    p.shape(pk.ellipse(12, 3.6, 1.8, 1.6), GOLD)
    p.shape(pk.ellipse(12, 13, 8.4, 8.4), GOLD)
    p.shape(pk.ellipse(12, 13, 6.2, 6.2), MILK, bands=False)
    for k in range(12):
        a = k * math.pi / 6
        p.flat(pk.ellipse(12 + 5.1 * math.cos(a), 13 + 5.1 * math.sin(a), 0.45, 0.45), C["milk-line"])
    p.stroke(pk.line([(12, 13), (12, 9)]), INK, 0.8)
    p.stroke(pk.line([(12, 13), (15, 14.5)]), INK, 0.8)


def floppy(p):
    p.shape(pk.rounded(3, 3, 18, 18, 1.2), AZURE)
    p.shape(pk.rect(7.5, 3, 9, 6.5), SILVER)
    p.flat(pk.rect(12.5, 4, 2.2, 4.5), C["azure-sh"])
    p.shape(pk.rect(6, 12, 12, 8), MILK, bands=False)
    for y in (14.2, 16.4):
        p.flat(pk.rect(7.5, y, 9, 0.7), C["azure-hi"])


def pot_of_gold(p):
    pot(p, CLAY, neck=False)
    for x, y in ((8, 9.5), (12, 8.5), (16, 9.5), (10, 6.5), (14, 6.5), (12, 4.5)):
        p.shape(pk.ellipse(x, y, 2.6, 1.7), GOLD)
    p.shape(pk.rect(4.5, 10.2, 15, 2.4), pk.Ramp(C["clay-hi"], C["clay"], C["clay-sh"], C["clay-line"]))


def pot_of_milk(p):
    pot(p, CLAY)
    p.shape(pk.ellipse(12, 6.8, 4.4, 1.3), MILK, bands=False)
    p.shape(pk.capsule(19.5, 11, 20.5, 17, 1.4), CLAY)
    p.flat(pk.ellipse(9, 14, 1.2, 3.0), C["clay-hi"])


def honey_pot(p):
    pot(p, HONEY)
    p.shape(pk.ellipse(12, 6.6, 5.4, 1.8), CLAY)
    p.shape(pk.capsule(15, 6, 19.5, 1.8, 0.9), TIMBER)
    p.shape(pk.polygon([(7, 9.5), (9, 9.5), (8.6, 14), (7.6, 14.5)]), pk.Ramp(C["honey-hi"], C["honey-hi"], C["honey"], C["honey-sh"]))
    p.flat(pk.rect(6, 15, 12, 1.2), C["honey-sh"])


def pot_of_tar(p):
    pot(p, CLAY)
    p.shape(pk.ellipse(12, 6.8, 4.6, 1.5), TAR, bands=False)
    p.shape(pk.polygon([(14, 7), (16.5, 7), (16, 12), (15, 13)]), TAR)
    p.flat(pk.ellipse(10.5, 6.4, 1.2, 0.4), C["tar-hi"])


def ladder(p):
    p.shape(pk.capsule(4, 20.5, 11, 2, 1.2), TIMBER)
    p.shape(pk.capsule(11, 22, 18.5, 3.5, 1.2), TIMBER)
    for k in range(5):
        t = 0.12 + k * 0.19
        ax, ay = 4 + 7 * t, 20.5 - 18.5 * t
        bx, by = 11 + 7.5 * t, 22 - 18.5 * t
        p.shape(pk.capsule(ax, ay, bx, by, 0.75), pk.Ramp(C["straw-hi"], C["straw"], C["straw-sh"], C["timber-line"]))


def passport(p):
    paper(p, 4, 4, 16, 16, pk.Ramp(C["straw-hi"], C["milk"], C["straw"], C["straw-line"]))
    for y in (7, 9.5, 12):
        p.flat(pk.rect(7, y, 10, 0.8), C["straw-sh"])
    p.shape(pk.ellipse(15.5, 16.5, 3, 3), RED)
    p.shape(pk.polygon([(14.5, 18.5), (13.5, 22.5), (15.5, 21), (17, 22.5), (16.5, 18.5)]), RED)
    p.flat(pk.ellipse(15.5, 16.5, 1.2, 1.2), C["red-sh"])


def apple(p):
    p.shape(pk.union(pk.ellipse(9.5, 14, 6.6, 7), pk.ellipse(14.5, 14, 6.6, 7)), RED)
    p.shape(pk.capsule(12, 7.5, 13.5, 3, 0.7), TIMBER)
    p.shape(pk.polygon([(13.5, 5), (18, 2.5), (20.5, 4.5), (16, 6.5)]), LEAF)
    p.flat(pk.ellipse(8.5, 11, 1.3, 2.0, 0.3), C["red-hi"])


def board(p):
    p.shape(pk.polygon([(2, 15), (19, 3.5), (22, 8), (5, 19.5)]), TIMBER)
    p.stroke(pk.line([(5, 15.5), (12, 10.5), (19, 6.5)]), C["timber-sh"], 0.5)
    p.stroke(pk.line([(7, 17), (14, 12.3)]), C["timber-sh"], 0.5)
    p.flat(pk.ellipse(15, 9.8, 1.1, 0.7), C["timber-line"])


def rope(p):
    for k, (rx, ry) in enumerate(((9, 6.5), (7, 5), (5, 3.5))):
        p.shape(pk.ellipse(12, 13, rx, ry), STRAW)
        p.flat(pk.ellipse(12, 13, rx - 1.6, ry - 1.4), 0, group="hole%d" % k)
    p.shape(pk.capsule(18, 15, 21.5, 21, 1.1), STRAW)


def honey_cake(p):
    p.shape(pk.ellipse(12, 15, 9, 5), HONEY)
    p.shape(pk.ellipse(12, 11.5, 9, 5), pk.Ramp(C["honey-hi"], C["honey"], C["honey-sh"], C["honey-line"]))
    p.shape(pk.ellipse(12, 11, 6.5, 3.2), MILK, bands=False)
    for a in range(6):
        t = a * math.pi / 3
        p.flat(pk.ellipse(12 + 4.5 * math.cos(t), 11 + 2.2 * math.sin(t), 0.6, 0.5), C["red"])
    p.flat(pk.ellipse(12, 11, 1.0, 0.7), C["red"])


def chewing_gum(p):
    p.shape(pk.polygon([(3, 13), (17, 5), (21, 11), (7, 19)]), pk.Ramp(C["paper-rose"], C["paper-rose"], C["violet-hi"], C["violet-sh"]))
    p.shape(pk.polygon([(8, 10.2), (12, 8), (16, 14), (12, 16.2)]), VIOLET)
    p.flat(pk.polygon([(2, 13), (4, 11.6), (5.5, 14.2), (3.5, 15.5)]), C["silver"])
    p.flat(pk.polygon([(19, 6.5), (21, 5.3), (22.5, 8), (20.5, 9.2)]), C["silver"])


def knife(p):
    p.shape(pk.polygon([(3, 21), (14, 8.5), (16, 10.5)]), SILVER)
    p.stroke(pk.line([(4.5, 19.5), (14.5, 9.2)]), C["silver-hi"], 0.5)
    p.shape(pk.rect(13.5, 8, 3.5, 2.2), GOLD, size=0.8)
    p.shape(pk.capsule(16.5, 8, 21, 3, 1.6), TIMBER)
    p.flat(pk.ellipse(18.8, 5.5, 0.5, 0.5), C["gold-hi"])


def medal(p):
    p.shape(pk.polygon([(7, 2), (12, 2), (13.5, 11), (9.5, 11)]), RED)
    p.shape(pk.polygon([(12, 2), (17, 2), (14.5, 11), (10.5, 11)]), AZURE)
    p.shape(pk.ellipse(12, 15.5, 6.3, 6.3), GOLD)
    pts = []
    for k in range(10):
        r = 3.8 if k % 2 == 0 else 1.7
        a = -math.pi / 2 + k * math.pi / 5
        pts.append((12 + r * math.cos(a), 15.7 + r * math.sin(a)))
    p.shape(pk.polygon(pts), pk.Ramp(C["gold-hi"], C["gold-hi"], C["gold"], C["gold-sh"]), size=1.0)


def cask(p):
    p.shape(pk.union(pk.rounded(5, 4, 14, 17, 4.5)), TIMBER)
    for y in (6.5, 17.5):
        p.shape(pk.rect(4.6, y, 14.8, 1.6), IRON, size=0.8)
    for x in (9, 12, 15):
        p.stroke(pk.line([(x, 8.5), (x, 17)]), C["timber-sh"], 0.45)
    p.shape(pk.rect(10.5, 11.5, 3, 2.5), SILVER, size=0.8)
    p.flat(pk.ellipse(12, 16, 1.0, 1.4), C["red-sh"])


def heavy_key(p):
    key(p, IRON, bow_r=4.4, length=14.5, teeth=3)


def silver_key(p):
    key(p, SILVER, bow_r=3.4, length=13, teeth=2)


def chest_key(p):
    key(p, GOLD, bow_r=3.0, length=12, teeth=2, ornate=True)


def rusty_key(p):
    key(p, pk.Ramp(C["rust-hi"], C["rust"], C["rust-sh"], C["item-ink"]), bow_r=3.6, length=13, teeth=2)
    for x, y in ((11, 8.5), (14.5, 12)):
        p.flat(pk.ellipse(x, y, 0.8, 0.8), C["rust-sh"])


def string_key(p):
    p.stroke(pk.line([(7, 8), (6, 3), (10, 1.5), (14, 2), (17, 5)]), C["straw-sh"], 0.8)
    key(p, SILVER, bow_r=3.2, length=12.5, teeth=2)


def gold_ring(p):
    p.shape(pk.ellipse(12, 14, 7.5, 6.2), GOLD)
    p.flat(pk.ellipse(12, 14.6, 4.8, 3.6), 0, group="hole")
    p.shape(pk.polygon([(9.5, 8.5), (14.5, 8.5), (15.5, 5.8), (12, 3), (8.5, 5.8)]), RED, size=1.2)
    p.flat(pk.ellipse(11, 5.8, 0.7, 0.7), C["red-hi"])


def money(p):
    for k in range(4):
        p.shape(pk.ellipse(9, 19 - 2.3 * k, 6.5, 2.6), GOLD)
    p.shape(pk.ellipse(16.5, 11, 5.3, 5.3), SILVER)
    p.shape(pk.ellipse(16.5, 11, 3.0, 3.0), pk.Ramp(C["silver"], C["silver"], C["silver-sh"], C["silver-line"]), bands=False)
    p.shape(pk.ellipse(9, 10.2, 6.5, 2.6), GOLD)


def letter(p):
    paper(p, 3, 5, 18, 13)
    p.stroke(pk.line([(3.5, 5.5), (12, 12.5), (20.5, 6)]), C["milk-sh"], 0.6)
    p.shape(pk.ellipse(12, 13, 2.8, 2.6), RED)
    p.flat(pk.ellipse(12, 13, 1.1, 1.0), C["red-sh"])


def reply_letter(p):
    p.shape(pk.rect(5, 4, 14, 16), pk.Ramp(C["straw-hi"], C["milk"], C["straw"], C["straw-line"]))
    p.shape(pk.ellipse(12, 4, 7.5, 2.2), pk.Ramp(C["milk-hi"], C["milk"], C["straw"], C["straw-line"]))
    p.shape(pk.ellipse(12, 20, 7.5, 2.2), pk.Ramp(C["milk-hi"], C["milk"], C["straw"], C["straw-line"]))
    for y in (8, 10.5, 13):
        p.flat(pk.rect(7.5, y, 9, 0.7), C["azure-sh"])
    p.shape(pk.rect(11, 2, 2.4, 20), AZURE, size=0.8)
    p.shape(pk.ellipse(12.2, 16, 2.4, 2.2), LEAF)


ITEMS = [kerchief, watch, floppy, pot_of_gold, pot_of_milk, honey_pot, pot_of_tar, ladder, passport, apple,
         board, rope, honey_cake, chewing_gum, knife, medal, cask, heavy_key, silver_key, chest_key, rusty_key,
         string_key, gold_ring, money, letter, reply_letter]


def item_icon(number):
    """Item number 1..26 as a 24 x 24 index array."""
    p = painter()
    ITEMS[number - 1](p)
    return done(p)
