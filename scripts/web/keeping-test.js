// What the page keeps, in headless Chromium: two tabs on one scene (the second saves to a sibling, and neither
// rewrites nor deletes what the other keeps), a full storage (said in the status line, the browser asks before
// the page is left, the download has the unsaved scene, and the save is kept once there is room), a reload
// right after a change, downloads of a scene kept as it was opened and of one without a change yet (.obj with
// its .mtl in one .zip), and a scene of thousands of cubes opened without a console line for each.
// Waits for printed lines, drawn frames and browser events only, each up to a time limit.
// node keeping-test.js URL CHROMIUM SCRATCH_FOLDER
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { withBrowser, runMain, watch, watchDownloads, fail, centre } = require('./browser.js');

const [url, chromium, scratch] = process.argv.slice(2);
const waitLimit = 60000;
const traced = url + '?trace';
const whiteCube = '[6,0,0,255,255,255]';
const statusRow = 19;
// Where the status line of a saved scene has ended long before; a failure's reason reaches it.
const farInStatus = [];
for (let x = 420; x <= 1000; x += 2) {
  farInStatus.push({ x, y: statusRow });
}
const downloads = path.join(scratch, 'downloads');

// The page's files as the browser's storage keeps them, by path.
const stored = (page) =>
  page.evaluate(() => new Promise((resolve, reject) => {
    const opening = indexedDB.open('/scenes');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const files = {};
      const cursor = opening.result.transaction(['FILE_DATA']).objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = () => {
        const entry = cursor.result;
        if (!entry) {
          opening.result.close();
          resolve(files);
          return;
        }
        if (entry.value.contents) {
          files[entry.key] = new TextDecoder().decode(entry.value.contents);
        }
        entry.continue();
      };
    };
  }));

