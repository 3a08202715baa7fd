// SZ32.SZN: the wedding.
#include "story/scenes.h"

namespace story {

// PLACEHOLDER: the parchment stands in until this scene's script is written.
void startSz32(scene::ScriptContext& context) { startPlaceholder(context); }

}  // namespace story
