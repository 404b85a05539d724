#pragma once

#include "engine/Label.h"
#include "engine/Node.h"
#include "ui/ScrollViewPage.h"

#include <functional>
#include <memory>
#include <vector>

namespace zelt {

/// A paged grid of cells that the player ticks: `columns` by `rows` cells a page, turned by flicking. Only the
/// page in view and its neighbours are built, so a list of thousands opens as fast as one of twelve; ticks are
/// kept by index whether their page is built or not. A tap on a cell is reported by its index; the end of a drag
/// is not a tap. The page label, when one is given, reads "page/pages".
class PickGrid : public Node, public ScrollViewPageDelegate {
public:
    static constexpr const char* TICK = "QV_DuiHao.png";
    /// The pages built on either side of the one in view.
    static constexpr int NEAR_PAGES = 1;
    static constexpr int TICK_Z = 10;

    struct Shape {
        int columns = 6;
        int rows = 2;
        /// The size of a page, which is also the window onto the pages.
        Size pageSize;
        /// The paged view's touch priority.
        int priority = 0;
        const char* tick = TICK;
        /// The tick's scale, against the layout scale.
        float tickScale = 1;
    };
    /// Builds the node of cell `index`, which the grid centres in its place; null leaves the place empty.
    using CellBuilder = std::function<NodePtr(int index)>;

    static std::shared_ptr<PickGrid> create(const Shape& shape, int count, CellBuilder build);

    /// Told the index of a tapped cell.
    std::function<void(int index)> onTap;
    /// Told the page the grid comes to rest on.
    std::function<void(int page)> onPage;

    int count() const { return m_count; }
    int pageCount() const;
    int currentPage() const { return m_page; }
    int perPage() const { return m_shape.columns * m_shape.rows; }
    /// Turns to a page, building it and its neighbours first.
    void showPage(int page);

    void setTicked(int index, bool ticked);
    bool isTicked(int index) const;
    /// The ticked cells in index order.
    std::vector<int> ticked() const;
    void clearTicks();

    /// The label that shows the page; held weakly.
    void setPageLabel(const LabelPtr& label);

    /// The built node of cell `index`, null when its page is not built.
    Node* cell(int index) const;
    /// The pages that are built now.
    int builtPages() const;
    ScrollViewPage* view() const { return m_view.get(); }
    /// Where cell `slot` of a page stands on its page.
    Vec2 slotCentre(int slot) const;

    void scrollViewInitPage(Node& page, int index) override;
    void scrollViewClick(Vec2 offset, Vec2 touch, Node* page, int index) override;
    void scrollViewScrollEnd(Node* page, int index) override;

private:
    struct Slot {
        std::weak_ptr<Node> cell;
        std::weak_ptr<Node> tick;
    };

    void buildNear(int page);
    void buildPage(int page);
    void dropPage(int page);
    void writeLabel();
    Node* pageNode(int page) const;

    Shape m_shape;
    int m_count = 0;
    int m_page = 0;
    CellBuilder m_build;
    std::shared_ptr<ScrollViewPage> m_view;
    std::vector<bool> m_ticked;
    std::vector<Slot> m_slots;
    std::vector<bool> m_built;
    std::weak_ptr<Label> m_label;
};

} // namespace zelt
