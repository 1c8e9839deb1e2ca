# shellcheck shell=bash
# What ./play and ./check share: installing packages and building. Source it; do not run it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

announce() { printf '\n==> %s\n' "$*"; }

fail() {
  printf '%s\n' "$*" >&2
  exit 1
}

# One job for each processor and each gigabyte of memory, unless QUILLMOOR_JOBS says otherwise.
job_count() {
  local processors gigabytes
  processors=$(nproc)
  gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
  echo "${QUILLMOOR_JOBS:-$((processors < gigabytes ? processors : gigabytes))}"
}

missing_packages() {
  comm -23 <(sed 's/#.*//' "$root/packages.txt" | xargs -n1 | sort -u) \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
}

install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian; assuming that the equivalents of packages.txt are installed." >&2
    return
  fi
  if grep -nvE '^([a-z0-9][a-z0-9.+-]+)? *(#.*)?$' "$root/packages.txt" >&2; then
    fail "packages.txt must hold one package name a line."
  fi
  local missing as_root=()
  mapfile -t missing < <(missing_packages)
  ((${#missing[@]} > 0)) || return 0

  announce "Installing ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "There is no sudo; install these as root, then try again."
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  if [[ ! -f $root/build/$preset/build.ninja ]]; then
    announce "Configuring ($preset)"
    (cd "$root" && cmake --preset "$preset" --log-level=WARNING)
  fi
  announce "Building code and content ($preset)"
  ninja -C "$root/build/$preset" -j "$(job_count)" "$@"
}
