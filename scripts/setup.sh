# Sourced by run.sh and test.sh: installs the Debian packages the build and
# the tests need when they are missing (run as root or with sudo).
TQR_PACKAGES=(
  build-essential cmake ninja-build lld libgtest-dev
  qt6-base-dev libgl-dev
  fonts-noto-cjk fonts-ipafont-gothic
  poppler-utils python3-ezdxf libqpdf-dev
)

tqr_setup() {
  local missing=()
  for p in "${TQR_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    local SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    echo "installing: ${missing[*]}"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
  fi
}
