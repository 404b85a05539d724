#include "ui/GameData.h"

namespace zelt {

GameData& GameData::shared()
{
    static GameData data;
    return data;
}

} // namespace zelt
