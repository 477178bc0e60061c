#!/usr/bin/env python3
"""Serves the page's folder on 127.0.0.1 as a web host should: WebAssembly as application/wasm,
so that the browser compiles the program while it downloads, and the precompressed copies
beside the large files (name.br, name.gz) to a browser that accepts them, so that nothing is
compressed on each request. Used by scripts/web.sh --serve and by the browser tests.
Usage: serve.py FOLDER PORT"""

import functools
import http.server
import os
import socketserver
import sys

# The page's types, whatever the machine's own table says.
TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".html": "text/html; charset=utf-8",
    ".css": "text/css",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".txt": "text/plain; charset=utf-8",
    ".patch": "text/plain; charset=utf-8",
}
# Best first.
PRECOMPRESSED = (("br", ".br"), ("gzip", ".gz"))


def accepted_encodings(header):
    accepted = set()
    for item in header.split(","):
        name, _, parameters = item.strip().partition(";")
        quality = parameters.strip()
        if quality.startswith("q=") and float(quality[2:] or 0) == 0:
            continue
        accepted.add(name.strip().lower())
    return accepted


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES)
    quiet = False
    varies = False

    def send_head(self):
        path = self.translate_path(self.path)
        copies = [(encoding, path + suffix) for encoding, suffix in PRECOMPRESSED
                  if os.path.isfile(path + suffix)] if os.path.isfile(path) else []
        # Caches keep one answer for each encoding a browser accepts.
        self.varies = bool(copies)
        accepted = accepted_encodings(self.headers.get("Accept-Encoding", ""))
        for encoding, copy in copies:
            if encoding in accepted:
                packed = open(copy, "rb")
                status = os.fstat(packed.fileno())
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Encoding", encoding)
                self.send_header("Content-Length", str(status.st_size))
                self.send_header("Last-Modified", self.date_time_string(status.st_mtime))
                self.end_headers()
                return packed
        return super().send_head()

    def end_headers(self):
        if self.varies:
            self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    def log_message(self, *args):
        if not self.quiet:
            super().log_message(*args)


class PageServer(socketserver.ThreadingTCPServer):
    allow_reuse_address = True
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A browser that leaves the page in the middle of a download is no fault of the host.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def server(folder, port, quiet=False):
    """A threading server for FOLDER on 127.0.0.1:PORT (0: any free port)."""
    handler = functools.partial(type("Handler", (PageHandler,), {"quiet": quiet}),
                                directory=folder)
    return PageServer(("127.0.0.1", port), handler)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    httpd = server(sys.argv[1], int(sys.argv[2]))
    print("kelvane: serving the game at http://127.0.0.1:%d/ (Ctrl+C stops)"
          % httpd.server_address[1], file=sys.stderr)
    try:
        httpd.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
