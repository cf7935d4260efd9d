// browser.mjs - the tests' browser: Debian's Chromium, headless, driven by
// puppeteer-core, on the site web/build made, served from 127.0.0.1.
import puppeteer from 'puppeteer-core';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../server.mjs';

export const ROOT = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const SITE = join(ROOT, 'build-web', 'site');

// Starts the server and the browser (a fresh profile each time, so nothing
// is stored from an earlier run); returns {browser, url, close()}.
export async function startBrowser() {
  const server = await serve(SITE, 0);
  const profile = mkdtempSync(join(tmpdir(), 'meshview-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--disable-dev-shm-usage'],
  });
  return {
    browser,
    url: `http://127.0.0.1:${server.address().port}/`,
    async close() {
      await browser.close();
      server.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A page opened on the site, with the program ready for keys; page errors
// are collected in page.errors.
export async function openMeshview(context, url) {
  const page = await context.browser.newPage();
  page.errors = [];
  page.on('pageerror', error => page.errors.push(String(error)));
  page.on('console', message => { if (message.type() === 'error') page.errors.push(message.text()); });
  await page.setViewport({ width: 1100, height: 760 });
  await page.goto(url);
  await page.evaluate(() => window.meshview.ready);
  return page;
}

export const screenText = page => page.evaluate(() => window.meshview.screenText());

// Waits until the text screen satisfies test (given the text), or fails
// after timeoutMs with the last screen.
export async function waitForScreen(page, test, timeoutMs = 5000) {
  const end = Date.now() + timeoutMs;
  let text;
  for (;;) {
    text = await screenText(page);
    if (test(text)) return text;
    if (Date.now() > end) throw new Error('the screen never showed what was awaited:\n' + text);
    await new Promise(resolve => setTimeout(resolve, 50));
  }
}
