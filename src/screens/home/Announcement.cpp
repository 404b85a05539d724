/*
 * Scrolls queued notices across the window one at a time and copies each into the chat.
 * playMessage has update(char*) turn the oldest notice into a row of labels on one layer, then
 * posts the text to the chat. The per-frame update slides that layer left, drops labels as they
 * pass, and calls playMessage again once the row is empty. m_busy holds back the next notice
 * meanwhile, and the per-frame update does nothing until update(char*) has run once and set
 * m_started.
 */
#include "screens/home/Announcement.h"

#include "base/Log.h"
#include "game/MainGame.h"
#include "logic/SendLogicPacket.h"
#include "model/ChatData.h"
#include "model/DataPool.h"
#include "model/NoticeData.h"
#include "screens/home/HomeTexts.h"
#include "services/EventSystem.h"
#include "services/UtilTools.h"
#include "ui/Kit.h"

#include <array>
#include <charconv>

namespace zelt {
namespace {

constexpr const char* MOVE = "announcement.move";
constexpr const char* ASK = "announcement.ask";
/// Invisible words that push the first piece beyond the right edge.
constexpr const char* SPACER_TEXT = "这个是中间空格看不见";
// In window widths: in a window 1000 points wide the first visible piece starts at x 1300 on the
// layer.
constexpr float SPACER_WIDTH = 1.3f;
/// A piece goes once its right edge is this far in from the left of the window, as the line's centre sees it.
constexpr float DROP_MARGIN = 100;

constexpr std::array<Color3B, 6> PIECE_COLOURS{{
    {220, 220, 220},
    {50, 220, 50},
    {0, 140, 190},
    {225, 0, 225},
    {255, 165, 0},
    {225, 0, 0},
}};

NoticeData* queue()
{
    const DataPool* pool = DataPool::GetSingleton();
    return pool ? pool->GetNoticeData() : nullptr;
}

int restingHeight()
{
    return static_cast<int>(kit::windowSize().height * Announcement::HEIGHT);
}

// Codes count from 1, so "3" picks the entry at index 2. A code that does not start with a number,
// or lies outside 1 to 6, leaves the label its own colour.
void colour(Label& label, const std::string& code)
{
    int number = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), number);
    if (error == std::errc() && number >= 1 && number <= static_cast<int>(PIECE_COLOURS.size()))
        label.setColor(PIECE_COLOURS[static_cast<size_t>(number - 1)]);
}

} // namespace

std::weak_ptr<Announcement> Announcement::mAnnouncement;

std::shared_ptr<Announcement> Announcement::create()
{
    if (auto kept = mAnnouncement.lock())
        return kept;
    auto marquee = std::make_shared<Announcement>();
    mAnnouncement = marquee;
    return marquee;
}

Announcement* Announcement::GetSingleton()
{
    // The pointer is borrowed: the temporary owner ends with this line, so it stays valid only
    // while the marquee's keeper holds on.
    return mAnnouncement.lock().get();
}

void Announcement::startRun()
{
    schedule(MOVE, [this](float dt) { update(dt); });
    schedule(
        ASK, [this](float dt) { reqMesg(dt); }, ASK_INTERVAL, forever, ASK_INTERVAL);
}

void Announcement::reqMesg(float)
{
    // The marquee runs from the first screen, but the server takes this request only from a player in the world:
    // asked on the road there (a new player choosing a name for five minutes), it would end the connection.
    const MainGame* game = MainGame::GetSingleton();
    // Relies on the order of the states: whatever ranks below the main page counts as not yet in
    // the world.
    if (!game || game->GetGameMainProState() < MainGame::GAME_STATE_MAIN_PAGE)
        return;
    SendLogicPacket::ASKAnnouncement();
}

