// The menus and accelerators of the main window as data: menu 128, the context menus of the
// list and accelerator table 128, with their command identifiers and texts.
#pragma once

#include <cstdint>
#include <span>

#include "ui/logic/UiText.h"

namespace tavrin::app {

struct MenuEntry {
    enum class Kind : uint8_t { Command, Separator, Popup };

    Kind kind = Kind::Separator;
    uint32_t command = 0;                // Command only
    UiText text;                         // Command and Popup
    std::span<const MenuEntry> items;    // Popup only
};

inline constexpr uint32_t kMainMenuId = 128;
inline constexpr uint32_t kContextMenuEdit = 130;      // every page without a menu of its own
inline constexpr uint32_t kContextMenuGeneral = 131;   // generals
inline constexpr uint32_t kContextMenuForce = 137;     // forces
inline constexpr uint32_t kContextMenuCorps = 138;     // corps
inline constexpr uint32_t kContextMenuBuilding = 139;  // buildings

// The main menu's pop-ups, in menu-bar order.
std::span<const MenuEntry> MainMenu();
// The items of a context menu; empty for an identifier that is not one.
std::span<const MenuEntry> ContextMenu(uint32_t menuId);

enum class AcceleratorKey : uint8_t { A, C, F, L, O, R, S, Y, Z, Insert, F3, F5, F6, F7, F8 };

struct Accelerator {
    bool control;
    AcceleratorKey key;
    uint32_t command;
    bool shift = false;
};

std::span<const Accelerator> Accelerators();

}  // namespace tavrin::app
