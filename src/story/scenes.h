// The start routines of the scenes, one source file each. A scene whose script is
// not written yet starts the placeholder: a parchment naming the scene, from which
// every verb and every edge leads back to the market place.
#pragma once
#include "scene/script_model.h"

namespace story {

// PLACEHOLDER: replaced scene by scene as their scripts are written.
void startPlaceholder(scene::ScriptContext& context);

void startMain(scene::ScriptContext& context);  // MAIN.SZN, the title
void startSz01(scene::ScriptContext& context);  // SZ01.SZN, the history of old Russia
void startSz02(scene::ScriptContext& context);  // SZ02.SZN, the princess's appeal
void startSz03(scene::ScriptContext& context);  // SZ03.SZN, the market place
void startSz16a(scene::ScriptContext& context);  // SZ16A.SZN, the punishment yard
void startSz29(scene::ScriptContext& context);  // SZ29.SZN, the Tsar's hall
void startSz32(scene::ScriptContext& context);  // SZ32.SZN, the wedding

}  // namespace story
