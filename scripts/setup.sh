#!/usr/bin/env bash
# Installs whichever of the project's Debian packages are missing.
set -euo pipefail

packages=(
    # Toolchain
    g++ cmake ninja-build pkg-config clang-format
    # Window, art, text and sound
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    fonts-roboto-unhinted fonts-league-spartan fonts-lobster
    # Storage, network and utilities
    libsqlitecpp-dev libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev libcpp-httplib-dev
    ca-certificates libfmt-dev libspdlog-dev libhowardhinnant-date-dev libcli11-dev
    # Tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool
)

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system. Make sure that you have its equivalents of: ${packages[*]}" >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing ${missing[*]}" >&2
"${as_root[@]}" apt-get update -qq </dev/null >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null >&2
