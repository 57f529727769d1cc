# Sourced by the scripts that install what they need from Debian.

# missing_packages PACKAGE... : sets missing to those of the packages that are not installed
missing_packages() {
  missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
}

# install_packages PACKAGE... : installs the packages with apt-get, through sudo unless root; none, nothing
install_packages() {
  [ $# -gt 0 ] || return 0
  echo "Installing: $*"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  # Another run on the same machine may be installing at the same time: wait for its lock instead of failing.
  local wait_for_lock=(-o DPkg::Lock::Timeout=900)
  $sudo apt-get "${wait_for_lock[@]}" update -qq
  $sudo apt-get "${wait_for_lock[@]}" install -y -qq --no-install-recommends "$@" </dev/null
}
