// The npm package's entry: loads the WebAssembly module beside this file (from the disk in Node,
// by fetch in a browser) and gives the inscriber's API over it.
import createInscriberModule from './inscriber_wasm.js';
import { InscriptionError, makeInscriber } from './inscriber_api.js';

export { InscriptionError };

async function readModuleBytes() {
  const location = new URL('./inscriber.wasm', import.meta.url);
  if (location.protocol === 'file:') {
    const { readFile } = await import('node:fs/promises');
    return readFile(location);
  }
  const response = await fetch(location);
  if (!response.ok) throw new Error(`cannot load ${location}: ${response.status}`);
  return new Uint8Array(await response.arrayBuffer());
}

/** Loads the engine; each call gives an inscriber of its own. */
export async function createInscriber() {
  const wasm = await createInscriberModule({ wasmBinary: await readModuleBytes() });
  return makeInscriber(wasm);
}
