#pragma once

#include "engine/Label.h"
#include "engine/Node.h"

#include <memory>
#include <string>

namespace zelt {

/// A line of text with an outline of a chosen width and colour, drawn once and shown as one picture.
class LabelTTFFont : public Node {
public:
    static std::shared_ptr<LabelTTFFont> create(std::string text, std::string font, float fontSize, float outlineWidth,
                                                Color3B outlineColour, TextAlign align = TextAlign::Center,
                                                TextVAlign valign = TextVAlign::Center);

    bool initWithString(std::string text, std::string font, float fontSize, float outlineWidth, Color3B outlineColour,
                        TextAlign align, TextVAlign valign);
    void setString(const std::string& text);
    void setColor(Color3B colour) override;
    void setFontSize(float size);
    /// Draws the text and its outline again.
    void updateStroke();

    const std::string& string() const;
    Label* label() const { return m_label.get(); }
    /// How many times the outline has been drawn.
    int strokes() const { return m_strokes; }

private:
    float m_outlineWidth = 1;
    Color3B m_outlineColour{0, 0, 0};
    LabelPtr m_label;
    int m_strokes = 0;
};

} // namespace zelt
