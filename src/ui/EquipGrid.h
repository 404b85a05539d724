#pragma once

#include "engine/Node.h"
#include "ui/EquipBtn.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zelt {

class ItemEquip;

/// One page of equipment as a grid of icon buttons, with its pager and the ticks of a selection: the put-on
/// picker, the equipment list and the upgrade screen show their pieces through it. It holds the pieces by GUID and
/// looks each up when it builds a page, so a piece the bag has destroyed meanwhile is simply not drawn.
class EquipGrid : public Node {
public:
    struct Shape {
        int columns = 5;
        int rows = 4;
        /// The box of the grid, in points.
        Size size;
        /// Moves every button up by this much within its cell.
        float lift = 0;
    };
    /// What a button shows beyond its frame, icon and refine badge.
    struct Marks {
        bool worn = false;
        /// A tick that can be shown, and whether it is shown.
        bool tickable = false;
        bool ticked = false;
    };
    using Tap = std::function<void(uint64_t guid, size_t index, EquipBtn& button)>;
    using MarksOf = std::function<Marks(const ItemEquip& piece, size_t index)>;

    static std::shared_ptr<EquipGrid> create(const Shape& shape);

    /// The pieces in list order, and the page to show of them (clamped to the page count); builds it.
    void setPieces(std::vector<uint64_t> guids, int page);
    const std::vector<uint64_t>& pieces() const { return m_guids; }
    /// Shows `page` (from 1), clamped to 1 .. the page count.
    void showPage(int page);
    void nextPage() { showPage(m_page + 1); }
    void previousPage() { showPage(m_page - 1); }
    int page() const { return m_page; }
    int pageCount() const;
    int perPage() const { return m_shape.columns * m_shape.rows; }
    /// "page/pages".
    std::string pageLabel() const;

    void setTap(Tap tap) { m_tap = std::move(tap); }
    void setMarks(MarksOf marks) { m_marks = std::move(marks); }
    /// The buttons of the page shown, in cell order; named "<prefix>-<cell>" for scripts.
    const std::vector<std::shared_ptr<EquipBtn>>& buttons() const { return m_buttons; }
    void setNamePrefix(std::string prefix) { m_prefix = std::move(prefix); }
    /// The piece of a GUID in the bag, or null once it is gone.
    static ItemEquip* lookUp(uint64_t guid);

private:
    void build();

    Shape m_shape;
    std::vector<uint64_t> m_guids;
    int m_page = 1;
    Tap m_tap;
    MarksOf m_marks;
    std::string m_prefix = "cell";
    std::vector<std::shared_ptr<EquipBtn>> m_buttons;
};

} // namespace zelt
