"""The people of the scenes around the palace, from the figure generator: the
priest of the cathedral with his censer, the pretty maid of the backyard, the
two matrons on their bench and the two girls on the swing of the courtyard, and
the old stableman with his pitchfork. Each is a Figure with colours of its own
(ending_kit's ramps), rendered into RGBA cells; the things they hold that the
generator does not know (a censer, a pitchfork, linen) are drawn on the cells,
placed by the figure's own hand."""
import math

import numpy as np
from PIL import Image, ImageDraw

import ending_kit as ek
import figure

COLOURS = ek.Colours()

_build = figure.Rig.build


def _build_with_sleeves(rig):
    """A figure may wear its shirt's material on its arms (fig.sleeves)."""
    parts = _build(rig)
    sleeves = getattr(rig.fig, "sleeves", None)
    if sleeves:
        for part in parts:
            if part["name"] in ("upperL", "upperR", "foreL", "foreR"):
                part["mat"] = sleeves
    return parts


figure.Rig.build = _build_with_sleeves


def rgb(c):
    return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5)) + (255,)


# ---- Rig helpers ------------------------------------------------------------------

def pose(action, f, n):
    return figure.pose_for(action, f, n)


def cell(fig, direction, p):
    """The RGBA cell of one frame."""
    return COLOURS.rgba(figure.render_frame(fig, direction, p))


def hand(fig, direction, p, side="R"):
    """Where the figure's hand is in its cell for a frame: (x, y)."""
    cam = figure.Camera(fig)
    rig = figure.Rig(fig, figure.YAW[direction], p)
    rig.build()
    x, y, _ = cam.project(rig.W(getattr(rig, "hand" + side)))
    return x, y


def draw(img):
    return ImageDraw.Draw(img)


def to_image(rgba):
    return Image.fromarray(rgba, "RGBA")


def to_array(img):
    return np.array(img)


def behind(rgba, img_under):
    """Puts the figure's pixels over a picture of things behind it."""
    under = np.array(img_under)
    mask = rgba[..., 3] > 0
    under[mask] = rgba[mask]
    return under


def clear_like(rgba):
    return Image.new("RGBA", (rgba.shape[1], rgba.shape[0]), (0, 0, 0, 0))


# ---- The priest -----------------------------------------------------------------------

PRIEST_CELL = (40, 56)
BLACK_ROBE = ("#5a5262", "#35303c", "#201c26", "#0a080c")
PRIEST_SKIN = ("#f0c8a4", "#d4a07c", "#a87454", "#5a3422")


def priest():
    return ek.person(COLOURS, cell=PRIEST_CELL, scale=0.95, clothes="dress", hat="fur_hat", hair="long",
                     beard="long", belt=False, girth=1.12,
                     materials=dict(skin=PRIEST_SKIN, hair=ek.GREY_BEARD, coat=BLACK_ROBE, trim=BLACK_ROBE,
                                    legs=BLACK_ROBE, boots=ek.BOOT_BLACK, hat=BLACK_ROBE, hat_trim=BLACK_ROBE),
                     outline="#08060a")


def pectoral_cross(rgba, fig, direction):
    """A gold cross on a chain at his chest, found from where his beard ends."""
    img = to_image(rgba)
    d = draw(img)
    # The chest: below the head, at the middle of the body's columns.
    cols = np.where(rgba[..., 3].any(axis=0))[0]
    cx = int(round(fig.feet[0])) + (1 if direction == "DR" else -1 if direction == "DL" else 0)
    y = int(fig.feet[1] - 30)
    gold, dark = rgb("#f4d060"), rgb("#7a5010")
    d.line([(cx, y - 2), (cx, y + 3)], fill=gold)
    d.line([(cx - 1, y), (cx + 1, y)], fill=gold)
    d.point([(cx + 1, y + 1), (cx + 1, y + 3)], fill=dark)
    return to_array(img)


