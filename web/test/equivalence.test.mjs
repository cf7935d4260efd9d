// equivalence.test.mjs - the WebAssembly build run by Node.js
// (build-web/meshview-node.js) and the native program (build/meshview) take
// the same key scripts in folders holding the same files, and must leave the
// same screens, pictures and print stream. The one figure allowed to differ
// is the status line's free memory: the pool's records hold pointers, 4
// bytes in WebAssembly and 8 natively, so the same graphs use less of it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { decodePng } from './png.mjs';
import { ROOT } from './browser.mjs';

const NATIVE = join(ROOT, 'build', 'meshview');
const NODE_BUILD = join(ROOT, 'build-web', 'meshview-node.js');
const GALLERY = join(ROOT, 'docs', 'gallery', 'graph.dat');

// Runs script through one program in a fresh folder (holding graph.dat when
// given); returns {folder, status}.
function run(program, script, graphs) {
  const folder = mkdtempSync(join(tmpdir(), 'meshview-equivalence-'));
  if (graphs) copyFileSync(graphs, join(folder, 'graph.dat'));
  const command = program === 'native' ? [NATIVE, []] : [process.execPath, [NODE_BUILD]];
  const result = spawnSync(command[0], [...command[1], '--keys', script], { cwd: folder, encoding: 'latin1' });
  return { folder, status: result.status, stderr: result.stderr };
}

const withoutMemory = text => text.replace(/Memory: *\d+/g, 'Memory: N');

// Every file the two runs wrote, compared: text screens without the memory
// figure, PNG pictures by their pixels, anything else byte for byte.
function compareFolders(native, web) {
  const names = readdirSync(native.folder).sort();
  assert.deepEqual(readdirSync(web.folder).sort(), names, 'the same files');
  for (const name of names) {
    const a = readFileSync(join(native.folder, name)), b = readFileSync(join(web.folder, name));
    if (name.endsWith('.txt')) {
      assert.equal(withoutMemory(b.toString('utf8')), withoutMemory(a.toString('utf8')), name);
    } else if (name.endsWith('.png')) {
      const pa = decodePng(a), pb = decodePng(b);
      assert.deepEqual([pb.width, pb.height], [pa.width, pa.height], name);
      assert.ok(Buffer.compare(pa.rgba, pb.rgba) === 0, name + ': the same pixels');
    } else {
      assert.ok(Buffer.compare(a, b) === 0, name + ': the same bytes');
    }
  }
  return names;
}

const SCRIPTS = [
  {
    name: 'menus, the editor, the summary and the language card',
    graphs: null,
    script: '<screen:01.txt>g<screen:02.txt><Esc>s<screen:03.txt><Esc>o<screen:04.txt><Esc>' +
            'ga<Down><Enter>Saddle<Enter><Enter><Del>X*Y<Enter><screen:05.txt><F1><screen:06.txt><Esc><Esc>' +
            '<screen:07.txt>gs<screen:08.txt>',
    files: ['01.txt', '08.txt', 'graph.dat'],
  },
  {
    name: 'a surface drawn, turned, hidden lines and the information box',
    graphs: null,
    script: 'ga<Down><Enter>Saddle<Enter><Enter><Del>X*Y<Enter><Esc>sg<picture:p1.png><Right><Right><Up>' +
            '<picture:p2.png>v<picture:p3.png>i<picture:p4.png>',
    files: ['p1.png', 'p4.png'],
  },
  {
    name: 'the gallery\'s graphs loaded, drawn and printed',
    graphs: GALLERY,
    script: 'gl<Enter><screen:l.txt>sg<picture:g1.png>p<screen:print.txt><Enter><wait><screen:printed.txt>',
    files: ['g1.png', 'lpt1.prn'],
  },
];

const built = existsSync(NATIVE) && existsSync(NODE_BUILD);

for (const { name, graphs, script, files } of SCRIPTS) {
  test(`the same ${name}, natively and in WebAssembly`, { skip: !built && 'build/ and build-web/ are needed' }, () => {
    const native = run('native', script, graphs), web = run('web', script, graphs);
    try {
      assert.equal(web.status, native.status, 'the same exit status\n' + web.stderr);
      const names = compareFolders(native, web);
      for (const file of files) assert.ok(names.includes(file), `${file} was written`);
    } finally {
      rmSync(native.folder, { recursive: true, force: true });
      rmSync(web.folder, { recursive: true, force: true });
    }
  });
}

test('a picture file of the export code is the same SVG, natively and in WebAssembly', { skip: !built && 'builds needed' }, () => {
  const folder = mkdtempSync(join(tmpdir(), 'meshview-equivalence-'));
  try {
    const args = ['--plot', 'SIN(3X)*COS(2Y)', '--ticks', '--legend', '--title', 'Ripple'];
    execFileSync(NATIVE, [...args, '--out', 'native.svg'], { cwd: folder });
    execFileSync(process.execPath, [NODE_BUILD, ...args, '--out', 'web.svg'], { cwd: folder });
    assert.equal(readFileSync(join(folder, 'web.svg'), 'utf8'), readFileSync(join(folder, 'native.svg'), 'utf8'));
    // Raster pictures of scenes need cairo, which the browser's build leaves out: refused, no file left.
    const refused = spawnSync(process.execPath, [NODE_BUILD, ...args, '--out', 'web.png'], { cwd: folder, encoding: 'utf8' });
    assert.notEqual(refused.status, 0);
    assert.match(refused.stderr, /only SVG pictures/);
    assert.ok(!existsSync(join(folder, 'web.png')));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

test('without its page or a key script, the WebAssembly build says what it needs', { skip: !built && 'builds needed' }, () => {
  const result = spawnSync(process.execPath, [NODE_BUILD], { encoding: 'utf8', timeout: 20000 });
  assert.equal(result.status, 2);
  assert.match(result.stderr, /needs its web page \(web\/serve\), or --keys for a headless run/);
});
