/*
 * Builds the arena's ranking list and handles the taps on its rows. Each full update throws the
 * list away and makes it anew from the arena model: the top players if the own rank lies beyond
 * them, then the rivals, with the own row set among them by rank. Rows pass their taps back by the
 * player's guid, to look at that player or to challenge them. A challenge with no tries left goes
 * through a dialog, whose answer arrives in dialogDidClick and leads to the challenge or to a
 * second dialog about gems.
 */
#include "screens/social/RankListUI.h"

#include "base/Format.h"
#include "engine/Sprite.h"
#include "logic/SendLogicPacket.h"
#include "model/HandOver.h"
#include "model/SportsData.h"
#include "screens/social/SocialPlayer.h"
#include "screens/social/SocialScreens.h"
#include "screens/social/SocialTexts.h"
#include "ui/CountdownLabel.h"
#include "ui/StandardRow.h"

namespace zelt {
namespace {

using social::SocialText;
// Row distances are shares of the window height, counted down from the top of the list's content.
constexpr float ROW_STEP = 0.14f;
constexpr float FIRST_ROW = 0.063f;
constexpr Color3B REWARD_COLOUR{0, 255, 0};
constexpr Color3B OWN_COLOUR = kit::AMBER;

SportsData* arena()
{
    DataPool* pool = DataPool::GetSingleton();
    return pool ? pool->getSportsData() : nullptr;
}

// Copies what a row shows out of the model. Of each hero only the table id is taken.
Opponent opponentOf(const Competitor& rival)
{
    Opponent who;
    who.guid = rival.getGuid();
    who.name = rival.getName();
    who.rankText = social::text(SocialText::RankWord) + std::to_string(rival.getRank());
    who.level = rival.getLevel();
    who.vipLevel = rival.getVipLvl();
    for (const CompetitorHero& hero : rival.getHeros())
        who.heroIds.push_back(hero.tableId);
    return who;
}

} // namespace

std::shared_ptr<RankListUIView> RankListUIView::create()
{
    auto view = std::make_shared<RankListUIView>();
    view->m_scale = kit::uiScale();
    return view;
}

void RankListUIView::bind(LayoutBinder& layout)
{
    bindBars(layout);
    layout.member("mTiTle", mTiTle);
    layout.member("mInfo", mInfo);
    layout.member("mAction1", mAction1);
    layout.member("rankNode", rankNode);
    layout.onTap("onButtonClose", &RankListUIView::onButtonRankBack);
}

void RankListUIView::onLayoutLoaded()
{
    slideIn(rankNode.get(), mAction1.get());
    onDataUpdate(false);
}

void RankListUIView::onDataUpdate(bool full)
{
    // The navigation bar stands here dimmed and takes no touches: this screen is left by its own back button.
    refreshBars(false);
    if (!full)
        return;
    // The origin is set before any row can offer a challenge, and even if there is no arena model
    // to draw.
    if (DataPool* pool = DataPool::GetSingleton())
        pool->m_battleFrom = BATTLE_FROM_ARENA;
    if (m_list)
        m_list->removeFromParent();
    m_list.reset();
    m_rows.clear();
    m_ownRow = -1;
    const SportsData* model = arena();
    if (!model)
        return;
    const int rank = model->GetRank();
    if (mTiTle)
        mTiTle->setString(formatText("%d", rank));
    if (mInfo)
        mInfo->setString(formatText("%d", model->GetChallengeCountRemain()));

    const bool showTop = rank > TOP;
    // The one added is the own row, which is made exactly once. Ten top rows and five rivals give
    // 16 rows, so the content is 2.24 window heights tall.
    const size_t count = (showTop ? model->getTop10().size() : 0) + model->getCompetitor().size() + 1;
    const Size window = kit::windowSize();
    const float W = window.width, H = window.height;
    m_list = ScrollList::create({W, 0.54f * H}, H * static_cast<float>(count) * ROW_STEP);
    m_list->setPosition({0.02f * W, 0.16f * H});
    m_list->setName("arena-list");
    // A long list stops at its ends rather than springing back from past them.
    m_list->setBounceable(false);
    const float C = m_list->contentHeight();
    // Row 0 is centred 0.063 of the window height below the content's top and row 2 at 0.343.
    // Heights grow upwards, hence the subtraction.
    const auto rowCentre = [&](size_t i) { return Vec2{0.485f * W, C - (FIRST_ROW + ROW_STEP * float(i)) * H}; };

    size_t row = 0;
    if (showTop)
        for (const auto& top : model->getTop10())
            addRivalRow(*top, rowCentre(row++), true);
    for (const auto& rival : model->getCompetitor()) {
        // The own row goes before the first rival whose rank number is not smaller: at rank 50
        // among 40, 45 and 52 it comes third. This relies on the rivals being sorted by rank. Top
        // rows count in the index too.
        if (m_ownRow < 0 && rival->getRank() >= rank) {
            m_ownRow = static_cast<int>(row);
            createMySelf(rowCentre(row++), m_list->menu(), m_list->content());
        }
        addRivalRow(*rival, rowCentre(row++), false);
    }
    // If every rival ranks ahead, or there are none, the own row closes the list, in the place
    // counted for it. The list then opens at its top.
    const bool placed = m_ownRow >= 0;
    if (!placed) {
        m_ownRow = static_cast<int>(row);
        createMySelf(rowCentre(row), m_list->menu(), m_list->content());
    }
    // The list opens on the own row, a frame and a half above the bottom; or at its top.
    const auto frame = kit::picture(row::BACKGROUND);
    if (placed && m_ownRow != 0 && frame)
        m_list->showAt(rowCentre(size_t(m_ownRow)).y, 1.5f * frame->contentSize().height);
    else
        m_list->showTop();
    if (rankNode)
        rankNode->addChild(m_list);
}

void RankListUIView::addRivalRow(const Competitor& rival, Vec2 centre, bool top)
{
    // The handlers keep the guid and not the reference, which need not outlive this call. They
    // hold the view weakly, since the view owns the list they live in.
    const uint64_t guid = rival.getGuid();
    m_rows.push_back(guid);
    const std::weak_ptr<RankListUIView> self = std::static_pointer_cast<RankListUIView>(shared_from_this());
    OpponentRowOptions options;
    // The player's own entry, when it turns up here, gets no button to view it.
    if (guid != social::selfGuid()) {
        options.onView = [self, guid](MenuItem&) {
            if (const auto view = self.lock())
                view->detailCallBack(guid);
        };
        options.viewDy = top ? 0 : 0.026f;
        // A rival's row also holds the challenge button, so its view button is smaller and
        // shifted.
        options.viewScale = top ? 0.9f : 0.7f;
        options.viewName = formatText("%s%d", top ? "top-view-" : "rival-view-", rival.getRank());
    }
    if (!top) {
        // A challenge at the end of a drag of the list is no challenge.
        options.onChallenge = m_list->guarded([self, guid](MenuItem&) {
            if (const auto view = self.lock())
                view->itemCallBack(guid);
        });
        options.challengeName = formatText("rival-challenge-%d", rival.getRank());
    }
    addOpponentRow(m_list->content(), m_list->menu(), centre, opponentOf(rival), options);
}

void RankListUIView::createMySelf(Vec2 centre, Menu& menu, Node& layer)
{
    // The 0 stands for the own row, so that m_rows has one entry a row, in the order shown, and
    // m_rows[m_ownRow] is 0.
    m_rows.push_back(0);
    const Size window = kit::windowSize();
    const PlayerData* me = social::player();
    const SportsData* model = arena();
    Opponent own;
    own.name = me ? me->getName() : "";
    own.rankText = social::text(SocialText::RankWord) + std::to_string(model ? model->GetRank() : -1);
    own.level = me ? me->GetLevel() : 0;
    own.vipLevel = me ? me->GetVipLevel() : 0;
    // No handlers are set, so the own row offers neither view nor challenge. The heroes are left
    // out, and the reward and the countdown stand in the frame instead.
    OpponentRowOptions options;
    options.levelColour = OWN_COLOUR;
    options.showHeroes = false;
    addOpponentRow(layer, menu, centre, own, options);

    const Vec2 frameAt = centre + Vec2{0.005f * window.width, 0};
    if (SpritePtr frame = kit::picture("QV_info_frame.png")) {
        frame->setPosition(frameAt);
        frame->setScale(1.1f * m_scale, m_scale);
        layer.addChild(frame, 1);
    }
    auto reward =
        row::text(layer, model ? model->GetAwards() : "", frameAt, 0.5f, REWARD_COLOUR, 24, kit::BODY_FONT, 2);
    reward->setScale(m_scale);
    auto countdown = CountdownLabel::create(
        social::text(SocialText::WelfareIn),
        [] {
            // The model is fetched at each call, as the label may outlast a pointer taken now.
            // Negative time is raised to 0 before the cast, which would turn -5 into 4294967291.
            const SportsData* data = arena();
            return data ? static_cast<unsigned>(std::max(0, data->GetWelfareCD())) : 0u;
        },
        kit::BOLD_FONT, 24);
    countdown->setColor(kit::AMBER);
    countdown->setScale(m_scale);
    countdown->setPosition(centre + Vec2{-0.01f * window.width, -0.04f * window.height});
    layer.addChild(countdown, 2);
    m_countdown = countdown;
}

void RankListUIView::itemCallBack(uint64_t rival)
{
    const SportsData* model = arena();
    if (!model)
        return;
    if (model->GetChallengeCountRemain() < 1) {
        // The rival is remembered because the dialog's answer brings back only the dialog. A guid
        // of 0 is never sent, here or from the dialog.
        m_dialogRival = rival;
        if (auto dialog =
                ModalDialogView::createDialog(social::text(SocialText::NoChallengesLeft), this, DIALOG_CONFIRM_BACK)) {
            dialog->setTag(NO_TRIES_DIALOG);
            addChild(dialog, DIALOG_Z);
        }
    } else if (rival) {
        SendLogicPacket::ChallengeArena(rival);
    }
    kit::clickSound();
}

void RankListUIView::detailCallBack(uint64_t rival)
{
    SendLogicPacket::AskArenaDetail(rival);
}

void RankListUIView::onButtonRankBack(Node*)
{
    // This screen is closed first, then the one that takes its place is asked for.
    kit::pushEvent(GAME_EVENT_RANKLIST_CLOSE);
    kit::pushEvent(GAME_EVENT_ACTIVITY_QIYU_SHOW);
    kit::clickSound();
}

void RankListUIView::dialogDidClick(int, ModalDialogView* dialog)
{
    if (!dialog)
        return;
    // Both dialogs answer here and are told apart by their tag.
    if (dialog->tag() == NO_TRIES_DIALOG) {
        const PlayerData* me = social::player();
        if (!me || me->GetGem() <= CHALLENGE_PRICE) {
            if (auto gems =
                    ModalDialogView::createDialog(social::text(SocialText::NotEnoughGems), this, DIALOG_CONFIRM_BACK)) {
                // This dialog is added while the first is still open, so it has a z-order of its
                // own. The first one closes at the end of this method.
                gems->setTag(NO_GEMS_DIALOG);
                addChild(gems, GEMS_DIALOG_Z);
            }
        } else if (m_dialogRival) {
            SendLogicPacket::ChallengeArena(m_dialogRival);
        }
    } else if (dialog->tag() == NO_GEMS_DIALOG) {
        kit::pushEvent(GAME_EVENT_RECHARGE_SHOW);
    }
    dialog->closeDialogView();
}

const ScreenDescription RankListUI::DESCRIPTION = {
    .className = "RankListUI",
    .group = 1,
    .layout = "RankList.layout",
    .viewClass = "RankListUIView",
    .show = GAME_EVENT_RANKLIST_SHOW,
    .close = GAME_EVENT_RANKLIST_CLOSE,
    .refresh = GAME_EVENT_RANKLIST_UPDATA,
};

ScreenFactory rankListScreen()
{
    return screenOfClass<RankListUI>();
}

} // namespace zelt
