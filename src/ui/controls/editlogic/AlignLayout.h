#pragma once

#include <cstdint>
#include <string_view>

namespace tavrin {

struct LayoutRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const LayoutRect&) const = default;
};

struct LayoutSize {
    int width = 0;
    int height = 0;
    bool operator==(const LayoutSize&) const = default;
};

// Where the OK and Cancel buttons go and the client size of the dialog around them.
struct OkCancelPlacement {
    LayoutRect ok;
    LayoutRect cancel;
    LayoutSize client;
};

// The row layout of the edit dialogs, in pixels: a cursor moves along a row as controls are
// placed and a new row starts below the tallest control of the last one.
class AlignLayout {
public:
    struct State {
        int leftMargin = 6;
        int topMargin = 6;
        int cursorX = 6;
        int cursorY = 6;
        int lastX = 6;
        int rowTop = 6;
        int defaultChoiceWidth = 80;
        int rowHeight = 24;
        int lastWidth = 0;
        int rowMaxHeight = 0;
        int maxY = 24;
        int maxX = 180;
        int rowGap = 3;
        int columnGap = 6;
        int widthUnit = 6;
        int textPadding = 6;
        bool minimumLabelWidth = false;
    };

    static constexpr int kMinimumLabelWidth = 60;
    static constexpr int kButtonExtra = 12;       // room for a check mark or a button's frame
    static constexpr int kComboButtonWidth = 27;  // the drop-down arrow and frame
    static constexpr int kExtraLineHeight = 20;   // per line of a multi-line text box
    static constexpr int kDropDownRows = 10;
    static constexpr int kMinimumButtonWidth = 75;
    static constexpr int kButtonSpacing = 15;

    // Character units: 1 for a UTF-16 unit below 128, 2 for any other.
    static int TextUnits(std::u16string_view text);
    // Decimal digits of a value (1 to 10).
    static int DigitCount(uint32_t value);

    const State& Current() const { return state_; }
    int TextWidth(std::u16string_view text) const { return TextUnits(text) * state_.widthUnit; }
    int DropDownHeight() const { return kDropDownRows * state_.rowHeight; }

    // Configuration that survives ResetLayout.
    void SetWidthUnit(int pixels) { state_.widthUnit = pixels; }
    void SetMinimumLabelWidth(bool on) { state_.minimumLabelWidth = on; }

    // Back to the start values; the width unit and the label rule are kept.
    void ResetLayout();
    void NewRow();

    LayoutRect AddLabel(std::u16string_view text);
    LayoutRect AddCheckBox(std::u16string_view text);
    LayoutRect AddButton(std::u16string_view text);
    LayoutRect AddNumberBox(uint32_t largest);
    LayoutRect AddTextBox(int characters, int lines);
    LayoutRect AddComboBox(int characters);
    // Any other control of the given size; the row grows to its height.
    LayoutRect AddControl(int width, int height);

    // Both buttons below the last row, centred; the dialog closes its last row with NewRow first.
    OkCancelPlacement PlaceOkCancel(std::u16string_view okText, std::u16string_view cancelText) const;

private:
    LayoutRect Advance(int width, int height);

    State state_;
};

}  // namespace tavrin
