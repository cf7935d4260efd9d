// page.js - the page around Meshview's WebAssembly build: the canvas the
// program draws on, the keys and mouse passed on to it, its working folder
// kept in the browser's IndexedDB, the buttons beside it, and the hooks the
// tests use (window.meshview).
'use strict';

const FOLDER = '/meshview';           // the program's working folder, stored in IndexedDB
const FONT = '/meshview-font.psf';   // where the program looks for its console font
const STORE_EVERY_MS = 250;           // unsaved changes reach IndexedDB within this
const canvas = document.getElementById('screen');
const context = canvas.getContext('2d');

let frames = 0;
let firstPictureMs = null;  // performance.now() of the first picture shown
let dirty = false;
let storing = null;
let resolveReady;
const ready = new Promise(resolve => { resolveReady = resolve; });

// --- Storage: the working folder in IndexedDB --------------------------
function store() {
  if (storing) return storing;
  dirty = false;
  storing = new Promise(resolve => FS.syncfs(false, err => {
    storing = null;
    if (err) status('Could not store the files: ' + err);
    listPictures();
    resolve(!err);
  }));
  return storing;
}
async function storeNow() {
  if (storing) await storing;
  return store();
}
// Every change to the folder marks it for storing.
function watchWrites() {
  for (const name of ['write', 'rename', 'unlink', 'close', 'truncate', 'mknod']) {
    const original = FS[name];
    FS[name] = function(...args) {
      dirty = true;
      return original.apply(this, args);
    };
  }
  setInterval(() => { if (dirty && !storing) store(); }, STORE_EVERY_MS);
  window.addEventListener('pagehide', () => { if (dirty) store(); });
}

function readText(name) {
  try {
    return new TextDecoder('latin1').decode(FS.readFile(FOLDER + '/' + name));
  } catch (e) {
    return null;
  }
}

// --- The canvas: whole-pixel steps of the 640x480 4:3 shape where they fit
function fitCanvas() {
  const side = document.getElementById('side').offsetWidth + 40;
  const room = Math.max(160, Math.min(window.innerWidth - side, (window.innerHeight - 16) * 4 / 3));
  const steps = Math.floor(room / 640);
  const width = steps >= 1 ? steps * 640 : Math.floor(room);
  canvas.style.width = width + 'px';
  canvas.style.height = Math.round(width * 3 / 4) + 'px';
}

function showImage(pixels, width, height) {
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
  }
  context.putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), 0, 0);
  frames++;
  if (firstPictureMs === null) firstPictureMs = performance.now();
}

// --- Keys and mouse ------------------------------------------------------
function passKey(key, ctrl) {
  const size = lengthBytesUTF8(key) + 1;
  const text = _malloc(size);
  stringToUTF8(key, text, size);
  _meshview_key(text, ctrl ? 1 : 0);
  _free(text);
  wake();
}
function wake() {
  if (Module.web.wake) Module.web.wake();
}
const MOUSE_PRESS = 0, MOUSE_DRAG = 1, MOUSE_RELEASE = 2, MOUSE_WHEEL_UP = 3, MOUSE_WHEEL_DOWN = 4;
function cellOf(event) {
  const box = canvas.getBoundingClientRect();
  const column = Math.floor((event.clientX - box.left) / box.width * 80);
  const row = Math.floor((event.clientY - box.top) / box.height * 25);
  return [Math.max(0, Math.min(79, column)), Math.max(0, Math.min(24, row))];
}
function passMouse(kind, event, button) {
  if (!running) return;
  const [column, row] = cellOf(event);
  _meshview_mouse(kind, column, row, button);
  wake();
}
let running = false;
let buttonsDown = 0;
function listen() {
  canvas.addEventListener('keydown', event => {
    if (!running || event.altKey || event.metaKey) return;
    if (event.ctrlKey && event.key.toLowerCase() !== 'c') return;  // the browser's own shortcuts but Ctrl-C
    event.preventDefault();
    passKey(event.key, event.ctrlKey);
  });
  const buttonOf = event => event.button === 0 ? 1 : event.button === 1 ? 2 : 3;
  canvas.addEventListener('mousedown', event => {
    canvas.focus();
    buttonsDown = buttonOf(event);
    passMouse(MOUSE_PRESS, event, buttonsDown);
    event.preventDefault();
  });
  canvas.addEventListener('mousemove', event => {
    if (buttonsDown) passMouse(MOUSE_DRAG, event, buttonsDown);
  });
  window.addEventListener('mouseup', event => {
    if (!buttonsDown) return;
    buttonsDown = 0;
    passMouse(MOUSE_RELEASE, event, buttonOf(event));
  });
  canvas.addEventListener('wheel', event => {
    event.preventDefault();
    if (event.deltaY < 0) passMouse(MOUSE_WHEEL_UP, event, 4);
    if (event.deltaY > 0) passMouse(MOUSE_WHEEL_DOWN, event, 5);
  }, {passive: false});
  canvas.addEventListener('contextmenu', event => event.preventDefault());
  window.addEventListener('resize', fitCanvas);
}

