from _girls import MAX_GIRL_LEVEL


def rows():
    # One sweet must never be worth a whole level: the level-up screen raises at most one level per sweet.
    return [dict(Id=level, Exp=140 + 20 * level) for level in range(1, MAX_GIRL_LEVEL + 1)]
