"""Shared painting of the scenes around the palace (the palace square, the
cathedral, the backyard, the courtyard and the stable): the scenes are written
as SVG from Python, rendered by rsvg-convert at 320 x 240 and cut to the layer
rectangles of their manifest. This module holds the SVG document with its
gradients and texture filters, the rendering and cutting, and the architecture
the scenes share: white stone walls, onion domes and tent roofs, carved window
frames, arches, jug-shaped pillars, painted ornament bands and cobbles.

    doc = Svg()
    doc.add(sky())
    rgba = doc.render()                      # 240 x 320 x 4, uint8
    piece = cut(rgba, RECTS["porches"])      # the layer's rectangle, hard edges
"""
import math
import os
import random
import subprocess
import tempfile

import numpy as np
from PIL import Image

W, H = 320, 240


# ---- Colours ----------------------------------------------------------------------

def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def pts(ps):
    return " ".join(f"{x:.2f},{y:.2f}" for x, y in ps)


def poly(ps, fill, extra=""):
    return f'<polygon points="{pts(ps)}" fill="{fill}" {extra}/>'


def rect(x, y, w, h, fill, extra=""):
    return f'<rect x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" fill="{fill}" {extra}/>'


def circle(cx, cy, r, fill, extra=""):
    return f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r:.2f}" fill="{fill}" {extra}/>'


def ellipse(cx, cy, rx, ry, fill, extra=""):
    return f'<ellipse cx="{cx:.2f}" cy="{cy:.2f}" rx="{rx:.2f}" ry="{ry:.2f}" fill="{fill}" {extra}/>'


def path(d, fill="none", extra=""):
    return f'<path d="{d}" fill="{fill}" {extra}/>'


def line(x1, y1, x2, y2, colour, width=0.5, extra=""):
    return (f'<line x1="{x1:.2f}" y1="{y1:.2f}" x2="{x2:.2f}" y2="{y2:.2f}" stroke="{colour}" '
            f'stroke-width="{width:.2f}" {extra}/>')


def group(body, extra=""):
    return [f"<g {extra}>"] + body + ["</g>"]


# ---- The document -------------------------------------------------------------------

