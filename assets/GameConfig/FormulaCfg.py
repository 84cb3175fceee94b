from _cells import row
from _recipes import RECIPES


def rows():
    for recipe in RECIPES:
        yield row(
            Id=recipe.id,
            Name=recipe.name,
            Icon="Sprites/Item/" + recipe.icon,
            Quality=recipe.grade,
            Res=recipe.text,
            Group_Arc=recipe.building,
            Group_Level=1 + recipe.unlock // 2,
            Group_ProductType=recipe.kind,
            UnlockLevel=recipe.unlock,
            Product=recipe.products,
            CostItem=recipe.cost,
            Time=recipe.seconds,
        )