async function run(browser) {
  const open = async (address, what) => {
    const page = await browser.newPage();
    await page.setViewport({ width: 1024, height: 640 });
    const tab = { page, dialogs: [], ...watch(page, waitLimit) };
    // The answer to the browser's question before leaving, while the test asks for one.
    tab.leave = true;
    page.on('dialog', (dialog) => {
      tab.dialogs.push(dialog.type());
      return tab.leave ? dialog.accept() : dialog.dismiss();
    });
    await tab.loadPage(address, what);
    return tab;
  };
  // A click that places or removes the cube at the cursor; the scene line it printed.
  const click = async (tab) => {
    const mark = tab.lines.length;
    await tab.page.bringToFront();
    // Onto the picture; a move turns the view only once a click has taken the pointer lock, and then it
    // stays where it is.
    await tab.page.mouse.move(10, 10);
    await tab.page.mouse.down();
    await tab.waitForLines(/^Use key pressed$/, 1, mark);
    await tab.page.mouse.up();
    await tab.waitForLines(/^serializedString:/, 1, mark);
    return tab.lines.slice(mark).filter((line) => /^serializedString:/.test(line.text)).pop().text;
  };
  const kept = (tab, file, mark) => tab.waitForLines(new RegExp(`^Kept in the browser: /scenes/${file}$`), 1, mark);
  const upload = async (tab, name, text) => {
    const file = path.join(scratch, name);
    fs.writeFileSync(file, text);
    const mark = tab.lines.length;
    // The page starts again on the file.
    const started = tab.page.waitForNavigation({ waitUntil: 'load', timeout: waitLimit });
    await (await tab.page.$('#open')).uploadFile(file);
    await started;
    // A screenshot asked for while the editor opens a large scene may never come.
    await tab.page.waitForFunction(() => Module.calledRun, { polling: 'raf', timeout: waitLimit });
    return mark;
  };
  const download = async (tab, extension, name) => {
    // The pointer given back first, so that going to the button does not turn the view.
    await tab.page.evaluate(() => document.exitPointerLock());
    await tab.page.waitForFunction(() => !document.pointerLockElement);
    const downloaded = await watchDownloads(tab.page, downloads, waitLimit);
    await downloaded(`${name} from the page`, async () => {
      await tab.page.select('#format', extension);
      await tab.page.click('#download');
    });
    return fs.readFileSync(path.join(downloads, name));
  };

  // Thousands of cubes opened without the trace asked for: a handful of console lines, not one a cube.
  // The cube at the cursor, and a block of 4,095 more beyond the view.
  const many = ['[6,0,0,0,0,255]'];
  for (let x = 100; x < 116; x++) {
    for (let y = 0; y < 16; y++) {
      for (let z = 0; z < 16; z++) {
        if (many.length < 4096) {
          many.push(`[${x},${y},${z},0,0,255]`);
        }
      }
    }
  }
  const quiet = { page: await browser.newPage() };
  await quiet.page.setViewport({ width: 1024, height: 640 });
  Object.assign(quiet, watch(quiet.page, waitLimit));
  await quiet.page.goto(url, { waitUntil: 'load' });
  await quiet.page.waitForFunction(() => Module.calledRun, { polling: 'raf', timeout: waitLimit });
  await quiet.waitForPixels('the cursor cube without the trace', [centre], ([colour]) => !quiet.dark(colour));
  let mark = await upload(quiet, 'many.json', `{"cubes": [${many.join(',')}]}\n`);
  const blue = ([colour]) => colour[2] > 100 && colour[0] < 60 && colour[1] < 60;
  await quiet.waitForPixels('the opened cubes', [centre], blue);
  const printed = quiet.lines.length - mark;
  if (printed > 20) {
    fail(`opening ${many.length} cubes printed ${printed} console lines:\n` +
      quiet.lines.slice(mark, mark + 10).map((line) => line.text).join('\n'));
  }
  await quiet.page.close();

  // Two tabs on one scene: the second saves to a sibling. It then opens another file, which the first tab,
  // changing its scene after that, leaves where it is.
  const first = await open(traced + '#scene=tabs.json', 'the first tab');
  const second = await open(traced + '#scene=tabs.json', 'the second tab');
  await second.waitForLines(/^Scene file \/scenes\/tabs\.json is in use by another editor; changes are saved to \/scenes\/tabs\.recovered\.json$/, 1);
  mark = first.lines.length;
  await click(first);
  await kept(first, 'tabs\\.json', mark);
  mark = second.lines.length;
  await click(second);
  await kept(second, 'tabs\\.recovered\\.json', mark);
  mark = await upload(second, 'castle.json', '{"cubes": [[6,0,0,0,0,255]]}\n');
  await second.waitForLines(/^ARGUMENT:@\/scenes\/castle\.json$/, 1, mark);
  mark = first.lines.length;
  if ((await click(first)) !== 'serializedString:{"cubes": []}') {
    fail('the first tab did not remove its cube');
  }
  await kept(first, 'tabs\\.json', mark);
  let files = await stored(first.page);
  for (const [file, text] of [['tabs.json', '{"cubes": []}\n'], ['tabs.recovered.json', `{"cubes": [${whiteCube}]}\n`],
    ['castle.json', '{"cubes": [[6,0,0,0,0,255]]}\n']]) {
    if (files['/scenes/' + file] !== text) {
      fail(`the storage holds ${JSON.stringify(files['/scenes/' + file])} as ${file}, not ${JSON.stringify(text)}`);
    }
  }
  await second.page.close();
  await first.page.close();

  // A full storage: the save fails and says why in the status line, the browser asks before the page is left,
  // and the download has the unsaved scene; with room again, the save is kept.
  const full = await open(traced + '#scene=full.json', 'a full storage');
  mark = full.lines.length;
  await click(full);
  await kept(full, 'full\\.json', mark);
  await full.waitForPixels('the status line of a saved scene', farInStatus, (seen) => seen.every(full.dark));
  // The browser refuses every write as a full storage does (Chromium's quota override does not reach
  // IndexedDB in a headless run).
  await full.page.evaluate(() => {
    window.realPut = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = () => {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    };
  });
  mark = full.lines.length;
  await click(full);
  await full.waitForLines(/^Scene file \/scenes\/full\.json could not be kept in the browser: QuotaExceededError/, 1, mark);
  await full.waitForPixels('the reason in the status line', farInStatus, (seen) => seen.some(full.white));
  full.leave = false;
  await full.page.evaluate(() => location.reload());
  await new Promise((resolve, reject) => {
    const deadline = Date.now() + waitLimit;
    const check = () => (full.dialogs.includes('beforeunload') ? resolve()
      : Date.now() > deadline ? reject(new Error('the page was left without a question')) : setTimeout(check, 50));
    check();
  });
  full.leave = true;
  const unsaved = (await download(full, 'json', 'full.json')).toString('utf8');
  if (unsaved !== '{"cubes": []}\n') {
    fail('the download of the unsaved scene: ' + unsaved);
  }
  mark = full.lines.length;
  await full.page.evaluate(() => {
    IDBObjectStore.prototype.put = window.realPut;
  });
  await kept(full, 'full\\.json', mark);
  await full.waitForPixels('the status line once kept', farInStatus, (seen) => seen.every(full.dark));
  files = await stored(full.page);
  if (files['/scenes/full.json'] !== '{"cubes": []}\n') {
    fail('kept once there was room: ' + files['/scenes/full.json']);
  }

  // A reload as soon as a change is shown: the change is there after it.
  await click(full);
  mark = full.lines.length;
  await full.page.reload({ waitUntil: 'load' });
  await full.waitForLines(/^DrovikIOPelmoSystemRenderer: object add - 0,0,0$/, 1, mark);
  const text = await full.page.evaluate(() => FS.readFile('/scenes/full.json', { encoding: 'utf8' }));
  if (text !== `{"cubes": [${whiteCube}]}\n`) {
    fail('the scene after a reload right after a change: ' + text);
  }

  // A scene kept as it was opened (a colour out of range in it): the download is the scene as shown, with the
  // cube placed since. An .obj download comes with its .mtl, in one .zip.
  mark = await upload(full, 'kept.json', '{"cubes": [[1,0,0,300,0,0],[2,0,0,0,0,255]]}\n');
  await full.waitForLines(/^ARGUMENT:@\/scenes\/kept\.json$/, 1, mark);
  await full.waitForLines(/^DrovikIOPelmoSystemRenderer: object add - 0,0,0$/, 1, mark);
  mark = full.lines.length;
  await click(full);
  await kept(full, 'kept\\.recovered\\.json', mark);
  const shown = (await download(full, 'json', 'kept.json')).toString('utf8');
  if (!shown.includes(whiteCube) || !shown.includes('[2,0,0,0,0,255]')) {
    fail('the download of a kept scene: ' + shown);
  }
  await download(full, 'obj', 'kept.zip');
  const listed = execFileSync('python3', ['-c', `import sys, zipfile
archive = zipfile.ZipFile(sys.argv[1])
assert archive.testzip() is None
print(' '.join(archive.namelist()))
print(archive.read('kept.obj').decode().split('\\n')[1])`, path.join(downloads, 'kept.zip')]).toString('utf8');
  if (!/^kept\.mtl kept\.obj\n.*mtllib kept\.mtl/.test(listed)) {
    fail('the .zip of the .obj download holds: ' + listed);
  }
  await full.page.close();

  // Before the first change: the empty scene.
  const fresh = await open(traced + '#scene=fresh.json', 'a new scene');
  const empty = (await download(fresh, 'json', 'fresh.json')).toString('utf8');
  if (empty !== '{"cubes": []}\n') {
    fail('the download of a new scene: ' + empty);
  }

  await fresh.page.close();
  console.log('PASS');
}

runMain(() => withBrowser(chromium, run));
