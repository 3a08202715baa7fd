// SZ29.SZN: the Tsar's hall.
#include "story/scenes.h"

namespace story {

// PLACEHOLDER: the parchment stands in until this scene's script is written.
void startSz29(scene::ScriptContext& context) { startPlaceholder(context); }

}  // namespace story
