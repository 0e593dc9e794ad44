#!/usr/bin/env python3
"""Loads each page from disk in headless Chromium and checks it as a reader would see it,
in a window 800 and one 1280 pixels wide: no console error and no failed load, every
image loaded (naturalWidth > 0), every in-page link (href="#...") resolving to an element
of that id or name, every link to another file beside the page naming a file that is
there, and nothing wider than the window (the page never scrolls sideways). A page with a
"side by side" switch (a check box of id "side") is also checked with it on: at 1280
pixels every contact sheet lies within the window's width. Keeps a full-page screenshot
of each page at each width in the screenshot folder.

    check_pages.py <screenshot folder> <page.html>...

Talks to the browser over the DevTools pipe (file descriptors 3 and 4), so it needs no
network port and no package beyond the Debian chromium package."""

import base64
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

TIMEOUT = 60

PAGE_FACTS = r"""(() => {
  const images = [...document.images].filter(i => !i.complete || i.naturalWidth === 0)
                                      .map(i => i.getAttribute('src'));
  const links = [...document.querySelectorAll('a[href^="#"]')].map(a => a.getAttribute('href'))
      .filter(h => { const id = decodeURIComponent(h.slice(1));
                     return !document.getElementById(id) && document.getElementsByName(id).length === 0; });
  const files = [...document.querySelectorAll('a[href]')].map(a => a.getAttribute('href'))
      .filter(h => !h.startsWith('#') && !/^[a-z]+:/i.test(h));
  return JSON.stringify({images: document.images.length, brokenImages: images, files: files,
                         links: document.querySelectorAll('a[href^="#"]').length, brokenLinks: links,
                         width: document.documentElement.scrollWidth,
                         viewport: window.innerWidth,
                         height: document.documentElement.scrollHeight,
                         hasSideBySide: !!document.getElementById('side')});
})()"""

# Switches the page's "side by side" on and reports where each contact sheet lies.
SIDE_BY_SIDE = r"""(() => {
  const box = document.getElementById('side');
  box.checked = true;
  box.dispatchEvent(new Event('change'));
  const sheets = [...document.querySelectorAll('.sheet img')].map(i => {
      const r = i.getBoundingClientRect(); return {src: i.getAttribute('src'), left: r.left, right: r.right, top: r.top}; });
  return JSON.stringify({sheets: sheets, width: document.documentElement.scrollWidth, viewport: window.innerWidth});
})()"""

WIDTHS = (800, 1280)
SIDE_BY_SIDE_WIDTH = 1280


class Browser:
    def __init__(self, profile):
        chromium = shutil.which("chromium") or shutil.which("chromium-browser")
        if not chromium:
            raise SystemExit("check_pages: chromium is not installed (scripts/ensure-deps.sh installs it)")
        to_browser_r, self.to_browser = os.pipe()
        self.from_browser, from_browser_w = os.pipe()
        args = [chromium, "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                "--no-default-browser-check", "--disable-extensions", "--disable-background-networking",
                "--allow-file-access-from-files", "--hide-scrollbars", "--user-data-dir=" + profile,
                "--remote-debugging-pipe", "about:blank"]

        def child_fds():
            os.dup2(to_browser_r, 3)
            os.dup2(from_browser_w, 4)

        self.process = subprocess.Popen(args, pass_fds=(3, 4), preexec_fn=child_fds,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.buffer = b""
        self.next_id = 0
        self.events = []

    def send(self, method, params=None, session=None):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        return self.next_id

    def read_message(self, deadline):
        while b"\0" not in self.buffer:
            if time.time() > deadline:
                raise SystemExit("check_pages: the browser did not answer in time")
            chunk = os.read(self.from_browser, 1 << 20)
            if not chunk:
                raise SystemExit("check_pages: the browser closed its pipe")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, params=None, session=None):
        wanted = self.send(method, params, session)
        deadline = time.time() + TIMEOUT
        while True:
            message = self.read_message(deadline)
            if message.get("id") == wanted:
                if "error" in message:
                    raise SystemExit("check_pages: %s failed: %s" % (method, message["error"]))
                return message.get("result", {})
            self.events.append(message)

    def wait_for(self, method, session):
        deadline = time.time() + TIMEOUT
        for i, event in enumerate(self.events):
            if event.get("method") == method and event.get("sessionId") == session:
                del self.events[i]
                return event
        while True:
            event = self.read_message(deadline)
            self.events.append(event)
            if event.get("method") == method and event.get("sessionId") == session:
                self.events.pop()
                return event

    def close(self):
        try:
            self.send("Browser.close")
            self.process.wait(timeout=10)
        except Exception:
            self.process.kill()


