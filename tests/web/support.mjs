// What the web tests share: where the built package, page and native inscribe are, the native
// command's output for a word, the package installed from its tarball, and headless Chromium.
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const projectRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const webBuild = process.env.INSCRIBER_WEB_BUILD ?? path.join(projectRoot, 'build-web');

function firstExisting(candidates, what) {
  const found = candidates.find((candidate) => candidate && existsSync(candidate));
  if (!found) throw new Error(`${what} not found; tried ${candidates.filter(Boolean).join(', ')}`);
  return found;
}

// The native command line: INSCRIBE, else a native build beside the web build, else the main build.
export const inscribePath = firstExisting(
  [
    process.env.INSCRIBE,
    path.join(projectRoot, 'build-web-native/bin/inscribe'),
    path.join(projectRoot, 'build/bin/inscribe'),
  ],
  'the native inscribe',
);

export const pagePath = firstExisting([path.join(webBuild, 'inscriber.html')], 'the page');

export function packageTarball() {
  const folder = path.join(webBuild, 'npm');
  const tarball = readdirSync(folder).find((name) => /^inscriber-.*\.tgz$/.test(name));
  if (!tarball) throw new Error(`no inscriber-VERSION.tgz in ${folder}`);
  return path.join(folder, tarball);
}

// inscribe runs with a data folder of no styles, so that it offers the built-in styles alone, as
// the package and the page do.
const builtInStylesOnly = {
  ...process.env,
  XDG_DATA_HOME: path.join(tmpdir(), 'inscriber-web-tests-no-user-styles'),
};

// What `inscribe --style STYLE [--ink INK] [--blank BLANK] [--fit FONT] --format FORMAT` prints for
// the word given on standard input.
export function runInscribe(word, style, format, { ink, blank, fit } = {}) {
  const cellOptions = [
    ...(ink === undefined ? [] : ['--ink', ink]),
    ...(blank === undefined ? [] : ['--blank', blank]),
    ...(fit === undefined ? [] : ['--fit', fit, '--quiet']),
  ];
  const run = spawnSync(inscribePath, ['--style', style, ...cellOptions, '--format', format], {
    input: Buffer.from(word, 'utf8'),
    maxBuffer: 1 << 30,
    env: builtInStylesOnly,
  });
  return { status: run.status, stdout: run.stdout, stderr: run.stderr.toString('utf8') };
}

// What inscribe prints for the given arguments, as text.
export function inscribeWith(argumentsList) {
  return spawnSync(inscribePath, argumentsList, { encoding: 'utf8', env: builtInStylesOnly }).stdout;
}

// The names of the styles inscribe offers, in its order.
export function inscribeStyleNames() {
  return inscribeWith(['--list-styles'])
    .split('\n')
    .filter((line) => line.trim() !== '')
    .map((line) => line.trim().split(/\s+/)[0]);
}

export function inscribeText(word, style, format, cellOptions) {
  const run = runInscribe(word, style, format, cellOptions);
  if (run.status !== 0) throw new Error(`inscribe failed for ${JSON.stringify(word)}: ${run.stderr}`);
  return run.stdout;
}

// Installs the tarball into a fresh folder, as a user would, and imports it by its name.
export async function installPackage() {
  const folder = mkdtempSync(path.join(tmpdir(), 'inscriber-package-'));
  writeFileSync(path.join(folder, 'package.json'), '{"name":"probe","private":true,"type":"module"}');
  const install = spawnSync(
    'npm',
    ['install', '--offline', '--no-audit', '--no-fund', '--cache', path.join(folder, '.npm'), packageTarball()],
    { cwd: folder, encoding: 'utf8' },
  );
  if (install.status !== 0) throw new Error(`npm install failed: ${install.stderr}`);
  writeFileSync(path.join(folder, 'probe.mjs'), "export * from 'inscriber';\n");
  const api = await import(pathToFileURL(path.join(folder, 'probe.mjs')).href);
  return { api, folder, remove: () => rmSync(folder, { recursive: true, force: true }) };
}

export const chromiumArgs = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

export async function launchChromium() {
  const { default: puppeteer } = await import('puppeteer-core');
  const profile = mkdtempSync(path.join(tmpdir(), 'inscriber-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: [...chromiumArgs, `--user-data-dir=${profile}`],
  });
  const close = async () => {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

export const pageUrl = pathToFileURL(pagePath).href;

export const screenshotFolder = process.env.INSCRIBER_SCREENSHOTS ?? path.join(webBuild, 'screenshots');
