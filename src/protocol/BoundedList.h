#pragma once

#include "protocol/Wire.h"

namespace zelt {

/// A list that travels as a count and that many entries. It holds only what it uses, and never more than Capacity.
template <class Entry, size_t Capacity, class Count = int32_t>
class BoundedList {
public:
    /// False when the list is full.
    bool add(Entry entry)
    {
        if (m_entries.size() == Capacity)
            return false;
        m_entries.push_back(std::move(entry));
        return true;
    }

    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const Entry& operator[](size_t index) const { return m_entries[index]; }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    void fields(Wire& wire)
    {
        auto count = static_cast<Count>(size());
        wire(count);
        if (static_cast<size_t>(count) > Capacity)
            return wire.fail("a count is negative or above its list's capacity");
        m_entries.resize(count);
        for (Entry& entry : m_entries)
            wire(entry);
    }

private:
    std::vector<Entry> m_entries;
};

} // namespace zelt