def censer(rgba, hx, hy, angle, smoke=0):
    """The censer on its chains from the hand at (hx, hy), swung by `angle`
    (radians from hanging straight down, positive forward to the viewer's right)."""
    img = to_image(rgba)
    d = draw(img)
    length = 9.0
    cx = hx + math.sin(angle) * length
    cy = hy + math.cos(angle) * length
    chain, gold, gold_hi, gold_sh, line = rgb("#c89a40"), rgb("#e8b840"), rgb("#fff0a0"), rgb("#8a5a14"), rgb("#3a2208")
    d.line([(hx, hy + 1), (cx, cy - 2)], fill=chain)
    d.line([(hx + 1, hy + 1), (cx + 1, cy - 2)], fill=gold_sh)
    x, y = int(round(cx)), int(round(cy))
    d.ellipse([x - 2, y - 1, x + 2, y + 3], fill=gold, outline=line)
    d.point([(x - 1, y), (x, y)], fill=gold_hi)
    d.point([(x + 1, y + 2)], fill=gold_sh)
    d.line([(x - 1, y - 2), (x + 1, y - 2)], fill=gold_sh)
    if smoke:
        grey, pale = rgb("#b8b4c0"), rgb("#e8e4ee")
        for k in range(smoke):
            sx = x + (-1, 1, 0, -1)[k % 4] - (2 if angle > 0.2 else 0)
            d.point([(sx, y - 3 - 2 * k)], fill=pale if k % 2 else grey)
    return to_array(img)


# Frames of set 8: standing with the censer at rest, the swing (three frames), and
# the sign of the cross (two frames).
PRIEST_FRAMES = [("stand", 0, 1, 0.05, 1), ("reach", 1, 6, 0.55, 2), ("reach", 2, 6, 1.0, 3),
                 ("reach", 1, 6, -0.35, 2), ("talk", 2, 5, None, 0), ("talk", 1, 5, None, 0)]


def priest_strip(direction="DR"):
    fig = priest()
    frames = []
    for action, f, n, angle, smoke in PRIEST_FRAMES:
        p = pose(action, f, n)
        c = pectoral_cross(cell(fig, direction, p), fig, direction)
        if angle is not None:
            hx, hy = hand(fig, direction, p)
            c = censer(c, hx, hy, angle, smoke)
        else:
            # crossing himself: the censer hangs from the other hand
            hx, hy = hand(fig, direction, p, "L")
            c = censer(c, hx, hy, 0.0, 0)
        frames.append(c)
    return frames


# ---- The pretty maid of the backyard ------------------------------------------------------

MAID_CELL = (28, 54)
SKY_SARAFAN = ("#a8d0f0", "#5a90d0", "#34609c", "#142848")
MAID_SHIRT = ("#ffffff", "#e8e4ec", "#b8b0c4", "#5a5068")
CHESTNUT = ("#b06a3a", "#7a4220", "#52280e", "#2a1206")
PEARL = ("#ffffff", "#f0e8f0", "#c8b8d0", "#6a5a78")
KOKOSHNIK_RED = ("#f07060", "#c8302a", "#8a1818", "#400808")
RED_SHOES = ("#b04a3a", "#803024", "#561a14", "#2a0a08")


def maid():
    fig = ek.person(COLOURS, cell=MAID_CELL, scale=0.86, clothes="dress", hat="crown", hair="braid",
                    belt=False, girth=0.98,
                    materials=dict(skin=("#fbe0c8", "#eebc98", "#c88c6c", "#6a3a2a"), hair=CHESTNUT,
                                   coat=SKY_SARAFAN, trim=MAID_SHIRT, legs=MAID_SHIRT, boots=RED_SHOES,
                                   hat=KOKOSHNIK_RED, hat_trim=PEARL),
                    outline="#1a1020")
    fig.sleeves = "trim"      # a sarafan without sleeves over a white shirt
    return fig


def blush(rgba):
    """Rosy cheeks under the eyes (the eyes are the darkest pixels of the face)."""
    out = rgba.copy()
    eye = np.array(rgb("#1c1410")[:3])
    ys, xs = np.nonzero(np.all(rgba[..., :3] == eye, axis=2) & (rgba[..., 3] > 0))
    for y, x in zip(ys, xs):
        if y + 2 < out.shape[0] and out[y + 2, x, 3] and not np.all(out[y + 2, x, :3] == eye):
            out[y + 2, x] = rgb("#f08080")
    return out


MAID_SETS = [("GIU", "U", 7), ("GIR", "R", 9), ("GID", "D", 7), ("GIL", "L", 9)]


def maid_walk(direction, frames):
    fig = maid()
    return [blush(cell(fig, direction, pose("walk", f, frames))) for f in range(frames)]


def maid_actions():
    """Set 8: smiling at the viewer, then reaching up to the line (three frames)."""
    fig = maid()
    return [blush(cell(fig, "DR", pose("stand", 0, 1))),
            cell(fig, "UR", pose("reach", 1, 4)),
            cell(fig, "UR", pose("reach", 2, 5)),
            cell(fig, "UR", pose("reach", 1, 4))]
