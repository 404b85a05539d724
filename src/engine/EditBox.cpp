/*
 * Keeps a line of text with a byte-offset caret, shows it through a child label and takes keyboard
 * focus when tapped. Changes to the text, caret position or composition go through refresh(),
 * which refills the label, measures the caret and slides the label; typing and deleting go through
 * changed(), which then tells the delegate. Focus is one pointer shared by the boxes, so starting
 * to edit one ends editing in another. A box takes touches from onEnter() to onExit(), and leaving
 * also ends editing.
 */
#include "engine/EditBox.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/TextLayout.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <cmath>

namespace zelt {
namespace {

// Weak, so focus does not keep a box alive: once the box is destroyed, lock() gives null and no
// box is being edited.
std::weak_ptr<EditBox> focus;
constexpr std::string_view caretTimer = "caret";
constexpr std::string_view passwordDot = "\xE2\x80\xA2";
constexpr float caretWidth = 2;

// Removes the break bytes without putting a space in their place: "a\r\nb" becomes "ab". Going
// byte by byte is sound in UTF-8, where the bytes of a multi-byte character are never below 0x80.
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
    // The cut comes before the caret is set from the size; the other way round, the caret could
    // point past the end of m_text.
    if (m_maxLength > 0)
        text = std::string(utf8::prefix(text, static_cast<std::size_t>(m_maxLength)));
    m_text = std::move(text);
    m_cursor = m_text.size();
    refresh();
}

void EditBox::setPlaceholder(std::string text)
{
    m_placeholder = std::move(text);
    refresh();
}

void EditBox::setFont(std::string name, float size)
{
    // The placeholder follows the text's font until setPlaceholderFont() is called once. The copy
    // has to be taken before name is moved from below.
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
    // setText() also puts the caret at the end, so it is called only when something must be cut;
    // otherwise the caret stays where it was.
    if (characters > 0 && utf8::length(m_text) > static_cast<std::size_t>(characters))
        setText(m_text);
}

void EditBox::setInputFlag(InputFlag flag)
{
    m_flag = flag;
    refresh();
}

// Byte offsets into m_text do not fit the result in password mode: a two-byte "é" becomes one
// three-byte dot. Callers therefore split m_text first and convert each piece.
std::string EditBox::shown(std::string_view text) const
{
    if (m_flag != InputFlag::Password)
        return std::string(text);
    std::string dots;
    for (std::size_t k = utf8::length(text); k > 0; --k)
        dots += passwordDot;
    return dots;
}

std::string EditBox::displayedText() const
{
    if (m_text.empty() && m_composition.empty())
        return m_placeholder;
    const std::string_view text = m_text;
    return shown(text.substr(0, m_cursor)) + m_composition + shown(text.substr(m_cursor));
}

void EditBox::refresh()
{
    // The renderer may repeat a node's recorded commands while nothing of it changed, and the
    // caret is drawn from plain fields, so the change has to be announced.
    markRedraw();
    const bool placeholder = m_text.empty() && m_composition.empty();
    m_label->setFontName(placeholder ? m_placeholderFont : m_font);
    m_label->setFontSize(placeholder ? m_placeholderSize : m_fontSize);
    m_label->setColor(placeholder ? m_placeholderColor : m_fontColor);
    m_label->setString(displayedText());
    // A text longer than the box slides sideways to keep the caret in view.
    const Size box = contentSize();
    const float room = std::max(0.0f, box.width - 2 * padding);
    m_caret = 0;
    if (!placeholder) {
        TextStyle style;
        style.font = m_font;
        style.size = m_fontSize;
        m_caret = TextLayout(shown(std::string_view(m_text).substr(0, m_cursor)) + m_composition, style, 1).width();
    }
    // With a box 200 wide, room is 184; a caret at 250 gives a scroll of 66 and puts the label at
    // x = -58.
    if (m_caret - m_scroll > room)
        m_scroll = m_caret - room;
    if (m_caret < m_scroll)
        m_scroll = m_caret;
    // Takes back scroll that is no longer needed after the text shrinks: with room 184 and a label
    // now 200 wide, a scroll of 66 drops to 16.
    m_scroll = std::clamp(m_scroll, 0.0f, std::max(0.0f, m_label->contentSize().width - room));
    m_label->setPosition(padding - m_scroll, box.height / 2);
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
        // The comparison keeps the unsigned subtraction from wrapping. With a limit of 5 and 3
        // characters present, room is 2, so typing "abcd" adds "ab".
        const std::size_t room = used < static_cast<std::size_t>(m_maxLength) ? m_maxLength - used : 0;
        text = std::string(utf8::prefix(text, room));
    }
    // Nothing is inserted, so the delegate is not told, but the composition cleared above still
    // has to leave the label.
    if (text.empty()) {
        refresh();
        return;
    }
    m_text.insert(m_cursor, text);
    m_cursor += text.size();
    changed();
}

