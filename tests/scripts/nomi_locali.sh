#!/usr/bin/env bash
# scripts/nomi-locali on small files of its own: what it must report and what it must leave alone.
set -euo pipefail
qui=$(cd "$(dirname "$0")" && pwd)
radice=$(cd "$qui/../.." && pwd)
casi=$qui/nomi-locali
costruzione=$(mktemp -d)
trap 'rm -rf "$costruzione"' EXIT

# compile_commands.json with one entry per file: TARGET:FILE ...; a FILE in Unity/ is a batch.
voci() {
    local primo=1
    echo "["
    for v in "$@"; do
        [ $primo -eq 1 ] || echo ","
        primo=0
        printf '{"directory": "%s", "command": "c++ -o CMakeFiles/%s.dir/x.o -c %s", "file": "%s"}' \
            "$costruzione" "${v%%:*}" "${v#*:}" "${v#*:}"
    done
    echo "]"
}
esito=0
controlla() {  # NAME EXPECTED-STATUS PATTERN-THAT-MUST-APPEAR|- PATTERN-THAT-MUST-NOT|-
    local stato=0 uscita
    uscita=$("$radice/scripts/nomi-locali" "$costruzione" 2>&1) || stato=$?
    if [ "$stato" -ne "$2" ] || { [ "$3" != - ] && ! grep -qE "$3" <<<"$uscita"; } ||
        { [ "$4" != - ] && grep -qE "$4" <<<"$uscita"; }; then
        echo "FAILED $1 (status $stato):"
        echo "$uscita"
        esito=1
    else
        echo "ok $1"
    fi
}

voci a:"$casi/Misura.cpp" a:"$casi/MisuraIntera.cpp" >"$costruzione/compile_commands.json"
controlla "two overloads in two files" 1 "misura: .*Misura.cpp .*MisuraIntera.cpp" -

voci b:"$casi/ComandoUno.cpp" b:"$casi/ComandoDue.cpp" >"$costruzione/compile_commands.json"
controlla "sibling namespaces and alike aliases" 0 - -

voci c:"$casi/Conta.cpp" c:"$casi/ContaLocale.cpp" >"$costruzione/compile_commands.json"
controlla "a name beside a header's, a macro left defined" 1 \
    "conta: .*ContaLocale.cpp beside tests/scripts/nomi-locali/Conta.h" "PASSO"
controlla "the macro" 1 "#define LATO without #undef" -

# In a unity build a file compiled alone meets no other.
mkdir -p "$costruzione/Unity"
echo "#include \"$casi/Misura.cpp\"" >"$costruzione/Unity/unity_0_cxx.cxx"
voci d:"$costruzione/Unity/unity_0_cxx.cxx" d:"$casi/MisuraIntera.cpp" >"$costruzione/compile_commands.json"
controlla "a file left out of the batches" 0 - -
exit $esito
