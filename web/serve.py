# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page served as a host serves it: Debian's nginx with the configuration web/build made
(paaszondag-VERSION-web-nginx.conf), on a free port of 127.0.0.1, from build-web/site/. Its
prefix, logs and temporary files are in a scratch folder; it needs no root, and it ends with
the process that started it, however that ends.

usage: serve.py BUILD-WEB   (serves until Ctrl+C)
As a module: with nginx(build_web) as server: server.origin, server.requests()."""

import contextlib
import ctypes
import glob
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

NGINX = '/usr/sbin/nginx'
BROTLI_MODULE = '/usr/lib/nginx/modules/ngx_http_brotli_static_module.so'
MIME_TYPES = '/etc/nginx/mime.types'


def missing():
    """What this needs and is not installed, as the packages that bring it."""
    return [package for path, package in ((NGINX, 'nginx'), (MIME_TYPES, 'nginx-common'),
                                          (BROTLI_MODULE, 'libnginx-mod-http-brotli-static'))
            if not os.path.exists(path)]


def configuration(build_web):
    found = glob.glob(os.path.join(build_web, 'paaszondag-*-web-nginx.conf'))
    if len(found) != 1:
        raise RuntimeError(f'not one paaszondag-*-web-nginx.conf in {build_web}: {found}')
    return found[0]


def site_as_served(text, port, site):
    """The shipped configuration with the two lines a site's operator sets: the address and
    the folder. Nothing else is changed."""
    text, listens = re.subn(r'^(\s*)listen 80;$', rf'\1listen 127.0.0.1:{port};', text, flags=re.M)
    text, roots = re.subn(r'^(\s*)root /var/www/paaszondag;$', lambda m: f'{m.group(1)}root {site};', text,
                          flags=re.M)
    if (listens, roots) != (1, 1):
        raise RuntimeError(f'the nginx configuration has {listens} "listen 80;" and {roots} "root" lines, not one each')
    return text


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


def _end_with_parent():
    # Linux's PR_SET_PDEATHSIG: nginx gets SIGTERM when the process that started it ends.
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)


class Server:
    def __init__(self, folder, port):
        self.folder = folder
        self.port = port
        self.origin = f'http://127.0.0.1:{port}'

    def requests(self):
        """Each request answered so far: (client, method, path, status)."""
        try:
            with open(os.path.join(self.folder, 'access.log'), encoding='utf-8') as f:
                return [tuple(line.split(' ', 3)) for line in f.read().splitlines()]
        except FileNotFoundError:
            return []


@contextlib.contextmanager
def nginx(build_web, site=None, seconds=10, port=None):
    """nginx serving site (build_web/site by default) with the page's configuration, on port
    or a free one; yields a Server. Stopped, and its scratch folder removed, however the block
    ends."""
    site = os.path.abspath(site or os.path.join(build_web, 'site'))
    with open(configuration(build_web), encoding='utf-8') as f:
        shipped = f.read()
    folder = tempfile.mkdtemp(prefix='paaszondag-nginx-')
    process = None
    try:
        asked = port
        for _ in range(1 if asked else 5):
            port = asked or free_port()
            with open(os.path.join(folder, 'site.conf'), 'w', encoding='utf-8') as f:
                f.write(site_as_served(shipped, port, site))
            # As root, nginx's workers would take another user, who may not read the folder.
            user = 'user root;\n' if os.geteuid() == 0 else ''
            temp = ''.join(f'    {kind}_temp_path {folder}/{kind};\n'
                           for kind in ('client_body', 'proxy', 'fastcgi', 'uwsgi', 'scgi'))
            with open(os.path.join(folder, 'nginx.conf'), 'w', encoding='utf-8') as f:
                f.write(f"""{user}load_module {BROTLI_MODULE};
daemon off;
worker_processes 1;
pid {folder}/nginx.pid;
error_log {folder}/error.log warn;
events {{ worker_connections 512; }}
http {{
    include {MIME_TYPES};
    default_type application/octet-stream;
    log_format paaszondag '$remote_addr $request_method $request_uri $status';
    access_log {folder}/access.log paaszondag;
    sendfile on;
{temp}    include {folder}/site.conf;
}}
""")
            process = subprocess.Popen([NGINX, '-p', folder, '-c', f'{folder}/nginx.conf', '-e', f'{folder}/error.log'],
                                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                       stderr=open(os.path.join(folder, 'stderr.log'), 'w'),
                                       start_new_session=True, preexec_fn=_end_with_parent)
            deadline = time.monotonic() + seconds
            while time.monotonic() < deadline and process.poll() is None:
                with contextlib.suppress(OSError), socket.create_connection(('127.0.0.1', port), timeout=1):
                    break
                time.sleep(0.05)
            if process.poll() is None and time.monotonic() < deadline:
                break
            log = ''
            for name in ('error.log', 'stderr.log'):
                with contextlib.suppress(OSError), open(os.path.join(folder, name), encoding='utf-8') as f:
                    log += f.read()
            stop(process)
            process = None
            # Another program may have taken the port in between: once more on another.
            if 'Address already in use' not in log:
                raise RuntimeError(f'nginx did not start within {seconds} s:\n{log}')
        if process is None:
            raise RuntimeError('nginx found no free port in 5 tries')
        yield Server(folder, port)
    finally:
        if process is not None:
            stop(process)
        shutil.rmtree(folder, ignore_errors=True)


def stop(process, seconds=5):
    """Ends process and its process group: asked, then after seconds killed."""
    with contextlib.suppress(ProcessLookupError):
        os.killpg(process.pid, signal.SIGTERM)
    try:
        process.wait(seconds)
    except subprocess.TimeoutExpired:
        with contextlib.suppress(ProcessLookupError):
            os.killpg(process.pid, signal.SIGKILL)
        process.wait(5)


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: serve.py BUILD-WEB')
    if missing():
        sys.exit(f'serve.py: install {" ".join(missing())}')
    # Ctrl+C, or a TERM, ends it cleanly, however it was started (a shell's background job
    # starts with SIGINT ignored).
    signal.signal(signal.SIGINT, signal.default_int_handler)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    with nginx(sys.argv[1]) as server:
        print(f'Serving {os.path.join(sys.argv[1], "site")} with nginx: open {server.origin}/ (Ctrl+C stops)',
              flush=True)
        with contextlib.suppress(KeyboardInterrupt, SystemExit):
            signal.pause()


if __name__ == '__main__':
    main()
