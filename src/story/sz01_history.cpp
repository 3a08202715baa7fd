// SZ01.SZN: the history of old Russia.
#include "story/scenes.h"

namespace story {

// PLACEHOLDER: the parchment stands in until this scene's script is written.
void startSz01(scene::ScriptContext& context) { startPlaceholder(context); }

}  // namespace story
