#pragma once

#include "engine/Node.h"
#include "engine/TextCache.h"
#include "engine/TextLayout.h"

#include <memory>
#include <optional>
#include <string>

namespace zelt {

class Texture;

/// A UTF-8 text in a TrueType font. Its content size is known as soon as the text or style changes: the text's
/// extent, or the box where one is given (a box height of 0 grows with the text). A box width wraps the text, at
/// spaces where there are any and between any two characters of Chinese or of a word too long for a line.
/// The text colour is the node's colour; the optional outline has its own. Glyphs are rasterised at the output's
/// pixel density, so text stays sharp however the window scales the design.
class Label : public Node {
public:
    Label();
    static std::shared_ptr<Label> create(std::string text = {}, std::string font = "Lato", float size = 24,
                                         Size box = {}, TextAlign align = TextAlign::Left,
                                         TextVAlign valign = TextVAlign::Top);

    const std::string& string() const { return m_text; }
    void setString(std::string text);
    const std::string& fontName() const { return m_style.font; }
    void setFontName(std::string font);
    float fontSize() const { return m_style.size; }
    void setFontSize(float size);
    /// The box; 0 in a dimension means that it fits the text.
    Size dimensions() const { return {m_style.boxWidth, m_style.boxHeight}; }
    void setDimensions(Size box);
    TextAlign horizontalAlignment() const { return m_style.align; }
    void setHorizontalAlignment(TextAlign align);
    TextVAlign verticalAlignment() const { return m_style.valign; }
    void setVerticalAlignment(TextVAlign valign);
    /// An outline of `width` points around every glyph; the content grows by twice the width each way.
    void enableOutline(Color3B color, float width);
    void disableOutline();
    float outlineWidth() const { return m_style.outline; }
    Color3B outlineColor() const { return m_outlineColor; }

    std::size_t lineCount() const { return m_set ? m_set->layout->lineCount() : 0; }
    /// The pixel density the text was last laid out at; what the label is measured at before the first frame.
    static void setDefaultPixelScale(float scale);

    void draw(Renderer& renderer, const Transform& world) override;

private:
    void relayout(float scale);
    void restyle(const TextStyle& style);

    std::string m_text;
    TextStyle m_style;
    Color3B m_outlineColor{0, 0, 0};
    std::shared_ptr<SetText> m_set;
    float m_scale = 0;
};

using LabelPtr = std::shared_ptr<Label>;

} // namespace zelt