// --- The buttons ---------------------------------------------------------
function status(text) {
  document.getElementById('status').textContent = text;
}
function download(name, type) {
  let bytes;
  try {
    bytes = FS.readFile(FOLDER + '/' + name);
  } catch (e) {
    status('There is no ' + name + ' yet.');
    return;
  }
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], {type}));
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}
function listPictures() {
  const list = document.getElementById('pictures');
  let names = [];
  try {
    names = FS.readdir(FOLDER).filter(name => /\.(png|svg)$/i.test(name)).sort();
  } catch (e) {
    return;
  }
  if (names.length === 0) return;
  list.replaceChildren(...names.map(name => {
    const link = document.createElement('a');
    link.href = '#';
    link.textContent = name;
    link.addEventListener('click', event => {
      event.preventDefault();
      download(name, /\.svg$/i.test(name) ? 'image/svg+xml' : 'image/png');
    });
    return link;
  }));
}
// A graph file from the computer becomes graph.dat, after asking when the
// graphs there would be lost; the program starts again to read it.
async function openGraphFile(file) {
  const text = await file.text();
  const old = readText('graph.dat');
  if (old !== null && old.trim() !== '' &&
      !window.confirm('Replace the graphs in graph.dat with ' + file.name + '? The graphs there now will be lost.'))
    return;
  await writeFile('graph.dat', text);
  location.reload();
}
function buttons() {
  const chooser = document.getElementById('open-file');
  document.getElementById('open').addEventListener('click', () => chooser.click());
  chooser.addEventListener('change', () => {
    if (chooser.files.length) openGraphFile(chooser.files[0]);
    chooser.value = '';
  });
  document.getElementById('download-graphs').addEventListener('click', () => download('graph.dat', 'text/plain'));
  document.getElementById('download-printout')
      .addEventListener('click', () => download('lpt1.prn', 'application/octet-stream'));
}

async function writeFile(name, text) {
  await ready;
  FS.writeFile(FOLDER + '/' + name, text, {encoding: 'binary'});
  return storeNow();
}

// --- The program -----------------------------------------------------------
// The page's address can set the options a command line would: ?fps=60,
// ?adapter=ega, ?memory=2000000 (each as --NAME VALUE).
const QUERY_OPTIONS = ['fps', 'adapter', 'memory'];
function optionsOfAddress() {
  const options = [];
  for (const [name, value] of new URLSearchParams(location.search))
    if (QUERY_OPTIONS.includes(name)) options.push('--' + name, value);
  return options;
}

var Module = {
  arguments: optionsOfAddress(),
  web: {
    wake: null,
    showImage,
    waitingForKey() {
      if (running) return;
      running = true;
      resolveReady();
    },
  },
  noExitRuntime: false,
  preRun: [() => {
    FS.mkdir(FOLDER);
    FS.mount(IDBFS, {}, FOLDER);
    FS.chdir(FOLDER);
    addRunDependency('stored files');
    FS.syncfs(true, err => {
      if (err) status('The stored files could not be read: ' + err);
      watchWrites();
      listPictures();
      removeRunDependency('stored files');
    });
    addRunDependency('font');
    fetch('meshview-font.psf').then(r => r.ok ? r.arrayBuffer() : Promise.reject(r.status)).then(bytes => {
      FS.writeFile(FONT, new Uint8Array(bytes));
    }).catch(err => status('The console font did not load (' + err + '): a plainer font stands in.'))
      .finally(() => removeRunDependency('font'));
  }],
  onExit(code) {
    running = false;
    store();
    status('Meshview has ended' + (code ? ' (status ' + code + ')' : '') + '. Reload the page to start again.');
  },
  print: text => console.log(text),
  printErr: text => console.warn(text),
};

window.meshview = {
  ready,
  canvas,
  screenText: () => UTF8ToString(_meshview_screen_text()),
  frames: () => frames,
  firstPictureMs: () => firstPictureMs,
  readFile: async name => { await ready; return readText(name); },
  writeFile,
};

fitCanvas();
listen();
buttons();
canvas.focus();
const program = document.createElement('script');
program.src = 'meshview.js';
document.body.appendChild(program);
