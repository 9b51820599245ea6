// Compiles the page's WebAssembly module from the bytes written just before this script, once the
// preview frame shows its first page: the start-up preview needs no script, so nothing delays it.
function decodeBase64(text) {
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let index = 0; index < binary.length; index += 1) bytes[index] = binary.charCodeAt(index);
  return bytes;
}

// The frame's own load handler marks its first page, which may come before this script runs.
const firstPreviewShown = new Promise((resolve) => {
  if (performance.getEntriesByName('inscriber-first-preview').length > 0) resolve();
  else document.getElementById('CppWebBrowser1').addEventListener('load', resolve, { once: true });
});

const compiledModule = firstPreviewShown.then(() => WebAssembly.compile(decodeBase64(MODULE_BYTES)));
