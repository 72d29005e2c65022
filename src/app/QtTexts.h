// The interface texts as Qt shows them: translated, with their numbers, and the key sequences
// of the accelerators.
#pragma once

#include <QKeySequence>
#include <QString>

#include "app/MenuTables.h"
#include "app/StatusTexts.h"
#include "app/UiText.h"

namespace tavrin::app {

QString Tr(const UiText& text);
QString StatusString(const StatusText& text);
QKeySequence KeySequenceOf(const Accelerator& accelerator);

}  // namespace tavrin::app
