"""Debian's Chromium, headless, driven through the DevTools protocol over a pipe
(--remote-debugging-pipe: JSON messages ended by a NUL byte, read by the browser
on its descriptor 3 and written on its descriptor 4), and a static file server
on 127.0.0.1. The page test and the page benchmark use them. Standard library
only."""

import base64
import fcntl
import functools
import http.server
import json
import os
import select
import shutil
import subprocess
import tempfile
import threading
import time

CHROMIUM = '/usr/bin/chromium'
FLAGS = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync',
         '--remote-debugging-pipe']


class ProtocolError(RuntimeError):
    pass


def _above_nine(fd):
    """The same open file on a descriptor of 10 or more (the old one is closed)."""
    moved = fcntl.fcntl(fd, fcntl.F_DUPFD, 10)
    os.close(fd)
    return moved


class StaticServer:
    """Serves `folder` on 127.0.0.1 at a free port until closed."""

    def __init__(self, folder):
        class Quiet(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass

        handler = functools.partial(Quiet, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        self.url = 'http://127.0.0.1:%d/' % self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Browser:
    """A headless Chromium with a fresh profile, and its protocol connection."""

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix='kalivera-chromium-')
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()
        # Bash puts the browser's two pipe ends on the descriptors 3 and 4 it
        # expects; moved above 9 first, so that neither is 3 or 4 already.
        to_browser_r, from_browser_w = _above_nine(to_browser_r), _above_nine(from_browser_w)
        script = 'exec "$0" "$@" 3<&%d 4>&%d %d<&- %d>&-' % (to_browser_r, from_browser_w, to_browser_r, from_browser_w)
        self.process = subprocess.Popen(
            ['/bin/bash', '-c', script, CHROMIUM, *FLAGS, '--user-data-dir=' + self.profile, 'about:blank'],
            pass_fds=(to_browser_r, from_browser_w), stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._buffer = b''
        self._next_id = 0
        self.events = []

    def close(self):
        try:
            self.call('Browser.close', timeout=5)
        except (ProtocolError, OSError):
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self._to_browser)
        os.close(self._from_browser)
        shutil.rmtree(self.profile, ignore_errors=True)

    def _read_message(self, deadline):
        while b'\0' not in self._buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            ready, _, _ = select.select([self._from_browser], [], [], left)
            if ready:
                chunk = os.read(self._from_browser, 1 << 20)
                if not chunk:
                    raise ProtocolError('the browser closed its end of the pipe')
                self._buffer += chunk
        raw, self._buffer = self._buffer.split(b'\0', 1)
        return json.loads(raw)

    def call(self, method, params=None, session=None, timeout=30):
        """Sends a command and returns its result; events that arrive meanwhile are kept."""
        self._next_id += 1
        message = {'id': self._next_id, 'method': method, 'params': params or {}}
        if session:
            message['sessionId'] = session
        os.write(self._to_browser, json.dumps(message).encode() + b'\0')
        deadline = time.monotonic() + timeout
        while True:
            reply = self._read_message(deadline)
            if reply is None:
                raise ProtocolError('no answer to %s within %d s' % (method, timeout))
            if reply.get('id') == self._next_id:
                if 'error' in reply:
                    raise ProtocolError('%s: %s' % (method, reply['error']))
                return reply.get('result', {})
            if 'method' in reply:
                self.events.append(reply)

    def wait_event(self, method, session=None, timeout=30):
        """Waits for an event (one that arrived earlier counts, and is used up)."""
        deadline = time.monotonic() + timeout
        while True:
            for i, event in enumerate(self.events):
                if event['method'] == method and (session is None or event.get('sessionId') == session):
                    return self.events.pop(i)
            message = self._read_message(deadline)
            if message is None:
                raise ProtocolError('no %s within %d s' % (method, timeout))
            if 'method' in message:
                self.events.append(message)

    def open_page(self, width=1000, height=800):
        target = self.call('Target.createTarget', {'url': 'about:blank'})['targetId']
        session = self.call('Target.attachToTarget', {'targetId': target, 'flatten': True})['sessionId']
        return Page(self, session, width, height)


# Keys by the headless runner's names, as the protocol sends them: key, code,
# Windows key code, text typed.
KEYS = {
    'Esc': ('Escape', 'Escape', 27, ''),
    'Enter': ('Enter', 'Enter', 13, '\r'),
    'Left': ('ArrowLeft', 'ArrowLeft', 37, ''),
    'F4': ('F4', 'F4', 115, ''),
    'F5': ('F5', 'F5', 116, ''),
    'F7': ('F7', 'F7', 118, ''),
}


class Page:
    """One tab: navigation, script evaluation, input in page pixels, screenshots."""

    def __init__(self, browser, session, width, height):
        self.browser = browser
        self.session = session
        self.console = []
        self.call('Page.enable')
        self.call('Runtime.enable')
        self.call('Emulation.setDeviceMetricsOverride',
                  {'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': False})
        # The tab keeps the focus whatever the headless window does.
        self.call('Emulation.setFocusEmulationEnabled', {'enabled': True})

    def call(self, method, params=None, timeout=30):
        return self.browser.call(method, params, self.session, timeout)

    def navigate(self, url, timeout=60):
        self.call('Page.navigate', {'url': url})
        self.browser.wait_event('Page.loadEventFired', self.session, timeout)

    def reload(self, timeout=60):
        self.call('Page.reload', {'ignoreCache': False})
        self.browser.wait_event('Page.loadEventFired', self.session, timeout)

    def evaluate(self, expression):
        result = self.call('Runtime.evaluate', {'expression': expression, 'returnByValue': True})
        if 'exceptionDetails' in result:
            raise ProtocolError('%s: %s' % (expression, result['exceptionDetails'].get('text')))
        return result['result'].get('value')

    def wait_for(self, expression, timeout=60, what=None):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            value = self.evaluate(expression)
            if value:
                return value
            time.sleep(0.05)
        raise ProtocolError('waited %d s for %s' % (timeout, what or expression))

    def console_messages(self):
        """What the page wrote to its console so far, one line each."""
        lines = []
        for event in [e for e in self.browser.events if e['method'] == 'Runtime.consoleAPICalled']:
            args = event['params'].get('args', [])
            lines.append(' '.join(str(a.get('value', a.get('description', ''))) for a in args))
        return lines

    def mouse(self, kind, x, y, button='none', buttons=0):
        self.call('Input.dispatchMouseEvent', {'type': kind, 'x': x, 'y': y, 'button': button,
                                               'buttons': buttons, 'clickCount': 1 if button != 'none' else 0})

    def click(self, x, y):
        self.mouse('mouseMoved', x, y)
        self.mouse('mousePressed', x, y, 'left', 1)
        self.mouse('mouseReleased', x, y, 'left', 0)

    def key(self, name):
        key, code, vk, text = KEYS[name]
        down = {'type': 'keyDown', 'key': key, 'code': code, 'windowsVirtualKeyCode': vk}
        if text:
            down['text'] = text
        self.call('Input.dispatchKeyEvent', down)
        self.call('Input.dispatchKeyEvent', {'type': 'keyUp', 'key': key, 'code': code, 'windowsVirtualKeyCode': vk})

    def type_text(self, text):
        for c in text:
            code = 'Key' + c.upper() if c.isalpha() and c.isascii() else ''
            vk = ord(c.upper()) if c.isalpha() and c.isascii() else 0
            self.call('Input.dispatchKeyEvent', {'type': 'keyDown', 'key': c, 'code': code,
                                                 'windowsVirtualKeyCode': vk, 'text': c})
            self.call('Input.dispatchKeyEvent', {'type': 'keyUp', 'key': c, 'code': code,
                                                 'windowsVirtualKeyCode': vk})

    def screenshot(self, x, y, width, height):
        """PNG bytes of the page's pixels in that rectangle."""
        clip = {'x': x, 'y': y, 'width': width, 'height': height, 'scale': 1}
        result = self.call('Page.captureScreenshot', {'format': 'png', 'clip': clip, 'captureBeyondViewport': False})
        return base64.b64decode(result['data'])
