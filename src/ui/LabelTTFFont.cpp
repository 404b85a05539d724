/*
 * Wraps one label in a node and keeps its outline and size up to date. The setters change the
 * label and then call updateStroke, which applies the outline again, copies the label's size to
 * this node and counts the redraw. Before a label exists, the setters only log and return.
 */
#include "ui/LabelTTFFont.h"

#include "base/Log.h"

namespace zelt {

std::shared_ptr<LabelTTFFont> LabelTTFFont::create(std::string text, std::string font, float fontSize,
                                                   float outlineWidth, Color3B outlineColour, TextAlign align,
                                                   TextVAlign valign)
{
    auto label = std::make_shared<LabelTTFFont>();
    if (!label->initWithString(std::move(text), std::move(font), fontSize, outlineWidth, outlineColour, align, valign))
        return nullptr;
    return label;
}

bool LabelTTFFont::initWithString(std::string text, std::string font, float fontSize, float outlineWidth,
                                  Color3B outlineColour, TextAlign align, TextVAlign valign)
{
    // The outline values must be stored before updateStroke reads them at the end.
    m_outlineWidth = outlineWidth;
    m_outlineColour = outlineColour;
    m_label = Label::create(std::move(text), std::move(font), fontSize, {}, align, valign);
    if (!m_label)
        return false;
    m_label->setAnchorPoint({0, 0});
    addChild(m_label);
    updateStroke();
    return true;
}

const std::string& LabelTTFFont::string() const
{
    // The method returns a reference, so the empty text has to outlive the call.
    static const std::string none;
    return m_label ? m_label->string() : none;
}

void LabelTTFFont::setString(const std::string& text)
{
    if (!m_label) {
        log::debug("LabelTTFFont::setString without a label");
        return;
    }
    // Setting the same text again costs no redraw and leaves the stroke count as it was;
    // setFontSize makes no such check.
    if (m_label->string() == text)
        return;
    m_label->setString(text);
    updateStroke();
}

void LabelTTFFont::setColor(Color3B colour)
{
    if (!m_label) {
        log::debug("LabelTTFFont::setColor without a label");
        return;
    }
    if (m_label->color() == colour)
        return;
    m_label->setColor(colour);
    updateStroke();
}

void LabelTTFFont::setFontSize(float size)
{
    if (!m_label) {
        log::debug("LabelTTFFont::setFontSize without a label");
        return;
    }
    m_label->setFontSize(size);
    updateStroke();
}

void LabelTTFFont::updateStroke()
{
    if (!m_label)
        return;
    // A width of zero or less takes the outline off.
    if (m_outlineWidth > 0)
        m_label->enableOutline(m_outlineColour, m_outlineWidth);
    else
        m_label->disableOutline();
    setContentSize(m_label->contentSize());
    ++m_strokes;
}

} // namespace zelt
