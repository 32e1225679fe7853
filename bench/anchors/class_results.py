#!/usr/bin/env python3
"""Reads every *Results.csv below DIR as a plain script would: per-attempt scores and
per-question tallies. The yardstick the class results of quorbel --report are set against."""
import csv, io, os, sys
from collections import defaultdict

def rows_of(path):
    data = open(path, 'rb').read()
    if data.startswith(b'\xef\xbb\xbf'):
        text = data[3:].decode('utf-8', 'replace')
    else:
        try:
            text = data.decode('utf-8')
        except UnicodeDecodeError:
            text = data.decode('cp1252', 'replace')
    return csv.reader(io.StringIO(text, newline=''))

attempts, scores = [], []
tally = defaultdict(lambda: [0, 0, defaultdict(int)])  # reached, right, picks
for folder, _, files in os.walk(sys.argv[1]):
    for name in sorted(files):
        if not name.endswith('Results.csv'):
            continue
        header, title, right, marked = None, None, 0, 0
        for row in rows_of(os.path.join(folder, name)):
            if not row or row[0] == 'Question #':
                continue
            if row[0] == 'EOR':
                if header and header[0] == 'BOR' and marked:
                    scores.append(100.0 * right / marked)
                attempts.append((header[2] if header else '', title, right, marked))
                header = None
            elif header is None:
                header, title, right, marked = row, ','.join(row[4:]), 0, 0
            elif len(row) >= 10 and row[1]:
                marked += 1
                right += row[1] == 'Correct'
                item = tally[(title, row[2], row[3], row[4])]
                item[0] += 1
                item[1] += row[1] == 'Correct'
                item[2][row[5]] += 1
hardest = sorted(tally.items(), key=lambda kv: kv[1][1] / kv[1][0])[:3]
print('attempts=%d finished=%d questions=%d mean=%.2f' % (
    len(attempts), len(scores), len(tally), sum(scores) / len(scores) if scores else 0))
for (title, stationary, fluid, answer), (reached, right, picks) in hardest:
    print('%s: %s%s %d of %d right' % (title, stationary, fluid, right, reached))