void Announcement::playMessage()
{
    if (m_busy)
        return;
    NoticeData* notices = queue();
    const std::shared_ptr<Notice> notice = notices ? notices->getMessage() : nullptr;
    if (!notice)
        return;
    // The typed null picks the overload that builds the labels. That call also takes the notice
    // off the queue; the shared pointer held here keeps its text readable for the chat copy below.
    update(static_cast<char*>(nullptr));

    std::vector<std::string> pieces;
    UtilTools::ConvertStringToVector(notice->getMessageName(), pieces, "|");
    Record record;
    record.type = CHAT_TYPE_NOTICE;
    record.senderLow = 1;
    record.senderHigh = 0;
    record.senderName = kit::text(home::AnnouncementSender);
    for (const std::string& piece : pieces)
        record.text += piece;
    log::debug("{}", record.text);
    if (const DataPool* pool = DataPool::GetSingleton(); pool && pool->GetChatData())
        pool->GetChatData()->AddChatMsg(record);
    if (EventSystem* events = EventSystem::GetSingleton())
        events->PushEvent(GAME_EVENT_CHATMESSAGE_UPDATA);
}

void Announcement::Initial()
{
    m_messageLayer = Layer::create();
    addChild(m_messageLayer);
    m_labels.clear();
}

void Announcement::setMessageLayer(int, int y)
{
    if (m_messageLayer)
        m_messageLayer->setPosition(0, static_cast<float>(y));
}

// Sets the label against the right end of the last one. Positions are relative to the layer, so
// dropping labels from the front shifts none of the others.
void Announcement::addTxtLab(const LabelPtr& label)
{
    if (!m_messageLayer || !label)
        return;
    label->setAnchorPoint({0, 0});
    if (m_labels.empty()) {
        label->setPosition(0, 0);
    } else {
        const Label& last = *m_labels.back();
        label->setPosition(last.position().x + last.contentSize().width, 0);
    }
    m_messageLayer->addChild(label);
    m_labels.push_back(label);
    m_busy = 1;
}

void Announcement::update(char*)
{
    if (!m_started) {
        Initial();
        setMessageLayer(0, restingHeight());
        m_started = 1;
        m_busy = 0;
    }
    m_spacer = Label::create(SPACER_TEXT, kit::BOLD_FONT, TEXT_SIZE);
    m_spacer->setDimensions({SPACER_WIDTH * kit::windowSize().width, 0});
    // Hidden, but its width still counts when addTxtLab places the next piece.
    m_spacer->setVisible(false);
    addTxtLab(m_spacer);

    NoticeData* notices = queue();
    const std::shared_ptr<Notice> notice = notices ? notices->getMessage() : nullptr;
    // With nothing queued, the lone spacer still has to scroll off before m_busy clears.
    if (!notice)
        return;
    std::vector<std::string> pieces;
    std::vector<std::string> colours;
    UtilTools::ConvertStringToVector(notice->getMessageName(), pieces, "|");
    UtilTools::ConvertStringToVector(notice->get_colorPic(), colours, "|");
    // A piece without its colour code is left out rather than read past the codes' end.
    for (size_t k = 0; k < pieces.size() && k < colours.size(); ++k) {
        auto label = Label::create(pieces[k], kit::BOLD_FONT, TEXT_SIZE);
        colour(*label, colours[k]);
        addTxtLab(label);
    }
    notices->delYuanSuArr(notice.get());
}

void Announcement::update(float)
{
    if (!m_started)
        return;
    if (m_messageLayer && !m_labels.empty()) {
        // A fixed step per call, whatever time has passed: 90 points a second at 60 frames.
        m_messageLayer->setPosition(m_messageLayer->position().x - STEP, m_messageLayer->position().y);
        const LabelPtr first = m_labels.front();
        // The line is measured from its centre, half a window to the right of its left edge.
        const float x = m_messageLayer->position().x + first->position().x + kit::windowSize().width / 2;
        // A piece 200 points wide goes once x is down to -100. At most one label goes per call.
        if (x <= DROP_MARGIN - first->contentSize().width) {
            first->removeFromParent(true);
            m_labels.erase(m_labels.begin());
        }
        return;
    }
    // Reached on the call after the last label went. The layer must be back at x 0 before a new
    // row is built, or that row would start as far left as the old one ended.
    setMessageLayer(0, restingHeight());
    m_busy = 0;
    if (const NoticeData* notices = queue(); notices && notices->size() > 0)
        playMessage();
}

void Announcement::reset()
{
    // This drops the timers too, so the marquee needs startRun again; clearing m_started makes the
    // next update(char*) build a fresh layer.
    unscheduleAllCallbacks();
    removeAllChildren(true);
    m_messageLayer.reset();
    m_spacer.reset();
    m_labels.clear();
    m_started = 0;
    m_busy = 0;
}

} // namespace zelt
