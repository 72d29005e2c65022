// The interface texts as Qt shows them: translated, with their numbers, and the key sequences
// of the accelerators.
#pragma once

#include <QKeySequence>
#include <QString>

#include "app/view/MenuTables.h"
#include "app/view/StatusTexts.h"
#include "ui/qt/QtUiText.h"

namespace tavrin::app {

QString StatusString(const StatusText& text);
QKeySequence KeySequenceOf(const Accelerator& accelerator);

}  // namespace tavrin::app