DEFS = """
<defs>
 <linearGradient id="daysky" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#2c5aa8"/>
  <stop offset="0.45" stop-color="#5e92d6"/>
  <stop offset="0.8" stop-color="#a9cbe8"/>
  <stop offset="1" stop-color="#dce8ec"/>
 </linearGradient>
 <radialGradient id="gold" cx="0.32" cy="0.3" r="0.8">
  <stop offset="0" stop-color="#fffbe0"/>
  <stop offset="0.22" stop-color="#fbe07a"/>
  <stop offset="0.55" stop-color="#dca02c"/>
  <stop offset="0.85" stop-color="#94581a"/>
  <stop offset="1" stop-color="#5a300e"/>
 </radialGradient>
 <linearGradient id="goldbar" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#8a5216"/>
  <stop offset="0.3" stop-color="#fff0a0"/>
  <stop offset="0.55" stop-color="#e4b040"/>
  <stop offset="1" stop-color="#7a4410"/>
 </linearGradient>
 <radialGradient id="bluedome" cx="0.32" cy="0.3" r="0.8">
  <stop offset="0" stop-color="#c4dcf8"/>
  <stop offset="0.4" stop-color="#3e6cc0"/>
  <stop offset="1" stop-color="#14205a"/>
 </radialGradient>
 <radialGradient id="greendome" cx="0.32" cy="0.3" r="0.8">
  <stop offset="0" stop-color="#c8f0b0"/>
  <stop offset="0.4" stop-color="#3c9060"/>
  <stop offset="1" stop-color="#12382c"/>
 </radialGradient>
 <linearGradient id="cyl" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#ffffff" stop-opacity="0.0"/>
  <stop offset="0.22" stop-color="#fff8e0" stop-opacity="0.5"/>
  <stop offset="0.55" stop-color="#000000" stop-opacity="0.0"/>
  <stop offset="1" stop-color="#1a1030" stop-opacity="0.55"/>
 </linearGradient>
 <linearGradient id="glass" x1="0" y1="0" x2="0.4" y2="1">
  <stop offset="0" stop-color="#dfe8f0"/>
  <stop offset="0.45" stop-color="#5a7090"/>
  <stop offset="1" stop-color="#1c2238"/>
 </linearGradient>
 <linearGradient id="doorway" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#0e0a10"/>
  <stop offset="1" stop-color="#3a2a24"/>
 </linearGradient>
 <linearGradient id="sunfall" x1="0" y1="0" x2="1" y2="0.3">
  <stop offset="0" stop-color="#fff6dc" stop-opacity="0.16"/>
  <stop offset="0.5" stop-color="#fff6dc" stop-opacity="0"/>
  <stop offset="1" stop-color="#3a3868" stop-opacity="0.22"/>
 </linearGradient>
 <linearGradient id="shadeDown" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#1a1430" stop-opacity="0"/>
  <stop offset="1" stop-color="#1a1430" stop-opacity="0.5"/>
 </linearGradient>
 <filter id="stone" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.09 0.16" numOctaves="3" seed="21" result="t"/>
  <feColorMatrix in="t" type="matrix" values="0 0 0 0 0.36  0 0 0 0 0.32  0 0 0 0 0.36  1.0 0 0 0 -0.50" result="d"/>
  <feColorMatrix in="t" type="matrix" values="0 0 0 0 1.0  0 0 0 0 0.98  0 0 0 0 0.90  -1.0 0 0 0 0.42" result="l"/>
  <feComposite in="d" in2="SourceGraphic" operator="in" result="di"/>
  <feComposite in="l" in2="SourceGraphic" operator="in" result="li"/>
  <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="di"/><feMergeNode in="li"/></feMerge>
 </filter>
 <filter id="grain" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.06 0.9" numOctaves="2" seed="4" result="t"/>
  <feColorMatrix in="t" type="matrix" values="0 0 0 0 0.16  0 0 0 0 0.08  0 0 0 0 0.06  1.7 0 0 0 -0.78" result="g"/>
  <feComposite in="g" in2="SourceGraphic" operator="in" result="gi"/>
  <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="gi"/></feMerge>
 </filter>
 <filter id="hgrain" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.9 0.07" numOctaves="2" seed="6" result="t"/>
  <feColorMatrix in="t" type="matrix" values="0 0 0 0 0.16  0 0 0 0 0.08  0 0 0 0 0.06  1.7 0 0 0 -0.78" result="g"/>
  <feComposite in="g" in2="SourceGraphic" operator="in" result="gi"/>
  <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="gi"/></feMerge>
 </filter>
 <filter id="dirt" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.18 0.5" numOctaves="3" seed="11" result="t"/>
  <feColorMatrix in="t" type="matrix" values="0 0 0 0 0.22  0 0 0 0 0.15  0 0 0 0 0.12  1.6 0 0 0 -0.72" result="d"/>
  <feColorMatrix in="t" type="matrix" values="0 0 0 0 1.0  0 0 0 0 0.94  0 0 0 0 0.78  -1.6 0 0 0 0.62" result="l"/>
  <feComposite in="d" in2="SourceGraphic" operator="in" result="di"/>
  <feComposite in="l" in2="SourceGraphic" operator="in" result="li"/>
  <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="di"/><feMergeNode in="li"/></feMerge>
 </filter>
 <filter id="straw" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">
  <feTurbulence type="turbulence" baseFrequency="0.5 0.12" numOctaves="2" seed="13" result="t"/>
  <feColorMatrix in="t" type="matrix" values="0 0 0 0 0.35  0 0 0 0 0.22  0 0 0 0 0.05  1.8 0 0 0 -0.5" result="d"/>
  <feColorMatrix in="t" type="matrix" values="0 0 0 0 1.0  0 0 0 0 0.92  0 0 0 0 0.55  -1.8 0 0 0 0.9" result="l"/>
  <feComposite in="d" in2="SourceGraphic" operator="in" result="di"/>
  <feComposite in="l" in2="SourceGraphic" operator="in" result="li"/>
  <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="di"/><feMergeNode in="li"/></feMerge>
 </filter>
 <filter id="cloud" x="-0.2" y="-0.3" width="1.4" height="1.6">
  <feTurbulence type="fractalNoise" baseFrequency="0.045" numOctaves="3" seed="2" result="t"/>
  <feDisplacementMap in="SourceGraphic" in2="t" scale="9" xChannelSelector="R" yChannelSelector="G" result="d"/>
  <feGaussianBlur in="d" stdDeviation="0.6"/>
 </filter>
 <filter id="leafy" x="-0.2" y="-0.2" width="1.4" height="1.4">
  <feTurbulence type="turbulence" baseFrequency="0.25" numOctaves="2" seed="8" result="t"/>
  <feDisplacementMap in="SourceGraphic" in2="t" scale="4" xChannelSelector="R" yChannelSelector="G"/>
 </filter>
 <filter id="soft" x="-0.2" y="-0.2" width="1.4" height="1.4"><feGaussianBlur stdDeviation="3"/></filter>
 <filter id="blur1" x="-0.5" y="-0.5" width="2" height="2"><feGaussianBlur stdDeviation="1.2"/></filter>
 <filter id="glow" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="4"/></filter>
</defs>
"""


