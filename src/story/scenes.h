// The start routines of the scenes, one source file each. A scene whose script is
// not written yet starts the placeholder: a parchment naming the scene, from which
// every verb and every edge leads back to the market place.
#pragma once
#include "scene/script_model.h"

namespace story {

// PLACEHOLDER: replaced scene by scene as their scripts are written.
void startPlaceholder(scene::ScriptContext& context);

}  // namespace story
