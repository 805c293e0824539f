"""The interface's messages as the sources hand them to the translation system.

The one reader of the sources' messages: the build's coverage measure
(translation-coverage.py) and the tables' writer (translation-tables.py) both
take their messages from messages().

A message is what a QTranslator looks up: its context, its English source
text, its disambiguation (empty when none) and whether it is counted (looked
up with a number, so a table holds its plural forms). The sources mark them
with:

- QCoreApplication::translate(CONTEXT, TEXT[, DISAMBIGUATION[, N]]), the
  foundation's localized(CONTEXT, TEXT) and localizedCount(CONTEXT, TEXT, N),
  QT_TRANSLATE_NOOP(CONTEXT, TEXT), QT_TRANSLATE_NOOP3(CONTEXT, TEXT, DISAMBIGUATION)
  and QT_TRANSLATE_N_NOOP(CONTEXT, TEXT);
- tr(TEXT[, DISAMBIGUATION[, N]]) and QT_TR_NOOP(TEXT) inside a class with
  Q_OBJECT (or Q_GADGET, or Q_DECLARE_TR_FUNCTIONS), whose context is the
  class's qualified name ("orvu::GeneralSettingsTab"), and Class::tr(TEXT);
- a helper: a function that passes one of its text parameters on to one of
  the above ("QString uiText(const char* text) { return translate("X", text); }",
  a file's own "tr(const char*)" outside any class, a class's static
  "text(const QString&)"), called with a literal. A helper defined in a .cpp
  is seen by that file; one in a header by every file that includes it; a
  class's helper also as "Class::helper(TEXT)".

CONTEXT is a literal or a named constant ("kContext", "OrvuCoreResources::kContext").
TEXT is one or more adjacent literals, bare or in QStringLiteral(),
QLatin1String(), QString::fromUtf8() and the like; any other expression is
looked up at run time and its texts are marked where they are written.
"""
import os
import re
from collections import namedtuple

Message = namedtuple('Message', 'context source comment numerus')

# Texts of contexts that are sample content, not the interface: the demo's
# titles, places and labels have a table of their own.
CONTENT_CONTEXTS = frozenset({'DemoContent'})

_TOKEN = re.compile(r'''
    (?P<ws>\s+)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<pp>\#(?:[^\n\\]|\\.)*)
  | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)")
  | (?P<str>(?:u8|u|U|L)?"(?:[^"\\\n]|\\.)*")
  | (?P<chr>(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)*')
  | (?P<num>\.?\d(?:[\w.]|'(?=\w)|[eEpP][+-])*)
  | (?P<id>[A-Za-z_]\w*)
  | (?P<op>::|->|.)
''', re.S | re.X)

# Files that mark no message, declare no class with a context of its own and
# name no text constant are read only for calls of helpers they see.
_MARKS = re.compile(r'\btr\(|translate|localized|NOOP|Q_OBJECT|Q_GADGET|Q_DECLARE_TR_FUNCTIONS|'
                    r'\bk[A-Z]\w*\s*(?:\[\s*\])?\s*=\s*"')
_INCLUDE = re.compile(r'#\s*include\s*"([^"]+)"')

_TRANSLATE_CALLS = {'translate'}
_LOCALIZED_CALLS = {'localized': False, 'localizedCount': True}
_NOOP_CALLS = {'QT_TRANSLATE_NOOP': (False, False), 'QT_TRANSLATE_NOOP3': (True, False),
               'QT_TRANSLATE_N_NOOP': (False, True), 'QT_TRANSLATE_N_NOOP3': (True, True)}
_TR_NOOP_CALLS = {'QT_TR_NOOP': False, 'QT_TR_N_NOOP': True}
_WRAPPERS = {'QStringLiteral', 'QLatin1String', 'QLatin1StringView', 'QString', 'QStringView',
             'QByteArray', 'QByteArrayLiteral', 'fromUtf8', 'fromLatin1', 'QT_TRANSLATE_NOOP', 'QT_TR_NOOP'}
_TEXT_PARAMETER_TYPES = {'char', 'QString', 'QStringView', 'QByteArray', 'QLatin1String', 'QLatin1StringView',
                         'QAnyStringView', 'QUtf8StringView'}
_KEYWORDS = {'if', 'for', 'while', 'switch', 'catch', 'return', 'sizeof', 'decltype', 'alignof', 'noexcept',
             'static_assert', 'throw', 'co_return', 'co_await', 'new', 'delete', 'case'}


_ACCESS = {'public', 'private', 'protected', 'signals', 'slots', 'Q_SIGNALS', 'Q_SLOTS'}
# A macro at namespace or class level that ends without a ";" (Q_PROPERTY(...), Q_ENUM(X)).
_MACRO = re.compile(r'^Q_[A-Z0-9_]+$')