class Svg:
    """An SVG document of 320 x 240 user units with the kit's definitions, and
    extra definitions of a scene's own."""

    def __init__(self, extra_defs=""):
        self.body = []
        self.extra = extra_defs

    def add(self, parts):
        self.body += parts
        return self

    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
                + DEFS + self.extra + "\n".join(self.body) + "\n</svg>\n")

    def render(self):
        with tempfile.TemporaryDirectory() as tmp:
            src, out = os.path.join(tmp, "p.svg"), os.path.join(tmp, "p.png")
            with open(src, "w") as f:
                f.write(self.text())
            subprocess.run(["rsvg-convert", "-w", str(W), "-h", str(H), src, "-o", out], check=True)
            return np.array(Image.open(out).convert("RGBA"))


def render(parts, extra_defs=""):
    return Svg(extra_defs).add(parts).render()


# ---- Pieces and layers -----------------------------------------------------------------

def hard(rgba):
    """Every pixel fully opaque or fully clear: the game has no half transparency."""
    out = rgba.copy()
    out[..., 3] = np.where(rgba[..., 3] >= 128, 255, 0)
    out[out[..., 3] == 0] = 0
    return out


def cut(rgba, r, name="piece"):
    """The rectangle r = (x, y, w, h) of a full-screen RGBA picture; a piece that
    reaches outside its rectangle stops the build."""
    x, y, w, h = r
    solid = rgba[..., 3] >= 128
    outside = solid.copy()
    outside[y:y + h, x:x + w] = False
    if outside.any():
        ys, xs = np.nonzero(outside)
        raise SystemExit("%s: the picture covers x %d..%d, y %d..%d, outside its rectangle %s"
                         % (name, xs.min(), xs.max(), ys.min(), ys.max(), r))
    return hard(rgba[y:y + h, x:x + w])


def crop(rgba, r):
    x, y, w, h = r
    return hard(rgba[y:y + h, x:x + w])


def over(dst, src, x=0, y=0):
    """Alpha-composites src onto dst at (x, y); returns dst."""
    h, w = src.shape[:2]
    x0, y0 = max(x, 0), max(y, 0)
    x1, y1 = min(x + w, dst.shape[1]), min(y + h, dst.shape[0])
    if x1 <= x0 or y1 <= y0:
        return dst
    s = src[y0 - y:y1 - y, x0 - x:x1 - x].astype(np.float32)
    d = dst[y0:y1, x0:x1].astype(np.float32)
    a = s[..., 3:4] / 255.0
    d[..., :3] = s[..., :3] * a + d[..., :3] * (1 - a)
    d[..., 3:4] = np.maximum(d[..., 3:4], s[..., 3:4])
    dst[y0:y1, x0:x1] = d.astype(np.uint8)
    return dst


def stack(frames):
    """Frames one under another: a picture of several frames."""
    return np.concatenate(frames, axis=0)


def strip(frames):
    """Frames side by side: a sprite strip."""
    return np.concatenate(frames, axis=1)


def save(path, rgba):
    Image.fromarray(hard(rgba), "RGBA").save(path)


