from _cells import row
from _ids import GRADES
from _talents import TALENTS, talent_id

RANKS = dict(zip(GRADES, ["Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ"]))


def rows():
    for kind, talent in enumerate(TALENTS):
        for quality in GRADES:
            value = round(talent.value * quality, 3)
            yield row(
                Id=talent_id(kind, quality),
                Quality=quality,
                Name=talent.name + RANKS[quality],
                res=talent.text.format(f"{value:.0%}" if talent.value < 1 else value),
                FunctionType=talent.use,
                Attribute=talent.attributes,
                Value=[value] * len(talent.attributes),
            )
