#pragma once

#include "engine/BitmapLabel.h"
#include "engine/Layer.h"
#include "engine/LayoutBinder.h"
#include "ui/ModalDialogView.h"
#include "ui/OpponentRow.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"
#include "ui/ScrollList.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zelt {

class Competitor;
class CountdownLabel;

/// The arena: the player's rank and challenges left, and a list of the top ten (for a player below them), the
/// rivals the player may challenge and the player's own row with its prize and the welfare countdown, which the
/// list opens on. A challenge starts a fight; the view button asks for a rival's heroes.
class RankListUIView : public ScreenView, public ModalDialogDelegate {
public:
    static constexpr int NO_TRIES_DIALOG = 1000;
    static constexpr int NO_GEMS_DIALOG = 1001;
    static constexpr int DIALOG_Z = 10;
    static constexpr int GEMS_DIALOG_Z = 11;
    /// With no tries left, a challenge is bought with more gems than this.
    static constexpr unsigned CHALLENGE_PRICE = 50;
    /// The top ten are listed only for a player ranked below them.
    static constexpr int TOP = 10;

    static std::shared_ptr<RankListUIView> create();
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();

    void onDataUpdate(bool full) override;
    /// Builds the player's own row about `centre`.
    void createMySelf(Vec2 centre, Menu& menu, Node& layer);
    void itemCallBack(uint64_t rival);
    void detailCallBack(uint64_t rival);
    void onButtonRankBack(Node* sender);
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    ScrollList* list() const { return m_list.get(); }
    /// The row the player's own row took, counted over all rows.
    int ownRow() const { return m_ownRow; }
    /// The rows in order: the rival of each, 0 for the own row.
    const std::vector<uint64_t>& rows() const { return m_rows; }

private:
    void addRivalRow(const Competitor& rival, Vec2 centre, bool top);

    std::shared_ptr<BitmapLabel> mTiTle;
    std::shared_ptr<BitmapLabel> mInfo;
    std::shared_ptr<Layer> mAction1;
    std::shared_ptr<Node> rankNode;
    std::shared_ptr<ScrollList> m_list;
    std::weak_ptr<CountdownLabel> m_countdown;
    std::vector<uint64_t> m_rows;
    int m_ownRow = -1;
    /// The rival a "no tries left" dialog asks about, by identifier: an arena reply may replace the list meanwhile.
    uint64_t m_dialogRival = 0;
    float m_scale = 1;
};

using RankListUIViewLoader = ViewLoader<RankListUIView>;

/// The arena's screen object: shown, rebuilt and closed by its three events.
class RankListUI : public Screen<RankListUIView> {
public:
    static const ScreenDescription DESCRIPTION;
    RankListUI() : Screen(DESCRIPTION) {}
};

} // namespace zelt
