#!/usr/bin/env bash
# Tries the project as a new user of a bare Debian machine would: in a fresh
# minimal root of the named release, made with debootstrap from this machine's
# own apt mirror, it follows the README: installs git, clones the project (the
# commit checked out here), runs the play command, which must build and reach
# the window (with no display, Qt stops with "could not connect to display"),
# then the test command, then .ci/run.
#
# Everything runs in a mount and process namespace of its own: its mounts and
# processes end with it, and the root is removed on every road out, failures
# and signals included; one whose clean-up a second signal cut short is
# removed by the next run. The bare root is kept as an archive in
# /var/cache/ornavex for a week, so that later runs skip debootstrap.
# As root, or through sudo. Usage: scripts/racine-debian.sh RELEASE (bookworm, trixie, ...)
set -eEuo pipefail
# A failure names its command. One in a subshell is named by the command that
# ran the subshell, and the failures that explain themselves exit without it.
signale() { [ "$BASH_SUBSHELL" -ne 0 ] || echo "$0: line $2: $3 failed (status $1)" >&2; }
trap 'signale $? "$LINENO" "$BASH_COMMAND"' ERR

version="${1:-}"
[[ "$version" =~ ^[a-z]+$ ]] || { echo "usage: $0 RELEASE (bookworm, trixie, ...)" >&2; exit 2; }
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "$0: debootstrap and chroot need root, and sudo is not installed" >&2; exit 1; }
    exec sudo -- bash "$0" "$@"
fi
# The checkout is often its user's, run on through sudo: git trusts it for
# these commands alone, under the real path that git checks.
source="$(cd "$(dirname "$0")/.." && pwd -P)"
git -c safe.directory="$source" -C "$source" rev-parse --verify -q HEAD >/dev/null ||
    { echo "$source: no commit to clone" >&2; exit 1; }

# The address of Debian's own archive for the named release, from the output
# of apt-cache policy: apt's release files name their origin, where the lines
# of its sources do not. The suite must be the release itself, which leaves
# out its -security and -updates; apt's sources may name it by codename or by
# archive (stable, ...). It reads to the end: apt-cache, cut off by a closed
# pipe, would fail the pipeline.
miroir_debian() {
    awk -v nom="$1" '
        /^Pinned packages:/ { epingles = 1 }
        epingles { next }
        /^ *-?[0-9]+ / { adresse = $2; suite = $3; sub(/\/.*/, "", suite); next }
        $1 == "release" && trouve == "" && adresse ~ /^(https?|file):/ {
            r = $0; sub(/^[ \t]*release /, "", r); r = "," r ","
            if (index(r, ",o=Debian,") && index(r, ",l=Debian,") && index(r, ",n=" nom ",") &&
                (suite == nom || index(r, ",a=" suite ",")))
                trouve = adresse
        }
        END { if (trouve != "") print trouve }'
}

# shellcheck source=/dev/null
nom="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
miroir="$(LC_ALL=C apt-cache policy | miroir_debian "$nom")"
if [ -z "$miroir" ]; then
    # apt may never have fetched its sources' release files.
    apt-get update -qq || true
    miroir="$(LC_ALL=C apt-cache policy | miroir_debian "$nom")"
fi
[ -n "$miroir" ] ||
    { echo "$0: no Debian archive for release \"$nom\" among apt's sources (apt-cache policy)" >&2; exit 1; }
if ! command -v debootstrap >/dev/null; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
fi

cache=/var/cache/ornavex
archive="$cache/racine-$version.tar"
somme="$archive.sha256"
racine=""
journal=""
enfant=""

monte() {
    awk -v r="$1" '$5 == r || index($5, r "/") == 1 { m = 1 } END { exit !m }' /proc/self/mountinfo
}

# The namespaces take their mounts and processes with them; nothing is
# removed while anything is still mounted under the root.
nettoie() {
    local statut=$?
    set +e
    trap - EXIT INT TERM ERR
    # unshare holds back SIGTERM while its child runs; once it is killed, the
    # kernel kills its child, and with it every process of the namespace.
    if [ -n "$enfant" ]; then
        kill -KILL "$enfant" 2>/dev/null
        wait "$enfant" 2>/dev/null
    fi
    # The quick removals first: a second signal may cut the root's short.
    [ -z "$journal" ] || rm -f "$journal"
    rm -f "$archive.$$" "$somme.$$"
    if [ -n "$racine" ]; then
        if monte "$racine"; then
            echo "$racine: still mounted, left in place" >&2
        else
            rm -rf --one-file-system "$racine"
        fi
    fi
    exit "$statut"
}
trap nettoie EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Each root is locked, on its directory, by its run and by all that the run
# starts, namespaces included: one that nothing holds and nothing is mounted
# under was left by a run stopped in its clean-up. Roots are made and locked,
# and leftovers claimed, under a lock of their own, lest a run take another's
# new root for a leftover; leftovers are removed after it, as that may take a
# minute.
mkdir -p "$cache"
exec {verrou_commun}>>"$cache/racines.verrou"
flock "$verrou_commun"
restes=()
for reste in /var/tmp/ornavex-racine-*.??????; do
    if [ ! -d "$reste" ] || [ -L "$reste" ]; then continue; fi
    exec {verrou_reste}<"$reste" || continue
    if flock -n "$verrou_reste" && ! monte "$reste"; then
        restes+=("$reste:$verrou_reste")
    else
        exec {verrou_reste}<&-
    fi
