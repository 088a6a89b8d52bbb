# Shared by the scripts beside it, which source it. Leaves the shell in the repository's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs those of the listed packages that are missing, and does nothing when all are there.
install_packages() {
    local wanted installed missing as_root=()
    wanted=$(grep -vE '^(#|$)' scripts/packages.txt | sort -u)
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}" >&2
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure PRESET
configure() {
    install_packages
    [ -f "build/$1/build.ninja" ] || cmake --preset "$1"
}

# build PRESET [TARGET...]: without targets, everything. VX_JOBS caps the parallel jobs (default: every core).
build() {
    local preset=$1
    shift
    configure "$preset"
    cmake --build --preset "$preset" --parallel "${VX_JOBS:-$(nproc)}" ${1:+--target "$@"}
}
