#pragma once

#include "ui/HeroHeadIcon.h"

#include <memory>

namespace zelt {

class ObjectHero;

/// What a hero card shows of `hero`: its grade, quality, rank-up level and type.
HeroLook heroLook(const ObjectHero& hero);

/// A hero's card built from the hero: portrait, grade frame, level, stars and, unless `withName` is false, the
/// hero's name beneath in its grade's colour. `nextGrade` dresses it in the frame of the grade after the hero's.
/// Null when the card's picture is missing.
std::shared_ptr<LogicTouchItem> heroCard(const ObjectHero& hero, LogicTouchItem::Callbacks callbacks, int priority,
                                         bool nextGrade = false, bool withName = true);

} // namespace zelt
