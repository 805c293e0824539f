#!/usr/bin/env python3
"""Measures how much of the interface each translation table covers.

  translation-coverage.py OUTPUT TABLE.ts... -- SOURCE_FOLDER...

The interface's messages are those interface_messages.messages() reads from
the sources: each a context, an English text, a disambiguation and whether it
is counted. A table covers a message when it holds a finished translation of
it in its context. Writes OUTPUT as lines of "code<TAB>covered<TAB>messages"
("pt-BR\t1\t1234"), one per table but the English one, which the interface
is written in.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import interface_messages  # noqa: E402


def covered(table, code, interface):
    translations = interface_messages.read_ts(table)
    return sum(1 for message in interface
               if message in translations
               and interface_messages.translation_fault(message, code, translations[message]) is None)


def main(arguments):
    split = arguments.index('--')
    output, tables, folders = arguments[0], arguments[1:split], arguments[split + 1:]
    interface = interface_messages.messages(folders)
    lines = []
    for table in sorted(tables):
        match = re.match(r'orvu_([a-z]{2,3}(?:_[A-Za-z0-9]{2,8})*)\.ts$', os.path.basename(table))
        if not match or match.group(1) == 'en' or match.group(1).startswith('en_'):
            continue
        code = match.group(1).replace('_', '-')
        lines.append('%s\t%d\t%d\n' % (code, covered(table, code, interface), len(interface)))
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    with open(output + '.part', 'w', encoding='utf-8') as out:
        out.writelines(lines)
    os.replace(output + '.part', output)


if __name__ == '__main__':
    main(sys.argv[1:])
