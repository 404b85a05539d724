#pragma once

#include "protocol/Wire.h"

#include <algorithm>
#include <utility>

namespace zelt {

/// A list that travels as a count and that many entries. It holds only what it uses, and never more than Capacity.
/// Emptying it keeps its storage, so that a pooled packet reads the next list of the same length without allocating.
template <class Entry, size_t Capacity, class Count = int32_t>
class BoundedList {
public:
    static constexpr size_t CAPACITY = Capacity;

    BoundedList() = default;
    BoundedList(const BoundedList& other) { *this = other; }
    /// Takes the other list's entries and storage, and leaves it empty.
    BoundedList(BoundedList&& other) noexcept { *this = std::move(other); }
    BoundedList& operator=(BoundedList&& other) noexcept
    {
        if (this != &other) {
            m_entries = std::move(other.m_entries);
            m_size = std::exchange(other.m_size, 0);
            other.m_entries.clear();
        }
        return *this;
    }
    BoundedList& operator=(const BoundedList& other)
    {
        if (this != &other) {
            resize(other.size());
            std::copy(other.begin(), other.end(), m_entries.begin());
        }
        return *this;
    }

    /// False when the list is full.
    bool add(Entry entry)
    {
        if (m_size == Capacity)
            return false;
        resize(m_size + 1);
        m_entries[m_size - 1] = std::move(entry);
        return true;
    }

    void clear() { m_size = 0; }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const Entry& operator[](size_t index) const { return m_entries[index]; }
    Entry& operator[](size_t index) { return m_entries[index]; }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.begin() + static_cast<ptrdiff_t>(m_size); }

    void fields(Wire& wire)
    {
        countField(wire);
        entryFields(wire);
    }

    /// The count alone, for a list whose entries travel further on. Refuses a count the list cannot hold.
    void countField(Wire& wire)
    {
        auto count = static_cast<Count>(m_size);
        wire(count);
        if (!wire.ok())
            return;
        if (std::cmp_less(count, 0) || std::cmp_greater(count, Capacity))
            return wire.fail("a count is negative or above its list's capacity");
        if (wire.isReading()) {
            resize(static_cast<size_t>(count));
            std::fill(m_entries.begin(), m_entries.begin() + static_cast<ptrdiff_t>(m_size), Entry{});
        }
    }

    /// The entries that the count announced.
    void entryFields(Wire& wire)
    {
        for (size_t index = 0; index < m_size && wire.ok(); ++index)
            wire(m_entries[index]);
    }

    bool operator==(const BoundedList& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

private:
    void resize(size_t size)
    {
        if (m_entries.size() < size)
            m_entries.resize(size);
        m_size = size;
    }

    std::vector<Entry> m_entries; // only the first m_size are in the list
    size_t m_size = 0;
};

} // namespace zelt
