// The interface texts as Qt shows them: translated, with their numbers, and the key sequences
// of the accelerators.
#pragma once

#include <QKeySequence>
#include <QString>

#include "app/UiText.h"
#include "app/view/MenuTables.h"
#include "app/view/StatusTexts.h"

namespace tavrin::app {

QString Tr(const UiText& text);
QString StatusString(const StatusText& text);
QKeySequence KeySequenceOf(const Accelerator& accelerator);

}  // namespace tavrin::app
