#!/usr/bin/env bash
# The deb-src entries the Qt source builds add are twins of the machine's own deb entries for
# its release: same mirror, suites, components and key, whatever form the sources file takes.
set -euo pipefail
source "$(dirname "$0")/../scripts/packages.sh"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cat >"$dir/mirror.sources" <<'SOURCES'
Types: deb
# a comment inside a stanza
URIs: http://mirror.example/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb deb-src
URIs: https://third-party.example/node
Suites: nodistro
Components: main

Types: deb
Enabled: no
URIs: http://disabled.example/
Suites: bookworm
Components: main
SOURCES
# No blank line at the end: the next file's first stanza must not run into this one.
printf '%s\n' 'Types: deb' 'URIs: http://proxy.example/security' 'Suites: bookworm-security' \
  'Components: main contrib' 'Signed-By:' ' -----BEGIN PGP PUBLIC KEY BLOCK-----' ' .' ' abc' \
  ' -----END PGP PUBLIC KEY BLOCK-----' >"$dir/inline-key.sources"
got="$(kelvane_deb_src_from_sources bookworm "$dir/mirror.sources" "$dir/inline-key.sources")"
want="$(printf '%s\n' 'Types: deb-src' 'URIs: http://mirror.example/debian' \
  'Suites: bookworm bookworm-updates' 'Components: main' \
  'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' '' \
  'Types: deb-src' 'URIs: http://proxy.example/security' 'Suites: bookworm-security' \
  'Components: main contrib' 'Signed-By:' ' -----BEGIN PGP PUBLIC KEY BLOCK-----' ' .' ' abc' \
  ' -----END PGP PUBLIC KEY BLOCK-----')"
[ "$got" = "$want" ] || fail "deb822 entries: got
$got"

cat >"$dir/sources.list" <<'LIST'
deb http://mirror.example/debian bookworm main
deb [arch=amd64 signed-by=/etc/apt/keyrings/k.gpg] http://proxy.example/debian bookworm-updates main contrib
# deb http://commented.example/debian bookworm main
deb http://third-party.example/ nodistro main
deb-src http://mirror.example/debian bookworm main
LIST
got="$(kelvane_deb_src_from_lists bookworm "$dir/sources.list")"
want="$(printf '%s\n' 'deb-src http://mirror.example/debian bookworm main' \
  'deb-src [arch=amd64 signed-by=/etc/apt/keyrings/k.gpg] http://proxy.example/debian bookworm-updates main contrib')"
[ "$got" = "$want" ] || fail "one-line entries: got
$got"

[ -z "$(kelvane_deb_src_from_sources trixie "$dir/mirror.sources")" ] ||
  fail "another release's entries were taken"
echo "deb-src entries: all as expected"
