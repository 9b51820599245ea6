// Starts the page's engine in a worker, from its script and WebAssembly module packed inside the
// page, once the preview frame shows its first page: the start-up preview needs no script, so
// nothing delays it. The WebAssembly module compiles while it is unpacked, and the worker keeps
// every render off the page's thread.

// The frame's own load handler marks its first page, which may come before this script runs.
const firstPreviewShown = new Promise((resolve) => {
  if (performance.getEntriesByName('inscriber-first-preview').length > 0) resolve();
  else document.getElementById('preview').addEventListener('load', resolve, { once: true });
});

// The bytes packed into the element with that id (gzip, written as base64), as a response of
// that type.
async function unpack(id, type) {
  const packed = await fetch(`data:application/gzip;base64,${document.getElementById(id).text}`);
  const headers = { 'Content-Type': type };
  return new Response(packed.body.pipeThrough(new DecompressionStream('gzip')), { headers });
}

// The engine in its worker: request(action, fields) answers with what the session did. A worker
// that stops rejects every request with an Error named EngineStopped.
class EngineWorker {
  constructor(worker) {
    this.worker = worker;
    this.waiting = new Map();
    this.nextId = 1;
    this.stopped = null;
    worker.addEventListener('message', ({ data }) => {
      this.waiting.get(data.id)?.resolve(data);
      this.waiting.delete(data.id);
    });
    const stop = () => {
      this.stopped = Object.assign(new Error('the engine stopped'), { name: 'EngineStopped' });
      for (const { reject } of this.waiting.values()) reject(this.stopped);
      this.waiting.clear();
    };
    worker.addEventListener('error', stop);
    worker.addEventListener('messageerror', stop);
  }

  request(action, fields = {}) {
    if (this.stopped) return Promise.reject(this.stopped);
    const id = this.nextId++;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject });
      this.worker.postMessage({ ...fields, id, action });
    });
  }
}

// A page opened from the disk may start a classic worker from a blob: URL, not a module worker.
// The WebAssembly module is compiled as it is unpacked, the worker's script unpacked meanwhile.
async function startEngine() {
  await firstPreviewShown;
  const [code, wasmModule] = await Promise.all([
    unpack('EngineCode', 'text/javascript').then((response) => response.blob()),
    WebAssembly.compileStreaming(unpack('EngineModule', 'application/wasm')),
  ]);
  const url = URL.createObjectURL(code);
  const engine = new EngineWorker(new Worker(url));
  engine.worker.postMessage({ wasmModule });
  try {
    return { engine, startUp: await engine.request('start') };
  } finally {
    URL.revokeObjectURL(url);
  }
}
