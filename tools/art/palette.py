"""The palette convention as the generators see it: assets/palette/base.txt read
into fixed colours (index -> (r, g, b)), names (name -> index) and ranges."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
BASE_FILE = os.path.join(HERE, "..", "..", "assets", "palette", "base.txt")


class Convention:
    def __init__(self, path=BASE_FILE):
        self.colours, self.names, self.ranges = {}, {}, {}
        with open(path) as f:
            for line in f:
                words = line.split("#", 1)[0].split()
                if not words:
                    continue
                if words[0] == "range":
                    self.ranges[words[1]] = (int(words[2]), int(words[3]))
                    continue
                i = int(words[0])
                self.colours[i] = tuple(int(v) for v in words[1:4])
                if len(words) > 4:
                    self.names[words[4]] = i

    def __getitem__(self, name):
        """Index of a named colour: conv['ned-outline'] -> 40."""
        return self.names[name]

    def flat_palette(self):
        """768 values (r, g, b per entry) with the fixed colours, the rest black."""
        out = [0] * 768
        for i, c in self.colours.items():
            out[3 * i:3 * i + 3] = c
        return out


BASE = Convention()
