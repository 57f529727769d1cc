# Sourced by the scripts that drive the browser build in headless Chromium, from the project folder: builds it,
# installs what drives the browser, and serves the page. Sets url (the page), chromium, node_modules and work (a
# scratch folder, removed at exit with the server).
bash scripts/build-web.sh
source scripts/debian-packages.sh
# Debian's Chromium, and npm for the browser's driver.
missing=()
for tool in chromium npm; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
install_packages "${missing[@]}"
chromium=$(command -v chromium)
node_modules=$PWD/build-web/node/node_modules
if [ ! -d "$node_modules/puppeteer-core" ]; then
  npm install --prefix build-web/node --no-audit --no-fund --loglevel=error puppeteer-core@24
fi

# On a port of the system's choosing, which the server's first line tells.
work=$(mktemp -d)
trap 'kill "$server_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
mkfifo "$work/announced"
bash scripts/serve-web.sh 0 build-web >"$work/announced" 2>"$work/server.log" &
server_pid=$!
if ! read -r -t 30 announcement <"$work/announced"; then
  cat "$work/server.log"
  echo "FAIL: the server did not start"
  exit 1
fi
url=${announcement##* }
