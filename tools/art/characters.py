"""The game's characters as figure parameters. Ned's colours are the fixed hero
range of the palette convention, so his sets show right under every scene."""
from figure import Figure
from palette import BASE
from pixelkit import Ramp


def ramp(prefix, conv=BASE):
    """The four entries prefix-hi, prefix, prefix-sh, prefix-line of the convention."""
    return Ramp(conv[prefix + "-hi"], conv[prefix], conv[prefix + "-sh"], conv[prefix + "-line"])


def ned():
    skin = ramp("ned-skin")
    return Figure(
        materials=dict(
            skin=skin,
            hair=Ramp(BASE["ned-hair-hi"], BASE["ned-hair"], BASE["ned-hair-sh"], BASE["ned-outline"]),
            coat=ramp("ned-tunic"),
            trim=Ramp(BASE["ned-belt-hi"], BASE["ned-belt"], BASE["ned-belt-sh"], BASE["ned-tunic-deep"]),
            legs=ramp("ned-hose"),
            boots=ramp("ned-boot"),
            hat=ramp("ned-cap"),
            hat_trim=Ramp(BASE["ned-feather"], BASE["ned-feather"], BASE["ned-feather-sh"], BASE["ned-tunic-deep"]),
        ),
        outline=BASE["ned-outline"], eye=BASE["ned-outline"],
        clothes="tunic", hat="cap", hair="short")


# The hero's eight walking sets: (set name, direction, frames).
NED_SETS = [("MU", "U", 7), ("MUR", "UR", 7), ("MR", "R", 11), ("MDR", "DR", 7),
            ("MD", "D", 7), ("MDL", "DL", 7), ("ML", "L", 11), ("MUL", "UL", 7)]
