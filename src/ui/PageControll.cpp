/*
 * Builds one dot sprite per page and marks the current page by swapping textures between dots. The
 * dot at an index stands for the page of that index, and page 0 starts as the selected one.
 */
#include "ui/PageControll.h"

#include "ui/Kit.h"
#include "ui/LoadPvrCczImage.h"

namespace zelt {

std::shared_ptr<PageControll> PageControll::create(const std::string& selected, const std::string& normal, int count,
                                                   Size box)
{
    auto control = std::make_shared<PageControll>();
    control->m_selected = selected;
    control->m_normal = normal;
    control->m_pageCount = count;
    control->m_box = box;
    control->build();
    return control;
}

std::shared_ptr<PageControll> PageControll::create()
{
    return std::make_shared<PageControll>();
}

void PageControll::build()
{
    if (m_pageCount <= 0)
        return;
    const SpritePtr measure = Sprite::create(m_selected);
    const float width = measure ? measure->contentSize().width : 0;
    const float spacing = SPACING * width;
    // Centres the row: 5 dots 20 wide in a box of 300 have a spacing of 30 and start at (300 -
    // 120) / 2 = 90.
    const float start = (m_box.width - static_cast<float>(m_pageCount - 1) * spacing) * 0.5f;
    for (int i = 0; i < m_pageCount; ++i) {
        SpritePtr dot = Sprite::create(i == 0 ? m_selected : m_normal);
        // A blank sprite holds the place, so dot indices still match page numbers.
        if (!dot)
            dot = Sprite::create();
        dot->setPosition(start + static_cast<float>(i) * spacing, m_box.height * 0.5f);
        dot->setScale(kit::uiScale());
        addChild(dot);
        m_dots.push_back(std::move(dot));
    }
}

void PageControll::setPageNum(int page)
{
    // A control made without pages has a count of 0, so it returns here.
    if (page < 0 || page >= m_pageCount || page == m_currentPage || m_dots.size() != static_cast<size_t>(m_pageCount))
        return;
    LoadPvrCczImage& images = *LoadPvrCczImage::GetSingleton();
    if (const TexturePtr selected = images.addImage(m_selected))
        m_dots[static_cast<size_t>(page)]->setTexture(selected);
    if (const TexturePtr normal = images.addImage(m_normal))
        m_dots[static_cast<size_t>(m_currentPage)]->setTexture(normal);
    m_currentPage = page;
}

} // namespace zelt
