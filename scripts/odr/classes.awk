# Reads llvm-dwarfdump --debug-info output of one object file and prints, for
# every class, struct or union defined in the project's sources at namespace or
# class scope with linkage (not in an unnamed namespace, not local to a
# function), its qualified name and where it is defined.
function flush(   i, q, p) {
  if (!pending) return
  pending = 0
  if (kind[d] == "" || nm[d] == "" || isdecl || file == "") return
  # Objects shared through the compiler cache name their sources from another
  # build folder ("/x/build-y/../src/a.h"): the part from "src/" on is the file.
  p = index(file, "/../src/")
  if (p > 0) file = substr(file, p + 4)
  else if (index(file, root) == 1) file = substr(file, length(root) - 3)
  else return
  q = ""
  for (i = 1; i < d; i++) {
    if (kind[i] == "DW_TAG_compile_unit") continue
    if (kind[i] != "DW_TAG_namespace" && kind[i] != "DW_TAG_class_type" &&
        kind[i] != "DW_TAG_structure_type" && kind[i] != "DW_TAG_union_type") return
    if (nm[i] == "") return   # unnamed namespace: internal linkage
    q = q nm[i] "::"
  }
  print q nm[d] "\t" file ":" line
}
/^0x[0-9a-f]+: +DW_TAG_/ {
  flush()
  match($0, /: +/)
  d = (RLENGTH - 2) / 2
  tag = $2
  kind[d] = tag; nm[d] = ""
  pending = (tag == "DW_TAG_class_type" || tag == "DW_TAG_structure_type" || tag == "DW_TAG_union_type")
  isdecl = 0; file = ""; line = ""
  next
}
/^0x[0-9a-f]+: +NULL/ { flush(); next }
/DW_AT_name\t/ {
  s = $0; sub(/^[^(]*\("/, "", s); sub(/"\)$/, "", s)
  # the name of the innermost open entry
  nm[d] = s
  next
}
pending && /DW_AT_declaration\t/ { isdecl = 1; next }
pending && /DW_AT_decl_file\t/ { s = $0; sub(/^[^(]*\("/, "", s); sub(/"\)$/, "", s); file = s; next }
pending && /DW_AT_decl_line\t/ { s = $0; sub(/^[^(]*\(/, "", s); sub(/\)$/, "", s); line = s; next }
END { flush() }
