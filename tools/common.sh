# Shared by ./play and ./test: install the missing packages, then build.

ft_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

ft_missing_packages() {
    local pkg
    for pkg in $(grep -v '^\s*#' "$ft_root/packages.txt"); do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || echo "$pkg"
    done
}

ft_install_packages() {
    local missing
    missing=$(ft_missing_packages | tr '\n' ' ')
    [ -z "${missing// /}" ] && return 0
    echo "Installing: $missing"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q </dev/null
    # shellcheck disable=SC2086
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing </dev/null
}

# ft_build PRESET [TARGET...]
ft_build() {
    local preset=$1
    shift
    local dir="$ft_root/build"
    [ "$preset" = release ] || dir="$ft_root/build-$preset"
    if [ ! -f "$dir/build.ninja" ]; then
        cmake --preset "$preset" -S "$ft_root" >/dev/null
    fi
    local jobs
    jobs=$(nproc)
    export NINJA_STATUS="[%f/%t %p] "
    if [ $# -gt 0 ]; then
        cmake --build "$dir" --parallel "$jobs" --target "$@"
    else
        cmake --build "$dir" --parallel "$jobs"
    fi
}
