// Shared by the scripts that drive the browser build in headless Chromium.
const puppeteer = require('puppeteer-core');

// Chromium with software WebGL and a window larger than the page, closed again once use(browser) has settled.
async function withBrowser(chromium, use) {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--window-size=1024,700'];
  if (process.getuid && process.getuid() === 0) {
    args.push('--no-sandbox');
  }
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args });
  try {
    return await use(browser);
  } finally {
    await browser.close();
  }
}

// Runs the script's main function; any error is printed as the failure and ends the process with status 1.
function runMain(main) {
  main().catch((error) => {
    console.error('FAIL: ' + error.message);
    process.exit(1);
  });
}

// The cursor cube at the view's centre.
const centre = { x: 555, y: 245 };

function fail(message) {
  throw new Error(message);
}

// Watches the page's console and reads its pixels: what the tests wait for, each up to waitLimit ms.
function watch(page, waitLimit) {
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
  // Until the page at the address shows its first frame: the editor's trace has drawn the cursor cube, which
  // the view's centre shows.
  const loadPage = async (address, what) => {
    const started = Date.now();
    const mark = lines.length;
    await page.goto(address, { waitUntil: 'load' });
    await waitForLines(/^DrovikIOPelmoSystemRenderer: object add - 0,0,0$/, 1, mark);
    await waitForPixels(`${what}: the cursor cube`, [centre], ([colour]) => !dark(colour));
    console.log(`${what}: first frame ${Date.now() - started} ms after the page was asked for`);
  };
  return { lines, count, waitForLines, pixels, waitForPixels, near, white, dark, loadPage };
}

// The page's downloads go to the folder; the function returned waits until the download that its action
// starts is complete.
async function watchDownloads(page, folder, waitLimit) {
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
  return async (what, action) => {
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
}

module.exports = { withBrowser, runMain, watch, watchDownloads, fail, centre };