def opaque_back(rgba):
    out = rgba.copy()
    out[..., 3] = 255
    return out


def preview(path, rgba, scale=3):
    im = Image.fromarray(opaque_back(rgba), "RGBA")
    im.resize((im.width * scale, im.height * scale), Image.NEAREST).save(path)


# ---- Sky ---------------------------------------------------------------------------------

def cloud(cx, cy, sc, seed, lit="#ffffff", body="#e4e8f2", shade="#a8b0cc"):
    r = random.Random(seed)
    blobs = [(r.uniform(-1, 1) * 26 * sc, r.uniform(-0.4, 0.3) * 9 * sc, r.uniform(6, 11) * sc) for _ in range(9)]
    g = ['<g filter="url(#cloud)">']
    for bx, by, br in blobs:
        g.append(ellipse(cx + bx, cy + by + 2 * sc, br * 1.3, br * 0.8, shade))
    for bx, by, br in blobs:
        g.append(ellipse(cx + bx - 1.5 * sc, cy + by - 0.5 * sc, br * 1.15, br * 0.7, body))
    for bx, by, br in blobs[:5]:
        g.append(ellipse(cx + bx - 3 * sc, cy + by - 2.5 * sc, br * 0.7, br * 0.42, lit))
    g.append('</g>')
    return g


def day_sky(height=150, clouds=((60, 22, 1.0, 1), (236, 14, 1.2, 2), (160, 40, 0.6, 3))):
    o = [rect(0, 0, W, height, "url(#daysky)")]
    for c in clouds:
        o += cloud(*c)
    return o


# ---- Masonry ---------------------------------------------------------------------------------

STONE = "#f2ece0"         # white limestone, sunlit
STONE_SH = "#c2bccc"      # the same in shade (bluish)
STONE_LINE = "#9a8e90"


def stone_wall(x, y, w, h, lit=STONE, seed=1, course=6.0, joints=True, extra=""):
    """A wall of white stone blocks: the face, faint courses and staggered joints."""
    r = random.Random(seed)
    o = [rect(x, y, w, h, lit, 'filter="url(#stone)" ' + extra)]
    if joints:
        yy, row = y + course, 0
        while yy < y + h - 0.5:
            o.append(line(x, yy, x + w, yy, STONE_LINE, 0.35, 'opacity="0.55"'))
            xx = x + (row % 2) * course * 0.9 + r.uniform(0, course)
            while xx < x + w:
                o.append(line(xx, yy - course, xx, yy, STONE_LINE, 0.3, 'opacity="0.4"'))
                xx += course * r.uniform(1.6, 2.4)
            yy += course
            row += 1
    return o


def shade_rect(x, y, w, h, opacity=0.35, colour="#2a2040"):
    return [rect(x, y, w, h, colour, f'opacity="{opacity}"')]


# ---- Domes, drums and roofs ------------------------------------------------------------------

def onion_path(cx, by, w, h):
    return (f"M{cx-0.33*w:.2f},{by:.2f} "
            f"C{cx-0.8*w:.2f},{by-0.22*h:.2f} {cx-0.64*w:.2f},{by-0.58*h:.2f} {cx-0.14*w:.2f},{by-0.78*h:.2f} "
            f"C{cx-0.04*w:.2f},{by-0.84*h:.2f} {cx:.2f},{by-0.9*h:.2f} {cx:.2f},{by-h:.2f} "
            f"C{cx:.2f},{by-0.9*h:.2f} {cx+0.04*w:.2f},{by-0.84*h:.2f} {cx+0.14*w:.2f},{by-0.78*h:.2f} "
            f"C{cx+0.64*w:.2f},{by-0.58*h:.2f} {cx+0.8*w:.2f},{by-0.22*h:.2f} {cx+0.33*w:.2f},{by:.2f} Z")


