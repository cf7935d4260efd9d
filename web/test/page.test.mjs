// page.test.mjs - Meshview's page in headless Chromium: the program answers
// keys and clicks, shows and turns a graph, keeps moving at the paced rate,
// keeps its files across a reload, opens and downloads graph files, draws
// its text screen with a font whose lines join, and meets its budgets.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { SITE, startBrowser, openMeshview, screenText, waitForScreen } from './browser.mjs';

const built = existsSync(join(SITE, 'meshview.wasm'));
let context;
before(async () => { if (built) context = await startBrowser(); });
after(async () => { if (context) await context.close(); });

const skip = !built && 'build-web/site is needed (web/build)';
const pause = ms => new Promise(resolve => setTimeout(resolve, ms));

// Types a key-script-like sequence: plain characters, and <Name> for a
// named key as the browser calls it (<Enter>, <ArrowDown>, <F1>).
async function type(page, keys) {
  for (const token of keys.match(/<[^>]+>|./g)) {
    await page.keyboard.press(token.length > 1 ? token.slice(1, -1) : token);
  }
}

// A graph added with the editor: its name and its formula z = formula.
async function addGraph(page, name, formula) {
  await type(page, `ga<ArrowDown><Enter>${name}<Enter><Enter><Delete>${formula}<Enter>`);
}

// The canvas's pixels as the page shows them now (red, green, blue, alpha).
const canvasPixels = page => page.evaluate(() => {
  const c = window.meshview.canvas;
  return { width: c.width, height: c.height,
           data: Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data) };
});

// The middle of text cell (column, row) on the page, for the mouse.
async function cellPoint(page, column, row) {
  const box = await (await page.$('#screen')).boundingBox();
  return { x: box.x + (column + 0.5) * box.width / 80, y: box.y + (row + 0.5) * box.height / 25 };
}

test('the menus open by key and by click', { skip }, async () => {
  const page = await openMeshview(context, context.url);
  assert.match(await screenText(page), /^ About +Surface +Graphs +Options +Quit/);
  await page.keyboard.press('g');
  await waitForScreen(page, text => /║ Add +║/.test(text) && /║ Save +║/.test(text));
  await page.keyboard.press('Escape');
  await waitForScreen(page, text => !/║ Add/.test(text));
  const at = await cellPoint(page, 37, 0);  // "Options"
  await page.mouse.click(at.x, at.y);
  await waitForScreen(page, text => /║ Save Setup +║/.test(text));
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the editor takes a graph, which is then listed', { skip }, async () => {
  const page = await openMeshview(context, context.url);
  await addGraph(page, 'Saddle', 'X*Y');
  await waitForScreen(page, text => text.includes('X*Y'));
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape');
  await type(page, 'gl');
  await waitForScreen(page, text => text.includes('Saddle'));
  await page.close();
});