done
racine="$(mktemp -d /var/tmp/ornavex-racine-"$version".XXXXXX)"
exec {verrou}<"$racine"
flock -n "$verrou"
exec {verrou_commun}>&-
for reste in "${restes[@]}"; do
    echo "== removing ${reste%:*}, left by a stopped run"
    rm -rf --one-file-system "${reste%:*}"
    verrou_reste="${reste##*:}"
    exec {verrou_reste}<&-
done
# Inside the root, apt's own user must reach its files.
chmod 0755 "$racine"
journal="$(mktemp)"

# Runs the command in namespaces of its own, which end with its first
# process: its mounts stay out of this machine's, and killing it ends every
# process it started. Waited for in the background, so that a signal reaches
# the traps at once.
isole() {
    unshare --mount --pid --fork --kill-child --propagation private "$@" </dev/null &
    enfant=$!
    local statut=0
    wait "$enfant" || statut=$?
    enfant=""
    return "$statut"
}

# The archive is trusted only if it still matches the checksum written once
# it was whole, and extracts: a tar cut at a member's end reads without error.
# One that fails is set aside, and debootstrap makes the root again.
entiere=false
if [ -n "$(find "$archive" -mtime -7 2>/dev/null)" ]; then
    echo "== bare $version root from $archive"
    if ! (cd "$cache" && sha256sum --status -c "${somme##*/}" 2>/dev/null); then
        echo "$archive: no checksum, or one that it does not match" >&2
    elif ! tar --numeric-owner -C "$racine" -xf "$archive"; then
        echo "$archive: does not extract" >&2
    else
        entiere=true
    fi
    if ! $entiere; then
        echo "$archive: set aside as $archive.rejete" >&2
        mv -f "$archive" "$archive.rejete"
        rm -f "$somme"
        find "$racine" -mindepth 1 -maxdepth 1 -exec rm -rf --one-file-system {} +
    fi
    # Archives of older runs keep the top directory's mode of mktemp.
    chmod 0755 "$racine"
fi
if ! $entiere; then
    echo "== debootstrap --variant=minbase $version, from $miroir"
    if ! isole debootstrap --variant=minbase "$version" "$racine" "$miroir" >"$journal" 2>&1; then
        tail -n 30 "$journal" >&2
        echo "$0: debootstrap failed, its last lines above" >&2
        exit 1
    fi
    rm -f "$somme"
    if tar --numeric-owner -C "$racine" -cf "$archive.$$" . && mv -f "$archive.$$" "$archive"; then
        (cd "$cache" && sha256sum "${archive##*/}" >"${somme##*/}.$$")
        mv -f "$somme.$$" "$somme"
    fi
fi
# What a running machine has and debootstrap leaves out.
cp /etc/resolv.conf "$racine/etc/resolv.conf" 2>/dev/null || true
mkdir -p "$racine/mnt/ornavex"

# Inside the root, as its user would, from the README.
cat >"$racine/root/essai.sh" <<'EOF'
set -eEuo pipefail
signale() { [ "$BASH_SUBSHELL" -ne 0 ] || echo "$0: line $2: $3 failed (status $1)" >&2; }
trap 'signale $? "$LINENO" "$BASH_COMMAND"' ERR
# What the commands print may not hold Qt's "Could NOT find", nor a warning of
# CMake, the compiler or the linker.
sans_avertissement() {
    if grep -E "Could NOT find|warning:|CMake Warning" "$1" | grep -v "^update-alternatives: "; then
        echo "$2 printed the lines above" >&2
        exit 1
    fi
}

echo "== $(. /etc/os-release && echo "$PRETTY_NAME"): apt-get install git, git clone"
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq git >/dev/null
# The checkout is mounted with its owner's uid. The local transport drops
# git's -c settings before it starts upload-pack, which is given its own.
git clone -q -u "git -c safe.directory=/mnt/ornavex -c safe.directory=/mnt/ornavex/.git upload-pack" \
    file:///mnt/ornavex /root/ornavex
cd /root/ornavex

echo "== scripts/run.sh, with no display"
statut=0
scripts/run.sh >/root/run.log 2>&1 || statut=$?
cat /root/run.log
if [ "$statut" -eq 0 ] || ! grep -q "could not connect to display" /root/run.log; then
    echo "scripts/run.sh did not reach the window, or opened it with no display" >&2
    exit 1
fi
sans_avertissement /root/run.log scripts/run.sh

echo "== scripts/test.sh"
scripts/test.sh 2>&1 | tee /root/test.log
sans_avertissement /root/test.log scripts/test.sh

echo "== .ci/run"
ORNAVEX_RACINE="$(. /etc/os-release && echo "$VERSION_CODENAME")" .ci/run
EOF

isole bash -c '
    set -e
    racine="$1" source="$2"
    mount --rbind /dev "$racine/dev"
    mount -t proc proc "$racine/proc"
    mount --rbind /sys "$racine/sys"
    mount --bind -o ro "$source" "$racine/mnt/ornavex"
    exec chroot "$racine" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        bash /root/essai.sh
' racine "$racine" "$source" || { statut=$?; echo "== $version: a command failed, status $statut" >&2; exit "$statut"; }
echo "== $version: every command passed"
