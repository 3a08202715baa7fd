"""Reads a scene file's manifest (assets/scenes/VOLUME/SCENE.txt): the same text the
asset compiler reads, for the generators that paint to its layer rectangles and for
the header of the scene's layout that the scripts are compiled with.

    items = read("assets/scenes/BEGIN.VOL/SZ03.SZN.txt")
    rects = layer_rects(items)      # {"gate": (132, 0, 56, 132), ...}
"""
import os

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "scenes")


class Item:
    def __init__(self, kind, name, source, options, line):
        self.kind, self.name, self.source, self.options, self.line = kind, name, source, options, line

    def size(self, key):
        w, h = self.options[key].split("x")
        return int(w), int(h)

    @property
    def symbol(self):
        """The name the scripts know the item by: as=NAME, or the item's own name."""
        return self.options.get("as") or self.name.rsplit(".", 1)[0]

    @property
    def position(self):
        x, y = self.options.get("at", "0,0").split(",")
        return int(x), int(y)

    @property
    def frames(self):
        return int(self.options.get("frames", "1"))


class Manifest:
    def __init__(self, path, volume, scene, items):
        self.path, self.volume, self.scene, self.items = path, volume, scene, items


def parse(text, path="manifest"):
    volume = scene = None
    items = []
    for number, line in enumerate(text.splitlines(), 1):
        words = line.split("#", 1)[0].split()
        if not words:
            continue
        keyword, rest = words[0], words[1:]
        if keyword in ("volume", "scene"):
            if len(rest) != 1:
                raise SystemExit("%s:%d: %s takes one name" % (path, number, keyword))
            if keyword == "volume":
                volume = rest[0]
            else:
                scene = rest[0]
            continue
        if keyword not in ("palette", "picture", "sprites") or not rest:
            raise SystemExit("%s:%d: not an item line" % (path, number))
        source, options = None, {}
        for k, word in enumerate(rest[1:], 1):
            if "=" not in word and k == 1 and keyword != "palette":
                source = word
            elif "=" in word:
                key, value = word.split("=", 1)
                options[key] = value
            else:
                options[word] = ""
        items.append(Item(keyword, rest[0], source, options, number))
    if not volume or not scene:
        raise SystemExit("%s: the manifest must name its volume and its scene file" % path)
    return Manifest(path, volume, scene, items)


def read(path):
    with open(path, encoding="utf-8") as f:
        return parse(f.read(), path)


def scene_manifest(volume, scene):
    """The manifest of a scene file, e.g. scene_manifest("BEGIN.VOL", "SZ03.SZN")."""
    return read(os.path.join(ASSETS, volume, scene + ".txt"))


def layer_rects(manifest):
    """The pictures' layer rectangles (x, y, width, height of one frame) by symbol."""
    rects = {}
    for item in manifest.items:
        if item.kind == "picture":
            w, h = item.size("size")
            x, y = item.position
            rects[item.symbol] = (x, y, w, h)
    return rects
