// Plain routines through which scene scripts and engine routines reach the current
// game scene: timed routines, text pages, error reports and the choice menu.
#pragma once
#include <cstdint>

#include "common/types.h"
#include "screens/screen_object.h"

namespace screens {

// Runs the routine once after `delay` ticks in the current game scene. Returns 0.
int32_t schedule(common::Routine routine, int32_t delay);

// Shows pages in a text box of the current game scene.
void ShowText(common::PageLines page);
void ShowText(const char* sound, common::PageLines p1);
void ShowText(const char* sound, common::PageLines p1, common::PageLines p2);
void ShowText(const char* sound, common::PageLines p1, common::PageLines p2, common::PageLines p3);
void ShowText(const char* sound, common::PageLines p1, common::PageLines p2, common::PageLines p3,
              common::PageLines p4);

// The error box: "ERROR", "-----", the text, "-----". A text with line breaks
// ('\n') or longer than 36 characters takes several lines. Returns 0.
int32_t showError(const char* text);

// The same box in the lowest game scene on the stack, whether or not it is current:
// for faults found after a menu has closed itself (a save that could not be
// written), which the player must see when he is back in the scene. Returns 0.
int32_t showErrorInFirstScene(const char* text);

// Opens the choice menu with one page (its choice table). Returns 0.
int32_t openChoiceMenu(common::PageLines table);
// The screen object that openChoiceMenu opens (installed by the choice menu).
void installChoiceMenu(ScreenObject* menu);

}  // namespace screens
