#include "engine/EditBox.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <cmath>

namespace zelt {
namespace {

std::weak_ptr<EditBox> focus;
constexpr std::string_view caretTimer = "caret";
constexpr std::string_view passwordDot = "\xE2\x80\xA2";
constexpr float caretWidth = 2;

std::string singleLine(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\n' && c != '\r')
            out += c;
    return out;
}

} // namespace

EditBox::EditBox() : m_label(Label::create())
{
    setAnchorPoint({0.5f, 0.5f});
    m_label->setAnchorPoint({0, 0.5f});
    addChild(m_label, 1);
}

std::shared_ptr<EditBox> EditBox::create(Size size, NodePtr background)
{
    auto box = std::make_shared<EditBox>();
    box->setBackground(std::move(background));
    box->setContentSize(size);
    box->refresh();
    return box;
}

void EditBox::setContentSize(Size size)
{
    Node::setContentSize(size);
    if (m_background) {
        m_background->setContentSize(size);
        m_background->setPosition(size.width / 2, size.height / 2);
    }
    refresh();
}

void EditBox::setBackground(NodePtr background)
{
    if (m_background)
        removeChild(m_background.get());
    m_background = std::move(background);
    if (!m_background)
        return;
    m_background->setIgnoreAnchorPointForPosition(false);
    m_background->setAnchorPoint({0.5f, 0.5f});
    addChild(m_background, -1);
    setContentSize(contentSize());
}

void EditBox::setText(std::string text)
{
    text = singleLine(text);
    if (m_maxLength > 0)
        text = std::string(utf8::prefix(text, static_cast<std::size_t>(m_maxLength)));
    m_text = std::move(text);
    refresh();
}

void EditBox::setPlaceholder(std::string text)
{
    m_placeholder = std::move(text);
    refresh();
}

void EditBox::setFont(std::string name, float size)
{
    if (!m_placeholderFontSet) {
        m_placeholderFont = name;
        m_placeholderSize = size;
    }
    m_font = std::move(name);
    m_fontSize = size;
    refresh();
}

void EditBox::setFontColor(Color3B color)
{
    m_fontColor = color;
    refresh();
}

void EditBox::setPlaceholderFont(std::string name, float size)
{
    m_placeholderFontSet = true;
    m_placeholderFont = std::move(name);
    m_placeholderSize = size;
    refresh();
}

void EditBox::setPlaceholderFontColor(Color3B color)
{
    m_placeholderColor = color;
    refresh();
}

void EditBox::setMaxLength(int characters)
{
    m_maxLength = characters;
    if (characters > 0 && utf8::length(m_text) > static_cast<std::size_t>(characters))
        setText(m_text);
}

void EditBox::setInputFlag(InputFlag flag)
{
    m_flag = flag;
    refresh();
}

std::string EditBox::displayedText() const
{
    if (m_text.empty() && m_composition.empty())
        return m_placeholder;
    if (m_flag != InputFlag::Password)
        return m_text + m_composition;
    std::string dots;
    for (std::size_t k = utf8::length(m_text); k > 0; --k)
        dots += passwordDot;
    return dots + m_composition;
}

void EditBox::refresh()
{
    const bool placeholder = m_text.empty() && m_composition.empty();
    m_label->setFontName(placeholder ? m_placeholderFont : m_font);
    m_label->setFontSize(placeholder ? m_placeholderSize : m_fontSize);
    m_label->setColor(placeholder ? m_placeholderColor : m_fontColor);
    m_label->setString(displayedText());
    // A text longer than the box shows its end, where the caret is.
    const Size box = contentSize();
    const float room = box.width - 2 * padding;
    const float overflow = std::max(0.0f, m_label->contentSize().width - room);
    m_label->setPosition(padding - overflow, box.height / 2);
}

void EditBox::changed()
{
    refresh();
    if (auto delegate = m_delegate.lock())
        delegate->editBoxTextChanged(*this, m_text);
}

void EditBox::insertText(std::string_view typed)
{
    m_composition.clear();
    std::string text = singleLine(typed);
    if (m_maxLength > 0) {
        const std::size_t used = utf8::length(m_text);
        const std::size_t room = used < static_cast<std::size_t>(m_maxLength) ? m_maxLength - used : 0;
        text = std::string(utf8::prefix(text, room));
    }
    if (text.empty()) {
        refresh();
        return;
    }
    m_text += text;
    changed();
}

void EditBox::setComposition(std::string_view text)
{
    m_composition = singleLine(text);
    refresh();
}

void EditBox::deleteBackward()
{
    if (!m_composition.empty() || m_text.empty())
        return;
    m_text = std::string(utf8::dropLast(m_text));
    changed();
}

std::shared_ptr<EditBox> EditBox::focused()
{
    return focus.lock();
}

bool EditBox::isEditing() const
{
    return focus.lock().get() == this;
}

void EditBox::beginEditing()
{
    if (isEditing())
        return;
    if (auto other = focus.lock())
        other->endEditing();
    auto self = std::static_pointer_cast<EditBox>(shared_from_this());
    focus = self;
    m_blink = 0;
    schedule(std::string(caretTimer), [this](float dt) { m_blink = std::fmod(m_blink + dt, 1.0f); });
    if (auto* director = Director::GetSingleton())
        director->startTextInput(nodeToWorldTransform().applyToBox(Rect{{0, 0}, contentSize()}));
    if (auto delegate = m_delegate.lock())
        delegate->editBoxEditingDidBegin(*this);
}

void EditBox::endEditing()
{
    if (!isEditing())
        return;
    const auto keep = shared_from_this();
    focus.reset();
    m_composition.clear();
    unschedule(caretTimer);
    if (auto* director = Director::GetSingleton())
        director->stopTextInput();
    refresh();
    if (auto delegate = m_delegate.lock())
        delegate->editBoxEditingDidEnd(*this);
}

void EditBox::pressReturn()
{
    if (!isEditing())
        return;
    const auto keep = shared_from_this();
    endEditing();
    if (auto delegate = m_delegate.lock())
        delegate->editBoxReturn(*this);
}

bool EditBox::shownWithAncestors() const
{
    for (const Node* n = this; n; n = n->parent())
        if (!n->isVisible())
            return false;
    return true;
}

bool EditBox::touchBegan(const Touch& touch)
{
    m_pressed = shownWithAncestors() && hitTest(touch.location);
    return m_pressed;
}

void EditBox::touchEnded(const Touch& touch)
{
    const bool tapped = m_pressed && hitTest(touch.location);
    m_pressed = false;
    if (tapped)
        beginEditing();
}

void EditBox::enroll()
{
    if (isRunning())
        TouchDispatcher::shared().add(std::static_pointer_cast<EditBox>(shared_from_this()), m_priority, true);
}

void EditBox::setTouchPriority(int priority)
{
    m_priority = priority;
    enroll();
}

void EditBox::onEnter()
{
    Node::onEnter();
    enroll();
}

void EditBox::onExit()
{
    endEditing();
    TouchDispatcher::shared().remove(this);
    m_pressed = false;
    Node::onExit();
}

void EditBox::visit(Renderer& renderer, const Transform& parentWorld, Color4B inherited)
{
    if (!isVisible())
        return;
    const Transform world = parentWorld * nodeToParentTransform();
    renderer.pushClip(world.applyToBox(Rect{{0, 0}, contentSize()}));
    Node::visit(renderer, parentWorld, inherited);
    renderer.popClip();
}

void EditBox::draw(Renderer& renderer, const Transform& world)
{
    if (!isEditing() || m_blink >= 0.5f)
        return;
    const bool empty = m_text.empty() && m_composition.empty();
    const float x = empty ? padding : m_label->position().x + m_label->contentSize().width;
    const float height = m_fontSize * 1.1f;
    const Color4B color(m_fontColor, drawColor().a);
    renderer.drawRect(Rect{x, (contentSize().height - height) / 2, caretWidth, height}, world, color);
}

} // namespace zelt
