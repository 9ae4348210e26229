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

# The stand-in server for the hosted services.
ft_server_pid=""
ft_server_address=""

ft_stop_server() {
    if [ -n "$ft_server_pid" ]; then
        kill "$ft_server_pid" 2>/dev/null || true
        wait "$ft_server_pid" 2>/dev/null || true
        ft_server_pid=""
    fi
}

# Answers 0 when the server at $1 (http://host:port) answers /ping.
ft_server_answers() {
    local hostport=${1#http://}
    local reply=""
    { exec 3<>"/dev/tcp/${hostport%:*}/${hostport##*:}"; } 2>/dev/null || return 1
    printf 'GET /ping HTTP/1.0\r\nHost: %s\r\n\r\n' "$hostport" >&3
    read -r -t 1 reply <&3 || true
    exec 3<&-
    [[ $reply == *" 204"* ]]
}

# ft_start_server DATA PORT... : starts build/fernwick-server on loopback with its data in DATA, on the
# first of the ports that works (0: any free one), and waits at most two seconds for it to answer.
# Sets ft_server_pid and ft_server_address; fails when it never answers.
ft_start_server() {
    local data=$1
    shift
    mkdir -p "$data"
    ft_server_address=""
    local port listening
    for port in "$@"; do
        "$ft_root/build/fernwick-server" --port "$port" --data "$data" \
            </dev/null >"$data/address.txt" 2>>"$data/server.log" &
        ft_server_pid=$!
        for _ in $(seq 20); do
            kill -0 "$ft_server_pid" 2>/dev/null || break
            listening=$(sed -n 's/^listening on //p' "$data/address.txt")
            if [ -n "$listening" ] && ft_server_answers "$listening"; then
                ft_server_address=$listening
                return 0
            fi
            sleep 0.1
        done
        ft_stop_server
    done
    return 1
}
