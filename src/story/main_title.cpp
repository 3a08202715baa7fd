// MAIN.SZN: the title.
#include "story/scenes.h"

namespace story {

// PLACEHOLDER: the parchment stands in until this scene's script is written.
void startMain(scene::ScriptContext& context) { startPlaceholder(context); }

}  // namespace story