class Token:
    __slots__ = ('kind', 'text', 'line', 'start')

    def __init__(self, kind, text, line, start):
        self.kind, self.text, self.line, self.start = kind, text, line, start

    def __repr__(self):
        return self.text


def _tokens(code):
    out = []
    line = 1
    for match in _TOKEN.finditer(code):
        kind = match.lastgroup
        text = match.group(kind)
        if kind == 'delim':
            kind, text = 'raw', match.group('raw')
        if kind not in ('ws', 'comment'):
            out.append(Token(kind, text, line, match.start()))
        line += text.count('\n')
    return out


def _decode(literal):
    """The text of one C++ string literal, escapes resolved."""
    if literal.endswith(')"') and re.match(r'(?:u8|u|U|L)?R"', literal):
        body = literal[literal.index('"') + 1:-1]
        delim = body[:body.index('(')]
        return body[len(delim) + 1:len(body) - len(delim) - 1]
    body = literal[literal.index('"') + 1:-1]
    out = bytearray()
    i = 0
    simple = {'n': b'\n', 't': b'\t', 'r': b'\r', '0': b'\0', 'a': b'\a', 'b': b'\b', 'f': b'\f', 'v': b'\v'}
    while i < len(body):
        c = body[i]
        if c != '\\':
            out += c.encode('utf-8')
            i += 1
            continue
        n = body[i + 1]
        if n in 'uU':
            width = 4 if n == 'u' else 8
            out += chr(int(body[i + 2:i + 2 + width], 16)).encode('utf-8')
            i += 2 + width
        elif n == 'x':
            digits = re.match(r'[0-9a-fA-F]+', body[i + 2:]).group(0)
            out.append(int(digits, 16) & 0xFF)
            i += 2 + len(digits)
        elif n in '01234567' and re.match(r'[0-7]{2,3}', body[i + 1:]):
            digits = re.match(r'[0-7]{1,3}', body[i + 1:]).group(0)
            out.append(int(digits, 8) & 0xFF)
            i += 1 + len(digits)
        else:
            out += simple.get(n, n.encode('utf-8'))
            i += 2
    return out.decode('utf-8', errors='replace')


def _literal(argument):
    """The text of an argument that is a literal (maybe wrapped), else None."""
    tokens = [t for t in argument if t.text not in ('(', ')', '::') and t.text not in _WRAPPERS]
    # A user-defined literal suffix ("..."_s) is part of the literal.
    tokens = [t for t in tokens if not (t.kind == 'id' and t.text in ('_s', '_L1', '_ba', '_qs'))]
    if not tokens or any(t.kind not in ('str', 'raw') for t in tokens):
        return None
    if any(t.kind == 'id' and t.text not in _WRAPPERS for t in argument):
        return None
    return ''.join(_decode(t.text) for t in tokens)


def _arguments(tokens, start):
    """The arguments of the call whose "(" is tokens[start], each a token
    list, and the index after its ")"."""
    depth = 0
    arguments = [[]]
    i = start
    while i < len(tokens):
        text = tokens[i].text
        if text in ('(', '[', '{'):
            depth += 1
            if depth > 1:
                arguments[-1].append(tokens[i])
        elif text in (')', ']', '}'):
            depth -= 1
            if depth == 0:
                break
            arguments[-1].append(tokens[i])
        elif text == ',' and depth == 1:
            arguments.append([])
        else:
            arguments[-1].append(tokens[i])
        i += 1
    if arguments == [[]]:
        arguments = []
    return arguments, i + 1


class _Tokens(dict):
    """Each file's tokens, read when first asked for."""

    def __init__(self, files):
        super().__init__()
        self.files = files

    def __missing__(self, path):
        tokens = _tokens(self.files[path])
        self[path] = tokens
        return tokens


class Scope:
    __slots__ = ('kind', 'name', 'cls', 'parameters', 'function', 'saved_head', 'start', 'lambda_of')

    def __init__(self, kind, name=None, cls=None, parameters=None, function=None, saved_head=None,
                 lambda_of=None):
        # kind: namespace, class, function, block, init (braces inside a head).
        # A function's `start` is the index of its "{"; a named lambda's
        # `lambda_of` the start of the function it is local to.
        self.kind, self.name, self.cls = kind, name, cls
        self.parameters, self.function, self.saved_head = parameters or {}, function, saved_head
        self.start, self.lambda_of = None, lambda_of


class ClassInfo:
    __slots__ = ('name', 'translates', 'bases')

    def __init__(self, name):
        self.name, self.translates, self.bases = name, None, []


def _split_top(tokens, separator):
    parts = [[]]
    depth = 0
    for t in tokens:
        if t.text in ('(', '<', '[', '{'):
            depth += 1
        elif t.text in (')', '>', ']', '}'):
            depth -= 1
        if t.text == separator and depth == 0:
            parts.append([])
        else:
            parts[-1].append(t)
    return parts


