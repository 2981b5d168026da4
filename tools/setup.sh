# shellcheck shell=bash
# Set-up shared by ./run, ./check and the sound tools. Source it from the project's root.
# Every step does nothing, and needs no network, once it has been done.

readonly BUILD_PACKAGES=(
    g++ cmake ninja-build pkg-config python3
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins libopenal-dev libsndfile1-dev libcurl4-openssl-dev
    libproxy-dev
    fonts-sil-andika tuxpaint-stamps-default sox lame
    ca-certificates xdg-utils
)
readonly CHECK_PACKAGES=(
    clang-format clang-tidy libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool
    desktop-file-utils appstream binutils
)

say() {
    printf '==> %s\n' "$*"
}

fail() {
    printf 'Stopped: %s\n' "$*" >&2
    exit 1
}

need_packages() {
    command -v dpkg-query >/dev/null ||
        fail "this set-up knows Debian only. Install the equivalents of: $*; then use CMake directly."

    local installed package missing=()
    installed=$(dpkg-query -W -f '${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
    for package; do
        grep -qxF "$package installed" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300)
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "as root, run: apt-get install ${missing[*]}"
        apt=(sudo "${apt[@]}")
    fi
    say "Installing ${missing[*]}"
    { "${apt[@]}" update && "${apt[@]}" install -y --no-install-recommends "${missing[@]}"; } ||
        fail "apt could not install ${missing[*]}. Check the network and your rights, then try again."
}

need_picture_set() {
    [[ node_modules/.package-lock.json -nt package-lock.json ]] && return 0
    command -v npm >/dev/null || need_packages npm
    say "Fetching the picture set"
    npm ci --ignore-scripts --no-audit --no-fund ||
        fail "npm could not fetch the picture set. Check the network, then try again."
}

# Configures build/ with a preset from CMakePresets.json.
configure() {
    say "Configuring ($1)"
    cmake --preset "$1" --log-level=WARNING >/dev/null ||
        fail "CMake could not configure the build. Mend what it says above, or delete build/."
}

build() {
    say "Building"
    cmake --build build "$@" ||
        fail "the build failed. Mend the first error above, or delete build/ to start afresh."
}
