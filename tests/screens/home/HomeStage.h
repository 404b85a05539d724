/*
 * Gives the home screen tests a small game to run in: tables, layouts and a font written to the
 * test folder, three screens, a data pool with one player, and a recorder for pushed events. A
 * test raises an event or calls a handler, then reads what the screens pushed through pushed() or
 * pushedIds(). Both deliver the waiting events first and empty the record, so each call reports
 * only what came since the one before. Files are written before the stage starts, and the pool is
 * released before the stage is torn down.
 */
#pragma once

#include "ui/UiStage.h"

#include "model/DataPool.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "screens/home/HomeScreens.h"
#include "screens/home/MainPageUI.h"
#include "ui/KitScreens.h"

#include <string>
#include <utility>
#include <vector>

namespace zelt::testing {

/// The texts, prices, levels and achievement groups the home hub reads.
inline constexpr std::string_view LANG = "id\ttext\tenabled\nINT\tSTRING\tINT\n"
                                         "2\tNot enough gems.\t1\n"
                                         "543\tSpend %d gems for %d action points?\t1\n"
                                         "587\tNo more purchases today.\t1\n"
                                         "588\tYour level is too low.\t1\n"
                                         "806\tComing soon.\t1\n"
                                         "1548\tHerald\t1\n";
// Like the other tables, this has column names in the first line, column types in the second and
// rows after that. The rows differ in price and level, 10 at level 1 and 20 at level 5, so a
// player of level 1 to 4 meets the level of the first row but not of the second.
inline constexpr std::string_view PRICES = "number\tprice\tlevel\tactionPoints\nINT\tINT\tINT\tINT\n"
                                           "1\t10\t1\t60\n"
                                           "2\t20\t5\t60\n";
// The last row holds the largest signed 32-bit value, so no INT amount of experience can exceed
// it.
inline constexpr std::string_view LEVELS = "level\texp\nINT\tINT\n1\t1000\n2\t2000\n3\t2147483647\n";
// The ids have gaps, so a row's position is not its id: the third row is group 3, but the fourth
// is group 7.
inline constexpr std::string_view GROUPS = "id\tname\nINT\tSTRING\n0\tSign-in\n2\tVIP\n3\tClearance\n7\tRecharge\n";

/// A main page layout with only what the code reads: the bars, the bird layer, the chat line, the marks, the
/// highlights and one button per feature tag.
inline constexpr std::string_view PAGE = R"(<layout><Layer class="MainPageUIView">
  <Layer member="mAction"/>
  <Sprite member="mMessage" picture="line.png" position="300,100"/>
  <Sprite member="tipsVip" picture="dot.png"/><Sprite member="tipsQianDao" picture="dot.png"/>
  <Sprite member="tipsChongZhi" picture="dot.png"/><Sprite member="tipsTongGuan" picture="dot.png"/>
  <Sprite member="tipsLiBao" picture="dot.png"/><Sprite member="tipsRenWu" picture="dot.png"/>
  <Sprite member="tipsJiangLi" picture="dot.png"/><Sprite member="tipsDaTing" picture="dot.png"/>
  <Sprite member="tipsDaoJu" picture="dot.png"/><Sprite member="tipsMail" picture="dot.png"/>
  <Sprite member="tipsZhuangBei" picture="dot.png"/><Sprite member="tipsMaoXian" picture="dot.png"/>
  <Sprite member="macti1" picture="dot.png"/><Sprite member="macti2" picture="dot.png"/>
  <Sprite member="macti3" picture="dot.png"/><Sprite member="macti4" picture="dot.png"/>
  <Sprite member="macti5" picture="dot.png"/>
  <Menu member="buttomMenu">
    <MenuItem tag="1" normal="dot.png" onTap="onButton1"/><MenuItem tag="13" normal="dot.png" onTap="onButton2"/>
    <MenuItem normal="dot.png" onTap="onButton3"/><MenuItem normal="dot.png" onTap="onButton4"/>
    <MenuItem normal="dot.png" onTap="onButton5"/><MenuItem normal="dot.png" onTap="onButton6"/>
    <MenuItem normal="dot.png" onTap="onButton7"/><MenuItem normal="dot.png" onTap="onButton8"/>
    <MenuItem normal="dot.png" onTap="onButton9"/><MenuItem normal="dot.png" onTap="onButton10"/>
    <MenuItem normal="dot.png" onTap="onButton11"/><MenuItem normal="dot.png" onTap="onButton12"/>
    <MenuItem normal="dot.png" onTap="qiandaobtn"/><MenuItem normal="dot.png" onTap="HeroLiaoTian"/>
    <MenuItem normal="dot.png" onTap="mChatItem"/>
  </Menu>
  <Node member="mPosPanel"/><Sprite member="mMsgNotice" picture="dot.png"/><Sprite member="mailicon" picture="dot.png"/>
  <Sprite member="achicon" picture="dot.png"/><Sprite member="mAchieve" picture="dot.png"/>
  <Sprite member="mBackdrop" picture="dot.png"/>
  <Node member="mTopGroup"/><Node member="mLeftGroup"/><Node member="mRightGroup"/><Node member="mBottomGroup"/>
  <include file="MainStatus.layout" member="mMainStatus"/>
  <include file="MainNavg.layout" member="mMainNavg"/>
</Layer></layout>)";

