# Checks QX_CONFIG_KEY and QX_CONFIG_IV, and sets <name>_ESCAPED to each as a run
# of \xNN escapes. They are handled as hexadecimal so that no character is special,
# and no message shows them.

function(qx_escape_setting name byte_pattern wanted)
  string(HEX "${${name}}" hex)
  string(LENGTH "${hex}" length)
  if(NOT length EQUAL 32 OR NOT hex MATCHES "^(${byte_pattern})+$")
    message(FATAL_ERROR "${name} is missing or malformed: it must be exactly 16 ${wanted}.")
  endif()
  string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
  set(${name}_ESCAPED "${escaped}" PARENT_SCOPE)
endfunction()

qx_escape_setting(QX_CONFIG_KEY "[0-7]." "ASCII characters")
qx_escape_setting(QX_CONFIG_IV "3[0-9]|6[1-6]" "lowercase hexadecimal digits")
