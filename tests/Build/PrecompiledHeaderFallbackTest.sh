#!/usr/bin/env bash
# A compile whose precompiled header the compiler refuses (here one that is
# not a header at all, as a full disk or a failed mapping leaves it) still
# builds through the launcher, and only through it: the same command without
# it fails, so the case shows what the launcher adds.
set -euo pipefail
launcher="$1"
compiler="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

printf '#include <vector>\n#include <string>\n' > cmake_pch.hxx
printf 'int main() { std::vector<std::string> v{"a"}; return v.size() == 1 ? 0 : 1; }\n' > use.cpp
flags=(-std=c++20 -Werror -Winvalid-pch -include "$work/cmake_pch.hxx")

"$compiler" -std=c++20 -x c++-header -o cmake_pch.hxx.gch -c cmake_pch.hxx
"$launcher" "$compiler" "${flags[@]}" -c use.cpp -o good.o || { echo "FAIL: a sound header did not build"; exit 1; }

# With a sound header, a plain compile error is not retried, and keeps its
# message and status.
printf 'int main() { return undeclared; }\n' > broken.cpp
if "$launcher" "$compiler" "${flags[@]}" -c broken.cpp -o broken.o 2>broken.err; then
    echo "FAIL: a broken source compiled"; exit 1
fi
grep -q undeclared broken.err || { echo "FAIL: the compiler's message was lost"; exit 1; }
if grep -q 'could not be used' broken.err; then echo "FAIL: a source error was retried"; exit 1; fi
printf 'not a precompiled header' > cmake_pch.hxx.gch
if "$compiler" "${flags[@]}" -c use.cpp -o plain.o 2>/dev/null; then
    echo "FAIL: the compiler took the broken header, so this case shows nothing"; exit 1
fi
if ! "$launcher" "$compiler" "${flags[@]}" -MD -MF use.d -c use.cpp -o use.o 2>launcher.err; then
    cat launcher.err; echo "FAIL: the launcher did not fall back to the header's text"; exit 1
fi
grep -q 'could not be used' launcher.err || { echo "FAIL: the fallback was not reported"; exit 1; }
"$compiler" use.o -o use && ./use || { echo "FAIL: the fallback's object does not run"; exit 1; }

# The builds run the compiler through ccache; the fallback leaves it out.
if command -v ccache >/dev/null; then
    CCACHE_DIR="$work/ccache" "$launcher" ccache "$compiler" "${flags[@]}" -c use.cpp -o cached.o 2>ccache.err ||
        { cat ccache.err; echo "FAIL: the fallback failed behind ccache"; exit 1; }
fi

echo PASS
