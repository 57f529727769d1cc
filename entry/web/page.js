// The page's side of the editor: its scene file lives in the browser's storage (IndexedDB) between visits,
// files move in through a file input or a drop and out as downloads, and pictures are downloaded as saved.
(function () {
  var folder = '/scenes';
  var defaultScene = 'scene.json';
  // The scene to open: the one picked last (its name kept in the page's address), else the default.
  var picked = '';
  try {
    picked = decodeURIComponent(location.hash.replace(/^#scene=/, ''));
  } catch (error) {
    console.error('Not a scene name: ' + location.hash);
  }
  var sceneName = /^[^/]+\.(json|vox)$/i.test(picked) ? picked : defaultScene;
  var scenePath = folder + '/' + sceneName;
  Module.arguments = ['@' + scenePath];

  // Writes to IndexedDB one at a time; a write asked for meanwhile follows the running one.
  var persisting = false;
  var persistAgain = false;
  function persist() {
    if (persisting) {
      persistAgain = true;
      return;
    }
    persisting = true;
    FS.syncfs(false, function (error) {
      persisting = false;
      if (error) {
        console.error('The scene could not be kept in the browser: ' + error);
      } else {
        console.log('Kept in the browser: ' + scenePath);
      }
      if (persistAgain) {
        persistAgain = false;
        persist();
      }
    });
  }
  // Called after every save the editor writes.
  Module.filesWritten = persist;

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency('scenes');
    FS.syncfs(true, function (error) {
      if (error) {
        console.error('The kept scenes could not be read: ' + error);
      }
      removeRunDependency('scenes');
    });
  });

  function download(path) {
    var bytes = FS.readFile(path);
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes]));
    link.download = path.split('/').pop();
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 0);
  }
  // The scene as it is kept, or converted into another format.
  Module.downloadScene = function (extension) {
    if (scenePath.toLowerCase().endsWith('.' + extension)) {
      download(scenePath);
      return;
    }
    var converted = '/tmp/' + sceneName.replace(/\.[^.]*$/, '') + '.' + extension;
    if (ccall('exportScene', 'number', ['string', 'string'], [scenePath, converted]) === 0) {
      download(converted);
      FS.unlink(converted);
    }
  };

  // A kept file is never replaced by one opened under its name: the new one gets a number (castle-2.json).
  function freePath(name) {
    var dot = name.lastIndexOf('.');
    for (var number = 1; ; number++) {
      var candidate = number === 1 ? name : name.slice(0, dot) + '-' + number + name.slice(dot);
      if (!FS.analyzePath(folder + '/' + candidate).exists) {
        return candidate;
      }
    }
  }

  // Opens a file from the disk: it is kept beside the others under its own name and the page starts again on it.
  Module.openFile = function (file) {
    if (!/\.(json|vox)$/i.test(file.name) || file.name.indexOf('/') >= 0) {
      console.error('Only .json and .vox scenes can be opened: ' + file.name);
      return;
    }
    file.arrayBuffer().then(function (buffer) {
      var name = freePath(file.name);
      FS.writeFile(folder + '/' + name, new Uint8Array(buffer));
      FS.syncfs(false, function () {
        location.hash = 'scene=' + encodeURIComponent(name);
        location.reload();
      });
    });
  };

  var picture = /^Picture saved to (.*)$/;
  Module.print = function (line) {
    console.log(line);
    var saved = picture.exec(line);
    if (saved) {
      // Downloaded, the picture need not take room in the browser's storage.
      download(saved[1]);
      FS.unlink(saved[1]);
    }
  };
  Module.printErr = function (line) { console.error(line); };
})();
