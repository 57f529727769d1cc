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

module.exports = { withBrowser, runMain };
