#!/usr/bin/env bash
# The Debian package of a build, checked by lintian (no error, no warning), then unpacked into a
# scratch root as dpkg would install it and checked the way a desktop finds a program: the
# programs (hardened, when the build is), the launcher (desktop-file-validate, and the document
# types it opens), the two document types by name and by content (update-mime-database on the
# scratch root, then xdg-mime on renamed documents the installed programs write), the icons at
# every size, the AppStream metainfo, the manual pages, the README, copyright and changelog.
#   pacchetto.sh BUILD_FOLDER
set -euo pipefail
build=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fallito() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/pacchetto" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; fallito "cpack"; }
deb=$(ls "$scratch"/pacchetto/talven_*.deb)
root=$scratch/root
dpkg-deb -x "$deb" "$root"

# Debian's own checks, beside the others (judged at the end). The spelling of the programs'
# texts, which only gives information, is left out: it takes lintian a third of its time.
lintian --fail-on none --display-info --pedantic -X binaries/spelling "$deb" \
    >"$scratch/lintian.log" 2>&1 &
lintian=$!
trap 'kill "$lintian" 2>/dev/null || true; rm -rf "$scratch"' EXIT

# The control fields: name, version, maintainer, and the libraries, plugins and Qt's Italian texts
# the programs need.
[ "$(dpkg-deb -f "$deb" Package)" = talven ] || fallito "package name"
version=$(dpkg-deb -f "$deb" Version)
[[ "$(dpkg-deb -f "$deb" Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^@\>]+\.[a-z]+\>$ ]] ||
    fallito "maintainer: $(dpkg-deb -f "$deb" Maintainer)"
dipendenze=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6printsupport6 libqt6network6 libc6 qt6-qpa-plugins libsqlite3-0 \
    libsecret-1-0 qt6-translations-l10n; do
    [[ "$dipendenze" == *"$d"* ]] || fallito "Depends lacks $d: $dipendenze"
done

usr=$root/usr
for p in talven talven-cli talven-panel; do
    [ -x "$usr/bin/$p" ] || fallito "usr/bin/$p"
done
# One version: every program says the package's, and so do the changelog and the metainfo.
for p in talven talven-cli talven-panel; do
    [ "$("$usr/bin/$p" --version)" = "$p $version" ] || fallito "$p --version"
done
doc=$usr/share/doc/talven
zcat "$doc/changelog.gz" | head -1 | grep -q "^talven ($version) " ||
    fallito "the changelog does not start with $version"
metainfo=$(ls "$usr"/share/metainfo/*.metainfo.xml)
grep -q "<release version=\"$version\"" "$metainfo" || fallito "the metainfo lacks release $version"
appstreamcli validate --no-net "$metainfo" >"$scratch/appstream.log" 2>&1 ||
    { cat "$scratch/appstream.log"; fallito "appstreamcli validate"; }
grep -q '<launchable type="desktop-id">talven.desktop</launchable>' "$metainfo" ||
    fallito "the metainfo does not launch talven.desktop"

# A build made for the package is hardened (TALVEN_HARDEN): fortified calls, stack protector,
# full RELRO, PIE. Control-flow protection is not asked for, as Debian 12's own build flags do
# not. The sanitizer build of the tests is not hardened, and says so.
if grep -qx 'TALVEN_HARDEN:BOOL=ON' "$build/CMakeCache.txt"; then
    for p in talven talven-cli talven-panel; do
        hardening-check --nocfprotection "$usr/bin/$p" >"$scratch/hardening.log" 2>&1 ||
            { cat "$scratch/hardening.log"; fallito "hardening-check $p"; }
    done
else
    echo "not hardened (TALVEN_HARDEN is off in $build): hardening-check left out"
fi

# The launcher: a valid entry that passes the chosen files and opens both document types.
desktop=$usr/share/applications/talven.desktop
desktop-file-validate "$desktop" || fallito "desktop-file-validate"
grep -qx 'Exec=talven %F' "$desktop" || fallito "Exec does not pass the files"
update-desktop-database "$usr/share/applications"
for tipo in application/x-talven-kv application/x-talven-evn; do
    grep -q "^$tipo=talven.desktop;" "$usr/share/applications/mimeinfo.cache" ||
        fallito "the launcher does not open $tipo"
done

# The document types, by name, with their own icons.
XDG_DATA_DIRS=$usr/share update-mime-database "$usr/share/mime" 2>"$scratch/mime.log"
[ ! -s "$scratch/mime.log" ] || { cat "$scratch/mime.log"; fallito "update-mime-database"; }
grep -qx '50:application/x-talven-kv:\*.kv' "$usr/share/mime/globs2" || fallito "*.kv"
grep -qx '50:application/x-talven-evn:\*.evn' "$usr/share/mime/globs2" || fallito "*.evn"
for tipo in kv evn; do
    grep -qx "application/x-talven-$tipo:application-x-talven-$tipo" "$usr/share/mime/icons" ||
        fallito "the icon of .$tipo"
done

# The document types by content: documents the installed programs write keep their type under
# another name, beside the system's own types (and the user's, left empty). The event documents
# are read from the simulated panel.
campioni=$scratch/campioni
mkdir "$campioni"
for modello in korval korval-lite vestra; do
    "$usr/bin/talven-cli" new --model "$modello" -o "$campioni/$modello.kv" ||
        fallito "talven-cli new --model $modello"
done
# A Vestra with the Telmod board and no communicator has the event documents' words at 0 and 12.
cp "$campioni/vestra.kv" "$campioni/vestra-telmod.kv"
"$usr/bin/talven-cli" set "$campioni/vestra-telmod.kv" peripherals presenzaTelmod=1 ||
    fallito "talven-cli set presenzaTelmod"
for modello in korval vestra; do
    coproc PANNELLO { exec "$usr/bin/talven-panel" --model "$modello" --serial-pty 2>/dev/null; }
    pannello=$PANNELLO_PID
    read -r pty <&"${PANNELLO[0]}" || fallito "talven-panel --serial-pty"
    "$usr/bin/talven-cli" events read --serial "$pty" --code 40271593 --model "$modello" \
        -o "$campioni/$modello.evn" >"$scratch/lettura.log" 2>&1 ||
        { cat "$scratch/lettura.log"; fallito "talven-cli events read ($modello)"; }
    # The panel ends when its standard input closes.
    eval "exec ${PANNELLO[1]}>&-"
    wait "$pannello" || true
done
head -c 4096 /dev/zero >"$campioni/zeri.kv"
for campione in "$campioni"/*; do
    nome=$(basename "$campione")
    case $nome in
        zeri.kv) atteso=application/octet-stream ;;
        *.kv) atteso=application/x-talven-kv ;;
        *.evn) atteso=application/x-talven-evn ;;
    esac
    cp "$campione" "$campioni/rinominato"
    # xdg-mime as a desktop without its own reader runs it, and GLib's reader (file managers).
    trovato=$(env -u XDG_CURRENT_DESKTOP XDG_DATA_HOME="$scratch/utente" \
        XDG_DATA_DIRS="$usr/share:/usr/share" xdg-mime query filetype "$campioni/rinominato")
    [ "$trovato" = "$atteso" ] || fallito "$nome renamed is $trovato, not $atteso"
    trovato=$(XDG_DATA_HOME="$scratch/utente" XDG_DATA_DIRS="$usr/share:/usr/share" \
        gio info -a standard::content-type "$campioni/rinominato" |
        sed -n 's/^ *standard::content-type: //p')
    [ "$trovato" = "$atteso" ] || fallito "$nome renamed is $trovato for GLib, not $atteso"
done

# Every icon as SVG and at every size, each PNG as large as its folder says.
icone=$usr/share/icons/hicolor
for icona in apps/talven mimetypes/application-x-talven-kv mimetypes/application-x-talven-evn; do
    [ -s "$icone/scalable/$icona.svg" ] || fallito "scalable/$icona.svg"
    for lato in 16 22 24 32 48 64 128 256; do
        png=$icone/${lato}x${lato}/$icona.png
        [ -s "$png" ] || fallito "$png"
        misura=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); \
print("%dx%d" % struct.unpack(">II", d[16:24]) if d[:8]==b"\x89PNG\r\n\x1a\n" else "")' "$png")
        [ "$misura" = "${lato}x${lato}" ] || fallito "$png is $misura"
    done
done

# The manual pages (their content is tested beside them, tests/cli/PagineManualeTest.cpp) and
# the shell completion of talven-cli.
for p in talven talven-cli talven-panel; do
    pagina=$usr/share/man/man1/$p.1.gz
    [ -s "$pagina" ] || fallito "$pagina"
    zcat "$pagina" | head -1 | grep -q '^\.TH' || fallito "$p.1 is no manual page"
done
[ -s "$usr/share/bash-completion/completions/talven-cli" ] || fallito "bash completion"
[ -s "$usr/share/zsh/vendor-completions/_talven-cli" ] || fallito "zsh completion"

for f in README.md copyright changelog.gz; do
    [ -s "$doc/$f" ] || fallito "$doc/$f"
done
# lintian: any error or warning fails; info and pedantic tags are listed.
wait "$lintian" || { cat "$scratch/lintian.log"; fallito "lintian did not run"; }
gravi=$(grep -E '^[EW]: ' "$scratch/lintian.log" || true)
[ -z "$gravi" ] || { cat "$scratch/lintian.log"; fallito "lintian: $gravi"; }
grep -E '^[IPW]: ' "$scratch/lintian.log" || true

echo "ok: $(basename "$deb")"
