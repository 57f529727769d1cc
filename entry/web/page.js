// The page's side of the editor: its scene file lives in the browser's storage (IndexedDB) between visits,
// files move in through a file input or a drop and out as downloads, and pictures are downloaded as saved.
var Module = typeof Module !== 'undefined' ? Module : {};
(function () {
  var folder = '/scenes';
  var defaultScene = 'scene.json';
  // The scene to open: the one picked last (its name kept in the page's address), else the default.
  var picked = decodeURIComponent(location.hash.replace(/^#scene=/, ''));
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
  Module.downloadScene = function () { download(scenePath); };

  // Opens a file from the disk: it is kept beside the others under its own name and the page starts again on it.
  Module.openFile = function (file) {
    if (!/\.(json|vox)$/i.test(file.name) || file.name.indexOf('/') >= 0) {
      console.error('Only .json and .vox scenes can be opened: ' + file.name);
      return;
    }
    file.arrayBuffer().then(function (buffer) {
      var path = folder + '/' + file.name;
      if (path === scenePath) {
        console.error('The open scene is ' + file.name + ' already; rename the file to open it beside it');
        return;
      }
      FS.writeFile(path, new Uint8Array(buffer));
      FS.syncfs(false, function () {
        location.hash = 'scene=' + encodeURIComponent(file.name);
        location.reload();
      });
    });
  };

  var picture = /^Picture saved to (.*)$/;
  Module.print = function (line) {
    console.log(line);
    var saved = picture.exec(line);
    if (saved) {
      download(saved[1]);
    }
  };
  Module.printErr = function (line) { console.error(line); };
})();
