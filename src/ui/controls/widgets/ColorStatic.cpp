/*
 * Colours a label through its palette's WindowText role and leaves its background unfilled, so the
 * parent's shows through.
 */
#include "ui/controls/widgets/ColorStatic.h"

#include <QPalette>

namespace tavrin {

CColorStatic::CColorStatic(QWidget* parent) : QLabel(parent) {
    setAutoFillBackground(false);
    SetTextColor(color_);
}

void CColorStatic::SetTextColor(const QColor& color) {
    color_ = color;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

}  // namespace tavrin
