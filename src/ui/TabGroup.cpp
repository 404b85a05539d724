/*
 * Keeps one current index over weakly held buttons and sets their enabled state from it; `tap`
 * goes through `select` and then tells the owner.
 */
#include "ui/TabGroup.h"

namespace zelt {

int TabGroup::add(const std::shared_ptr<MenuItem>& button, bool ownTaps)
{
    const int index = size();
    m_tabs.push_back(button);
    // The callback keeps the group's bare address, so the group must neither move nor die while
    // the button can be tapped.
    if (button && ownTaps)
        button->setCallback([this, index](MenuItem&) { tap(index); });
    if (m_current < 0)
        select(index);
    else if (button)
        button->setEnabled(true);
    return index;
}

void TabGroup::select(int tab)
{
    if (tab < 0 || tab >= size())
        return;
    m_current = tab;
    for (int i = 0; i < size(); ++i)
        if (const auto button = m_tabs[size_t(i)].lock())
            button->setEnabled(i != tab);
}

MenuItem* TabGroup::tab(int index) const
{
    return index >= 0 && index < size() ? m_tabs[size_t(index)].lock().get() : nullptr;
}

void TabGroup::tap(int tab)
{
    if (m_locked || tab == m_current)
        return;
    select(tab);
    if (onChanged)
        onChanged(tab);
}

} // namespace zelt