test('a graph is shown on the canvas and turns by keys and by dragging', { skip }, async () => {
  const page = await openMeshview(context, context.url);
  await addGraph(page, 'Saddle', 'X*Y');
  await type(page, '<Escape>sg');
  await page.waitForFunction(() => window.meshview.canvas.width === 640 && window.meshview.canvas.height === 350);
  const shown = await canvasPixels(page);
  const lit = shown.data.filter((v, i) => i % 4 === 0 && v > 0).length;
  assert.ok(lit > 1000, `the surface is drawn (${lit} lit pixels)`);
  const frames = await page.evaluate(() => window.meshview.frames());
  await page.keyboard.press('ArrowRight');
  await page.waitForFunction(n => window.meshview.frames() > n, {}, frames);
  const turned = await canvasPixels(page);
  assert.notDeepEqual(turned.data, shown.data, 'the Right key turned it');
  const from = await cellPoint(page, 40, 12), to = await cellPoint(page, 46, 9);
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move(to.x, to.y, { steps: 6 });
  await page.mouse.up();
  await pause(300);
  const dragged = await canvasPixels(page);
  assert.notDeepEqual(dragged.data, turned.data, 'the drag turned it');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('continuous motion shows 30 pictures a second', { skip }, async () => {
  const page = await openMeshview(context, context.url);
  await addGraph(page, 'Saddle', 'X*Y');
  await type(page, '<Escape>sgc<ArrowRight>');
  await pause(500);  // under way
  const [f0, t0] = await page.evaluate(() => [window.meshview.frames(), performance.now()]);
  await pause(3000);
  const [f1, t1] = await page.evaluate(() => [window.meshview.frames(), performance.now()]);
  const rate = (f1 - f0) / ((t1 - t0) / 1000);
  // The rate is paced at 30; one frame either side of the window is counting, not speed.
  assert.ok(f1 - f0 >= Math.floor(30 * (t1 - t0) / 1000) - 1, `${rate.toFixed(1)} pictures a second`);
  assert.ok(rate < 33, `paced, not faster (${rate.toFixed(1)})`);
  await page.close();
});

test('the page\'s address sets the pace and the adapter as --fps and --adapter would', { skip }, async () => {
  const page = await openMeshview(context, context.url + '?fps=10&adapter=cga');
  await addGraph(page, 'Saddle', 'X*Y');
  await type(page, '<Escape>sgc<ArrowRight>');
  await page.waitForFunction(() => window.meshview.canvas.width === 640 && window.meshview.canvas.height === 200);
  await pause(500);
  const [f0, t0] = await page.evaluate(() => [window.meshview.frames(), performance.now()]);
  await pause(2000);
  const [f1, t1] = await page.evaluate(() => [window.meshview.frames(), performance.now()]);
  const rate = (f1 - f0) / ((t1 - t0) / 1000);
  assert.ok(rate > 8 && rate < 12, `${rate.toFixed(1)} pictures a second at --fps 10`);
  await page.close();
});

test('files are kept across a reload', { skip }, async () => {
  const page = await openMeshview(context, context.url);
  // A graph made in the program and saved...
  await addGraph(page, 'Kept', 'X+Y');
  await type(page, '<Escape><Escape>gs');
  await pause(1000);  // stored within a second of the write
  await page.reload();
  await page.evaluate(() => window.meshview.ready);
  assert.match(await page.evaluate(() => window.meshview.readFile('graph.dat')), /^Kept\n/);
  // ...and a file written from outside, seen by the program at its next start.
  await page.evaluate(() => window.meshview.writeFile('graph.dat', 'Written\n1\n0\n0\n0\nr\n2\nX-Y\n-2\n2\n-2\n2\n20\n1\n1\n'));
  await page.reload();
  await page.evaluate(() => window.meshview.ready);
  await type(page, 'gl');
  await waitForScreen(page, text => text.includes('Written'));
  assert.equal(await page.evaluate(() => window.meshview.readFile('no-such-file')), null);
  await page.close();
});

test('Open replaces graph.dat after asking, and Download gives it back', { skip }, async () => {
  const folder = mkdtempSync(join(tmpdir(), 'meshview-page-'));
  try {
    const page = await openMeshview(context, context.url);
    await page.evaluate(() => window.meshview.writeFile('graph.dat', 'Old\n1\n0\n0\n0\nr\n2\nX\n-2\n2\n-2\n2\n20\n1\n1\n'));
    const opened = join(folder, 'mine.dat');
    writeFileSync(opened, 'Mine\n1\n0\n0\n0\nr\n2\nX*X\n-2\n2\n-2\n2\n20\n1\n1\n');
    let asked = '';
    page.once('dialog', dialog => { asked = dialog.message(); dialog.accept(); });
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open')]);
    await Promise.all([page.waitForNavigation(), chooser.accept([opened])]);
    assert.match(asked, /graphs there now will be lost/);
    await page.evaluate(() => window.meshview.ready);
    await type(page, 'gl');
    await waitForScreen(page, text => text.includes('Mine'));

    const client = await page.createCDPSession();
    await client.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
    await page.click('#download-graphs');
    const downloaded = join(folder, 'graph.dat');
    for (let i = 0; i < 50 && !existsSync(downloaded); i++) await pause(100);
    assert.equal(readFileSync(downloaded, 'latin1'), readFileSync(opened, 'latin1'));
    await page.close();
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

test('the text screen\'s font joins box lines and shades without gaps', { skip }, async () => {
  const page = await openMeshview(context, context.url);
  await page.keyboard.press('g');
  const text = await waitForScreen(page, t => /╔═+╗/.test(t));
  const { width, data } = await canvasPixels(page);
  const lines = text.split('\n');
  const row = lines.findIndex(line => line.includes('╔')), first = lines[row].indexOf('╔'), last = lines[row].indexOf('╗');
  const colourAt = (x, y) => data.slice((y * width + x) * 4, (y * width + x) * 4 + 3).join(',');
  // The ═ run: some pixel row of the cell holds one colour unbroken from the
  // first ═ cell to the last, across the cell edges.
  const joined = Array.from({ length: 16 }, (_, y) => row * 16 + y).some(y => {
    const c = colourAt(first * 8 + 8, y);
    for (let x = first * 8 + 8; x < last * 8; x++) if (colourAt(x, y) !== c) return false;
    return c !== colourAt(first * 8 + 8, row * 16);  // a line, not the background
  });
  assert.ok(joined, 'the double line runs unbroken');
  // ▒ (the desktop): every pixel row of a shaded cell has both colours, so no blank row parts rows of cells.
  const shadeRow = lines.findIndex((line, i) => i > row + 8 && /^▒{20}/.test(line));
  for (let y = shadeRow * 16 - 2; y < shadeRow * 16 + 18; y++) {
    const colours = new Set(Array.from({ length: 16 }, (_, x) => colourAt(x, y)));
    assert.equal(colours.size, 2, `pixel row ${y} of the shading`);
  }
  await page.close();
});

test('the budget: the wasm is at most 350 KB gzipped, the first picture within 2 s of load', { skip }, async () => {
  const gz = gzipSync(readFileSync(join(SITE, 'meshview.wasm')), { level: 9 }).length;
  assert.ok(gz <= 350 * 1024, `${gz} bytes gzipped`);
  const page = await context.browser.newPage();
  await page.goto(context.url);
  await page.evaluate(() => window.meshview.ready);
  const ms = await page.evaluate(() => window.meshview.firstPictureMs());
  console.log(`first picture ${ms.toFixed(0)} ms after the page's start; wasm ${gz} bytes gzipped`);
  assert.ok(ms <= 2000, `first picture after ${ms.toFixed(0)} ms`);
  await page.close();
});

test('graphing mode: F1 lists its keys, the wheel scales, s saves pictures the page offers', { skip }, async () => {
  const folder = mkdtempSync(join(tmpdir(), 'meshview-page-'));
  try {
    const page = await openMeshview(context, context.url);
    await addGraph(page, 'Saddle', 'X*Y');
    await type(page, '<Escape>sg');
    await page.waitForFunction(() => window.meshview.canvas.height === 350);
    await page.keyboard.press('F1');
    await waitForScreen(page, text => text.includes('Graphing Mode Commands'));
    await page.keyboard.press('Enter');  // any key returns
    await page.waitForFunction(() => window.meshview.canvas.height === 350);
    const before = await canvasPixels(page);
    const at = await cellPoint(page, 40, 12);
    await page.mouse.move(at.x, at.y);
    await page.mouse.wheel({ deltaY: 100 });
    await pause(300);
    assert.notDeepEqual((await canvasPixels(page)).data, before.data, 'the wheel shrank the axes');

    await page.keyboard.press('s');
    await page.waitForFunction(() => document.querySelectorAll('#pictures a').length === 2, { timeout: 5000 });
    const names = await page.$$eval('#pictures a', links => links.map(link => link.textContent));
    assert.deepEqual(names, ['Saddle-45-45.png', 'Saddle-45-45.svg']);
    const client = await page.createCDPSession();
    await client.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
    // The list is made again after each store: the links are taken as they are now.
    for (const name of names)
      await page.evaluate(n => [...document.querySelectorAll('#pictures a')].find(a => a.textContent === n).click(), name);
    const png = join(folder, names[0]), svg = join(folder, names[1]);
    for (let i = 0; i < 50 && !(existsSync(png) && existsSync(svg)); i++) await pause(100);
    const pngBytes = readFileSync(png);
    assert.equal(pngBytes.toString('latin1', 1, 4), 'PNG');
    assert.equal(pngBytes.readUInt32BE(16), 640, 'the graphics page as it is, 640 wide');
    assert.match(readFileSync(svg, 'utf8'), /^<\?xml|^<svg/);
    assert.deepEqual(page.errors, []);
    await page.close();
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
