#pragma once

#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace zelt {

/// A row of page dots, centred in a box, that shows which page is current.
class PageControll : public Layer {
public:
    /// Dots stand this many dot widths apart.
    static constexpr float SPACING = 1.5f;

    static std::shared_ptr<PageControll> create(const std::string& selected, const std::string& normal, int count,
                                                Size box);
    static std::shared_ptr<PageControll> create();

    void setPageNum(int page);
    int currentPage() const { return m_currentPage; }
    const std::vector<SpritePtr>& dots() const { return m_dots; }

private:
    void build();

    int m_pageCount = 0;
    std::string m_selected;
    std::string m_normal;
    Size m_box;
    std::vector<SpritePtr> m_dots;
    int m_currentPage = 0;
};

} // namespace zelt