void EditBox::setComposition(std::string_view text)
{
    m_composition = singleLine(text);
    refresh();
}

void EditBox::deleteBackward()
{
    if (!m_composition.empty() || m_cursor == 0)
        return;
    // Steps back a whole character, not a byte: in "aé" with the caret at 3, start is 1 and two
    // bytes go.
    const std::size_t start = utf8::dropLast(std::string_view(m_text).substr(0, m_cursor)).size();
    m_text.erase(start, m_cursor - start);
    m_cursor = start;
    changed();
}

void EditBox::deleteForward()
{
    if (!m_composition.empty() || m_cursor == m_text.size())
        return;
    m_text.erase(m_cursor, utf8::prefix(std::string_view(m_text).substr(m_cursor), 1).size());
    changed();
}

void EditBox::moveCursor(CursorMove move)
{
    if (!m_composition.empty())
        return;
    const std::string_view text = m_text;
    switch (move) {
    case CursorMove::Left: m_cursor = utf8::dropLast(text.substr(0, m_cursor)).size(); break;
    case CursorMove::Right: m_cursor += utf8::prefix(text.substr(m_cursor), 1).size(); break;
    case CursorMove::Home: m_cursor = 0; break;
    case CursorMove::End: m_cursor = m_text.size(); break;
    }
    // Restarts the blink in its visible half, so the caret can be seen right after a move.
    m_blink = 0;
    refresh();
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
    // The other box ends while focus still points to it, as endEditing() does nothing otherwise.
    // Its stopTextInput() must also come before the startTextInput() below, or it would switch off
    // the input just started.
    if (auto other = focus.lock())
        other->endEditing();
    auto self = std::static_pointer_cast<EditBox>(shared_from_this());
    focus = self;
    m_blink = 0;
    markRedraw();
    // m_blink runs through one second and the caret shows during the first half. A redraw is asked
    // for only when the half changes, as from 0.49 to 0.51, not at each tick.
    schedule(std::string(caretTimer), [this](float dt) {
        const bool shown = m_blink < 0.5f;
        m_blink = std::fmod(m_blink + dt, 1.0f);
        if (shown != (m_blink < 0.5f))
            markRedraw();
    });
    if (auto* director = Director::GetSingleton())
        director->startTextInput(nodeToWorldTransform().applyToBox(Rect{{0, 0}, contentSize()}));
    if (auto delegate = m_delegate.lock())
        delegate->editBoxEditingDidBegin(*this);
}

void EditBox::endEditing()
{
    if (!isEditing())
        return;
    // Holds the box until the function returns, since the delegate may drop the last other
    // reference to it.
    const auto keep = shared_from_this();
    // Cleared before the delegate is called, so a nested endEditing() returns at once. A
    // composition still open is discarded, not added to the text.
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
    // Needed here as well as in endEditing(): the box is used again after that call has let go of
    // its own reference.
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

// Before the box is running this does nothing; a priority set earlier is just stored and used when
// onEnter() calls here.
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
    // Runs first, so the delegate hears of the end before the base class leaves, and focus does
    // not stay on a box that has left.
    endEditing();
    TouchDispatcher::shared().remove(this);
    m_pressed = false;
    Node::onExit();
}

void EditBox::visit(Renderer& renderer, const Transform& parentWorld, Color4B inherited)
{
    if (!isVisible())
        return;
    // Needed for the clip alone. Node::visit() is given parentWorld, from which this box's own
    // transform is still to be applied.
    const Transform world = parentWorld * nodeToParentTransform();
    renderer.pushClip(world.applyToBox(Rect{{0, 0}, contentSize()}));
    Node::visit(renderer, parentWorld, inherited);
    renderer.popClip();
}

void EditBox::draw(Renderer& renderer, const Transform& world)
{
    if (!isEditing() || m_blink >= 0.5f)
        return;
    // Uses the label's scrolled position: with the label at -58 and the caret at 250, x is 191,
    // inside a box 200 wide.
    const float x = m_label->position().x + m_caret - caretWidth / 2;
    const float height = m_fontSize * 1.1f;
    const Color4B color(m_fontColor, drawColor().a);
    renderer.drawRect(Rect{x, (contentSize().height - height) / 2, caretWidth, height}, world, color);
}

} // namespace zelt