def onion(cx, by, w, h, fill="url(#gold)", ribs=0, stars=0, seed=3, cross=True):
    """An onion dome standing on (cx, by), w wide and h high, with a gilt cross."""
    o = [path(onion_path(cx, by, w, h), fill, 'stroke="#3a2010" stroke-width="0.45"')]
    for k in range(1, ribs):
        t = k / ribs - 0.5
        o.append(path(f"M{cx + t * 0.6 * w:.2f},{by:.2f} Q{cx + t * 1.55 * w:.2f},{by - 0.5 * h:.2f} "
                      f"{cx:.2f},{by - h:.2f}", "none", f'stroke="#6a3c10" stroke-width="0.35" opacity="0.6"'))
    r = random.Random(seed)
    for _ in range(stars):
        t = r.uniform(0.15, 0.62)
        x = cx + r.uniform(-0.38, 0.38) * w * (1 - t * 0.5)
        o.append(circle(x, by - t * h, max(0.45, w * 0.035), "#ffe070"))
    o.append(ellipse(cx - w * 0.16, by - h * 0.5, w * 0.08, h * 0.16, "#ffffff", 'opacity="0.45"'))
    if cross:
        s = max(0.45, w * 0.045)
        o.append(path(f"M{cx:.2f},{by - h:.2f} v{-h * 0.42:.2f} M{cx - w * 0.13:.2f},{by - h - h * 0.26:.2f} "
                      f"h{w * 0.26:.2f} M{cx - w * 0.09:.2f},{by - h - h * 0.1:.2f} l{w * 0.18:.2f},{-h * 0.05:.2f}",
                      "none", f'stroke="#f0c850" stroke-width="{s:.2f}"'))
    return o


def drum(cx, top, bot, w, lit=STONE, arcs=True, windows=3):
    """The round drum under a dome: lit on the left, shaded right, with slit windows
    and a row of little arches under the cornice."""
    o = [rect(cx - w / 2, top, w, bot - top, lit, 'filter="url(#stone)"'),
         rect(cx - w / 2, top, w, bot - top, "url(#cyl)")]
    for i in range(windows):
        x = cx - w / 2 + w * (i + 0.5) / windows
        o.append(rect(x - 0.7, top + (bot - top) * 0.32, 1.4, (bot - top) * 0.42, "#3a3040", 'rx="0.7"'))
    if arcs:
        n = max(3, int(w / 3))
        for i in range(n):
            x = cx - w / 2 + w * (i + 0.5) / n
            o.append(path(f"M{x - w / n / 2:.2f},{top + 2.2:.2f} a{w / n / 2:.2f},{w / n / 2:.2f} 0 0 1 {w / n:.2f},0",
                          "none", f'stroke="{STONE_LINE}" stroke-width="0.35"'))
    o.append(rect(cx - w / 2 - 0.6, top - 0.8, w + 1.2, 1.2, "#d8cdbc"))
    return o


def tent_roof(cx, base, w, h, colour="#3f8a5a", tiles=True, lantern=True):
    """A tall tent (hipped spire) roof, green glazed tiles lit from the left."""
    o = [poly([(cx - w / 2, base), (cx + w / 2, base), (cx, base - h)], colour, 'stroke="#1c3a28" stroke-width="0.5"')]
    if tiles:
        for k in range(1, 8):
            t = k / 8
            o.append(line(cx - w / 2 * (1 - t), base - h * t, cx + w / 2 * (1 - t), base - h * t, "#1c4030", 0.35))
        o.append(poly([(cx - w / 2, base), (cx, base - h), (cx - w * 0.18, base)], "#e8ffe0", 'opacity="0.22"'))
    o.append(poly([(cx, base - h), (cx + w / 2, base), (cx + w * 0.12, base)], "#0c1a20", 'opacity="0.38"'))
    if lantern:
        o += onion(cx, base - h + 2, w * 0.22, h * 0.2, "url(#gold)")
    return o


def zakomary(x, y, w, n, lit=STONE, depth=6.0):
    """A row of n round gables over a wall's top edge at y, each with its own moulding."""
    o = []
    for i in range(n):
        cx = x + w * (i + 0.5) / n
        rr = w / n / 2
        o.append(path(f"M{cx - rr:.2f},{y:.2f} a{rr:.2f},{rr:.2f} 0 0 1 {2 * rr:.2f},0 Z", lit,
                      f'stroke="{STONE_LINE}" stroke-width="0.4" filter="url(#stone)"'))
        o.append(path(f"M{cx - rr + 1.2:.2f},{y:.2f} a{rr - 1.2:.2f},{rr - 1.2:.2f} 0 0 1 {2 * rr - 2.4:.2f},0",
                      "none", f'stroke="{STONE_LINE}" stroke-width="0.4" opacity="0.7"'))
    return o


