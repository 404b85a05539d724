#pragma once

#include "engine/Color.h"

#include <string>

namespace zelt {

class Label;

/// What the campaign screens show of an item they name by table id: its grade, frame and name colour.
namespace award {

/// The grade of an item id, 1 white to 6 red: a display item's own (a common item's row, an equipment's grade), else
/// the grade its table row gives; 0 for an id with neither.
int gradeOf(int tableId);

/// The frame picture of a grade: white for any value outside 2 to 6.
std::string frameOf(int grade);

/// Colours an item's name by its grade; any grade outside 1 to 6 leaves the label's colour as it was.
void colourName(Label& label, int grade);

} // namespace award
} // namespace zelt
