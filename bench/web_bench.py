"""The web page's figures, measured in Debian's headless Chromium against a static
server on 127.0.0.1:

  - its download size: every file of the page, as it is and gzip-compressed (as a
    server compresses it), with the game's own part (wasm + data) on its own line;
  - the time from the start of the page's load to its first frame, and to the
    first frame with a picture in it (a fresh browser each time, so nothing is
    cached; the server is local, so this is start-up work, not the network);
  - the processor use of the tab while Ned stands in the market place: the
    page's main thread (from the browser's own task accounting) and all of the
    browser's processes together (from /proc), with the ticks the game ran.

Usage: python3 bench/web_bench.py [--site build-web/web] [--runs 3] [--seconds 10]
"""

import argparse
import gzip
import os
import statistics
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, '..', 'tests', 'web'))
import chromium  # noqa: E402

PAGE_FILES = ['index.html', 'page.js', 'style.css', 'kalivera.js', 'kalivera.wasm', 'kalivera.data']
TICKS = 'Module._kalivera_ticks()'


def download_size(site):
    print('download size (bytes)            as is    gzip -6')
    total = total_gzip = game = game_gzip = 0
    for name in PAGE_FILES:
        with open(os.path.join(site, name), 'rb') as f:
            data = f.read()
        packed = len(gzip.compress(data, compresslevel=6))
        print('  %-28s %10d %10d' % (name, len(data), packed))
        total += len(data)
        total_gzip += packed
        if name in ('kalivera.wasm', 'kalivera.data'):
            game += len(data)
            game_gzip += packed
    print('  %-28s %10d %10d' % ('wasm + data', game, game_gzip))
    print('  %-28s %10d %10d' % ('the whole page', total, total_gzip))


def time_to_first_frame(url, runs):
    first, picture = [], []
    for _ in range(runs):
        browser = chromium.Browser()
        try:
            page = browser.open_page()
            page.navigate(url)
            times = page.wait_for('typeof Module !== "undefined" && Module.kaliveraTimes && '
                                  'Module.kaliveraTimes.firstPicture && Module.kaliveraTimes', timeout=120)
            first.append(times['firstFrame'])
            picture.append(times['firstPicture'])
        finally:
            browser.close()
    print('time from the start of loading (ms, median of %d fresh browsers)' % runs)
    print('  first frame                  %10.0f   (each run: %s)' % (statistics.median(first), _list(first)))
    print('  first picture                %10.0f   (each run: %s)' % (statistics.median(picture), _list(picture)))


def _list(values):
    return ', '.join('%.0f' % v for v in values)


def descendants(pid):
    """`pid` and every process below it."""
    parents = {}
    for entry in os.listdir('/proc'):
        if entry.isdigit():
            try:
                with open('/proc/%s/stat' % entry) as f:
                    fields = f.read().rsplit(')', 1)[1].split()
                parents.setdefault(int(fields[1]), []).append(int(entry))
            except OSError:
                pass
    found, todo = [], [pid]
    while todo:
        p = todo.pop()
        found.append(p)
        todo.extend(parents.get(p, []))
    return found


def cpu_seconds(pids):
    total = 0
    for pid in pids:
        try:
            with open('/proc/%d/stat' % pid) as f:
                fields = f.read().rsplit(')', 1)[1].split()
            total += int(fields[11]) + int(fields[12])  # utime, stime
        except OSError:
            pass
    return total / os.sysconf('SC_CLK_TCK')


def task_seconds(page):
    metrics = page.call('Performance.getMetrics')['metrics']
    return {m['name']: m['value'] for m in metrics}['TaskDuration']


def standing_in_the_market(url, seconds):
    browser = chromium.Browser()
    try:
        page = browser.open_page()
        page.call('Performance.enable')
        page.navigate(url)
        page.wait_for('typeof Module !== "undefined" && Module.kaliveraTimes && Module.kaliveraTimes.firstFrame',
                      timeout=120)
        page.wait_for('%s >= 100' % TICKS, timeout=120)
        page.key('Esc')  # skip the opening
        # Katherine has crossed the square by tick 900; then only Ned stands there.
        page.wait_for('%s >= 900' % TICKS, timeout=120)
        pids = descendants(browser.process.pid)
        wall, cpu, task, ticks = time.monotonic(), cpu_seconds(pids), task_seconds(page), page.evaluate(TICKS)
        time.sleep(seconds)
        wall = time.monotonic() - wall
        cpu = cpu_seconds(pids) - cpu
        task = task_seconds(page) - task
        ticks = page.evaluate(TICKS) - ticks
    finally:
        browser.close()
    print('standing in the market place for %.1f s' % wall)
    print('  ticks run                    %10.1f a second' % (ticks / wall))
    print('  the page\'s main thread       %10.1f %% of a core busy' % (100 * task / wall))
    print('  all browser processes        %10.1f %% of a core' % (100 * cpu / wall))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--site', default=os.path.join(here, '..', 'build-web', 'web'))
    parser.add_argument('--runs', type=int, default=3)
    parser.add_argument('--seconds', type=float, default=10)
    options = parser.parse_args()
    if not os.path.exists(os.path.join(options.site, 'kalivera.wasm')):
        sys.exit('no web build in %s: cmake --preset web && cmake --build --preset web' % options.site)
    download_size(options.site)
    server = chromium.StaticServer(options.site)
    try:
        time_to_first_frame(server.url + 'index.html', options.runs)
        standing_in_the_market(server.url + 'index.html?seed=3', options.seconds)
    finally:
        server.close()


if __name__ == '__main__':
    main()
