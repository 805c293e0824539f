#!/usr/bin/env python3
"""Measures how much of the interface each translation table covers.

  translation-coverage.py OUTPUT TABLE.ts... -- SOURCE_FOLDER...

The interface's messages are the English texts the sources hand to the
translation system: the literals of QCoreApplication::translate(), tr(),
localized() and localizedCount(), QT_TR_NOOP() and QT_TRANSLATE_NOOP(), and
of each file's own helpers that pass their argument to
QCoreApplication::translate(). A table covers a message when it holds a
finished translation of that English text. Writes OUTPUT as lines of
"code<TAB>covered<TAB>messages" ("pt-BR\t1\t1234"), one per table but the
English one, which the interface is written in.
"""
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

LITERAL = r'"(?:[^"\\\n]|\\.)*"'
# Adjacent literals are one text; QStringLiteral() and u"" forms are read too.
TEXT = r'(?:QStringLiteral\(\s*)?(?:u8?)?(' + LITERAL + r'(?:\s*' + LITERAL + r')*)'
HELPER = re.compile(
    r'(\w+)\(\s*const\s+char\s*\*\s*(\w+)[^)]*\)\s*(?:const\s*)?\{\s*return\s+'
    r'(?:QCoreApplication::translate|localized|localizedCount)\(\s*(?:"[^"]*"|\w+)\s*,\s*\2\b')
FIXED = [
    re.compile(r'\btranslate\(\s*"[^"]*"\s*,\s*' + TEXT),
    re.compile(r'\blocalized(?:Count)?\(\s*"[^"]*"\s*,\s*' + TEXT),
    re.compile(r'\bQT_TRANSLATE_NOOP\(\s*"[^"]*"\s*,\s*' + TEXT),
    re.compile(r'\bQT_TR_NOOP\(\s*' + TEXT),
    re.compile(r'\btr\(\s*' + TEXT),
]


def decode(literals):
    """The text of one or more adjacent C++ string literals."""
    text = ''
    for literal in re.findall(LITERAL, literals):
        body = literal[1:-1]
        out = []
        i = 0
        while i < len(body):
            c = body[i]
            if c != '\\':
                out.append(c)
                i += 1
                continue
            n = body[i + 1]
            if n == 'n':
                out.append('\n')
                i += 2
            elif n == 't':
                out.append('\t')
                i += 2
            elif n == 'u':
                out.append(chr(int(body[i + 2:i + 6], 16)))
                i += 6
            elif n == 'x':
                digits = re.match(r'[0-9a-fA-F]+', body[i + 2:]).group(0)
                out.append(chr(int(digits, 16)))
                i += 2 + len(digits)
            else:
                out.append(n)
                i += 2
        text += ''.join(out)
    # Literals are UTF-8 in the sources.
    try:
        return text.encode('latin-1').decode('utf-8')
    except (UnicodeEncodeError, UnicodeDecodeError):
        return text


def messages(folders):
    found = set()
    for folder in folders:
        for root, _, files in os.walk(folder):
            for name in files:
                if not name.endswith(('.cpp', '.h')):
                    continue
                with open(os.path.join(root, name), encoding='utf-8') as source:
                    code = source.read()
                patterns = list(FIXED)
                for helper, _ in HELPER.findall(code):
                    if helper not in ('tr', 'translate', 'localized', 'localizedCount'):
                        patterns.append(re.compile(r'(?<![\w.>:])' + helper + r'\(\s*' + TEXT))
                for pattern in patterns:
                    for literals in pattern.findall(code):
                        text = decode(literals)
                        if text.strip():
                            found.add(text)
    return found


def covered(table, interface):
    translated = set()
    for message in ElementTree.parse(table).getroot().iter('message'):
        source = message.findtext('source')
        translation = message.find('translation')
        if source is None or translation is None:
            continue
        if translation.get('type') in ('unfinished', 'vanished', 'obsolete'):
            continue
        forms = [form.text for form in translation.iter('numerusform')] or [translation.text]
        if all(form and form.strip() for form in forms):
            translated.add(source)
    return len(translated & interface)


def main(arguments):
    split = arguments.index('--')
    output, tables, folders = arguments[0], arguments[1:split], arguments[split + 1:]
    interface = messages(folders)
    lines = []
    for table in sorted(tables):
        match = re.match(r'orvu_([a-z]{2,3}(?:_[A-Za-z0-9]{2,8})*)\.ts$', os.path.basename(table))
        if not match or match.group(1) == 'en' or match.group(1).startswith('en_'):
            continue
        code = match.group(1).replace('_', '-')
        lines.append('%s\t%d\t%d\n' % (code, covered(table, interface), len(interface)))
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    with open(output + '.part', 'w', encoding='utf-8') as out:
        out.writelines(lines)
    os.replace(output + '.part', output)


if __name__ == '__main__':
    main(sys.argv[1:])