# ---- Openings -----------------------------------------------------------------------------------

def arch_path(x, y, w, h):
    """An opening w wide whose round top is at y and whose sill is at y + h."""
    r = w / 2
    return f"M{x:.2f},{y + h:.2f} V{y + r:.2f} A{r:.2f},{r:.2f} 0 0 1 {x + w:.2f},{y + r:.2f} V{y + h:.2f} Z"


def palace_window(x, y, w, h, frame="#f6efe2", paint="#c0342a", paint2="#2f7a4e", glass="url(#glass)"):
    """A palace window with a carved white frame, a painted pediment and mica panes."""
    o = [rect(x - w * 0.22, y - h * 0.12, w * 1.44, h * 1.28, frame, 'stroke="#8a7a70" stroke-width="0.35"')]
    # pediment: a little ogee kokoshnik with a red heart
    o.append(path(f"M{x - w * 0.3:.2f},{y - h * 0.12:.2f} Q{x + w * 0.5:.2f},{y - h * 0.95:.2f} "
                  f"{x + w * 1.3:.2f},{y - h * 0.12:.2f} Z", frame, 'stroke="#8a7a70" stroke-width="0.35"'))
    o.append(circle(x + w * 0.5, y - h * 0.38, w * 0.16, paint))
    o.append(rect(x - w * 0.22, y - h * 0.12, w * 1.44, max(0.6, h * 0.06), paint2))
    # twisted colonnettes either side
    for cx in (x - w * 0.12, x + w * 1.12):
        o.append(rect(cx - 0.5, y - h * 0.05, 1.0, h * 1.1, paint2))
    o.append(path(arch_path(x, y, w, h), glass, 'stroke="#4a3a30" stroke-width="0.35"'))
    o.append(path(f"M{x + w / 2:.2f},{y:.2f} v{h:.2f} M{x:.2f},{y + h * 0.5:.2f} h{w:.2f}", "none",
                  f'stroke="{frame}" stroke-width="0.5"'))
    o.append(line(x + w * 0.2, y + h * 0.5, x + w * 0.42, y + h * 0.25, "#ffffff", 0.4, 'opacity="0.7"'))
    o.append(rect(x - w * 0.3, y + h * 1.12, w * 1.6, max(0.8, h * 0.08), frame, 'stroke="#8a7a70" stroke-width="0.3"'))
    return o


def jug_pillar(cx, top, bot, w, lit=STONE):
    """A squat jug-shaped pillar of a porch: a bulge low down, a slim neck, a capital."""
    hgt = bot - top
    d = (f"M{cx - w * 0.35:.2f},{bot:.2f} "
         f"C{cx - w * 0.75:.2f},{bot - hgt * 0.2:.2f} {cx - w * 0.75:.2f},{bot - hgt * 0.45:.2f} {cx - w * 0.22:.2f},{bot - hgt * 0.62:.2f} "
         f"L{cx - w * 0.22:.2f},{top + hgt * 0.12:.2f} L{cx - w * 0.45:.2f},{top:.2f} L{cx + w * 0.45:.2f},{top:.2f} "
         f"L{cx + w * 0.22:.2f},{top + hgt * 0.12:.2f} L{cx + w * 0.22:.2f},{bot - hgt * 0.62:.2f} "
         f"C{cx + w * 0.75:.2f},{bot - hgt * 0.45:.2f} {cx + w * 0.75:.2f},{bot - hgt * 0.2:.2f} {cx + w * 0.35:.2f},{bot:.2f} Z")
    return [path(d, lit, 'stroke="#6e6068" stroke-width="0.45" filter="url(#stone)"'),
            path(d, "url(#cyl)"),
            line(cx - w * 0.5, bot - hgt * 0.42, cx + w * 0.5, bot - hgt * 0.42, "#b03a2a", 0.7),
            line(cx - w * 0.55, bot - hgt * 0.28, cx + w * 0.55, bot - hgt * 0.28, "#d8a830", 0.6)]


