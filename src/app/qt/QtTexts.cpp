/*
 * Turns the view's status texts and accelerators, which know nothing of Qt, into Qt strings and
 * key sequences. The two functions are independent and keep no state.
 */
#include "app/qt/QtTexts.h"

#include "ui/qt/QtUtf16.h"

namespace tavrin::app {

QString StatusString(const StatusText& text) {
    // A status without a translatable text carries its words in literal, shown as they are.
    if (text.text.IsEmpty()) return ToQString(text.literal);
    // Translated first, since the lookup needs the text with its "%d" still in place: "%d rows"
    // with 5 becomes "5 rows". A text without "%d" stays unchanged.
    return Tr(text.text).replace(QStringLiteral("%d"), QString::number(text.number));
}

QKeySequence KeySequenceOf(const Accelerator& accelerator) {
    // Stays in force for a key that none of the cases names.
    Qt::Key key = Qt::Key_unknown;
    switch (accelerator.key) {
        case AcceleratorKey::A: key = Qt::Key_A; break;
        case AcceleratorKey::C: key = Qt::Key_C; break;
        case AcceleratorKey::F: key = Qt::Key_F; break;
        case AcceleratorKey::L: key = Qt::Key_L; break;
        case AcceleratorKey::O: key = Qt::Key_O; break;
        case AcceleratorKey::R: key = Qt::Key_R; break;
        case AcceleratorKey::S: key = Qt::Key_S; break;
        case AcceleratorKey::Y: key = Qt::Key_Y; break;
        case AcceleratorKey::Z: key = Qt::Key_Z; break;
        case AcceleratorKey::Insert: key = Qt::Key_Insert; break;
        case AcceleratorKey::F3: key = Qt::Key_F3; break;
        case AcceleratorKey::F5: key = Qt::Key_F5; break;
        case AcceleratorKey::F6: key = Qt::Key_F6; break;
        case AcceleratorKey::F7: key = Qt::Key_F7; break;
        case AcceleratorKey::F8: key = Qt::Key_F8; break;
    }
    // The modifiers add up: S with control and shift both set gives Ctrl+Shift+S.
    Qt::KeyboardModifiers modifiers = accelerator.control ? Qt::ControlModifier : Qt::NoModifier;
    if (accelerator.shift) modifiers |= Qt::ShiftModifier;
    return QKeySequence(QKeyCombination(modifiers, key));
}

}  // namespace tavrin::app
