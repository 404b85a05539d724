#include "ui/Grades.h"

namespace zelt {
namespace {

constexpr const char* FRAME_WORDS[] = {"white", "green", "blue", "purple", "orange", "red"};
constexpr Color3B NAME_COLOURS[] = {{220, 220, 220}, {50, 220, 50}, {0, 140, 190},
                                    {225, 0, 225},   {255, 165, 0}, {225, 0, 0}};

bool known(int grade)
{
    return grade >= LOWEST_GRADE && grade <= HIGHEST_GRADE;
}

} // namespace

std::string gradeFrame(int grade)
{
    const int index = known(grade) ? grade - 1 : 0;
    return std::string("QV_equip_") + FRAME_WORDS[index] + "_bg.png";
}

Color3B gradeColour(int grade, Color3B fallback)
{
    return known(grade) ? NAME_COLOURS[grade - 1] : fallback;
}

} // namespace zelt