def _parameters(tokens):
    """Parameter name -> (index, is a text) of a parameter list's tokens."""
    result = {}
    for index, parameter in enumerate(_split_top(tokens, ',')):
        parameter = _split_top(parameter, '=')[0]
        names = [t.text for t in parameter if t.kind == 'id']
        if len(names) < 2:
            continue
        result[names[-1]] = (index, any(n in _TEXT_PARAMETER_TYPES for n in names[:-1]))
    return result


class Helper:
    __slots__ = ('name', 'owner', 'path', 'text_index', 'context', 'context_index', 'comment', 'numerus',
                 'tr_class')

    def __init__(self, **fields):
        for key in self.__slots__:
            setattr(self, key, fields.get(key))


class Reader:
    def __init__(self, folders):
        self.files = {}
        self.by_name = {}
        for folder in folders:
            for root, _, names in os.walk(folder):
                for name in sorted(names):
                    if name.endswith(('.cpp', '.h')):
                        path = os.path.join(root, name)
                        self.by_name.setdefault(name, []).append(path)
                        with open(path, encoding='utf-8') as source:
                            code = source.read()
                        self.files[path] = code
        self.marked = [path for path, code in self.files.items() if _MARKS.search(code)]
        self.tokens = _Tokens(self.files)
        self.includes = {path: _INCLUDE.findall(code) for path, code in self.files.items()}
        self.included = {}
        self.classes = {}
        self.constants = {}  # qualified name -> text
        self.file_constants = {}  # path -> {name: text}
        self.helpers = {}  # (path, name) -> Helper, and (None, "Class::name")
        self.found = {}
        self.problems = []

    # ---- the scope walk -------------------------------------------------

    def _walk(self, path, on_call):
        tokens = self.tokens[path]
        stack = [Scope('namespace')]
        head = []
        i = 0
        while i < len(tokens):
            t = tokens[i]
            text = t.text
            if t.kind == 'pp':
                i += 1
                continue
            if text == '{':
                scope = self._open(head, stack, tokens, i)
                scope.start = i
                if scope.kind == 'init':
                    scope.saved_head = head + [t]
                stack.append(scope)
                head = []
            elif text == '}':
                if len(stack) > 1:
                    closed = stack.pop()
                    head = closed.saved_head + [t] if closed.kind == 'init' else []
                else:
                    head = []
            elif text == ';' and stack[-1].kind != 'init':
                head = []
            elif (t.kind == 'id' and stack[-1].kind in ('class', 'namespace') and
                  (text in _ACCESS and i + 1 < len(tokens) and tokens[i + 1].text == ':')):
                head = []
                i += 2
                continue
            elif (t.kind == 'id' and stack[-1].kind in ('class', 'namespace') and _MACRO.match(text) and
                  text not in ('Q_DECLARE_TR_FUNCTIONS',) and i + 1 < len(tokens) and tokens[i + 1].text == '('
                  and not head):
                _, after = _arguments(tokens, i + 1)
                head = []
                i = after
                continue
            elif t.kind == 'id' and text in ('Q_OBJECT', 'Q_GADGET') and stack[-1].kind == 'class':
                self.classes[stack[-1].name].translates = stack[-1].name
                head = []
            else:
                head.append(t)
                if t.kind == 'id':
                    if text == 'Q_DECLARE_TR_FUNCTIONS' and stack[-1].kind == 'class':
                        arguments, _ = _arguments(tokens, i + 1)
                        if arguments:
                            self.classes[stack[-1].name].translates = ''.join(a.text for a in arguments[0])
                    elif i + 1 < len(tokens) and tokens[i + 1].text == '(':
                        on_call(path, tokens, i, self._call_stack(stack, head))
                    elif text.startswith('k') and i + 2 < len(tokens) and tokens[i + 1].text in ('=', '[', '{'):
                        self._constant(path, tokens, i, stack)
            i += 1

    @staticmethod
    def _namespaces(stack):
        """The qualified name of the innermost namespace or class, as parts."""
        for scope in reversed(stack):
            if scope.kind in ('namespace', 'class'):
                return scope.name.split('::') if scope.name else []
        return []

    def _open(self, head, stack, tokens, index):
        current = stack[-1]
        depth = 0
        for t in head:
            if t.text == '(':
                depth += 1
            elif t.text == ')':
                depth -= 1
        if depth > 0 or current.kind == 'init':
            return Scope('init', cls=current.cls, function=current.function, parameters=current.parameters)
        if current.kind in ('function', 'block'):
            named = self._named_lambda(head)
            if named:
                name, parameters = named
                enclosing = next(s for s in reversed(stack) if s.kind == 'function')
                owner = enclosing.lambda_of if enclosing.lambda_of is not None else enclosing.start
                return Scope('function', name=name, cls=current.cls, parameters=parameters,
                             function=(name, current.cls), lambda_of=owner)
            return Scope('block', cls=current.cls, function=current.function, parameters=current.parameters)
        words = [t.text for t in head]
        if not words:
            return Scope('block', cls=current.cls)
        outer = self._namespaces(stack)
        if 'namespace' in words[:2]:
            names = [t.text for t in head[words.index('namespace') + 1:] if t.kind == 'id' and t.text != 'inline']
            return Scope('namespace', name='::'.join(outer + names) or None)
        if words[0] == 'extern' and len(words) <= 2:
            return Scope('namespace', name='::'.join(outer) or None)
        if 'enum' in words:
            return Scope('block', cls=current.cls)
        top = self._top_level(head)
        assignment = self._assignment(top)
        if assignment is not None and '(' not in [t.text for t in top[:assignment]]:
            return Scope('block', cls=current.cls)
        if '(' not in words:
            for keyword in ('class', 'struct', 'union'):
                if keyword in [t.text for t in top]:
                    return self._class_scope(top, stack)
            return Scope('block', cls=current.cls)
        return self._function_scope(head, stack, tokens, index)

    @staticmethod
    def _assignment(top):
        """The index of the head's "=" of an initialisation, None without one."""
        for i, t in enumerate(top):
            if t.text != '=':
                continue
            before = top[i - 1].text if i else ''
            after = top[i + 1].text if i + 1 < len(top) else ''
            if before in ('operator', '=', '!', '<', '>', '+', '-', '*', '/', '%', '&', '|', '^') or after == '=':
                continue
            return i
        return None

    @staticmethod
    def _top_level(head):
        """The head's tokens outside template argument lists."""
        out = []
        depth = 0
        for t in head:
            if t.text == '<' and out and out[-1].text == 'template':
                depth += 1
                continue
            if depth:
                if t.text == '<':
                    depth += 1
                elif t.text == '>':
                    depth -= 1
                continue
            out.append(t)
        return out

    def _class_scope(self, top, stack):
        words = [t.text for t in top]
        keyword = max(i for i, w in enumerate(words) if w in ('class', 'struct', 'union'))
        rest = top[keyword + 1:]
        colon = next((i for i, t in enumerate(rest) if t.text == ':'), len(rest))
        names = [t.text for t in rest[:colon] if t.kind == 'id' and t.text not in ('final', 'alignas')]
        name = names[-1] if names else None
        outer = self._namespaces(stack)
        qualified = '::'.join(outer + [name]) if name else ('::'.join(outer) or None)
        if qualified:
            info = self.classes.setdefault(qualified, ClassInfo(qualified))
            bases = []
            for base in _split_top(rest[colon + 1:], ','):
                ids = [t.text for t in base if t.kind == 'id' and t.text not in ('public', 'protected', 'private',
                                                                                     'virtual')]
                if ids:
                    bases.append('::'.join(ids))
            info.bases = bases
        if not name:
            return Scope('block', cls=stack[-1].cls)
        return Scope('class', name=qualified, cls=qualified)

    @staticmethod
    def _named_lambda(head):
        """(name, parameters) of "auto NAME = [...](PARAMETERS) ... {", else None."""
        words = [t.text for t in head]
        if words[:1] == ['const']:
            words, head = words[1:], head[1:]
        if len(words) < 6 or words[0] != 'auto' or head[1].kind != 'id' or words[2] != '=' or words[3] != '[':
            return None
        close = words.index(']', 3)
        if close + 1 >= len(words) or words[close + 1] != '(':
            return None
        arguments, _ = _arguments(head, close + 1)
        parameters = {}
        for position, argument in enumerate(arguments):
            for name, (_, is_text) in _parameters(argument).items():
                parameters[name] = (position, is_text)
        return words[1], parameters

    def _call_stack(self, stack, head):
        """The scopes a call is made in; a call in a constructor's
        initializer list is made in the constructor."""
        k = len(stack) - 1
        heads = [head]
        while k > 0 and stack[k].kind == 'init' and stack[k].function is None:
            heads.insert(0, stack[k].saved_head or [])
            k -= 1
        if stack[k].kind not in ('namespace', 'class'):
            return stack
        effective = [t for part in heads for t in part]
        if '(' not in [t.text for t in effective]:
            return stack
        opening = next(i for i, t in enumerate(effective) if t.text == '(')
        _, after = _arguments(effective, opening)
        rest = [t.text for t in effective[after:]]
        if ':' not in rest:
            return stack
        name, cls, parameters = self._declarator(effective, stack[:k + 1])
        if name is None:
            return stack
        return stack + [Scope('function', name=name, cls=cls, parameters=parameters, function=(name, cls))]

    def _declarator(self, head, stack):
        """(name, class, parameters) of the function a head declares."""
        current = stack[-1]
        opening = next(i for i, t in enumerate(head) if t.text == '(')
        j = opening - 1
        names = []
        while j >= 0:
            t = head[j]
            if t.kind == 'id':
                names.insert(0, t.text)
                if j >= 1 and head[j - 1].text == '::':
                    j -= 2
                    continue
            elif t.text in ('>',):
                # Foo<T>::bar: skip the template arguments.
                depth = 0
                while j >= 0:
                    if head[j].text == '>':
                        depth += 1
                    elif head[j].text == '<':
                        depth -= 1
                        if depth == 0:
                            break
                    j -= 1
                j -= 1
                continue
            elif t.text == '~' or t.text == 'operator':
                j -= 1
                continue
            break
        arguments, _ = _arguments(head, opening)
        parameters = {}
        for position, argument in enumerate(arguments):
            for name, (_, is_text) in _parameters(argument).items():
                parameters[name] = (position, is_text)
        function_name = names[-1] if names else None
        qualifier = names[:-1]
        cls = current.cls if current.kind == 'class' else None
        if qualifier:
            cls = self._resolve_class('::'.join(qualifier), self._namespaces(stack))
        return function_name, cls, parameters

    def _function_scope(self, head, stack, tokens, index):
        current = stack[-1]
        opening = next(i for i, t in enumerate(head) if t.text == '(')
        _, after = _arguments(head, opening)
        rest = [t.text for t in head[after:]]
        # A "{" in a constructor's initializer list opens a member's braces,
        # not the body: the body follows a ")" or "}".
        if ':' in rest and tokens[index - 1].kind == 'id':
            return Scope('init', cls=current.cls)
        function_name, cls, parameters = self._declarator(head, stack)
        if function_name in _KEYWORDS:
            return Scope('block', cls=current.cls)
        return Scope('function', name=function_name, cls=cls, parameters=parameters,
                     function=(function_name, cls))

    def _resolve_class(self, name, outer):
        for n in range(len(outer), -1, -1):
            candidate = '::'.join(outer[:n] + [name])
            if candidate in self.classes:
                return candidate
        for qualified in self.classes:
            if qualified.endswith('::' + name):
                return qualified
        return '::'.join(outer + [name]) if outer else name

    def _constant(self, path, tokens, i, stack):
        """Records "kName = "text"" (and "kName[] = "text"") as a named context."""
        j = i + 1
        if tokens[j].text == '[':
            j += 2 if j + 1 < len(tokens) and tokens[j + 1].text == ']' else 1
            if j < len(tokens) and tokens[j].text == ']':
                j += 1
        if j >= len(tokens) or tokens[j].text not in ('=', '{'):
            return
        value = tokens[j + 1] if j + 1 < len(tokens) else None
        if value is None or value.kind != 'str':
            return
        text = _decode(value.text)
        name = tokens[i].text
        self.file_constants.setdefault(path, {})[name] = text
        owner = stack[-1].name if stack[-1].kind == 'class' else None
        if owner:
            self.constants[owner + '::' + name] = text
            self.constants.setdefault(owner.split('::')[-1] + '::' + name, text)

    # ---- contexts --------------------------------------------------------

    def _context(self, argument, path, stack):
        literal = _literal(argument)
        if literal is not None:
            return literal
        ids = [t.text for t in argument if t.kind == 'id']
        if not ids or any(t.kind not in ('id', 'op') for t in argument):
            return None
        name = '::'.join(ids)
        if len(ids) == 1:
            for visible in [path] + self._included(path):
                if name in self.file_constants.get(visible, {}):
                    return self.file_constants[visible][name]
            cls = self._class_of(stack)
            if cls and cls + '::' + name in self.constants:
                return self.constants[cls + '::' + name]
        for qualified, text in self.constants.items():
            if qualified == name or qualified.endswith('::' + name):
                return text
        return None

    def _direct_includes(self, path):
        found = []
        for included in self.includes.get(path, []):
            name = included.rsplit('/', 1)[-1]
            for candidate in self.by_name.get(name, []):
                if candidate.endswith('/' + included) or candidate == included:
                    found.append(candidate)
        return found

    def _included(self, path):
        """The read files that `path` includes, directly or through others."""
        if path not in self.included:
            seen = []
            pending = self._direct_includes(path)
            while pending:
                header = pending.pop()
                if header in seen or header == path:
                    continue
                seen.append(header)
                pending.extend(self._direct_includes(header))
            self.included[path] = seen
        return self.included[path]

    @staticmethod
    def _class_of(stack):
        for scope in reversed(stack):
            if scope.kind in ('function', 'class', 'block', 'init') and scope.cls:
                return scope.cls
            if scope.kind == 'function':
                return None
        return None

    def _translating_class(self, cls, seen=None):
        """The context of tr() in a member of `cls`, None when it has no tr()."""
        seen = seen or set()
        info = self.classes.get(cls)
        if info is None:
            short = cls.split('::')[-1]
            if re.match(r'Q[A-Z]\w*$', short):
                return short
            return None
        if info.translates:
            return info.translates
        seen.add(cls)
        for base in info.bases:
            resolved = self._resolve_class(base, cls.split('::')[:-1])
            if resolved in seen:
                continue
            context = self._translating_class(resolved, seen)
            if context:
                return context
        return None

    # ---- calls -----------------------------------------------------------

    def _local_helper(self, path, name, stack):
        for scope in reversed(stack):
            if scope.kind == 'function':
                start = scope.lambda_of if scope.lambda_of is not None else scope.start
                return self.helpers.get(('local', path, start, name))
        return None

    def _visible_helper(self, path, name, qualifier, stack):
        if qualifier:
            cls = self._resolve_class(qualifier, self._namespaces(stack))
            return self.helpers.get((None, cls + '::' + name))
        helper = self._local_helper(path, name, stack) or self.helpers.get((path, name))
        if helper:
            return helper
        for included in self._included(path):
            helper = self.helpers.get((included, name))
            if helper:
                return helper
        cls = self._class_of(stack)
        if cls:
            return self.helpers.get((None, cls + '::' + name))
        return None

    def _call(self, path, tokens, i, stack, collect):
        name = tokens[i].text
        previous = tokens[i - 1].text if i else ''
        qualifier = None
        if previous == '::':
            qualifier = tokens[i - 2].text if i >= 2 else None
        elif previous in ('.', '->'):
            if not (name == 'translate' and i >= 2 and tokens[i - 2].text == 'qApp'):
                return
        arguments, _ = _arguments(tokens, i + 1)
        function = next((s for s in reversed(stack) if s.kind == 'function'), None)
        parameters = function.parameters if function else {}

        def record(context, text_arg, comment_arg, numerus, helper_shape):
            """A message when the text is a literal; a helper when it is a
            parameter of the enclosing function."""
            literal = _literal(text_arg) if text_arg is not None else None
            comment = (_literal(comment_arg) or '') if comment_arg else ''
            if literal is not None:
                if context is None:
                    self.problems.append('%s:%d: no context for "%s"' % (path, tokens[i].line, literal))
                elif literal.strip() and collect:
                    message = Message(context, literal, comment, numerus)
                    self.found.setdefault(message, []).append((path, tokens[i].line))
                return
            if text_arg is None or function is None or function.name is None:
                return
            used = [t.text for t in text_arg if t.kind == 'id' and t.text in parameters]
            if not used or not parameters[used[0]][1]:
                return
            shape = dict(helper_shape)
            shape['text_index'] = parameters[used[0]][0]
            if shape.get('numerus') is None:
                shape['numerus'] = False
            owner = function.cls
            helper = Helper(name=function.name, owner=owner, path=path, comment=comment, **shape)
            if function.lambda_of is not None:
                keys = [('local', path, function.lambda_of, function.name)]
            else:
                keys = [(path, function.name)]
                # A helper a .cpp defines is seen by the files that include
                # its header, where it is declared.
                if path.endswith('.cpp'):
                    keys.append((path[:-len('.cpp')] + '.h', function.name))
                if owner:
                    keys.append((None, owner + '::' + function.name))
            for key in keys:
                if key not in self.helpers:
                    self.helpers[key] = helper
                    self.changed = True

        def context_parameter(argument):
            ids = [t.text for t in argument if t.kind == 'id']
            if len(ids) == 1 and len(argument) == 1 and ids[0] in parameters:
                return parameters[ids[0]][0]
            return None

        if name in _TRANSLATE_CALLS and len(arguments) >= 2 and (qualifier in (None, 'QCoreApplication',
                                                                                 'QApplication', 'QGuiApplication')
                                                                   or previous == '->'):
            context = self._context(arguments[0], path, stack)
            numerus = len(arguments) >= 4
            record(context, arguments[1], arguments[2] if len(arguments) >= 3 else None, numerus,
                   {'context': context, 'context_index': context_parameter(arguments[0]), 'numerus': numerus})
        elif name in _LOCALIZED_CALLS and qualifier is None and len(arguments) >= 2:
            context = self._context(arguments[0], path, stack)
            numerus = _LOCALIZED_CALLS[name]
            record(context, arguments[1], None, numerus,
                   {'context': context, 'context_index': context_parameter(arguments[0]), 'numerus': numerus})
        elif name in _NOOP_CALLS and len(arguments) >= 2:
            has_comment, numerus = _NOOP_CALLS[name]
            record(self._context(arguments[0], path, stack), arguments[1],
                   arguments[2] if has_comment and len(arguments) >= 3 else None, numerus, {})
        elif name in _TR_NOOP_CALLS and arguments:
            cls = self._class_of(stack)
            context = self._translating_class(cls) if cls else None
            record(context, arguments[0], None, _TR_NOOP_CALLS[name], {})
        elif name == 'tr' and arguments:
            context = None
            tr_class = None
            if qualifier:
                tr_class = self._resolve_class(qualifier, self._namespaces(stack))
                context = self._translating_class(tr_class)
            else:
                local = self._local_helper(path, 'tr', stack)
                if local is not None:
                    self._helper_call(path, tokens, i, stack, local, arguments, record, collect)
                    return
                cls = self._class_of(stack)
                context = self._translating_class(cls) if cls else None
                if context is None:
                    helper = self._visible_helper(path, 'tr', None, stack)
                    if helper is not None and (helper.path, helper.name) != (path, function and function.name):
                        self._helper_call(path, tokens, i, stack, helper, arguments, record, collect)
                        return
            if context is None and function is not None and function.name == 'tr':
                return  # the helper's own definition
            numerus = len(arguments) >= 3
            record(context, arguments[0], arguments[1] if len(arguments) >= 2 else None, numerus,
                   {'context': context, 'numerus': numerus})
        else:
            helper = self._visible_helper(path, name, qualifier, stack)
            if helper is not None:
                self._helper_call(path, tokens, i, stack, helper, arguments, record, collect)

    def _helper_call(self, path, tokens, i, stack, helper, arguments, record, collect):
        if helper.text_index is None or helper.text_index >= len(arguments):
            return
        context = helper.context
        if helper.context_index is not None:
            if helper.context_index >= len(arguments):
                return
            context = self._context(arguments[helper.context_index], path, stack)
        record(context, arguments[helper.text_index], None, helper.numerus,
               {'context': context, 'numerus': helper.numerus,
                'context_index': None})

    # ---- the whole ---------------------------------------------------------

    def _calls_a_helper(self, path):
        """Whether a file that marks nothing itself may call a helper it sees."""
        code = self.files[path]
        for (owner, *rest), helper in self.helpers.items():
            if owner == 'local':
                continue
            if owner is None:
                if '::'.join(rest[0].split('::')[-2:]) + '(' in code:
                    return True
            elif (owner == path or owner in self._included(path)) and re.search(r'\b' + rest[0] + r'\s*\(', code):
                return True
        return False

    def read(self):
        # First the classes, their contexts and the named constants, from
        # the files that mark a message or declare a context.
        for path in self.marked:
            self._walk(path, lambda *args: None)
        # Then the helpers, until no new one appears (a helper may call another).
        for _ in range(4):
            self.changed = False
            for path in self.marked:
                self._walk(path, lambda p, t, i, s: self._call(p, t, i, s, False))
            if not self.changed:
                break
        marked = set(self.marked)
        for path in self.files:
            if path in marked or self._calls_a_helper(path):
                self._walk(path, lambda p, t, i, s: self._call(p, t, i, s, True))
        return self.found


