/*
 * Draws the quest list and carries out what its row buttons ask. Each data update copies the quest
 * pointers from the data pool into m_quests and makes a new table, which calls back for its row
 * count and for the content of a row. A row's button leads by quest id to onStatus, which submits
 * a finished quest or goes on through GetEquip to the level list. The callbacks hold the view
 * weakly, since the view itself owns the table they are given to.
 */
#include "screens/social/TaskInfoUI.h"

#include "base/Format.h"
#include "logic/SendLogicPacket.h"
#include "model/CopySceneManager.h"
#include "model/DataPool.h"
#include "model/ItemEquip.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "model/QuestData.h"
#include "screens/social/SocialScreens.h"
#include "screens/social/SocialTexts.h"
#include "services/DataBaseSystem.h"
#include "tables/rows/Equip.h"
#include "ui/EquipBtn.h"
#include "ui/ItemLookup.h"
#include "ui/MenuEx.h"
#include "ui/Pictures.h"
#include "ui/StandardRow.h"

#include <algorithm>

namespace zelt {
namespace {

using social::SocialText;
// The status decides the right side of a row: unset draws no button, claimed a disabled one, done
// one that submits the quest, and other values one that goes to the stage.
constexpr int STATUS_UNSET = -1;
constexpr int STATUS_DONE = 2;
constexpr int STATUS_CLAIMED = 4;
constexpr Color3B DESCRIPTION_COLOUR = kit::LIME;
constexpr Color3B PROGRESS_COLOUR{255, 255, 255};
constexpr float BUTTON_SCALE = 0.8f;
/// The jump of a quest to its stage; kind 0 names an altar.
constexpr int JUMP_TO_STAGE = 1;
// Altars are numbered from 0, so GetEquip accepts 0 to 4 and ignores the rest.
constexpr int LAST_ALTAR = 4;
constexpr mMainNavgType NAVIGATION_CAMPAIGN = static_cast<mMainNavgType>(2);
/// Another player's piece: the equipment information offers nothing to do with it.
constexpr mEquipInfo FROM_OTHER_PLAYER = static_cast<mEquipInfo>(3);
constexpr const char* GO = "QV_TxtGO.png";
constexpr const char* CLAIM = "QV_Txt_LingQu.png";
constexpr const char* CLAIMED = "QV_Txt_posted.png";
constexpr const char* CLAIMED_BUTTON = "QV_ComTwoBtn_Gray.png";

/// The word before the reward: the prize text without its colon.
std::string rewardWord()
{
    std::string word = social::text(SocialText::PrizeWord);
    // Spaces and colons are stripped in whatever order they end the text, so "Prize : " gives
    // "Prize". The test for empty comes first because back() on an empty string is undefined.
    while (!word.empty() && (word.back() == ' ' || word.back() == ':'))
        word.pop_back();
    return word;
}

/// One display piece for each equipment id, made once and kept by the object manager.
ItemEquip* displayPiece(int tableId)
{
    DataPool* pool = DataPool::GetSingleton();
    ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    // A negative id is turned away before the cast, which would make a huge table id of it.
    if (!objects || tableId < 0)
        return nullptr;
    const auto id = static_cast<unsigned>(tableId);
    // Looking the piece up first lets later rebuilds of the list reuse it instead of creating one
    // for each drawn row.
    Item* item = objects->FindFakeItem(id, ObjectManager::FAKE_EQUIP);
    if (!item)
        item = objects->CreateFakeItem(id, ObjectManager::FAKE_EQUIP);
    // The cast gives null for a null item and for one that is not equipment; itemInfoCallBack
    // ignores a null piece.
    return dynamic_cast<ItemEquip*>(item);
}

} // namespace

std::shared_ptr<taskInfoUIView> taskInfoUIView::create()
{
    auto view = std::make_shared<taskInfoUIView>();
    view->m_scale = kit::uiScale();
    return view;
}

void taskInfoUIView::bind(LayoutBinder& layout)
{
    bindBars(layout);
    layout.member("mMission", mMission);
    layout.member("mAction", mAction);
    layout.member("mAction1", mAction1);
    layout.onTap("backbtn", &taskInfoUIView::onButtonBack);
}

void taskInfoUIView::onLayoutLoaded()
{
    slideIn(mAction.get(), mAction1.get());
}

// The flag is ignored, so a partial update rebuilds the list just as a full one does.
void taskInfoUIView::onDataUpdate(bool)
{
    refreshBars();
    if (mMission)
        mMission->setScale(0.95f);
    // Refilled before the table is made, because the table's callbacks read m_quests. Without a
    // pool or quest data it stays empty and the table has no rows. The pointers are borrowed from
    // QuestData and are good for as long as it keeps those quests.
    m_quests.clear();
    const DataPool* pool = DataPool::GetSingleton();
    if (const QuestData* data = pool ? pool->getQuestData() : nullptr)
        for (const auto& quest : data->getQuest())
            m_quests.push_back(quest.get());
    // The previous table has to leave its layer, or the new one would be drawn together with it.
    if (m_table)
        m_table->removeFromParent();
    const Size window = kit::windowSize();
    // shared_from_this needs the view to be owned by a shared_ptr already, which create()
    // provides.
    const std::weak_ptr<taskInfoUIView> self = std::static_pointer_cast<taskInfoUIView>(shared_from_this());
    // The table is 0.545 H high and a row 0.135 H, so about four rows show at once and the others
    // are reached by scrolling.
    m_table = TableList::create(
        {window.width, 0.545f * window.height}, {0.98f * window.width, 0.135f * window.height},
        [self] {
            const auto view = self.lock();
            return view ? static_cast<unsigned>(view->m_quests.size()) : 0u;
        },
        [self](TableViewCell& cell, unsigned index) {
            if (const auto view = self.lock())
                view->buildCell(cell, index);
        });
    m_table->setPosition({0, 0.158f * window.height});
    m_table->setName("quest-list");
    if (mAction)
        mAction->addChild(m_table, 1);
}

void taskInfoUIView::buildCell(TableViewCell& cell, unsigned index)
{
    // An index past the end leaves the cell blank instead of reading outside m_quests.
    const Quest* quest = index < m_quests.size() ? m_quests[index] : nullptr;
    if (!quest)
        return;
    const Size window = kit::windowSize();
    const float W = window.width, H = window.height;
    // Positions are measured from the middle of the row, half of its 0.135 H up. On a window 1000
    // wide the icon is at 500 - 380 = 120, the texts at 500 - 280 = 220 and the button at 500 +
    // 350 = 850.
    const Vec2 q{W / 2, 0.0675f * H};
    const Vec2 I = q + Vec2{-0.38f * W, 0};
    const Vec2 B = q + Vec2{0.35f * W, 0};
    const Vec2 D = q + Vec2{-0.28f * W, 0.03f * H};
    auto menu = MenuEx::create(MenuEx::CELL_PRIORITY);
    menu->setPosition({0, 0});
    row::background(cell, q, {0.98f * W, 0.135f * H});

    const bool gold = quest->getAwardgold() > 0;
    const bool jewels = quest->getJewelNum() > 0;
    const int equipId = quest->getEquipID();
    // Empty for an id of 0 or less and for an id the table lacks, so the steps below test the
    // piece and not the id.
    const auto piece = equipId > 0 ? findRow<EquipTable>(equipId) : std::nullopt;
    const int quality = piece ? piece->quality() : 1;
    // Gold takes the plain frame even when the quest names a piece too, in step with the reward
    // text, where gold also comes first.
    const std::string frame = piece && !gold ? qualityFrame(quality) : row::ITEM_FRAME;
    if (SpritePtr frameSprite = kit::picture(frame)) {
        frameSprite->setPosition(I);
        frameSprite->setScale(m_scale * 0.8f);
        cell.addChild(frameSprite, 1);
    }
    if (gold || jewels) {
        if (SpritePtr icon = kit::picture(quest->getIcon())) {
            icon->setPosition(I);
            icon->setScale(m_scale * 0.8f);
            cell.addChild(icon, 2);
        }
    } else if (piece) {
        if (auto button = EquipBtn::createInst(quality, std::string(piece->icon()), 1)) {
            // The button's callback keeps this raw pointer, so it relies on the object manager
            // keeping the piece while the row exists.
            ItemEquip* display = displayPiece(equipId);
            const std::weak_ptr<taskInfoUIView> self = std::static_pointer_cast<taskInfoUIView>(shared_from_this());
            button->setSelector([self, display](EquipBtn&) {
                if (const auto view = self.lock())
                    view->itemInfoCallBack(display);
            });
            button->setPosition(I);
            button->setScale(button->scaleX() * 0.8f);
            cell.addChild(button, 2);
        }
    }

    auto description = row::text(cell, quest->getDesc(), D, 0, DESCRIPTION_COLOUR);
    // A long description is drawn smaller rather than under the button.
    kit::fitInto(*description, {0.52f * W, 0});
    // The three text lines are 0.036 H apart: on a window 1000 high they lie at 97.5, 61.5 and
    // 25.5 within a row of 135.
    row::text(cell, social::text(SocialText::Progress) + kit::progressText(quest->getDoneNum(), quest->getNum()),
              D + Vec2{0, -0.036f * H}, 0, PROGRESS_COLOUR, 22);
    std::string what;
    int count = 1;
    // Gold goes before a piece and a piece before jewels. A piece keeps the count of 1; a quest
    // with neither gold nor a piece gets the jewels text.
    if (gold) {
        what = social::text(SocialText::GoldWord);
        count = quest->getAwardgold();
    } else if (piece) {
        what = std::string(piece->name());
    } else {
        what = social::text(SocialText::Jewels);
        count = quest->getJewelNum();
    }
    auto reward = row::text(cell, formatText(social::text(SocialText::RewardFormat), rewardWord(), what, count),
                            D + Vec2{0, -0.072f * H}, 0, kit::IVORY, 22);
    if (piece && !gold)
        reward->setColor(qualityColour(quality));

    const int status = quest->getStatus();
    const int id = quest->getId();
    if (status == STATUS_CLAIMED) {
        // The button is disabled and has no callback, so a claimed quest cannot be submitted again
        // from here.
        if (auto done = MenuItemImage::create(CLAIMED_BUTTON, CLAIMED_BUTTON)) {
            done->setPosition(B);
            done->setScale(BUTTON_SCALE * m_scale);
            done->setEnabled(false);
            menu->addItem(done, 9);
        }
        if (SpritePtr caption = kit::picture(CLAIMED)) {
            caption->setPosition(B);
            caption->setScale(m_scale * BUTTON_SCALE);
            cell.addChild(caption, row::CAPTION_Z);
        }
    } else if (status != STATUS_UNSET) {
        const std::weak_ptr<taskInfoUIView> self = std::static_pointer_cast<taskInfoUIView>(shared_from_this());
        const std::weak_ptr<TableList> list = m_table;
        // The callback captures the id, not the index or the quest pointer, because an update may
        // refill m_quests between drawing and tap. A release that ends a scroll of the table is
        // not taken as a tap.
        auto button = row::button(*menu, cell, B, status == STATUS_DONE ? CLAIM : GO, BUTTON_SCALE * m_scale,
                                  [self, list, id](MenuItem&) {
                                      const auto view = self.lock();
                                      const auto table = list.lock();
                                      if (view && !(table && table->dragged()))
                                          view->onStatus(id);
                                  });
        if (button.item)
            button.item->setName(formatText("quest-%d", id));
    }
    cell.addChild(menu, 5);
}

void taskInfoUIView::onStatus(int questId)
{
    // The quest is looked up afresh, so a tap on one that has left the list does nothing, and the
    // status tested next is the present one and not the one the row was drawn with.
    const auto quest = std::ranges::find(m_quests, questId, &Quest::getId);
    if (quest == m_quests.end())
        return;
    kit::clickSound();
    if ((*quest)->getStatus() == STATUS_DONE)
        return SendLogicPacket::SubmitQuest(questId);
    GetEquip(JUMP_TO_STAGE, (*quest)->getCopySceneId());
}

void taskInfoUIView::GetEquip(int kind, int id)
{
    DataPool* pool = DataPool::GetSingleton();
    if (!pool)
        return;
    // Kind 0 records the altar in the player's data and opens no screen; without a local player it
    // does nothing.
    if (kind == 0) {
        if (id >= 0 && id <= LAST_ALTAR)
            if (ObjectManager* objects = pool->getObjectManager(); objects && objects->getSelf())
                objects->getSelf()->playerData()->SetSacrificeID(id);
        return;
    }
    CopySceneManager* map = pool->getCopySceneManager();
    CopySceneGroup* chapter = nullptr;
    // The search also sets the chapter through its second argument, and both must be found to go
    // on.
    CopyScene* stage = map ? map->findCopySceneByID(id, chapter) : nullptr;
    // Capturing this is enough, as the lambda is called before GetEquip returns and is stored
    // nowhere.
    const auto closed = [this] {
        if (auto dialog = ModalDialogView::createDialog(social::text(SocialText::ChapterClosed), this, DIALOG_CONFIRM))
            addChild(dialog, DIALOG_Z);
    };
    if (!stage || !chapter || !chapter->isEnable())
        return closed();
    // Status 0 means closed once the chapter's stages were asked for; before that it may just mean
    // that they have not come. So 0 with asked ends here, 0 without asked goes on and sends the
    // request, and another status goes on without one.
    if (stage->getStatus() == 0 && chapter->isAsked())
        return closed();
    // A chapter whose stages were not asked for yet is asked now, and the map opens on it as they come.
    if (stage->getStatus() == 0)
        SendLogicPacket::askSceneList(chapter->getGroupID(), false);
    // Chapter and stage are stored before the event is pushed, since the event itself carries
    // neither.
    map->setCurSceneGroup(chapter);
    map->setCurScene(stage);
    kit::pushEvent(GAME_EVENT_LEVELLIST_SHOW);
    pool->setMainNavgShowUI(NAVIGATION_CAMPAIGN);
}

void taskInfoUIView::itemInfoCallBack(ItemEquip* piece)
{
    DataPool* pool = DataPool::GetSingleton();
    if (!piece || !pool)
        return;
    // The event has no argument, so the piece and where it comes from are left in the pool first.
    pool->setItemEquip(piece);
    // The reward is no piece of the player's: the information offers no wearing or strengthening.
    pool->setComfromWhere(FROM_OTHER_PLAYER);
    kit::pushEvent(GEME_EVENT_EQUIP_ADRON_CLOSE);
    kit::pushEvent(GAME_EVENT_EQUIP_INFO_SHOW);
}

void taskInfoUIView::onButtonBack(Node*)
{
    kit::pushEvent(GAME_EVENT_MAINPAGE_SHOW);
    kit::clickSound();
}

// Designated initialisers must keep the order in which ScreenDescription declares its fields;
// those left out here, such as close, take their defaults.
const ScreenDescription taskInfoUI::DESCRIPTION = {
    .className = "taskInfoUI",
    .group = 0,
    .layout = "taskinfo.layout",
    .viewClass = "taskinfoUIView",
    .show = GAME_EVENT_TASKINFO_SHOW,
    .refresh = GAME_EVENT_TASKINFO_UPDATA,
    .guide = true,
};

ScreenFactory taskInfoScreen()
{
    return screenOfClass<taskInfoUI>();
}

} // namespace zelt
