#!/usr/bin/env python3
"""Fails when the code of src/ uses a name of the old form designer: a control
prefix (txtURL, cmdOK...), a form or c-class (frmSetupTable, cPicBox), or a
designer default (Command1, Shape1). String literals and comments are left
out: they hold keys of the stored files, captions and messages, where the old
names stay (docs/DESIGN.md, "Names")."""

import pathlib
import re
import sys

OLD = re.compile(r'\b((frm|txt|cmd|chk|opt|lbl|lst|pic|fra|mnu|spn)[A-Z]\w*|MDIfrm\w*|c[A-Z][a-z]+[A-Z]\w*'
                 r'|(Shape|List|Label|Command|Text|Picture|Frame|Check|Option|Combo|Image)\d+)\b')
CLASS = re.compile(r'\bclass\s+(frm|MDIfrm|c[A-Z])\w*')


def code_only(text):
    """The text without comments, string literals (raw ones too) and character literals."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            j = text.find('\n', i)
            i = n if j < 0 else j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            i = n if j < 0 else j + 2
            out.append(' ')
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')
                                                      or text[i - 2:i] in ('u8', 'LR')):
            k = text.index('(', i)
            delim = text[i + 2:k]
            i = text.index(')' + delim + '"', k) + len(delim) + 2
            out.append('""')
        elif c in '"\'':
            if c == "'" and i > 0 and text[i - 1].isalnum() and i + 1 < n and text[i + 1].isalnum():
                out.append(c)  # a digit separator: 1'000
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            i = j + 1
            out.append('""')
        else:
            m = re.compile(r'[A-Za-z_0-9]+|.', re.S).match(text, i)
            out.append(m.group(0))
            i = m.end()
    return ''.join(out)


def main():
    root = pathlib.Path(__file__).resolve().parent.parent / 'src'
    found = 0
    for path in sorted(root.rglob('*')):
        if path.suffix not in ('.h', '.cpp') or not path.is_file():
            continue
        code = code_only(path.read_text(encoding='utf-8', errors='replace'))
        for lineno, line in enumerate(code.split('\n'), 1):
            for m in list(OLD.finditer(line)) + list(CLASS.finditer(line)):
                print('%s:%d: %s' % (path.relative_to(root.parent), lineno, m.group(0)))
                found += 1
    if found:
        print('%d old-style names in the code (docs/DESIGN.md, "Names")' % found)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
