#!/usr/bin/env python3
"""Serves the page's folder on 127.0.0.1 as a web host should: WebAssembly as application/wasm,
so that the browser compiles the program while it downloads; the precompressed copies beside
the large files (name.br, name.gz) to a browser that accepts them, so that nothing is
compressed on each request; a 304 to a browser whose copy is current; and the page's
Content-Security-Policy as a header, with the rule against framing that only a header carries.
Used by scripts/web.sh --serve and by the browser tests.
Usage: serve.py FOLDER PORT"""

import email.utils
import functools
import http.server
import os
import re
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
    ".svg": "image/svg+xml",
    ".cat": "application/octet-stream",
    ".ttf": "font/ttf",
    ".otf": "font/otf",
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


def page_policy(folder):
    """The policy the page's index.html carries, and what only a header can say besides."""
    try:
        with open(os.path.join(folder, "index.html"), encoding="utf-8") as page:
            found = re.search(r'http-equiv="Content-Security-Policy" content="([^"]*)"', page.read())
    except OSError:
        found = None
    return found.group(1) + "; frame-ancestors 'self'" if found else None


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES)
    quiet = False
    varies = False
    # What a host may add: an entity tag for each file, a Cache-Control header.
    etags = True
    cache_control = None
    policy = None

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?")[0].endswith("/"):
            path = os.path.join(path, "index.html")
        self.tag = None
        copies = [(encoding, path + suffix) for encoding, suffix in PRECOMPRESSED
                  if os.path.isfile(path + suffix)] if os.path.isfile(path) else []
        # Caches keep one answer for each encoding a browser accepts.
        self.varies = bool(copies)
        accepted = accepted_encodings(self.headers.get("Accept-Encoding", ""))
        chosen = next(((encoding, copy) for encoding, copy in copies if encoding in accepted), None)
        if os.path.isfile(path):
            self.tag = self.entity_tag(path, chosen[0] if chosen else "identity")
            if self.unchanged(path):
                return None
        if chosen:
            packed = open(chosen[1], "rb")
            status = os.fstat(packed.fileno())
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", chosen[0])
            self.send_header("Content-Length", str(status.st_size))
            self.send_header("Last-Modified", self.date_time_string(os.stat(path).st_mtime))
            self.end_headers()
            return packed
        return super().send_head()

    def entity_tag(self, path, encoding):
        status = os.stat(path)
        return '"%x-%x-%s"' % (status.st_mtime_ns, status.st_size, encoding)

    def unchanged(self, path):
        """Answers 304 where the browser's copy is the file's, by its tag or its date."""
        tags = self.headers.get("If-None-Match")
        since = self.headers.get("If-Modified-Since")
        if tags and self.etags:
            current = tags.strip() == "*" or self.tag in [
                tag.strip() for tag in tags.split(",")]
        elif since and not tags:
            try:
                current = int(os.stat(path).st_mtime) <= email.utils.parsedate_to_datetime(since).timestamp()
            except (TypeError, ValueError):
                current = False
        else:
            current = False
        if current:
            self.send_response(304)
            self.send_header("Last-Modified", self.date_time_string(os.stat(path).st_mtime))
            self.end_headers()
        return current

    def end_headers(self):
        if self.etags and getattr(self, "tag", None):
            self.send_header("ETag", self.tag)
        if self.varies:
            self.send_header("Vary", "Accept-Encoding")
        if self.cache_control:
            self.send_header("Cache-Control", self.cache_control)
        if self.policy and self.path.split("?")[0].endswith(("/", ".html")):
            self.send_header("Content-Security-Policy", self.policy)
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


def server(folder, port, quiet=False, handler=PageHandler):
    """A threading server for FOLDER on 127.0.0.1:PORT (0: any free port); HANDLER, a subclass
    of PageHandler, may set what the host sends."""
    handler = functools.partial(type("Handler", (handler,), {
        "quiet": quiet, "policy": page_policy(folder)}), directory=folder)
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
