#!/usr/bin/env bash
# Builds the browser build (scripts/build-web.sh) and runs it in headless Chromium: scripts/web/browser-test.js.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build-web.sh
# Debian's Chromium, and npm for the browser's driver.
missing=()
for tool in chromium npm; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi
node_folder=build-web/node
if [ ! -d "$node_folder/node_modules/puppeteer-core" ]; then
  npm install --prefix "$node_folder" --no-audit --no-fund --loglevel=error puppeteer-core@24
fi

# On a port of the system's choosing, which the server's first line tells.
work=$(mktemp -d)
trap 'kill "$server_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
mkfifo "$work/announced"
bash scripts/serve-web.sh 0 build-web >"$work/announced" 2>"$work/server.log" &
server_pid=$!
read -r -t 30 announcement <"$work/announced" || { cat "$work/server.log"; echo "FAIL: the server did not start"; exit 1; }
url=${announcement##* }

NODE_PATH=$PWD/$node_folder/node_modules node scripts/web/browser-test.js "$url" "$(command -v chromium)" "$work"
