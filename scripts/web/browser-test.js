// The browser build in headless Chromium: the first frame's cursor cube and status line, a colour step of the
// wheel, a click that places a cube and takes the pointer lock for mouse look, undo and redo by keys, and the
// cube back after a reload from the scene kept in the browser's storage; then a scene file opened through the
// page's file input, turned round its cube in the orbit view, downloaded again in each format, and a picture taken
// with F12 and downloaded.
// Waits for printed lines, drawn frames and browser events only, each up to a time limit.
// node browser-test.js URL CHROMIUM SCRATCH_FOLDER
const fs = require('fs');
const path = require('path');
const { withBrowser, runMain, watch, watchDownloads, fail, centre } = require('./browser.js');

const [url, chromium, scratch] = process.argv.slice(2);
const waitLimit = 60000;
const scenePath = '/scenes/scene.json';
const yellowCube = '[6,0,0,255,255,0]';
// The cursor cube at the view's centre; the status line along row 19 from x 12, ending before x 400.
const statusRow = 19;

async function run(browser) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 640 });
  const { lines, waitForLines, pixels, waitForPixels, near, white, dark, loadPage } = watch(page, waitLimit);

  const statusText = [];
  for (let x = 12; x <= 200; x += 2) {
    statusText.push({ x, y: statusRow });
  }
  const beyondStatus = [420, 500, 600].map((x) => ({ x, y: statusRow }));

  const firstFrame = (what) => loadPage(url + '?trace', what);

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

  // F2's orbit view: the pointer lock is given back, and a right drag turns the view round the cube under the
  // pointer, with the pointer free.
  mark = lines.length;
  await page.mouse.move(centre.x, centre.y);
  await page.keyboard.press('F2');
  await waitForLines(/^Orbit view$/, 1, mark);
  if (await page.evaluate(() => document.pointerLockElement !== null)) {
    fail('the orbit view kept the pointer lock');
  }
  await page.mouse.down({ button: 'right' });
  await waitForLines(/^Turn round 6\.50,0\.50,0\.50$/, 1, mark);
  await page.mouse.move(centre.x + 50, centre.y);
  await waitForLines(/^Camera at .*, yaw -110\.0, pitch 0\.0$/, 1, mark);
  await page.mouse.up({ button: 'right' });
  mark = lines.length;
  await page.keyboard.press('F2');
  await waitForLines(/^Fly view$/, 1, mark);

  // Downloaded as it is kept, and converted.
  const downloads = path.join(scratch, 'downloads');
  const downloaded = await watchDownloads(page, downloads, waitLimit);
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
  for (const [extension, magic] of [['vox', 'VOX '], ['qb', '\x01\x01\x00\x00'], ['glb', 'glTF']]) {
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
