#!/usr/bin/env bash
# The Debian package of a build, unpacked into a scratch root as dpkg would install it, checked the
# way a desktop finds a program: the programs, the launcher (desktop-file-validate, and the
# document types it opens), the two document types (update-mime-database on the scratch root),
# the icons at every size, the manual pages and the README.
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

# The control fields: name, version, and the libraries and plugins the programs need.
[ "$(dpkg-deb -f "$deb" Package)" = talven ] || fallito "package name"
version=$(dpkg-deb -f "$deb" Version)
dipendenze=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6printsupport6 libqt6network6 libc6 qt6-qpa-plugins libsqlite3-0 \
    libsecret-1-0; do
    [[ "$dipendenze" == *"$d"* ]] || fallito "Depends lacks $d: $dipendenze"
done

usr=$root/usr
for p in talven talven-cli talven-panel; do
    [ -x "$usr/bin/$p" ] || fallito "usr/bin/$p"
done
# One version: every program says the package's.
for p in talven talven-cli talven-panel; do
    [ "$("$usr/bin/$p" --version)" = "$p $version" ] || fallito "$p --version"
done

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

[ -s "$usr/share/doc/talven/README.md" ] || fallito "README"
echo "ok: $(basename "$deb")"