def ornament_band(x, y, w, h, ground="#2f6a48", petal="#d8402c", centre="#f4d060", step=None, seed=5):
    """A painted frieze: a coloured band with a running vine of flowers."""
    step = step or h * 1.6
    o = [rect(x, y, w, h, ground)]
    o.append(line(x, y + 0.3, x + w, y + 0.3, "#f0d890", 0.4))
    o.append(line(x, y + h - 0.3, x + w, y + h - 0.3, "#1a2a20", 0.4))
    xx, k = x + step / 2, 0
    while xx < x + w:
        yy = y + h / 2
        o.append(path(f"M{xx - step / 2:.2f},{yy:.2f} q{step / 4:.2f},{-h * 0.45 * (1 if k % 2 else -1):.2f} "
                      f"{step / 2:.2f},0", "none", f'stroke="{centre}" stroke-width="0.35" opacity="0.8"'))
        r = h * 0.28
        for a in range(5):
            ang = a * 2 * math.pi / 5 - math.pi / 2
            o.append(circle(xx + math.cos(ang) * r * 0.6, yy + math.sin(ang) * r * 0.6, r * 0.5, petal))
        o.append(circle(xx, yy, r * 0.32, centre))
        xx += step
        k += 1
    return o


def checker_roof(x0, y0, x1, y1, apex_x, apex_y, a="#3f8a5a", b="#d8c040"):
    """A hipped roof face in coloured glazed tiles (a chequer, as on palace roofs)."""
    o = [poly([(x0, y0), (x1, y1), (apex_x, apex_y)], a, 'stroke="#1c3020" stroke-width="0.45"')]
    rows = 6
    for i in range(rows):
        t0, t1 = i / rows, (i + 1) / rows
        lx0, ly0 = x0 + (apex_x - x0) * t0, y0 + (apex_y - y0) * t0
        rx0, ry0 = x1 + (apex_x - x1) * t0, y1 + (apex_y - y1) * t0
        lx1, ly1 = x0 + (apex_x - x0) * t1, y0 + (apex_y - y0) * t1
        rx1, ry1 = x1 + (apex_x - x1) * t1, y1 + (apex_y - y1) * t1
        cols = max(1, int((rx0 - lx0) / 5))
        for j in range(cols):
            if (i + j) % 2:
                continue
            s0, s1 = j / cols, (j + 1) / cols
            q = [(lx0 + (rx0 - lx0) * s0, ly0 + (ry0 - ly0) * s0), (lx0 + (rx0 - lx0) * s1, ly0 + (ry0 - ly0) * s1),
                 (lx1 + (rx1 - lx1) * s1, ly1 + (ry1 - ly1) * s1), (lx1 + (rx1 - lx1) * s0, ly1 + (ry1 - ly1) * s0)]
            o.append(poly(q, b, 'opacity="0.85"'))
    return o


# ---- Ground -----------------------------------------------------------------------------------------

def cobbles(y_top, y_bot, seed=7, light="#d8ccb8", dark="#8a7c70", line_col="#5a4a44", x0=0, x1=W, density=1.0,
            horizon=96.0, near=11.0, patches=None):
    """Rounded cobbles in perspective between y_top (far) and y_bot (near): their
    size grows with the distance below the horizon. `patches` is a function
    (x, y) -> -1..1; where it is below 0 the cobbles thin out into bare ground."""
    r = random.Random(seed)
    o = []
    y = y_top
    while y < y_bot + 8:
        t = (y - horizon) / (y_bot - horizon)
        sw, sh = near * t, near * 0.42 * t
        x = x0 - r.uniform(0, sw)
        while x < x1:
            keep = density + (patches(x, y) if patches else 0.0)
            if r.random() < keep:
                c = mix(light, dark, r.uniform(0.0, 0.85))
                cx = x + r.uniform(-0.15, 0.15) * sw
                sz = r.uniform(0.78, 1.12)
                cy = y + r.uniform(-0.2, 0.2) * sh
                o.append(ellipse(cx, cy, sw * 0.47 * sz, sh * 0.5 * sz, c,
                                 f'stroke="{line_col}" stroke-width="{0.25 + 0.35 * t:.2f}"'))
                if sh > 1.6:
                    o.append(ellipse(cx - sw * 0.12, cy - sh * 0.18, sw * 0.24, sh * 0.16, "#fffaf0", 'opacity="0.5"'))
            x += sw * r.uniform(0.92, 1.1)
        y += sh * 0.92
    return o


