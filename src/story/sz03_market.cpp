// SZ03.SZN: the market place.
#include "story/scenes.h"

namespace story {

// PLACEHOLDER: the parchment stands in until this scene's script is written.
void startSz03(scene::ScriptContext& context) { startPlaceholder(context); }

}  // namespace story
