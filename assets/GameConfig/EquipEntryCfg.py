from _gear import ENTRIES, entry_id
from _ids import GRADES


def rows():
    for kind, (attribute, value) in enumerate(ENTRIES.items()):
        for quality in GRADES:
            yield dict(Id=entry_id(kind, quality), Quality=quality, Attr=attribute, Num=round(value * quality, 3))
