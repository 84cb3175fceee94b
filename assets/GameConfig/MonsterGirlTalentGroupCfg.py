from _talents import TALENTS, talent_id

# Grade of the girl -> quality of the talent -> weight
WEIGHTS = {1: {1: 7, 2: 3}, 2: {1: 4, 2: 5, 3: 1}, 3: {2: 5, 3: 4, 4: 1}, 4: {3: 6, 4: 4}}


def rows():
    for grade, weights in WEIGHTS.items():
        for kind in range(len(TALENTS)):
            for quality, weight in weights.items():
                yield dict(Group_id=grade, TalentId=talent_id(kind, quality), Weight=weight)
