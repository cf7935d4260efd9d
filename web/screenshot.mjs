// screenshot.mjs - makes the README's picture of the page (docs/browser.png):
// the site web/build made, in headless Chromium, a saddle added with the
// editor and shown in graphing mode. Run: node web/screenshot.mjs
import { join } from 'node:path';
import { ROOT, startBrowser, openMeshview } from './test/browser.mjs';

const context = await startBrowser();
try {
  const page = await openMeshview(context, context.url);
  for (const key of 'ga'.split('')) await page.keyboard.press(key);
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await page.keyboard.type('Saddle');
  await page.keyboard.press('Enter');
  await page.keyboard.press('Enter');
  await page.keyboard.press('Delete');
  await page.keyboard.type('X*Y');
  await page.keyboard.press('Enter');
  await page.keyboard.press('Escape');
  await page.keyboard.press('s');
  await page.keyboard.press('g');
  await page.waitForFunction(() => window.meshview.canvas.height === 350);
  for (let i = 0; i < 3; i++) await page.keyboard.press('ArrowRight');
  await new Promise(resolve => setTimeout(resolve, 300));
  await page.screenshot({ path: join(ROOT, 'docs', 'browser.png') });
} finally {
  await context.close();
}
