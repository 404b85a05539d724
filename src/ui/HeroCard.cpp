#include "ui/HeroCard.h"

#include "model/ObjectHero.h"
#include "services/DataBaseSystem.h"
#include "tables/rows/HeroColorToCost.h"
#include "ui/Grades.h"
#include "ui/Kit.h"

namespace zelt {
namespace {

constexpr float NAME_SIZE = 20;
/// The name stands this far below the card's lower edge, in card heights.
constexpr float NAME_GAP = 0.12f;
constexpr int NAME_Z = 8;
/// A long name shrinks to the card's width rather than reaching into its neighbours.
constexpr float NAME_ROOM = 1.15f;
constexpr Color3B NAME_RIM{24, 28, 51};

} // namespace

HeroLook heroLook(const ObjectHero& hero)
{
    const HeroAttrTable* row = hero.getTableData();
    return {.growRate = hero.GetGrowRate(),
            .quality = hero.GetQuality(),
            .advancedLevel = hero.GetAdvancedLevel(),
            .typeCode = row ? row->cardCode() : 0};
}

std::shared_ptr<LogicTouchItem> heroCard(const ObjectHero& hero, LogicTouchItem::Callbacks callbacks, int priority,
                                         bool nextGrade, bool withName)
{
    const HeroLook look = heroLook(hero);
    auto card = HeroHeadIcon::createWithFile(hero.GetHeadIcon(), std::move(callbacks), hero.GetColor(), false, priority,
                                             hero.GetLevel(), &look, nextGrade);
    if (!card || !withName)
        return card;
    // The name wears the colour of the frame, which the grow rate picks.
    const auto colour = findRow<HeroColorToCostTable>(hero.GetGrowRate());
    auto name = kit::label(hero.GetName(), NAME_SIZE, gradeColour(colour ? colour->grade() : 0, kit::IVORY));
    name->enableOutline(NAME_RIM, 2);
    const Size size = card->contentSize();
    if (const float wide = name->contentSize().width; wide > size.width * NAME_ROOM)
        name->setScale(size.width * NAME_ROOM / wide);
    name->setPosition(size.width / 2, -NAME_GAP * size.height);
    name->setName("hero-name");
    card->addChild(name, NAME_Z);
    return card;
}

} // namespace zelt
