// Frame figures of the browser build in headless Chromium: a scene file opened through the page, the pointer
// lock taken by a click, then the pointer pushed a pixel right and left each frame so that the view turns by a
// hair and every frame is drawn (as scripts/bench.sh does on the desktop). Prints the median time the browser's
// frame callback kept the page busy and the median frame period.
// node frame-times.js URL CHROMIUM SCENE FRAMES
const path = require('path');
const { withBrowser, runMain } = require('./browser.js');

const [url, chromium, scene, frames] = process.argv.slice(2);

async function measure(browser) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 640 });
  // Every frame callback, timed from its start to its end.
  await page.evaluateOnNewDocument(() => {
    window.frameTimes = [];
    // The frame after each movement is one that draws.
    window.moveTimes = [];
    document.addEventListener('mousemove', () => window.moveTimes.push(performance.now()), true);
    // Added to the page's own Module as it is made.
    let module;
    Object.defineProperty(window, 'Module', {
      configurable: true,
      get: () => module,
      set: (value) => {
        module = value;
        module.preMainLoop = () => { window.frameStarted = performance.now(); };
        module.postMainLoop = () => { window.frameTimes.push([window.frameStarted, performance.now()]); };
      },
    });
  });
  const name = path.basename(scene);
  let opened;
  const reopened = new Promise((resolve) => { opened = resolve; });
  page.on('console', (message) => {
    if (message.text() === 'ARGUMENT:@/scenes/' + name) {
      opened();
    }
  });
  // The trace asked for: its line says when the scene is opened.
  await page.goto(url + '?trace', { waitUntil: 'load' });
  await page.waitForFunction(() => window.frameTimes.length > 2, { timeout: 60000 });
  const input = await page.$('#open');
  await input.uploadFile(scene);
  await reopened;
  await page.waitForFunction(() => window.frameTimes.length > 10, { timeout: 300000 });
  // The editor asks for the lock when it takes the press, and the browser grants it when the button comes up.
  const nextFrame = () => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
  await page.mouse.down();
  await nextFrame();
  await nextFrame();
  await page.mouse.up();
  await page.waitForFunction(() => document.pointerLockElement === Module.canvas, { timeout: 60000 });
  await page.evaluate(() => { window.frameTimes = []; window.moveTimes = []; });
  for (let frame = 0; frame < Number(frames); frame++) {
    await page.mouse.move(frame % 2 ? 0 : 1, 0);
    await nextFrame();
  }
  const [times, moves] = await page.evaluate(() => [window.frameTimes, window.moveTimes]);
  const drawn = moves.map((move) => times.find(([start]) => start > move)).filter((frame) => frame);
  const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
  const busy = median(drawn.map(([start, end]) => end - start));
  const idle = median(times.filter((frame) => !drawn.includes(frame)).map(([start, end]) => end - start));
  const period = median(times.slice(1).map(([start], index) => start - times[index][0]));
  console.log(`${drawn.length} frames after a movement: busy median ${busy.toFixed(2)} ms; ` +
    `other frames ${idle.toFixed(2)} ms; frame period median ${period.toFixed(2)} ms`);
}

runMain(() => withBrowser(chromium, measure));
