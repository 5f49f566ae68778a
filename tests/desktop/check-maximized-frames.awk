# Reads a Wayland client's protocol log (WAYLAND_DEBUG=client) and checks the
# rule a maximized or full-screen window lives by: once the client has acked
# a configure that gives a size, every commit of that surface shows a window
# geometry of exactly that size, until it acks another configure. Prints
# each breach and exits 1 if there is one, or if no such commit was seen at
# all (then the log shows nothing of what it should check).
#   awk -f check-maximized-frames.awk LOG
function id(ref) { sub(/^.*@/, "", ref); return ref + 0 }
function args(line,   inner) {
  inner = line
  sub(/^[^(]*\(/, "", inner)
  sub(/\)[^)]*$/, "", inner)
  gsub(/ /, "", inner)
  return split(inner, field, ",")
}
/-> wl_compositor@[0-9]+\.create_surface\(/ {
  args($0); delete surface_of[id(field[1])]; next
}
/-> xdg_wm_base@[0-9]+\.get_xdg_surface\(/ {
  args($0); xs = id(field[1]); ws = id(field[2]); surface_of[ws] = xs; delete acked[xs]; next
}
/-> xdg_surface@[0-9]+\.get_toplevel\(/ {
  match($0, /xdg_surface@[0-9]+/); xs = id(substr($0, RSTART, RLENGTH))
  args($0); toplevel[id(field[1])] = xs; next
}
/ xdg_toplevel@[0-9]+\.configure\(/ {
  match($0, /xdg_toplevel@[0-9]+/); xs = toplevel[id(substr($0, RSTART, RLENGTH))]
  args($0); pending[xs] = field[1] "x" field[2]; next
}
/ xdg_surface@[0-9]+\.configure\(/ {
  match($0, /xdg_surface@[0-9]+/); xs = id(substr($0, RSTART, RLENGTH))
  args($0); configured[xs, field[1]] = pending[xs]; next
}
/-> xdg_surface@[0-9]+\.ack_configure\(/ {
  match($0, /xdg_surface@[0-9]+/); xs = id(substr($0, RSTART, RLENGTH))
  args($0); acked[xs] = configured[xs, field[1]]; next
}
/-> xdg_surface@[0-9]+\.set_window_geometry\(/ {
  match($0, /xdg_surface@[0-9]+/); xs = id(substr($0, RSTART, RLENGTH))
  args($0); geometry[xs] = field[3] "x" field[4]; next
}
/-> wl_surface@[0-9]+\.commit\(/ {
  match($0, /wl_surface@[0-9]+/); ws = id(substr($0, RSTART, RLENGTH))
  if (!(ws in surface_of)) next
  xs = surface_of[ws]
  if (!(xs in acked) || acked[xs] == "" || acked[xs] == "0x0") next
  checked++
  if (geometry[xs] != acked[xs]) {
    breaches++
    print "breach: " $0 " shows " geometry[xs] " after a configure of " acked[xs]
  }
}
END {
  if (checked == 0) { print "no commit after a sized configure was found"; exit 1 }
  print checked " commits after a sized configure, " breaches + 0 " of another size"
  exit breaches > 0
}