// Included by PAGE under the file name MainStatus.layout, so the name used in SetUp() must match
// the one in that include. The same holds for NAVIGATION and MainNavg.layout.
inline constexpr std::string_view STATUS = R"(<layout><Layer class="MainStatusView"><Node member="mPanel">
  <Label member="mTitle"/><BitmapLabel member="mLevel"/><BitmapLabel member="mProcessExpText" font="digits.fnt"/>
  <NineSlice member="mProcessBar2" picture="bar.png" size="195,22"/><BitmapLabel member="mProcessText"/>
  <Sprite member="mtilisprite" picture="bar.png" position="40,40"/>
  <BitmapLabel member="mCoinNum" font="digits.fnt"/><BitmapLabel member="mGemNum" font="digits.fnt"/>
  <Sprite member="vipicon" picture="dot.png"/><Sprite member="msp" picture="dot.png"/>
  <Sprite member="mAchieveN" picture="dot.png"/><Sprite tag="1001" picture="dot.png"/>
  <Menu><MenuItem member="mAchieveIcon" normal="dot.png" onTap="onButtonAchieveShow"/>
    <MenuItem normal="dot.png" onTap="onChart"/><MenuItem normal="dot.png" onTap="onButtonChongShow"/>
    <MenuItem normal="dot.png" onTap="onButtonUserInfo"/><MenuItem normal="dot.png" onTap="mainSetting"/></Menu>
</Node></Layer></layout>)";

/// Digits and a slash 20 points apart, drawn from the dot picture.
inline constexpr std::string_view DIGITS = R"(<font size="20" lineHeight="20" base="20" texture="dot.png">
  <char id="47" x="0" y="0" w="20" h="20" xadvance="20"/><char id="48" x="0" y="0" w="20" h="20" xadvance="20"/>
  <char id="49" x="0" y="0" w="20" h="20" xadvance="20"/><char id="50" x="0" y="0" w="20" h="20" xadvance="20"/>
  <char id="51" x="0" y="0" w="20" h="20" xadvance="20"/><char id="52" x="0" y="0" w="20" h="20" xadvance="20"/>
  <char id="53" x="0" y="0" w="20" h="20" xadvance="20"/><char id="54" x="0" y="0" w="20" h="20" xadvance="20"/>
  <char id="55" x="0" y="0" w="20" h="20" xadvance="20"/><char id="56" x="0" y="0" w="20" h="20" xadvance="20"/>
  <char id="57" x="0" y="0" w="20" h="20" xadvance="20"/>
</font>)";

// Each entry's tag equals the number in its handler's name, 1 to 6; keep the two in step when
// entries are added or moved.
inline constexpr std::string_view NAVIGATION = R"(<layout><Layer class="MainNavgView"><Node member="mPanel">
  <Sprite member="newsp" picture="dot.png"/><Sprite member="newsp1" picture="dot.png"/>
  <Menu><MenuItem tag="1" normal="dot.png" onTap="onNavg1"/><MenuItem tag="2" normal="dot.png" onTap="onNavg2"/>
    <MenuItem tag="3" normal="dot.png" onTap="onNavg3"/><MenuItem tag="4" normal="dot.png" onTap="onNavg4"/>
    <MenuItem tag="5" normal="dot.png" onTap="onNavg5"/><MenuItem tag="6" normal="dot.png" onTap="onNavg6"/></Menu>
</Node></Layer></layout>)";

/// A headless stage with the home hub's screens, a data pool with a logged-in player, and a record of the events
/// the screens push.
class HomeStage : public UiStage {
protected:
    using Pushed = std::pair<int, std::vector<std::string>>;

    // The order matters: mainPage() fetches its screen by index 1 and casts it unchecked, so the
    // main page has to stay second in this list.
    ScreenList screens() override { return {modalDialogScreen(), mainPageScreen(), tipScreen()}; }

