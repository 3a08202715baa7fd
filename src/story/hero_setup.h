// Ned's sprite sets are loaded once for the whole run: by the title scene at the
// start of a game, or by a start in another scene (--start-scene), which opens the
// title's scene file for them itself.
#pragma once

namespace story {

// Loads his eight direction sets and gives him his walking animations and his
// 3000-byte frame buffer, from the scene file that is open now. Does nothing once
// they are loaded. False when a set is missing (the resource error has been shown).
bool loadHero();
bool heroLoaded();
// Opens BEGIN.VOL / MAIN.SZN, loads him, closes it again.
bool loadHeroFromTitleVolume();
// Gives the starting items 1, 2 and 3, as the title does at the start of a game;
// an item the hero holds already is not given twice.
void giveStartingItems();
// The end of a run: the scene on screen frees what it loaded (its leave routine,
// as when the next scene is entered), and Ned's sets are freed.
void endRun();

}  // namespace story
