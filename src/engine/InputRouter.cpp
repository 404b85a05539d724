/*
 * Sorts each input event between the touch dispatcher and the edit box that has focus. The box is
 * looked up once per event, and keys, text, compositions and pastes are dropped when there is
 * none. Pointer and wheel events reach the dispatcher whether or not a box is being edited.
 */
#include "engine/InputRouter.h"

#include "engine/EditBox.h"
#include "engine/Input.h"
#include "engine/Touch.h"

namespace zelt {
namespace {

/// The mouse is the one finger.
constexpr int mouseFinger = 0;

// Keys without a case, such as Tab, Up and Down, do nothing.
void routeKey(EditBox& box, Key key)
{
    switch (key) {
    case Key::Return: box.pressReturn(); break;
    case Key::Backspace: box.deleteBackward(); break;
    case Key::Escape: box.endEditing(); break;
    case Key::Delete: box.deleteForward(); break;
    case Key::Left: box.moveCursor(EditBox::CursorMove::Left); break;
    case Key::Right: box.moveCursor(EditBox::CursorMove::Right); break;
    case Key::Home: box.moveCursor(EditBox::CursorMove::Home); break;
    case Key::End: box.moveCursor(EditBox::CursorMove::End); break;
    default: break;
    }
}

} // namespace

void routeInput(const InputEvent& event)
{
    auto& touches = TouchDispatcher::shared();
    const auto box = EditBox::focused();
    switch (event.kind) {
    case InputEvent::Kind::PointerDown:
        // Editing ends before the touch begins, so the old box is done before any widget reacts to
        // the press. A press inside the box leaves it in focus.
        if (box && !box->hitTest(event.point))
            box->endEditing();
        touches.began(mouseFinger, event.point);
        break;
    case InputEvent::Kind::PointerMove:
        // A mouse also moves with no button down, which a finger cannot do, so those moves are
        // dropped.
        if (event.pressed)
            touches.moved(mouseFinger, event.point);
        break;
    case InputEvent::Kind::PointerUp: touches.ended(mouseFinger, event.point); break;
    case InputEvent::Kind::Wheel: touches.wheel(event.point, event.wheel); break;
    case InputEvent::Kind::Key:
        if (box)
            routeKey(*box, event.key);
        break;
    case InputEvent::Kind::Text:
        if (box)
            box->insertText(event.text);
        break;
    case InputEvent::Kind::Composition:
        if (box)
            box->setComposition(event.text);
        break;
    case InputEvent::Kind::Paste:
        if (box)
            box->paste(event.text);
        break;
    }
}

} // namespace zelt
