// Starts compiling the page's WebAssembly module from the bytes written just before this script,
// after the controls and the preview frame, so that they are laid out and the frame loads first.
function decodeBase64(text) {
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let index = 0; index < binary.length; index += 1) bytes[index] = binary.charCodeAt(index);
  return bytes;
}

const compiledModule = WebAssembly.compile(decodeBase64(MODULE_BYTES));
