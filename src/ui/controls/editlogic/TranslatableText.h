#pragma once

// Marks a text for the translation tools without needing Qt; the same definition as Qt's.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The edit dialog's texts are translated in the context "tavrin::CDataEditDlg".
