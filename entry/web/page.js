// The page's side of the editor: its scene files live in the browser's storage (IndexedDB) between visits, one
// tab at a time writes each of them, files move in through a file input or a drop and out as downloads, and
// pictures are downloaded as saved.
(function () {
  var folder = '/scenes';
  var defaultScene = 'scene.json';
  // ?trace in the address sends the editor's trace (a line for every object drawn, the scene after every
  // change) to the console; without it the trace goes nowhere, as it goes to a file on the desktop.
  var trace = /(^|&)trace(=|&|$)/.test(location.search.slice(1));
  // The scene to open: the one picked last (its name kept in the page's address), else the default.
  var picked = '';
  try {
    picked = decodeURIComponent(location.hash.replace(/^#scene=/, ''));
  } catch (error) {
    console.error('Not a scene name: ' + location.hash);
  }
  var sceneName = /^[^/]+\.(json|vox|qb)$/i.test(picked) ? picked : defaultScene;
  var scenePath = folder + '/' + sceneName;
  Module.arguments = ['@' + scenePath];
  // The file that holds the scene as shown: the scene file, or the sibling its saves went to.
  var shownPath = scenePath;

  // Each file written is put into the storage by itself, in the layout of Emscripten's IDBFS, which reads them
  // all at the start: a tab never writes back, nor deletes, what other tabs keep there.
  var database = null;
  var storeName = 'FILE_DATA';
  // For each file written: the puts under way, and why the last one failed.
  var keeping = {};
  var retryDelay = 2000;
  function keep(path) {
    var state = keeping[path] || (keeping[path] = { writing: 0, failure: '', retry: null });
    var entry;
    try {
      var stat = FS.stat(path);
      entry = { timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(path) };
    } catch (error) {
      return;
    }
    state.writing++;
    // Puts into one store end in the order they were made: the last to end is the newest.
    function ended(error) {
      state.writing--;
      if (!error) {
        state.failure = '';
        if (trace) {
          console.log('Kept in the browser: ' + path);
        }
        return;
      }
      state.failure = 'the browser\'s storage refused it (' + (error.name || error) + '); trying again, and ' +
        'Download has the scene';
      console.error('Scene file ' + path + ' could not be kept in the browser: ' + error);
      // As on the desktop, every change tries again; so does a pause, for room freed meanwhile.
      if (!state.retry) {
        state.retry = setTimeout(function () {
          state.retry = null;
          if (state.failure && !state.writing) {
            keep(path);
          }
        }, retryDelay);
      }
    }
    try {
      var transaction = database.transaction([storeName], 'readwrite');
      transaction.objectStore(storeName).put(entry, path);
      transaction.oncomplete = function () { ended(null); };
      transaction.onabort = function () { ended(transaction.error || new Error('the write was aborted')); };
      if (transaction.commit) {
        transaction.commit();
      }
    } catch (error) {
      ended(error);
    }
  }
  // For the editor's status line: 0 kept, 1 being kept, 2 refused (why, written into the buffer).
  Module.keepingState = function (path, buffer, size) {
    var state = keeping[path];
    if (!state) {
      return 0;
    }
    if (state.failure) {
      stringToUTF8(state.failure, buffer, size);
      return 2;
    }
    return state.writing ? 1 : 0;
  };
  function unkept() {
    return Object.keys(keeping).some(function (path) { return keeping[path].writing || keeping[path].failure; });
  }
  // Leaving with a save not yet kept loses it: the browser asks first.
  addEventListener('beforeunload', function (event) {
    if (unkept()) {
      event.preventDefault();
      event.returnValue = '';
    }
  });
  // A page hidden or left may not run again: what the storage refused is tried again at once, not after the
  // pause. Every save is handed to the storage as it is written, so nothing else waits.
  function flush() {
    Object.keys(keeping).forEach(function (path) {
      var state = keeping[path];
      if (state.failure && !state.writing) {
        clearTimeout(state.retry);
        state.retry = null;
        keep(path);
      }
    });
  }
  addEventListener('pagehide', flush);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') {
      flush();
    }
  });

  // Web Locks across the tabs of this browser: a tab holds one for each scene file it writes, so that a second
  // tab on the same scene sees it in use and saves to a sibling, as a second editor does on the desktop.
  var locks = navigator.locks;
  var lockPrefix = 'voxmere ';
  // The files this tab holds, each with how to let go of it; those other tabs held when the page started.
  var held = {};
  var heldElsewhere = {};
  function hold(path, answered) {
    var claim = { release: null, wanted: true };
    held[path] = claim;
    locks.request(lockPrefix + path, { ifAvailable: true }, function (lock) {
      if (!lock || !claim.wanted) {
        if (!lock) {
          delete held[path];
          heldElsewhere[path] = true;
        }
        answered(!!lock);
        return undefined;
      }
      answered(true);
      return new Promise(function (release) { claim.release = release; });
    });
  }
  // For the editor: 1 when this tab now holds the file, 0 when another tab does.
  Module.takeLock = function (path) {
    if (!locks || held[path]) {
      return 1;
    }
    if (heldElsewhere[path]) {
      return 0;
    }
    // Free when the page started: taken at once, and the browser asked.
    hold(path, function (granted) {
      if (!granted) {
        console.error('Scene file ' + path + ' was taken by another tab meanwhile');
      }
    });
    return 1;
  };
  Module.releaseLock = function (path) {
    var claim = held[path];
    if (claim) {
      delete held[path];
      claim.wanted = false;
      if (claim.release) {
        claim.release();
      }
    }
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency('scenes');
    FS.syncfs(true, function (error) {
      if (error) {
        console.error('The kept scenes could not be read: ' + error);
      }
      IDBFS.getDB(folder, function (error, opened) {
        if (error) {
          console.error('The browser\'s storage cannot be opened: ' + error);
        }
        database = opened;
        if (!locks) {
          removeRunDependency('scenes');
          return;
        }
        // Which files other tabs hold; the scene's own lock is asked for before the editor starts.
        locks.query().then(function (state) {
          state.held.forEach(function (lock) {
            if (lock.name.indexOf(lockPrefix) === 0) {
              heldElsewhere[lock.name.slice(lockPrefix.length)] = true;
            }
          });
          if (heldElsewhere[scenePath]) {
            removeRunDependency('scenes');
          } else {
            hold(scenePath, function () { removeRunDependency('scenes'); });
          }
        });
      });
    });
  });

  // Standard output in whole writes rather than a call for every byte: the trace of a large scene is
  // hundreds of megabytes.
  Module.onRuntimeInitialized = function () {
    var decoder = new TextDecoder();
    var partial = '';
    var stdout = FS.getStream(1);
    stdout.stream_ops = Object.assign({}, stdout.stream_ops, {
      write: function (stream, buffer, offset, length) {
        if (trace) {
          var lines = (partial + decoder.decode(buffer.subarray(offset, offset + length))).split('\n');
          partial = lines.pop();
          lines.forEach(function (line) { console.log(line); });
        }
        return length;
      },
    });
  };
  Module.printErr = function (line) { console.error(line); };

  // Downloads, each under its name.
  function download(name, bytes) {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes]));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 0);
  }

  // Called for every file the editor writes: scene files are kept, pictures downloaded (and not kept).
  Module.fileWritten = function (path) {
    if (path.indexOf(folder + '/') !== 0) {
      return;
    }
    var name = path.slice(folder.length + 1);
    if (/\.png$/i.test(name)) {
      setTimeout(function () {
        download(name, FS.readFile(path));
        FS.unlink(path);
      }, 0);
      return;
    }
    // Hidden files name the file a sibling was made from; they are not the scene.
    if (name[0] !== '.') {
      shownPath = path;
    }
    keep(path);
  };

  // A .zip of the files as they are (stored): one download for a format of more than one file.
  var crcTable = [];
  for (var n = 0; n < 256; n++) {
    var c = n;
    for (var k = 0; k < 8; k++) {
      c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    }
    crcTable.push(c >>> 0);
  }
  function crc32(bytes) {
    var crc = 0xffffffff;
    for (var i = 0; i < bytes.length; i++) {
      crc = crcTable[(crc ^ bytes[i]) & 0xff] ^ (crc >>> 8);
    }
    return (crc ^ 0xffffffff) >>> 0;
  }
  function zip(files) {
    var parts = [];
    var central = [];
    var offset = 0;
    function record(size, fields) {
      var bytes = new Uint8Array(size);
      var view = new DataView(bytes.buffer);
      var at = 0;
      fields.forEach(function (field) {
        if (field[0] === 2) {
          view.setUint16(at, field[1], true);
        } else {
          view.setUint32(at, field[1], true);
        }
        at += field[0];
      });
      return bytes;
    }
    files.forEach(function (file) {
      var name = new TextEncoder().encode(file.name);
      var crc = crc32(file.bytes);
      var size = file.bytes.length;
      // Version 2.0, names in UTF-8, stored, dated 1980-01-01.
      var common = [[2, 20], [2, 0x0800], [2, 0], [2, 0], [2, 0x21], [4, crc], [4, size], [4, size],
        [2, name.length], [2, 0]];
      parts.push(record(30, [[4, 0x04034b50]].concat(common)), name, file.bytes);
      central.push(record(46, [[4, 0x02014b50], [2, 20]].concat(common, [[2, 0], [2, 0], [2, 0], [4, 0],
        [4, offset]])), name);
      offset += 30 + name.length + size;
    });
    var centralSize = central.reduce(function (sum, part) { return sum + part.length; }, 0);
    var end = record(22, [[4, 0x06054b50], [2, 0], [2, 0], [2, files.length], [2, files.length], [4, centralSize],
      [4, offset], [2, 0]]);
    return new Blob(parts.concat(central, [end]));
  }

  // The scene as shown (the empty scene before its first change), as its file holds it or converted. A format
  // of more than one file (.obj and its .mtl) comes as one .zip.
  Module.downloadScene = function (extension) {
    var base = sceneName.replace(/\.[^.]*$/, '');
    var source = shownPath;
    var empty = '/tmp/' + base + '.json';
    if (!FS.analyzePath(source).exists) {
      FS.writeFile(empty, '{"cubes": []}\n');
      source = empty;
    }
    if (source.toLowerCase().endsWith('.' + extension)) {
      download(base + '.' + extension, FS.readFile(source));
    } else {
      var converted = '/tmp/' + base + '.' + extension;
      var made = FS.readdir('/tmp');
      if (ccall('exportScene', 'number', ['string', 'string'], [source, converted]) === 0) {
        var files = FS.readdir('/tmp').filter(function (name) {
          return made.indexOf(name) < 0 && name !== base + '.json';
        }).sort();
        if (files.length === 1) {
          download(files[0], FS.readFile('/tmp/' + files[0]));
        } else {
          download(base + '.zip', zip(files.map(function (name) {
            return { name: name, bytes: FS.readFile('/tmp/' + name) };
          })));
        }
        files.forEach(function (name) { FS.unlink('/tmp/' + name); });
      }
    }
    if (FS.analyzePath(empty).exists) {
      FS.unlink(empty);
    }
  };

  // A kept file is never replaced by one opened under its name, nor one another tab kept since this page
  // started: the new one gets a number (castle-2.json).
  function freeName(name, taken) {
    var dot = name.lastIndexOf('.');
    for (var number = 1; ; number++) {
      var candidate = number === 1 ? name : name.slice(0, dot) + '-' + number + name.slice(dot);
      var path = folder + '/' + candidate;
      if (!FS.analyzePath(path).exists && taken.indexOf(path) < 0) {
        return candidate;
      }
    }
  }

  // Opens a file from the disk: it is kept beside the others under its own name and the page starts again on it.
  Module.openFile = function (file) {
    if (!/\.(json|vox|qb)$/i.test(file.name) || file.name.indexOf('/') >= 0) {
      console.error('Only .json, .vox and .qb scenes can be opened: ' + file.name);
      return;
    }
    file.arrayBuffer().then(function (buffer) {
      var keys = database.transaction([storeName], 'readonly').objectStore(storeName).getAllKeys();
      keys.onsuccess = function () {
        var name = freeName(file.name, keys.result);
        var path = folder + '/' + name;
        FS.writeFile(path, new Uint8Array(buffer));
        var transaction = database.transaction([storeName], 'readwrite');
        var stat = FS.stat(path);
        transaction.objectStore(storeName).put({ timestamp: stat.mtime, mode: stat.mode,
          contents: FS.readFile(path) }, path);
        transaction.oncomplete = function () {
          location.hash = 'scene=' + encodeURIComponent(name);
          location.reload();
        };
        transaction.onabort = function () {
          FS.unlink(path);
          console.error(file.name + ' could not be kept in the browser: ' + transaction.error);
        };
      };
    });
  };
})();
