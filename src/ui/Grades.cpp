/*
 * Looks up a grade's frame name and text colour through GameHelper.
 */
#include "ui/Grades.h"

#include "model/GameHelper.h"

namespace zelt {

std::string gradeFrame(int grade)
{
    std::string frame;
    GameHelper::getItemFrameColor(grade, frame);
    return frame;
}

Color3B gradeColour(int grade, Color3B fallback)
{
    // getFontColor is asked only for 1 to 6; 7 gives the fallback.
    return grade >= LOWEST_GRADE && grade <= HIGHEST_GRADE ? GameHelper::getFontColor(grade) : fallback;
}

} // namespace zelt
