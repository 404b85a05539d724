#pragma once

#include "engine/Node.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelt {

/// The attributes of one element of a layout file, read by the kinds of node. Reading a value marks it used; a
/// value that does not parse fails the element, and so does an attribute that nothing read.
class LayoutAttributes {
public:
    LayoutAttributes(std::vector<std::pair<std::string, std::string>> values, Size parentSize);

    /// The size of the parent's content, which fractions are taken of.
    Size parentSize() const { return m_parentSize; }

    bool has(std::string_view name) const;
    std::optional<std::string> text(std::string_view name);
    std::optional<float> number(std::string_view name);
    std::optional<int> integer(std::string_view name);
    /// "true" or "false".
    std::optional<bool> flag(std::string_view name);
    /// "X,Y" as plain numbers.
    std::optional<Vec2> pair(std::string_view name);
    /// One number for both, or "X,Y".
    std::optional<Vec2> factors(std::string_view name);
    /// "X,Y" where each part is points, or a percentage of the parent's width or height ("50%").
    std::optional<Vec2> placement(std::string_view name);
    /// Four numbers separated by commas.
    std::optional<Rect> rect(std::string_view name);
    /// "#rrggbb".
    std::optional<Color3B> color(std::string_view name);
    /// One of `choices`, given as their names in the file; the result is the index.
    std::optional<std::size_t> choice(std::string_view name, std::initializer_list<std::string_view> choices);

    /// Fails the element with `reason`; only the first reason is kept.
    void fail(std::string reason);
    const std::string& failure() const { return m_failure; }
    /// The names of the attributes that nothing read.
    std::vector<std::string> unread() const;

private:
    struct Value {
        std::string name;
        std::string text;
        bool read = false;
    };

    Value* find(std::string_view name);
    std::optional<std::vector<float>> numbers(std::string_view name, std::size_t count, bool fractions);

    std::vector<Value> m_values;
    Size m_parentSize;
    std::string m_failure;
};

} // namespace zelt
