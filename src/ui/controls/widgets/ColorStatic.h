#pragma once

#include <QColor>
#include <QLabel>

namespace tavrin {

// A label drawn in its own text colour on the dialog's background.
class CColorStatic : public QLabel {
    Q_OBJECT

public:
    explicit CColorStatic(QWidget* parent = nullptr);

    void SetTextColor(const QColor& color);
    QColor TextColor() const { return color_; }

private:
    QColor color_{Qt::black};
};

}  // namespace tavrin
