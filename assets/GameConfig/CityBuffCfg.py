from _cells import row
from _ids import CANTEEN
from _recipes import DISHES, RECIPES


def rows():
    for recipe in RECIPES:
        if recipe.building == CANTEEN:
            items, gain = DISHES[recipe.id]
            yield row(
                Id=recipe.id,
                Name=recipe.name,
                Icon="Sprites/Item/" + recipe.icon,
                res=recipe.text,
                Stacking=1,
                AttrIdList=items,
                Value1=[gain] * len(items),
                Time=recipe.seconds,
            )