def errors_of(events, session):
    errors = []
    for event in events:
        if event.get("sessionId") != session:
            continue
        method, params = event.get("method"), event.get("params", {})
        if method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "assert"):
            errors.append("console: " + " ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", [])))
        elif method == "Runtime.exceptionThrown":
            details = params.get("exceptionDetails", {})
            errors.append("exception: " + details.get("exception", {}).get("description", details.get("text", "")))
        elif method == "Log.entryAdded" and params.get("entry", {}).get("level") == "error":
            entry = params["entry"]
            errors.append("log: %s %s" % (entry.get("text", ""), entry.get("url", "")))
        elif method == "Network.loadingFailed":
            errors.append("failed load: %s" % params.get("errorText", ""))
    return errors


def evaluate(browser, expression, session):
    return json.loads(browser.call("Runtime.evaluate", {"expression": expression, "returnByValue": True},
                                   session)["result"]["value"])


def check_page(browser, path, shot, width):
    target = browser.call("Target.createTarget", {"url": "about:blank"})["targetId"]
    session = browser.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
    for domain in ("Page", "Runtime", "Log", "Network"):
        browser.call(domain + ".enable", session=session)
    browser.call("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": 900, "deviceScaleFactor": 1, "mobile": False}, session)
    browser.call("Page.navigate", {"url": "file://" + os.path.abspath(path)}, session)
    browser.wait_for("Page.loadEventFired", session)
    facts = evaluate(browser, PAGE_FACTS, session)
    problems = errors_of(browser.events, session)
    problems += ["image not loaded: %s" % src for src in facts["brokenImages"]]
    problems += ["link to no anchor: %s" % href for href in facts["brokenLinks"]]
    folder = os.path.dirname(os.path.abspath(path))
    problems += ["link to no file: %s" % href for href in facts["files"]
                 if not os.path.exists(os.path.join(folder, href.split("#")[0]))]
    if facts["width"] > facts["viewport"]:
        problems.append("scrolls sideways: %d pixels wide in a window of %d" % (facts["width"], facts["viewport"]))
    if facts["hasSideBySide"] and width == SIDE_BY_SIDE_WIDTH:
        side = evaluate(browser, SIDE_BY_SIDE, session)
        if side["width"] > side["viewport"]:
            problems.append("side by side scrolls sideways: %d pixels wide" % side["width"])
        tops = set(round(sheet["top"]) for sheet in side["sheets"])
        for sheet in side["sheets"]:
            if sheet["left"] < 0 or sheet["right"] > side["viewport"]:
                problems.append("side by side: sheet %s lies outside the window (%d to %d)"
                                % (sheet["src"], sheet["left"], sheet["right"]))
        if len(side["sheets"]) > 1 and len(tops) > 1:
            problems.append("side by side: the sheets are not beside each other")
        # The screenshot shows the page as it was loaded.
        browser.call("Page.reload", {}, session)
        browser.wait_for("Page.loadEventFired", session)
    browser.call("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": min(facts["height"], 16000),
                  "deviceScaleFactor": 1, "mobile": False}, session)
    png = browser.call("Page.captureScreenshot", {"format": "png", "captureBeyondViewport": True}, session)["data"]
    with open(shot, "wb") as f:
        f.write(base64.b64decode(png))
    browser.call("Target.closeTarget", {"targetId": target})
    return facts, problems


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    shots = sys.argv[1]
    os.makedirs(shots, exist_ok=True)
    failed = False
    with tempfile.TemporaryDirectory() as profile:
        browser = Browser(profile)
        try:
            browser.call("Target.setDiscoverTargets", {"discover": False})
            for page in sys.argv[2:]:
                if not os.path.isfile(page):
                    print("%s: no such page" % page)
                    failed = True
                    continue
                name = os.path.basename(os.path.dirname(os.path.abspath(page))) or "page"
                for width in WIDTHS:
                    shot = os.path.join(shots, "%s-%d.png" % (name, width))
                    facts, problems = check_page(browser, page, shot, width)
                    print("%s at %d pixels: %d images, %d in-page links, %d problems; screenshot %s"
                          % (page, width, facts["images"], facts["links"], len(problems), shot))
                    for problem in problems:
                        print("  " + problem)
                    failed = failed or bool(problems)
        finally:
            browser.close()
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
