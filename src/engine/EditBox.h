#pragma once

#include "engine/Node.h"
#include "engine/Touch.h"

#include <memory>
#include <string>
#include <string_view>

namespace zelt {

class EditBox;
class Label;

/// Told what happens to the text of an edit box.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox& box) { (void)box; }
    virtual void editBoxEditingDidEnd(EditBox& box) { (void)box; }
    virtual void editBoxTextChanged(EditBox& box, const std::string& text) { (void)box, (void)text; }
    /// The return key was pressed; editing has ended just before.
    virtual void editBoxReturn(EditBox& box) { (void)box; }
};

/// A one-line text field. A tap starts editing: the keyboard's text, input-method compositions and pastes go to
/// the box being edited until return, escape or a touch elsewhere ends it. The length limit counts characters;
/// password mode shows a dot for each; the placeholder shows while the text is empty.
class EditBox : public Node, public TouchReceiver {
public:
    /// Password shows dots; Sensitive asks keyboards that offer them for no suggestions.
    enum class InputFlag { Normal, Password, Sensitive };
    /// What the keyboard's return key says, on keyboards that label it.
    enum class ReturnType { Default, Done, Send, Search, Go };
    static constexpr int defaultPriority = 0;
    static constexpr float padding = 8;

    EditBox();
    /// `background`, when given, is stretched to the box (a nine-slice sprite, as a rule).
    static std::shared_ptr<EditBox> create(Size size, NodePtr background = nullptr);

    const std::string& text() const { return m_text; }
    /// Also cut to the length limit; tells nobody.
    void setText(std::string text);
    const std::string& placeholder() const { return m_placeholder; }
    void setPlaceholder(std::string text);
    void setFont(std::string name, float size);
    void setFontColor(Color3B color);
    /// By default the placeholder has the text's font.
    void setPlaceholderFont(std::string name, float size);
    void setPlaceholderFontColor(Color3B color);
    /// At most `characters` characters; 0 or less for no limit.
    void setMaxLength(int characters);
    int maxLength() const { return m_maxLength; }
    void setInputFlag(InputFlag flag);
    InputFlag inputFlag() const { return m_flag; }
    void setReturnType(ReturnType type) { m_returnType = type; }
    ReturnType returnType() const { return m_returnType; }
    void setDelegate(std::weak_ptr<EditBoxDelegate> delegate) { m_delegate = std::move(delegate); }
    void setBackground(NodePtr background);
    void setTouchPriority(int priority);
    void setContentSize(Size size) override;

    // Editing.
    void beginEditing();
    void endEditing();
    bool isEditing() const;
    /// The box being edited, if any.
    static std::shared_ptr<EditBox> focused();
    enum class CursorMove { Left, Right, Home, End };
    /// Typed text, added at the caret as far as the length limit allows; line breaks are dropped.
    void insertText(std::string_view typed);
    /// Text an input method is composing: shown at the caret, not yet part of the text.
    void setComposition(std::string_view text);
    const std::string& composition() const { return m_composition; }
    /// The character before the caret; after it, for `deleteForward`.
    void deleteBackward();
    void deleteForward();
    void moveCursor(CursorMove move);
    /// Where the caret stands, in bytes of the text.
    std::size_t cursor() const { return m_cursor; }
    void paste(std::string_view clipboard) { insertText(clipboard); }
    void pressReturn();
    /// What the box shows now: the placeholder, dots or the text with any composition.
    std::string displayedText() const;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override { (void)touch; }
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override { (void)touch, m_pressed = false; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Transform& parentWorld, Color4B inherited) override;
    void draw(Renderer& renderer, const Transform& world) override;

private:
    void enroll();
    void refresh();
    void changed();
    bool shownWithAncestors() const;
    /// `text` as the box shows it: itself, or a dot a character.
    std::string shown(std::string_view text) const;

    std::string m_text;
    std::string m_placeholder;
    std::string m_composition;
    std::shared_ptr<Label> m_label;
    NodePtr m_background;
    std::weak_ptr<EditBoxDelegate> m_delegate;
    std::string m_font = "Lato";
    float m_fontSize = 24;
    std::string m_placeholderFont = "Lato";
    float m_placeholderSize = 24;
    Color3B m_fontColor{255, 255, 255};
    Color3B m_placeholderColor{166, 166, 166};
    InputFlag m_flag = InputFlag::Normal;
    ReturnType m_returnType = ReturnType::Default;
    int m_maxLength = 0;
    int m_priority = defaultPriority;
    std::size_t m_cursor = 0;
    float m_caret = 0;  // from the text's start, points
    float m_scroll = 0; // of the text hidden on the left, points
    float m_blink = 0;
    bool m_pressed = false;
    bool m_placeholderFontSet = false;
};

} // namespace zelt
