# Shared by the FTP comparison scripts (sourced): a temporary work folder removed
# on exit with the server, the benchmark tree, and a local FTP server.

work=$(mktemp -d)
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# make_tree DIR: 1 000 files of 5 KB in 50 directories.
make_tree() {
  python3 - "$1" <<'PY'
import os, sys
root = sys.argv[1]
block = (b"<p>publishing benchmark line of text</p>\r\n" * 200)[:5000]
for d in range(50):
    os.makedirs(os.path.join(root, "dir%02d" % d), exist_ok=True)
    for f in range(20):
        with open(os.path.join(root, "dir%02d" % d, "file%02d.txt" % f), "wb") as out:
            out.write(block)
PY
}

# start_server ROOT [ARGS...]: a local FTP server (user and password "bench")
# serving ROOT; sets $port.
start_server() {
  local root=$1
  shift
  /usr/bin/python3 "$here/tests/support/ftp_test_server.py" --root "$root" \
    --user bench --password bench "$@" >"$work/server.out" 2>"$work/server.err" &
  server_pid=$!
  for _ in $(seq 100); do grep -q '^PORT ' "$work/server.out" 2>/dev/null && break; sleep 0.1; done
  port=$(sed -n 's/^PORT //p' "$work/server.out")
  [ -n "$port" ] || { cat "$work/server.err" >&2; exit 1; }
}
