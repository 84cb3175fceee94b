from _balance import MAX_LEVEL
from _cells import row
from _gear import LINES
from _ids import *

# What one level of each slot adds.
GAINS = {
    SWORD: {ATTACK: 3, MAGIC_ATTACK: 3},
    ARMOR: {HP: 14, DEFENSE: 1},
    PANTS: {HP: 10, MAGIC_DEFENSE: 1},
    GLOVES: {ATTACK: 1, MAGIC_ATTACK: 1},
    HELMET: {HP: 8, DEFENSE: 1},
    BOOTS: {HP: 6, MAGIC_DEFENSE: 1},
    NECKLACE: {HP: 8, REGEN: 2},
    RING: {ATTACK: 1, MAGIC_ATTACK: 1},
}


def rows():
    for slot, gains in GAINS.items():
        for level in range(MAX_LEVEL + 1):
            is_top = level == MAX_LEVEL
            yield row(
                Group_id=slot,
                Group_Level=level,
                Icon="Sprites/Item/" + LINES[slot].icon,
                TotalAttr=[(attribute, gain * level) for attribute, gain in gains.items()],
                Attr=[(attribute, 0 if is_top else gain) for attribute, gain in gains.items()],
                ItemId=GOLD,
                Cost=0 if is_top else 50 + 25 * level + 3 * level**2,
            )
