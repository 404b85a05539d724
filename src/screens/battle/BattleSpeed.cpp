// The speed button, which cycles the battle's time scale through the speeds the player's level allows; the skip
// button; and the kill-streak announcer. Nothing in the game switches the last two on.

#include "base/Format.h"
#include "base/Log.h"
#include "engine/ActionFlow.h"
#include "engine/ActionTween.h"
#include "engine/Animation.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scheduler.h"
#include "model/BattleData.h"
#include "model/GameHelper.h"
#include "screens/battle/BattleEffects.h"
#include "screens/battle/BattleFieldUI.h"
#include "screens/battle/BattleFieldUIView.h"
#include "services/DataBaseSystem.h"
#include "services/EventSystem.h"
#include "services/SoundSystem.h"
#include "tables/Text.h"
#include "tables/rows/Accelerate.h"
#include "ui/GameData.h"
#include "ui/Kit.h"
#include "ui/LoadPvrCczImage.h"

namespace zelt {

namespace {

// Ids in the Accelerate table start here; the button returns to this speed after the highest one
// allowed.
constexpr int FIRST_SPEED = 1;
constexpr int SPEED_BUTTON_Z = 10;
constexpr float SPEED_BUTTON_MARGIN = 0.015f;
constexpr float SPEED_BUTTON_RAISE = 5;
constexpr float PULSE_UP = 0.2f;
constexpr float PULSE_DOWN = 0.3f;

constexpr float DEFAULT_SKIP_SECONDS = 5;
constexpr int DEFAULT_SKIP_LEVEL = 11;
constexpr int SKIP_MENU_Z = 20;
constexpr int SKIP_SIGN_Z = 21;
constexpr int SKIP_SIGN_TAG = 1002;
constexpr float SKIP_SIGN_FRAME = 0.3f;
// The frames of the sign's loop in playing order: four at 0.3 s each make a turn of 1.2 s. The
// first also gives the size to which the others are cut.
constexpr const char* SKIP_SIGNS[] = {"battle_break0.png", "battle_break1.png", "battle_break2.png",
                                      battle_art::SKIP_MASK};

/// The announcer of a streak length, named in the log as it plays; a length of none is logged as an error.
void playSoundEffect(int streak)
{
    struct Announcer {
        int streak;
        const char* name;
        const char* sound;
    };
    // There is no entry for 1: the first kill of a battle asks for 0, and the counter is raised to
    // 2 or more before a repeat asks again.
    static constexpr Announcer ANNOUNCERS[] = {{0, "firstblood", "firstblood.wav"},
                                               {2, "Double_Kill", "Double_Kill.wav"},
                                               {3, "triple_kill", "triple_kill.wav"},
                                               {4, "monster_kill", "monster_kill.wav"},
                                               {5, "Rampage", "Rampage.wav"}};
    for (const Announcer& announcer : ANNOUNCERS)
        if (announcer.streak == streak) {
            log::debug("{}", announcer.name);
            playBattleSound(announcer.sound);
            return;
        }
    // Streaks of 6 and longer also end here, so they stay silent.
    log::debug("error");
}

} // namespace

// The last row that the player's level reaches wins, so the table has to be ordered by rising
// level. With rows 1, 2 and 3 opening at levels 1, 10 and 20, a player of level 15 gets 2. If no
// row is reached, the value stays as it was.
void BattleFieldUIView::calcAccelerateLevel()
{
    const int level = GameData::shared().level();
    for (const AccelerateTable row : rowsOf<AccelerateTable>())
        if (row.playerLevel() <= level)
            m_maxSpeedLevel = row.id();
}

void BattleFieldUIView::AddBattle_AccelerateMenu()
{
    BattleFieldUI* screen = owner();
    if (!screen)
        return;
    // The layout has not yet worked out the highest speed: every battle starts at the first.
    if (screen->speedLevel() > m_maxSpeedLevel)
        screen->setSpeedLevel(m_maxSpeedLevel);
    const auto row = findRow<AccelerateTable>(screen->speedLevel());
    if (!row)
        return;
    // The scale goes to the shared scheduler before the button is made, so the battle runs at the
    // stored speed even when no button can be created.
    Scheduler::shared().setTimeScale(row->timeScale());
    auto button =
        TouchButtonEx::create(row->image(), [this](TouchButtonEx& sender) { menuBattle_AccelerateCallback(sender); });
    if (!button)
        return;
    const Size window = kit::windowSize();
    // Its whole width stands inside the window, a margin from the edge, at the step bar's end.
    const float half = button->contentSize().width * button->scaleX() / 2;
    // In a window 1000 wide, a button 100 wide at scale 1 has its centre at 1000 - 50 - 15 = 935,
    // which leaves 15 free at the edge.
    button->setPosition(window.width - half - SPEED_BUTTON_MARGIN * window.width,
                        0.5f * window.height + SPEED_BUTTON_RAISE);
    button->setName("speed");
    // The weak reference has to be taken before the move below, which leaves `button` empty. From
    // then on the view's child list keeps the button alive.
    m_speedButton = button;
    addChild(std::move(button), SPEED_BUTTON_Z);
}

void BattleFieldUIView::menuBattle_AccelerateCallback(TouchButtonEx& sender)
{
    BattleFieldUI* screen = owner();
    if (!screen)
        return;
    // With a highest speed of 3 the taps run 1, 2, 3, 1. The level is kept on the owning screen,
    // not in this view.
    int level = screen->speedLevel() + 1;
    if (level > m_maxSpeedLevel)
        level = FIRST_SPEED;
    screen->setSpeedLevel(level);
    // With one speed open the level has just wrapped back to 1, so picture and time scale need no
    // change. The tap instead names the player level that opens the second speed, if the table has
    // one.
    if (m_maxSpeedLevel == FIRST_SPEED) {
        if (const auto second = findRow<AccelerateTable>(FIRST_SPEED + 1))
            kit::showTip(formatText(kit::text(static_cast<int>(Text::SpeedOpensAtLevel)), second->playerLevel()));
        return;
    }
    const auto row = findRow<AccelerateTable>(level);
    if (!row)
        return;
    if (auto texture = LoadPvrCczImage::GetSingleton()->addImage(row->image()))
        sender.setTexture(std::move(texture));
    Scheduler::shared().setTimeScale(row->timeScale());
    // The swell grows with the speed: level 2 gives 1 * 0.9 / 5 + 1 = 1.18 and settles at 1.09,
    // level 6 gives 1.9 and settles at 1.45. Level 1 gives 1 for both, so the button returns to
    // its plain size.
    const auto pulse = static_cast<float>((level - 1) * 0.9 / 5 + 1);
    sender.runAction(sequence(scaleTo(PULSE_UP, pulse), scaleTo(PULSE_DOWN, (pulse + 1) / 2)));
}

void BattleFieldUIView::skipWaitUpdate(float dt)
{
    if (m_skipShown || !m_skipEnabled)
        return;
    // The wait is static and so carries over from one battle to the next; it starts again from
    // zero only once the button has been shown.
    skipWait() += dt;
    const int configured = GameHelper::getConfigValue(CONFIG_SKIP_BATTLE_SECONDS);
    // A negative setting stands for none and gives 5 s. Zero is a valid setting and shows the
    // button at the first update.
    const float threshold = configured < 0 ? DEFAULT_SKIP_SECONDS : static_cast<float>(configured);
    if (skipWait() < threshold)
        return;
    // Set before the menu is built, so this view makes a single attempt, whether or not the
    // pictures load.
    m_skipShown = true;
    skipWait() = 0;
    AddBattle_breakMenu();
}

void BattleFieldUIView::AddBattle_breakMenu()
{
    auto item = MenuItemImage::create(battle_art::SKIP_MASK, battle_art::SKIP_MASK, {},
                                      [this](MenuItem&) { menuBattle_breakCallback(); });
    if (!item)
        return;
    auto menu = Menu::create({item});
    const Size size = item->contentSize();
    menu->setPosition(kit::windowSize().width - size.width * 0.3f, size.height * 0.6f);
    addChild(menu, SKIP_MENU_Z);
    LoadPvrCczImage& sheets = *LoadPvrCczImage::GetSingleton();
    auto sign = sheets.CreateSprite(SKIP_SIGNS[0]);
    if (!sign)
        return;
    // Each frame is cut with the first picture's rectangle, so the pictures are expected to share
    // one size.
    const Rect cut{{0, 0}, sign->contentSize()};
    auto animation = std::make_shared<Animation>();
    animation->delayPerFrame = SKIP_SIGN_FRAME;
    for (const char* picture : SKIP_SIGNS)
        if (auto texture = sheets.addImage(picture))
            animation->frames.push_back(std::make_shared<const SpriteFrame>(SpriteFrame{texture, cut, picture}));
    // The sign is a child of the view and the item a child of the menu, so the item's place is
    // carried over through world coordinates. The sign stands one z step above the menu and covers
    // the item.
    sign->setPosition(convertToNodeSpace(menu->convertToWorldSpace(item->position())));
    sign->runAction(repeatForever(animate(std::shared_ptr<const Animation>(std::move(animation)))));
    addChild(std::move(sign), SKIP_SIGN_Z, SKIP_SIGN_TAG);
}

void BattleFieldUIView::menuBattle_breakCallback()
{
    if (!m_skipAllowed) {
        // Before skipping is allowed a tap only names the level needed, 11 when the setting is
        // negative, and the battle runs on.
        const int level = GameHelper::getConfigValue(CONFIG_SPEED_UP_LEVEL);
        kit::showTip(
            formatText(kit::text(static_cast<int>(Text::SkipOpensAtLevel)), level < 0 ? DEFAULT_SKIP_LEVEL : level));
        return;
    }
    // Updates stop first, so no further round step runs once the result has been asked for.
    unschedule("update");
    m_finished = true;
    loseOrWin();
    if (EventSystem* events = EventSystem::GetSingleton())
        events->PushEvent(GAME_EVENT_FIGHTRESULT_SHOW);
}

// Kills by 7, 7, 9, 9 play firstblood, then Double_Kill, then nothing, then Double_Kill: a change
// of killer restarts the count at 1 in silence. A killer of 0 is ignored and does not break a
// streak. The last killer belongs to this view, while the count is shared between battles.
void BattleFieldUIView::setKillSoundEffect(const battle_killed& kill)
{
    const int killer = kill.killer;
    if (killer == 0)
        return;
    if (m_lastKiller == 0) {
        playSoundEffect(0);
        killCount() = 1;
        m_lastKiller = killer;
    } else if (killer == m_lastKiller) {
        playSoundEffect(++killCount());
    } else {
        killCount() = 1;
        m_lastKiller = killer;
    }
}

} // namespace zelt
