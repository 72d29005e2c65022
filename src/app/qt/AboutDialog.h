// The about box: the program's icon and title.
#pragma once

#include <QDialog>

namespace tavrin::app {

class AboutDialog final : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

// The program's icon, drawn rather than loaded.
QIcon ProgramIcon();

}  // namespace tavrin::app