def straw_wisps(n, x0, y0, x1, y1, seed=9, colours=("#f0d070", "#c8a040")):
    r = random.Random(seed)
    o = []
    for _ in range(n):
        x, y = r.uniform(x0, x1), r.uniform(y0, y1)
        a = r.uniform(-0.7, 0.7)
        ln = r.uniform(2, 4.5)
        o.append(line(x, y, x + ln * math.cos(a), y + ln * math.sin(a), r.choice(colours), 0.5, 'opacity="0.85"'))
    return o


# ---- Characters -----------------------------------------------------------------------------------------

def feet_place(fig, feet):
    """The top-left corner of a figure's cell that puts its feet at `feet`."""
    return int(round(feet[0] - fig.feet[0])), int(round(feet[1] - fig.feet[1]))


def brick_wall(x, y, w, h, lit="#b8503a", seed=2, course=2.6, extra=""):
    """A wall of red brick: the face, its courses, and a few darker and lighter bricks."""
    r = random.Random(seed)
    o = [rect(x, y, w, h, lit, 'filter="url(#dirt)" ' + extra)]
    yy, row = y + course, 0
    while yy < y + h:
        o.append(line(x, yy, x + w, yy, "#6a2a20", 0.3, 'opacity="0.6"'))
        xx = x + (row % 2) * course
        while xx < x + w:
            if r.random() < 0.18:
                o.append(rect(xx, yy - course, course * 2, course, r.choice(("#d06a4a", "#8a3424", "#c45a40")),
                              'opacity="0.7"'))
            o.append(line(xx, yy - course, xx, yy, "#6a2a20", 0.25, 'opacity="0.45"'))
            xx += course * 2
        yy += course
        row += 1
    return o


def setts(y_top, y_bot, horizon=96.0, vpx=160.0, seed=17, light="#e8dcc4", dark="#8c7e70",
          joint="#5e5048", near_row=12.0, near_width=15.0, x0=0, x1=W, lighten=None):
    """A paving of stone setts in perspective: rows grow toward the viewer and
    their joints run to the vanishing point (vpx, horizon). `lighten` is a
    function (x, y) -> 0..1 that pales the stones (a worn path)."""
    r = random.Random(seed)
    f = 1000.0
    z_near, z_far = f / (y_bot - horizon), f / (y_top - horizon)
    dz = near_row * f / (y_bot - horizon) ** 2
    wx = near_width * z_near / f
    o = []
    z, row = z_far, 0
    while z > z_near - dz:
        ya, yb = horizon + f / z, horizon + f / max(z - dz, 1e-3)
        scale = f / z
        start = -((x1 - vpx) / scale) - wx * (row % 2) * 0.5
        X = math.floor((x0 - vpx) / scale / wx) * wx - wx * (row % 2) * 0.5
        sb = f / max(z - dz, 1e-3)
        while vpx + X * scale < x1 + 1:
            xa0, xa1 = vpx + X * scale, vpx + (X + wx) * scale
            xb0, xb1 = vpx + X * sb, vpx + (X + wx) * sb
            t = r.uniform(0.0, 0.85)
            if lighten:
                t *= 1.0 - 0.7 * lighten((xa0 + xa1) / 2, ya)
            c = mix(light, dark, t)
            q = [(xa0, ya), (xa1, ya), (xb1, yb), (xb0, yb)]
            o.append(poly(q, c, f'stroke="{joint}" stroke-width="{0.25 + 0.5 * (yb - ya) / near_row:.2f}"'))
            if yb - ya > 2.5:
                o.append(line(xa0 + 0.6, ya + 0.5, xa1 - 0.6, ya + 0.5, "#fffaf0",
                              0.4 + 0.3 * (yb - ya) / near_row, 'opacity="0.5"'))
            X += wx
        z -= dz
        row += 1
    return o
