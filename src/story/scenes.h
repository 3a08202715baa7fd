// The start routines of the scenes, one source file each, in the order of the
// scene table (story/scene_table.h), whose rows name them.
#pragma once
#include "scene/script_model.h"

namespace story {

void startMain(scene::ScriptContext& context);  // MAIN.SZN, the title
void startSz01(scene::ScriptContext& context);  // SZ01.SZN, the history of old Russia
void startSz02(scene::ScriptContext& context);  // SZ02.SZN, the princess's appeal
void startSz03(scene::ScriptContext& context);  // SZ03.SZN, the market place
void startSz04(scene::ScriptContext& context);  // SZ04.SZN, the side street
void startSz05(scene::ScriptContext& context);  // SZ05.SZN, the drinking-house street
void startSz06(scene::ScriptContext& context);  // SZ06.SZN, the drinking house
void startSz07(scene::ScriptContext& context);  // SZ07.SZN, the town gate
void startSz08(scene::ScriptContext& context);  // SZ08.SZN, the barn
void startSz09(scene::ScriptContext& context);  // SZ09.SZN, the boy's yard
void startSz10(scene::ScriptContext& context);  // SZ10.SZN, the palace square
void startSz11(scene::ScriptContext& context);  // SZ11.SZN, the underground river
void startSz12(scene::ScriptContext& context);  // SZ12.SZN, the digger's yard
void startSz13(scene::ScriptContext& context);  // SZ13.SZN, the underground corridor
void startSz14(scene::ScriptContext& context);  // SZ14.SZN, the labyrinth
void startSz15(scene::ScriptContext& context);  // SZ15.SZN, the cathedral
void startSz16(scene::ScriptContext& context);  // SZ16.SZN, the palace backyard
void startSz16a(scene::ScriptContext& context);  // SZ16A.SZN, the punishment yard
void startSz17(scene::ScriptContext& context);  // SZ17.SZN, the left wing
void startSz18(scene::ScriptContext& context);  // SZ18.SZN, the palace court
void startSz19(scene::ScriptContext& context);  // SZ19.SZN, the courtyard
void startSz20(scene::ScriptContext& context);  // SZ20.SZN, the wine cellar
void startSz21(scene::ScriptContext& context);  // SZ21.SZN, the dungeon
void startSz22(scene::ScriptContext& context);  // SZ22.SZN, the stable
void startSz23(scene::ScriptContext& context);  // SZ23.SZN, the bear's chamber
void startSz24(scene::ScriptContext& context);  // SZ24.SZN, the empty room
void startSz25(scene::ScriptContext& context);  // SZ25.SZN, the dining room
void startSz26(scene::ScriptContext& context);  // SZ26.SZN, the suitors' hall
void startSz27(scene::ScriptContext& context);  // SZ27.SZN, the office
void startSz28(scene::ScriptContext& context);  // SZ28.SZN, the chest room
void startSz29(scene::ScriptContext& context);  // SZ29.SZN, the Tsar's hall
void startSz30(scene::ScriptContext& context);  // SZ30.SZN, Harry's passage
void startSz31(scene::ScriptContext& context);  // SZ31.SZN, the fire passage
void startSz32(scene::ScriptContext& context);  // SZ32.SZN, the wedding

}  // namespace story
