#!/usr/bin/env bash
# Installs what is missing of the named groups in packages.txt, for example: tools/setup.sh game tests
set -euo pipefail

packages_of() {
    awk -v groups=" $* " '
        { sub(/#.*/, "") }
        /^\[/ { wanted = index(groups, " " substr($1, 2, length($1) - 2) " "); next }
        wanted { for (i = 1; i <= NF; i++) print $i }' "$(dirname "$0")/packages.txt"
}

installed_among() {
    dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null |
        awk '$1 == "installed" { print $2 }'
}

list() {
    echo "$*" | fold -s -w 100 | sed 's/^/    /'
}

needed=$(packages_of "$@")

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This system has no apt, so the build uses what is there. It needs the like of these Debian packages:"
    list $needed
    exit
fi

missing=$(grep -vxF -e "$(installed_among $needed)" <<<"$needed" || true)
[ -n "$missing" ] || exit 0

echo "These packages are missing and will be installed:"
list $missing

as_root=
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "That takes root, and there is no sudo. As root, run: $PWD/tools/setup.sh $*" >&2
        exit 1
    fi
    as_root=sudo
fi

# One broken source fails the update, while the others may well have all that is needed.
$as_root apt-get update || true
if ! $as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends $missing; then
    echo "The packages could not be installed. The build goes on with what is there." >&2
fi
