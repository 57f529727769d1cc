// The browser build in headless Chromium: the first frame's cursor cube and status line, a colour step of the
// wheel, a click that places a cube and takes the pointer lock for mouse look, undo and redo by keys, and the
// cube back after a reload from the scene kept in the browser's storage; then a scene file opened through the
// page's file input, downloaded again in each format, and a picture taken with F12 and downloaded.
// Waits for printed lines, drawn frames and browser events only, each up to a time limit.
// node browser-test.js URL CHROMIUM SCRATCH_FOLDER
const fs = require('fs');
const path = require('path');
const { withBrowser, runMain } = require('./browser.js');

const [url, chromium, scratch] = process.argv.slice(2);
const waitLimit = 60000;
const scenePath = '/scenes/scene.json';
const yellowCube = '[6,0,0,255,255,0]';
// The cursor cube at the view's centre; the status line along row 19 from x 12, ending before x 400.
const centre = { x: 555, y: 245 };
const statusRow = 19;

function fail(message) {
  throw new Error(message);
}

async function run(browser) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 640 });
  const lines = [];
  const waiters = [];
  page.on('console', (message) => {
    const text = message.text();
    lines.push({ text, time: Date.now() });
    for (const waiter of waiters.slice()) {
      waiter();
    }
  });
  page.on('pageerror', (error) => lines.push({ text: 'page error: ' + error.message, time: Date.now() }));

  // Until COUNT lines (counted from the start, or from a mark) match.
  const count = (pattern, from = 0) => lines.slice(from).filter((line) => pattern.test(line.text)).length;
  const waitForLines = (pattern, wanted, from = 0) =>
    new Promise((resolve, reject) => {
      const check = () => {
        if (count(pattern, from) >= wanted) {
          waiters.splice(waiters.indexOf(check), 1);
          clearTimeout(timer);
          resolve();
        }
      };
      const timer = setTimeout(() => {
        waiters.splice(waiters.indexOf(check), 1);
        reject(new Error(`no ${wanted} lines matching ${pattern}; the page printed:\n` +
          lines.slice(-40).map((line) => line.text).join('\n')));
      }, waitLimit);
      waiters.push(check);
      check();
    });

  // The colours at the points as the page shows them, read from a screenshot.
  const pixels = async (points) => {
    const png = await page.screenshot({ encoding: 'base64', clip: { x: 0, y: 0, width: 1024, height: 576 } });
    return page.evaluate(async (png, points) => {
      const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return points.map(({ x, y }) => Array.from(context.getImageData(x, y, 1, 1).data.slice(0, 3)));
    }, png, points);
  };
  // Frame after frame until the test holds for the pixels at the points.
  const waitForPixels = async (what, points, test) => {
    const deadline = Date.now() + waitLimit;
    let seen;
    for (;;) {
      seen = await pixels(points);
      if (test(seen)) {
        return;
      }
      if (Date.now() > deadline) {
        fail(`${what}: saw ${JSON.stringify(seen)}`);
      }
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
    }
  };
  const near = (colour, wanted, tolerance = 12) =>
    colour.every((value, index) => Math.abs(value - wanted[index]) <= tolerance);
  const white = (colour) => colour.every((value) => value >= 200);
  const dark = (colour) => colour.every((value) => value <= 40);

  const statusText = [];
  for (let x = 12; x <= 200; x += 2) {
    statusText.push({ x, y: statusRow });
  }
  const beyondStatus = [420, 500, 600].map((x) => ({ x, y: statusRow }));

  const firstFrame = async (what) => {
    const started = Date.now();
    const mark = lines.length;
    await page.goto(url + '?trace', { waitUntil: 'load' });
    await waitForLines(/^DrovikIOPelmoSystemRenderer: object add - 0,0,0$/, 1, mark);
    await waitForPixels(`${what}: the cursor cube`, [centre], ([colour]) => !dark(colour));
    console.log(`${what}: first frame ${Date.now() - started} ms after the page was asked for`);
  };

  await firstFrame('first visit');
  await waitForPixels('the white cursor cube', [centre], ([colour]) => near(colour, [230, 230, 230]));
  await waitForPixels('white text in the status line', statusText, (seen) => seen.some(white));
  await waitForPixels('nothing beyond the status line', beyondStatus, (seen) => seen.every(dark));

  // The wheel turns the cursor yellow; a click (without moving the pointer, which would turn the view) places it.
  let mark = lines.length;
  await page.mouse.wheel({ deltaY: -100 });
  await waitForLines(/^Change color forward$/, 1, mark);
  mark = lines.length;
  await page.mouse.down();
  await waitForLines(/^Use key pressed$/, 1, mark);
  await page.mouse.up();
  await waitForLines(/^serializedString:/, 1, mark);
  const placed = lines.slice(mark).filter((line) => /^serializedString:/.test(line.text)).pop().text;
  if (placed !== `serializedString:{"cubes": [${yellowCube}]}`) {
    fail('the click placed: ' + placed);
  }
  const yellow = ([colour]) => colour[0] > 150 && colour[1] > 150 && colour[2] < 100;
  await waitForPixels('the yellow cube at the cursor', [centre], yellow);

  // The click took the pointer lock, and the pointer's movements now turn the view: the cursor moves to another
  // cell, which the status line names.
  const deadline = Date.now() + waitLimit;
  while (!(await page.evaluate(() => document.pointerLockElement === Module.canvas))) {
    if (Date.now() > deadline) {
      fail('the click did not take the pointer lock');
    }
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
  }
  const cellLine = await pixels(statusText);
  await page.mouse.move(40, 0);
  await waitForPixels('the status line after the pointer turned the view', statusText,
    (seen) => JSON.stringify(seen) !== JSON.stringify(cellLine));

  // Undo and redo by keys; the redo is saved and kept in the browser.
  for (const [key, scene] of [['z', '{"cubes": []}'], ['y', `{"cubes": [${yellowCube}]}`]]) {
    mark = lines.length;
    await page.keyboard.down('Control');
    await page.keyboard.press(key);
    await page.keyboard.up('Control');
    await waitForLines(/^serializedString:/, 1, mark);
    const line = lines.slice(mark).filter((entry) => /^serializedString:/.test(entry.text)).pop().text;
    if (line !== 'serializedString:' + scene) {
      fail(`Ctrl+${key} gave: ${line}`);
    }
    await waitForLines(new RegExp('^Kept in the browser: ' + scenePath + '$'), 1, mark);
  }

  await firstFrame('after a reload');
  const kept = await page.evaluate((path) => FS.readFile(path, { encoding: 'utf8' }), scenePath);
  if (!kept.includes(yellowCube)) {
    fail('the scene kept in the browser: ' + kept);
  }
  await waitForPixels('the yellow cube after the reload', [centre], yellow);

  // A scene file from the disk: the page starts again on it, with its blue cube at the cursor.
  const opened = path.join(scratch, 'blue.json');
  const blueScene = '{"cubes": [[6,0,0,0,0,255]]}\n';
  fs.writeFileSync(opened, blueScene);
  mark = lines.length;
  const input = await page.$('#open');
  await input.uploadFile(opened);
  await waitForLines(/^ARGUMENT:@\/scenes\/blue\.json$/, 1, mark);
  const blue = ([colour]) => colour[2] > 150 && colour[0] < 60 && colour[1] < 60;
  await waitForPixels('the blue cube of the opened file', [centre], blue);

  // Downloaded as it is kept, and converted.
  const downloads = path.join(scratch, 'downloads');
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior',
    { behavior: 'allow', downloadPath: downloads, eventsEnabled: true });
  // Until the download that the action starts is complete.
  const downloaded = async (what, action) => {
    const done = new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`${what} was not downloaded`)), waitLimit);
      const progress = (event) => {
        if (event.state === 'completed') {
          clearTimeout(timer);
          session.off('Browser.downloadProgress', progress);
          resolve();
        }
      };
      session.on('Browser.downloadProgress', progress);
    });
    await action();
    await done;
  };
  const download = async (extension) => {
    await downloaded(`the scene as .${extension}`, async () => {
      await page.select('#format', extension);
      await page.click('#download');
    });
    return fs.readFileSync(path.join(downloads, 'blue.' + extension));
  };
  const json = (await download('json')).toString('utf8');
  if (json !== blueScene) {
    fail('the downloaded scene: ' + json);
  }
  // The files' own magic numbers; the converter's tests check the rest.
  for (const [extension, magic] of [['vox', 'VOX '], ['glb', 'glTF']]) {
    const head = (await download(extension)).subarray(0, 4).toString('latin1');
    if (head !== magic) {
      fail(`the .${extension} download begins with ${JSON.stringify(head)}`);
    }
  }
  // F12's picture, saved beside the scene file, comes down as a PNG file.
  await downloaded('the F12 picture', () => page.keyboard.press('F12'));
  const picture = fs.readFileSync(path.join(downloads, 'blue-1.png'));
  if (!picture.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]))) {
    fail('the F12 download is not a PNG file');
  }
  console.log('PASS');
}

runMain(() => withBrowser(chromium, run));
