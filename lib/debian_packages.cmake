# The Debian packages of a native build, one for each install component,
# made by `cpack -G DEB --config CPackConfig.cmake` (the test numvox_debs_made
# in tests/lib does it, into packages/ of the build tree), installed under
# /usr:
#   libnumvox1      the shared library: libnumvox.so.1 and its file
#   libnumvox-dev   numvox.h, the libnumvox.so link, libnumvox.a, the
#                   pkg-config file and the CMake package; needs libnumvox1
#                   of the same version
#   numvox-words    the tool
# The C library and the C++ runtime they need are read from the binaries
# (dpkg-shlibdeps).

# The maintainer and the home page are the author's settings.
file(STRINGS ${PROJECT_SOURCE_DIR}/resources/author.h settings
  REGEX "^#define NUMVOX_(AUTHOR_NAME|CONTACT_EMAIL|WEB_ADDRESS) \"[^\"]*\"$")
foreach(setting IN LISTS settings)
  string(REGEX REPLACE "^#define ([A-Z_]+) \"([^\"]*)\"$" "\\1" name "${setting}")
  string(REGEX REPLACE "^#define ([A-Z_]+) \"([^\"]*)\"$" "\\2" ${name} "${setting}")
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME numvox)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime dev tool)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${NUMVOX_AUTHOR_NAME} <${NUMVOX_CONTACT_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${NUMVOX_WEB_ADDRESS}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libnumvox${NUMVOX_SOVERSION})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
# A shlibs file, so that a package built against it depends on this version
# or a later one of the same ABI; CPack adds the ldconfig calls. Only this
# package holds a shared library.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# A description's first line is its summary; CPack indents the others.
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "money amounts in Polish words, as on invoices: the C library
libnumvox writes a money amount typed in digits in the Polish words used on
invoices and transfer forms: 123,45 reads: sto dwadzieścia trzy złote 45/100.
It rounds exactly to the grosz, writes the classic or the standard wording
and six currencies, and may be called from any number of threads at once.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libnumvox-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
# Nothing in it to read dependencies from: it needs its library alone.
set(CPACK_DEBIAN_DEV_PACKAGE_SHLIBDEPS OFF)
set(CPACK_COMPONENT_DEV_DEPENDS runtime)
set(CPACK_COMPONENT_DEV_DESCRIPTION "money amounts in Polish words, as on invoices: development files
The header numvox.h, the static library, a pkg-config file (numvox) and a
CMake package (find_package(Numvox) gives Numvox::numvox and
Numvox::numvox_static) for programs that use libnumvox.")

set(CPACK_DEBIAN_TOOL_PACKAGE_NAME numvox-words)
set(CPACK_DEBIAN_TOOL_PACKAGE_SECTION utils)
set(CPACK_COMPONENT_TOOL_DESCRIPTION "money amounts in Polish words, as on invoices: command-line tool
numvox-words writes each amount given as an argument or a line of standard
input in the Polish words used on invoices and transfer forms, as plain
lines or as TSV for scripts and invoice generators.")

include(CPack)
