#pragma once

#include <functional>
#include <string>

#include "engine/ui/node.h"

namespace myriad {

/// Opens the help page `key`; a window's `.tool`.
Node HelpButton(std::string key);
/// A large lit icon at the top of a dialog.
Node Emblem(std::string_view icon, Color light);
/// A `PerfabHeadView` that only shows.
Node RoleHead(float side);
/// A `PerfabHeadView` to be tapped, with the role's name, marked while the role is the captain.
Node RoleHeadButton(float side);
/// A `PerfabRoleSkillButton`.
Node SkillButton();

/// Callbacks that show or hide a screen, with the sound of a window.
std::function<void()> Opens(Node screen);
std::function<void()> Closes(Node screen);
/// The close callback of a tab's page.
void BackToHome();
/// A hidden root for a dialog, covering its parent.
Node ScreenRoot();
/// The same for a dialog of a tab: it covers only the page, and leaves both bars in reach.
Node PageOverlay();

}  // namespace myriad