def messages(folders, with_locations=False, content=False):
    """The messages of the sources under `folders`: a set of Message, or a
    dict Message -> [(path, line)] with `with_locations`. Texts of content
    contexts (CONTENT_CONTEXTS) only with `content`."""
    reader = Reader(folders)
    found = reader.read()
    if not content:
        found = {m: where for m, where in found.items() if m.context not in CONTENT_CONTEXTS}
    if with_locations:
        return found
    return set(found)


def problems(folders):
    reader = Reader(folders)
    reader.read()
    return reader.problems


# ---- the tables -------------------------------------------------------------

# The folders whose sources hold the interface's messages, from the
# repository's root: the programs orvu, orvu-cli and orvu-widgets and every
# module whose texts they show.
INTERFACE_FOLDERS = ('orvu_Calendar', 'OrvuCore', 'OrvuUI', 'OrvuFoundation', 'OnboardingKit', 'PageView',
                     'IntelligenceGlow', 'OrvuCli', 'OrvuWidgets', 'OrvuIntents', 'OrvuDesktop', 'OrvuSync',
                     'OrvuGoogleAPI')

# How many plural forms a language's table holds for a counted message, in
# the order of Qt's numerus rules for that language (lrelease's).
_PLURAL_FORMS = {'ja': 1, 'ko': 1, 'vi': 1, 'zh': 1, 'pl': 3, 'ru': 3, 'uk': 3, 'ar': 6}