    // A derived fixture that needs further tables writes them before calling this, as the
    // announcement tests do, because the stage and the pool are both started here.
    void SetUp() override
    {
        folder.write("Lang.tab", LANG);
        folder.write("BuyActionPoint.tab", PRICES);
        folder.write("HumanLevel.tab", LEVELS);
        folder.write("AchieveGroup.tab", GROUPS);
        folder.write("MainPage.layout", PAGE);
        folder.write("MainStatus.layout", STATUS);
        folder.write("MainNavg.layout", NAVIGATION);
        // Each glyph advances 20 points, which makes widths easy to work out: "10/60" has five
        // glyphs and takes 100 points.
        folder.write("digits.fnt", DIGITS);
        UiStage::SetUp();
        addPicture("dot.png", {20, 20});
        addPicture("bar.png", {200, 22});
        // The width of 600 is what the chat line test measures against: nine tenths of it, 540, is
        // the widest the text may get.
        addPicture("line.png", {600, 40});
        pool = std::make_unique<DataPool>();
        pool->Initial();
        // The cast is unchecked and relies on OBJECT_TYPE_SELF yielding an ObjectSelf. The id 1 is
        // the player's, and tests change the player's state through the pointer kept here.
        player = static_cast<ObjectSelf*>(pool->getObjectManager()->CreateObject(OBJECT_TYPE_SELF, 1))->playerData();
        // The callback is a plain function, so the fixture's address travels along as an integer
        // and heard() turns it back into a pointer.
        for (const GAME_EVENT_ID id : WATCHED)
            events->RegisterEventFunctionHandle(id, &HomeStage::heard, reinterpret_cast<std::uintptr_t>(this));
    }

    // Undoes SetUp() in reverse: the pool goes while the stage still stands. The player pointer
    // must not be used after this.
    void TearDown() override
    {
        pool->Release();
        pool.reset();
        UiStage::TearDown();
    }

    /// The events pushed since the last call, in order, once delivered.
    std::vector<Pushed> pushed()
    {
        // Pushed events wait in a queue until a tick. Without this one, the record would lack
        // whatever the last action pushed.
        events->Tick(0);
        // Hands the record over and leaves an empty one, so events are reported once.
        return std::exchange(m_pushed, {});
    }
    // Drops the arguments and keeps the order. It empties the record just as pushed() does, so a
    // test that needs ids and arguments must call pushed() once and keep the result.
    std::vector<int> pushedIds()
    {
        std::vector<int> ids;
        for (const auto& [id, arguments] : pushed())
            ids.push_back(id);
        return ids;
    }

    MainPageUI* mainPage() const { return static_cast<MainPageUI*>(screen(1)); }
    // Opens the page and throws away what was recorded up to then, including the show event
    // itself, which is among the watched ones. Tests therefore start from an empty record. The
    // view still belongs to its screen.
    MainPageUIView* showMainPage()
    {
        raise(GAME_EVENT_MAINPAGE_SHOW);
        pushed();
        return mainPage()->view();
    }

    std::unique_ptr<DataPool> pool;
    // Borrowed from the player object in the pool, and valid only as long as the pool is.
    PlayerData* player = nullptr;

private:
    // Only these ids are recorded. An expectation that nothing was pushed covers no others;
    // GAME_EVENT_MAINPAGE_UPDATA, for one, is absent, so raising it adds no entry of its own. Add
    // an id here before a test expects it.
    static constexpr GAME_EVENT_ID WATCHED[] = {
        GAME_EVENT_TIP_UPDATA,           GAME_EVENT_MODAL_DIALOG_SHOW, GAME_EVENT_MESSAGE_SHOW,
        GAME_EVENT_RECHARGE_SHOW,        GAME_EVENT_USER_INFO_SHOW,    GAME_EVENT_COLLECTION_ACTIVITY_SHOW,
        GAME_EVENT_TEAMLIST_SHOW,        GAME_EVENT_LEVELLIST_SHOW,    GAME_EVENT_ACTIVITY_QIYU_SHOW,
        GAME_EVENT_SECRETSTORE_SHOW,     GAME_EVENT_INHERIT_SHOW,      GAME_EVENT_HERO_OPERATE_SHOW,
        GAME_EVENT_ACHIEVEMENTVIEW_SHOW, GAME_EVENT_TASKINFO_SHOW,     GMAE_EVENT_EQUIP_STRENGTHEN_SHOW,
        GAME_EVENT_BAGOWN_SHOW,          GAME_EVENT_CHATMESSAGE_SHOW,  GAME_EVENT_CHATMESSAGE_UPDATA,
        GAME_EVENT_MAINPAGE_SHOW,
    };

    // Copies the id and arguments, so the record does not depend on the event living on after its
    // delivery.
    static void heard(const tGameEventData* event, std::uintptr_t user)
    {
        reinterpret_cast<HomeStage*>(user)->m_pushed.emplace_back(event->id(), event->arguments);
    }

    // Filled by heard() during a tick and emptied by pushed().
    std::vector<Pushed> m_pushed;
};

} // namespace zelt::testing
