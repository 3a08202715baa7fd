// SZ02.SZN: the princess's appeal.
#include "story/scenes.h"

namespace story {

// PLACEHOLDER: the parchment stands in until this scene's script is written.
void startSz02(scene::ScriptContext& context) { startPlaceholder(context); }

}  // namespace story
