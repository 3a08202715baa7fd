// SZ16A.SZN: the punishment yard.
#include "story/scenes.h"

namespace story {

// PLACEHOLDER: the parchment stands in until this scene's script is written.
void startSz16a(scene::ScriptContext& context) { startPlaceholder(context); }

}  // namespace story