def plural_forms(code):
    """The number of plural forms of the language of `code` ("pt-BR")."""
    return _PLURAL_FORMS.get(code.replace('_', '-').split('-')[0], 2)


def table_key(message):
    """The key of a message in the translators' tables: its English text,
    and after a "|" its disambiguation when it has one ("Free|button: ...")."""
    return message.source + ('|' + message.comment if message.comment else '')


_PLACEHOLDER = re.compile(r'%L?(\d+)|%L?(n)|%(lld|ld|d|@|s)')


def placeholders(text):
    """The placeholders of a text: {"%1", "%2", "%n", "%lld", ...}; "%L1" counts as
    "%1", "%Ln" as "%n"."""
    found = set()
    for number, count, c_style in _PLACEHOLDER.findall(text):
        found.add('%' + (number or count or c_style))
    return found


def translation_fault(message, code, translation):
    """Why `translation` (a text, or a list of plural forms) cannot stand
    for `message` in the table of `code`; None when it can."""
    expected = placeholders(message.source)
    if message.numerus:
        if not isinstance(translation, list):
            return 'a counted message needs a list of %d plural forms' % plural_forms(code)
        if len(translation) != plural_forms(code):
            return 'has %d plural forms, the language has %d' % (len(translation), plural_forms(code))
        for form in translation:
            if not isinstance(form, str) or not form.strip():
                return 'an empty plural form'
            if placeholders(form) - {'%n'} != expected - {'%n'}:
                return 'a plural form "%s" lacks or adds a placeholder' % form
        if '%n' in expected and '%n' not in placeholders(translation[-1]):
            return 'the last plural form lacks %n'
        return None
    if not isinstance(translation, str):
        return 'an uncounted message needs one text'
    if not translation.strip():
        return 'empty'
    if placeholders(translation) != expected:
        return 'lacks or adds a placeholder (%s for %s)' % (
            ' '.join(sorted(placeholders(translation))) or 'none', ' '.join(sorted(expected)) or 'none')
    return None


