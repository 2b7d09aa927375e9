// Debian's Chromium, headless, in a fresh profile, as the browser check and
// the page benchmark start it: no sandbox (they run as root), and none of
// the background connections this machine's closed network refuses.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

// Returns the browser, its profile folder (a scratch folder for the caller
// too) and a function that closes the browser and removes the folder.
export async function LaunchChromium(profilePrefix) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), profilePrefix));
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
           '--disable-sync', '--no-first-run', '--disable-dev-shm-usage'],
  });
  const close = async () => {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  };
  return {browser, profile, close};
}
