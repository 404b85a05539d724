/*
 * Turns the show and close events into Show(1) and Show(0), and makes a view on creation if there
 * is none yet.
 */
#include "screens/battle/BattleFieldUI.h"

#include "screens/battle/BattleFieldUIView.h"
#include "services/EventSystem.h"

namespace zelt {

BattleFieldUI::BattleFieldUI() : UI("BattleFieldUI", "", GROUP) {}

void BattleFieldUI::CareEvent()
{
    careAbout(GAME_EVENT_BATTLEFIELD_SHOW);
    careAbout(GAME_EVENT_BATTLEFIELD_CLOSE);
}

void BattleFieldUI::OnGameEvent(const tGameEventData* event)
{
    if (!event || !event->definition)
        return;
    if (event->id() == GAME_EVENT_BATTLEFIELD_SHOW)
        Show(1);
    else if (event->id() == GAME_EVENT_BATTLEFIELD_CLOSE)
        Show(0);
}

void BattleFieldUI::OnCreate()
{
    // The view gets no record here; it reads the battle from the data pool when it builds its
    // field.
    if (!GetWindow())
        setWindow(BattleFieldUIView::create(nullptr));
}

ScreenFactory battleFieldScreen()
{
    return [] { return std::make_unique<BattleFieldUI>(); };
}

} // namespace zelt