def read_ts(path):
    """The finished translations of a Qt table: {Message: text or [forms]}."""
    import xml.etree.ElementTree as ElementTree
    found = {}
    for context in ElementTree.parse(path).getroot().iter('context'):
        name = context.findtext('name') or ''
        for message in context.iter('message'):
            source = message.findtext('source')
            translation = message.find('translation')
            if source is None or translation is None:
                continue
            if translation.get('type') in ('unfinished', 'vanished', 'obsolete'):
                continue
            numerus = message.get('numerus') == 'yes'
            key = Message(name, source, message.findtext('comment') or '', numerus)
            if numerus:
                forms = [form.text or '' for form in translation.iter('numerusform')]
                if forms and all(f.strip() for f in forms):
                    found[key] = forms
            elif translation.text and translation.text.strip():
                found[key] = translation.text
    return found


def _xml(text):
    return (text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')
            .replace('"', '&quot;').replace("'", '&apos;'))


def write_ts(path, code, interface, translations):
    """Writes the Qt table of `code` ("pt-BR") at `path`: every message of
    `interface`, by context, with its translation from `translations`
    ({Message: text or [forms]}); a message without one is marked
    unfinished, so that it reads in English."""
    language = code.replace('-', '_')
    lines = ['<?xml version="1.0" encoding="utf-8"?>', '<!DOCTYPE TS>',
             '<TS version="2.1" language="%s" sourcelanguage="en">' % language]
    by_context = {}
    for message in interface:
        by_context.setdefault(message.context, []).append(message)
    for context in sorted(by_context):
        lines.append('<context>')
        lines.append('    <name>%s</name>' % _xml(context))
        for message in sorted(by_context[context], key=lambda m: (m.source, m.comment)):
            lines.append('    <message%s>' % (' numerus="yes"' if message.numerus else ''))
            lines.append('        <source>%s</source>' % _xml(message.source))
            if message.comment:
                lines.append('        <comment>%s</comment>' % _xml(message.comment))
            translation = translations.get(message)
            if message.numerus:
                forms = translation if translation is not None else [''] * plural_forms(code)
                lines.append('        <translation%s>' % ('' if translation is not None else ' type="unfinished"'))
                for form in forms:
                    lines.append('            <numerusform>%s</numerusform>' % _xml(form))
                lines.append('        </translation>')
            elif translation is not None:
                lines.append('        <translation>%s</translation>' % _xml(translation))
            else:
                lines.append('        <translation type="unfinished"></translation>')
            lines.append('    </message>')
        lines.append('</context>')
    lines.append('</TS>')
    with open(path + '.part', 'w', encoding='utf-8') as out:
        out.write('\n'.join(lines) + '\n')
    os.replace(path + '.part', path)


if __name__ == '__main__':
    import sys
    if sys.argv[1:] == ['--folders']:
        # For the build: the interface's folders, one a line.
        print(';'.join(INTERFACE_FOLDERS))
    elif sys.argv[1:2] == ['--list']:
        # For the tests: every message as "<context>\t<source>", sorted, a
        # line break or tab in a text written as "\\n" or "\\t", into the
        # file named next, written whole; the folders follow.
        def escaped(text):
            return text.replace('\\', '\\\\').replace('\n', '\\n').replace('\t', '\\t')
        found = messages(sys.argv[3:] or INTERFACE_FOLDERS)
        path = sys.argv[2]
        with open(path + '.part', 'w', encoding='utf-8') as out:
            for context, source in sorted({(m.context, m.source) for m in found}):
                out.write(escaped(context) + '\t' + escaped(source) + '\n')
        os.replace(path + '.part', path)
    else:
        for problem in problems(sys.argv[1:] or INTERFACE_FOLDERS):
            print(problem)
