#!/usr/bin/env python3
"""Python's csv module reading test files as Quorbel reads them: the bytes decoded
(UTF-8 with its mark, UTF-8 when valid, Windows-1252 otherwise) and split into
records, every record kept.

    python3 bench/anchors/csv_read.py FILE...

prints cpu_ms=<best processor time of several runs reading every file once>
files=<count> bytes=<total size>.
"""
import csv
import io
import sys
import time


def decode(data):
    if data.startswith(b"\xef\xbb\xbf"):
        return data[3:].decode("utf-8", errors="replace")
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return data.decode("cp1252", errors="replace")


def read_test(path):
    with open(path, "rb") as f:
        text = decode(f.read())
    return list(csv.reader(io.StringIO(text, newline="")))


def main(paths):
    if not paths:
        print("usage: csv_read.py FILE...", file=sys.stderr)
        return 2
    runs = 5
    best = float("inf")
    for _ in range(runs):
        start = time.process_time()
        for path in paths:
            read_test(path)
        best = min(best, time.process_time() - start)
    size = 0
    for path in paths:
        with open(path, "rb") as f:
            size += len(f.read())
    print("cpu_ms=%.2f files=%d bytes=%d" % (best * 1000, len(paths), size))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
