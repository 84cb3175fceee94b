from _gear import ENTRIES, entry_id

# Grade of the piece -> quality of the entry -> weight
WEIGHTS = {1: {1: 9, 2: 1}, 2: {1: 5, 2: 4, 3: 1}, 3: {1: 2, 2: 4, 3: 3, 4: 1}, 4: {2: 3, 3: 4, 4: 3}}


def rows():
    for grade, weights in WEIGHTS.items():
        for kind in range(len(ENTRIES)):
            for quality, weight in weights.items():
                yield dict(Group_id=grade, EntryId=entry_id(kind, quality), Weight=weight)
