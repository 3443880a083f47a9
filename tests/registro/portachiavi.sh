#!/usr/bin/env bash
# The secrets of the register in a real desktop keyring: a session bus of its own with the
# keyring daemon unlocked, talven-cli adding a site with a network password and a remembered
# code. The register file must not hold them, no warning is given, and an export with secrets
# reads them back from the keyring. Skipped (77) where the keyring daemon is not installed.
#   portachiavi.sh BIN_DIR
set -euo pipefail
bin=$1
command -v gnome-keyring-daemon >/dev/null && command -v dbus-run-session >/dev/null || exit 77
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/casa XDG_DATA_HOME=$scratch/dati XDG_RUNTIME_DIR=$scratch/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset TALVEN_SEGRETI

dbus-run-session -- bash -euo pipefail -c '
    printf prova | gnome-keyring-daemon --daemonize --unlock --components=secrets >/dev/null
    for i in $(seq 100); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets |
            grep -q "boolean true" && break
        sleep 0.05
    done
    cli="$0/talven-cli"
    "$cli" sites add Villa --net 10.0.0.1 --password QWERTY --code 12345678 2>"$HOME/avvisi"
    if [ -s "$HOME/avvisi" ]; then echo "unexpected warning: $(cat "$HOME/avvisi")"; exit 1; fi
    if grep -q -a -e QWERTY -e 12345678 "$XDG_DATA_HOME"/talven/impianti.sqlite*; then
        echo "the register file holds a secret"; exit 1
    fi
    export_=$("$cli" sites export --with-secrets)
    grep -q "\"network-password\": \"QWERTY\"" <<<"$export_" || { echo "password not in the keyring"; exit 1; }
    grep -q "\"user-code\": \"12345678\"" <<<"$export_" || { echo "code not in the keyring"; exit 1; }
    cerca() {
        gdbus call --session --dest org.freedesktop.secrets --object-path /org/freedesktop/secrets \
            --method org.freedesktop.Secret.Service.SearchItems "{\"xdg:schema\": \"org.talven.Impianto\"}"
    }
    [ "$(cerca | grep -o "/org/freedesktop/secrets/collection" | wc -l)" = 2 ] ||
        { echo "two items expected in the keyring: $(cerca)"; exit 1; }
    "$cli" sites remove Villa
    [ "$(cerca | grep -c "collection")" = 0 ] || { echo "secrets left behind: $(cerca)"; exit 1; }
' "$bin"
echo "portachiavi: ok"
