#!/usr/bin/env python3
"""Writes the interface's Qt translation tables from the translators' tables.

  translation-tables.py [--tables FOLDER] [--check] [--new-since LIST.json OUT.json]

The committed tables are orvu_Calendar/App/Translations/orvu_<code>.ts
("orvu_de.ts", "orvu_pt_BR.ts", "orvu_zh_Hans.ts"): every message of the
interface (interface_messages.messages()), by context, each with its
translation or marked unfinished. The translators work in JSON: FOLDER holds
<code>.json ("de.json", "pt-BR.json"), an object from each message's key
(its English text, with "|" and its disambiguation when it has one) to its
translation, or for a counted message to the list of its plural forms in Qt's
order for the language. A translation of the JSON replaces the table's; a
message the JSON lacks keeps the table's translation of its key. A
translation whose placeholders or plural forms do not fit its message is
left out and reported.

orvu_en.ts holds the English singular and plural forms of the counted
messages; the forms of a new counted message are written there by hand (it
is written unfinished, and reported, until they are).

--check writes nothing and fails when a table is not what it would write.
--new-since writes to OUT.json the keys of the interface's messages that
LIST.json (a JSON list of keys) lacks, as a JSON list, one a line.
"""
import json
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import interface_messages as im  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLES = os.path.join(ROOT, 'orvu_Calendar', 'App', 'Translations')
CODE = re.compile(r'^[a-z]{2,3}(?:-[A-Za-z0-9]{2,8})*$')


def table_path(code):
    return os.path.join(TABLES, 'orvu_%s.ts' % code.replace('-', '_'))


def by_key(translations):
    keyed = {}
    for message, translation in sorted(translations.items()):
        keyed.setdefault(im.table_key(message), translation)
    return keyed


def language_codes(json_folder):
    codes = set()
    for name in os.listdir(TABLES):
        match = re.match(r'^orvu_([a-z]{2,3}(?:_[A-Za-z0-9]{2,8})*)\.ts$', name)
        if match and match.group(1) != 'en':
            codes.add(match.group(1).replace('_', '-'))
    if json_folder:
        for name in os.listdir(json_folder):
            if name.endswith('.json') and CODE.match(name[:-5]) and name[:-5] != 'en':
                codes.add(name[:-5])
    return sorted(codes)


def write_tables(interface, json_folder, target):
    """Writes every table into `target`; returns the report's lines."""
    report = []
    for code in language_codes(json_folder):
        existing = table_path(code)
        keyed = by_key(im.read_ts(existing)) if os.path.exists(existing) else {}
        if json_folder and os.path.exists(os.path.join(json_folder, code + '.json')):
            with open(os.path.join(json_folder, code + '.json'), encoding='utf-8') as source:
                keyed.update(json.load(source))
        translations = {}
        faults = []
        for message in interface:
            translation = keyed.get(im.table_key(message))
            if translation is None:
                continue
            fault = im.translation_fault(message, code, translation)
            if fault:
                faults.append('  %s "%s": %s' % (message.context, im.table_key(message), fault))
                continue
            translations[message] = translation
        im.write_ts(os.path.join(target, os.path.basename(existing)), code, interface, translations)
        report.append('%s: %d of %d messages (%.1f %%)' % (code, len(translations), len(interface),
                                                         100.0 * len(translations) / len(interface)))
        report.extend(sorted(set(faults)))
    # English: the plural forms of the counted messages.
    english_path = table_path('en')
    english = by_key(im.read_ts(english_path)) if os.path.exists(english_path) else {}
    counted = {m for m in interface if m.numerus}
    forms = {m: english[im.table_key(m)] for m in counted if im.table_key(m) in english}
    im.write_ts(os.path.join(target, 'orvu_en.ts'), 'en', counted, forms)
    lacking = sorted({im.table_key(m) for m in counted if m not in forms})
    for key in lacking:
        report.append('en: no English forms for the counted "%s"; write them in orvu_en.ts' % key)
    return report


def main(arguments):
    json_folder = None
    check = False
    new_since = None
    i = 0
    while i < len(arguments):
        if arguments[i] == '--tables':
            json_folder = arguments[i + 1]
            i += 2
        elif arguments[i] == '--check':
            check = True
            i += 1
        elif arguments[i] == '--new-since':
            new_since = (arguments[i + 1], arguments[i + 2])
            i += 3
        else:
            print(__doc__, file=sys.stderr)
            return 2
    interface = im.messages([os.path.join(ROOT, folder) for folder in im.INTERFACE_FOLDERS])
    if new_since:
        with open(new_since[0], encoding='utf-8') as baseline:
            known = set(json.load(baseline))
        added = sorted({im.table_key(m) for m in interface} - known)
        with open(new_since[1], 'w', encoding='utf-8') as out:
            out.write('[\n' + ',\n'.join(json.dumps(key, ensure_ascii=False) for key in added) + '\n]\n')
        print('%d messages since %s' % (len(added), new_since[0]))
    if check:
        with tempfile.TemporaryDirectory() as scratch:
            write_tables(interface, json_folder, scratch)
            stale = []
            for name in sorted(os.listdir(scratch)):
                with open(os.path.join(scratch, name), encoding='utf-8') as fresh:
                    wanted = fresh.read()
                committed = os.path.join(TABLES, name)
                current = open(committed, encoding='utf-8').read() if os.path.exists(committed) else None
                if wanted != current:
                    stale.append(name)
            for name in stale:
                print('%s is not in step with the sources; run cmake/translation-tables.py' % name)
            return 1 if stale else 0
    for line in write_tables(interface, json_folder, TABLES):
        print(line)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
