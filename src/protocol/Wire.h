#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace zelt {

class Wire;

/// A record lists its fields once, in wire order; reading and writing both come from that list.
template <class T>
concept WireRecord = requires(T record, Wire& wire)
{
    record.fields(wire);
};

/// Moves fields between records and the body of one frame. A reader never leaves that body: the first field that
/// does not fit fails it, and nothing after that field moves.
class Wire {
public:
    static Wire reading(std::span<const uint8_t> body) { return {body, nullptr}; }
    static Wire writing(std::vector<uint8_t>& body) { return {{}, &body}; }

    template <class... Fields>
    void operator()(Fields&... fields)
    {
        (move(fields), ...);
    }

    void bytes(void* field, size_t size);

    /// Refuses the whole packet, for a value that the format does not allow.
    void fail(const char* reason);

    bool isReading() const { return !m_output; }
    bool ok() const { return !m_failure; }
    const char* failure() const { return m_failure; }
    size_t offset() const { return m_offset; }

private:
    Wire(std::span<const uint8_t> input, std::vector<uint8_t>* output) : m_input(input), m_output(output) {}

    template <class Number>
    requires std::is_arithmetic_v<Number> || std::is_enum_v<Number>
    void move(Number& number)
    {
        static_assert(std::endian::native == std::endian::little, "the wire is little-endian");
        static_assert(!std::is_same_v<Number, bool>, "not every byte is a valid bool");
        bytes(&number, sizeof number);
    }

    template <WireRecord Record>
    void move(Record& record)
    {
        record.fields(*this);
    }

    template <class Element, size_t Size>
    void move(std::array<Element, Size>& elements)
    {
        if constexpr (std::is_arithmetic_v<Element> && !std::is_same_v<Element, bool>) {
            // Numbers side by side travel as they lie: the wire and the machine are both little-endian.
            static_assert(std::endian::native == std::endian::little, "the wire is little-endian");
            bytes(elements.data(), sizeof elements);
        } else {
            for (Element& element : elements)
                move(element);
        }
    }

    std::span<const uint8_t> m_input;
    std::vector<uint8_t>* m_output;
    size_t m_offset = 0;
    const char* m_failure = nullptr;
};

inline void Wire::bytes(void* field, size_t size)
{
    if (!ok())
        return;
    if (m_output)
        m_output->insert(m_output->end(), static_cast<uint8_t*>(field), static_cast<uint8_t*>(field) + size);
    else if (size <= m_input.size() - m_offset)
        std::memcpy(field, m_input.data() + m_offset, size);
    else
        return fail("the body ends inside a field");
    m_offset += size;
}

inline void Wire::fail(const char* reason)
{
    if (ok())
        m_failure = reason;
}

} // namespace zelt
