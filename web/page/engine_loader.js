// Loads the page's engine, its script and its WebAssembly module packed inside the page, once the
// preview frame shows its first page: the start-up preview needs no script, so nothing delays it.

// The frame's own load handler marks its first page, which may come before this script runs.
const firstPreviewShown = new Promise((resolve) => {
  if (performance.getEntriesByName('inscriber-first-preview').length > 0) resolve();
  else document.getElementById('CppWebBrowser1').addEventListener('load', resolve, { once: true });
});

// The bytes packed into the element with that id: gzip, written as base64.
async function unpack(id) {
  const packed = await fetch(`data:application/gzip;base64,${document.getElementById(id).text}`);
  return new Response(packed.body.pipeThrough(new DecompressionStream('gzip')));
}

// The engine's exports (the module factory as default, the API's classes) and its module bytes.
async function loadEngine() {
  await firstPreviewShown;
  const [code, wasmBinary] = await Promise.all([
    unpack('EngineCode').then((response) => response.blob()),
    unpack('EngineModule').then((response) => response.arrayBuffer()),
  ]);
  const url = URL.createObjectURL(new Blob([code], { type: 'text/javascript' }));
  try {
    return { engine: await import(url), wasmBinary };
  } finally {
    URL.revokeObjectURL(url);
  }
}
