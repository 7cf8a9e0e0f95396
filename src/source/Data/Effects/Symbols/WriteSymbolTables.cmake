# Writes the C++ source of the effect type symbol tables from the symbol
# lists beside this script. Run as:
#   cmake -DSOURCE_DIR=<folder of the lists> -DOUTPUT=<file.cpp> -P WriteSymbolTables.cmake
include("${CMAKE_CURRENT_LIST_DIR}/../../../../../cmake/WriteIfChanged.cmake")

set(text "// Generated at build time from Data/Effects/Symbols; do not edit.
#include \"Data/Effects/EffectTypeSymbolTables.h\"

namespace Data::Effects {
")
foreach(kind Effect Particle Joint Sprite)
  file(STRINGS "${SOURCE_DIR}/${kind}Symbols.txt" symbols)
  string(APPEND text "namespace {\nconstexpr EffectTypeSymbol k${kind}[] = {\n")
  foreach(symbol IN LISTS symbols)
    if(NOT symbol MATCHES "^[A-Z0-9_]+(\\+[0-9]+)?$")
      message(FATAL_ERROR "${kind}Symbols.txt: not a symbol: ${symbol}")
    endif()
    string(APPEND text "    {\"${symbol}\"},\n")
  endforeach()
  string(APPEND text "};\n}  // namespace\n\nstd::span<const EffectTypeSymbol> Get${kind}SymbolTable()\n{\n    return k${kind};\n}\n\n")
endforeach()
string(APPEND text "}  // namespace Data::Effects\n")
write_if_changed("${OUTPUT}" "${text}")
