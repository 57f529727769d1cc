#!/usr/bin/env bash
# Serves the browser build (scripts/build-web.sh) at http://127.0.0.1:PORT/ (default 8080), with the headers that
# keep the page isolated from other sites' (which a build with threads would need).
# serve-web.sh [PORT] [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8080}
folder=${2:-build-web}
[ -f "$folder/index.html" ] || { echo "No $folder/index.html: run scripts/build-web.sh first" >&2; exit 1; }
exec python3 - "$port" "$folder" <<'PYTHON'
import functools, http.server, sys

class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

port, folder = int(sys.argv[1]), sys.argv[2]
server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Handler, directory=folder))
print(f"Serving {folder} at http://127.0.0.1:{server.server_address[1]}/", flush=True)
server.serve_forever()
PYTHON
