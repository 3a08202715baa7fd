// The browser backend's files, run before the game starts (linked with --pre-js).
//
// The game data is packed with the page and appears in /data. The save slots
// live in the browser's IndexedDB: /saves is an IDBFS folder, filled from the
// database before the game starts and written back whenever the folder changes.
// The game writes a slot beside its file and renames it over the old one; the
// folder is written back after that, in one database transaction, so a reload
// finds the old slot or the new one, never a part of either.

Module['arguments'] = ['--data', '/data', '--save-dir', '/saves'].concat(Module['arguments'] || []);

Module['kaliveraSaves'] = (function () {
  var folder = '/saves';
  var seen = null;       // the folder's time when last written back
  var writing = false;   // a write-back is under way
  var again = false;     // the folder changed again meanwhile
  var saves = { folder: folder, loaded: false, writes: 0, failures: 0 };

  function folderTime() {
    // The folder's time moves with every file made, renamed or removed in it,
    // which is how the game writes a slot.
    return FS.lookupPath(folder).node.timestamp;
  }

  function writeBack() {
    writing = true;
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) {
        saves.failures++;
        console.warn('kalivera: the saves could not be kept in the browser:', error);
      } else {
        saves.writes++;
      }
      if (again) {
        again = false;
        writeBack();
      }
    });
  }

  // Called after every turn of the game's loop.
  saves.persistIfChanged = function () {
    if (!saves.loaded) return;
    var time = folderTime();
    if (time === seen) return;
    seen = time;
    if (writing) again = true;
    else writeBack();
  };

  // Whether everything the game wrote is in the database.
  saves.settled = function () {
    return saves.loaded && !writing && !again && folderTime() === seen;
  };

  saves.load = function () {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency('kalivera-saves');
    FS.syncfs(true, function (error) {
      if (error) console.warn('kalivera: the browser keeps no saves here; they last until the page closes:', error);
      saves.loaded = true;
      seen = folderTime();
      removeRunDependency('kalivera-saves');
    });
  };
  return saves;
})();

Module['preRun'] = [].concat(Module['preRun'] || []);
Module['preRun'].push(Module['kaliveraSaves'].load);
