# Run by CPack on the packages it made, to put right two things that CMake 3.25's CPack does against Debian
# policy; each package is unpacked, mended and packed again.
# - The program package: CPack adds maintainer scripts that run ldconfig for any shared library in a folder
#   under /usr/lib, and they are all it adds. The project's libraries lie in the private folder
#   /usr/lib/voxmere, which the programs find through their run path and ldconfig never looks into, so the
#   scripts go.
# - The debug package: its md5sums name the files by their paths in CPack's staging folder, not in the
#   package, so they are counted again; and it gets the program package's copyright file and changelog by
#   its documentation folder standing for that package's, as debhelper's debug packages do.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  set(tree ${package}.tree)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND dpkg-deb --raw-extract ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  if(package MATCHES "\\.deb$")
    foreach(script postinst postrm)
      if(EXISTS ${tree}/DEBIAN/${script})
        file(READ ${tree}/DEBIAN/${script} text)
        # Every line but the shell's, set -e and the ldconfig call (inside an if on the script's argument).
        string(REGEX REPLACE "#![^\n]*\n|set -e\n|if \\[ [^\n]*\n|[ \t]*ldconfig\n|fi\n|[ \t]*\n" "" rest "${text}")
        if(NOT rest STREQUAL "")
          message(FATAL_ERROR "The package's ${script} does more than call ldconfig:\n${text}")
        endif()
        file(REMOVE ${tree}/DEBIAN/${script})
      endif()
    endforeach()
  elseif(package MATCHES "\\.ddeb$")
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${tree} ${tree}/usr/*)
    list(SORT files)
    set(sums "")
    foreach(file IN LISTS files)
      file(MD5 ${tree}/${file} sum)
      string(APPEND sums "${sum}  ${file}\n")
    endforeach()
    file(WRITE ${tree}/DEBIAN/md5sums "${sums}")
    file(MAKE_DIRECTORY ${tree}/usr/share/doc)
    file(CREATE_LINK ${CPACK_PACKAGE_NAME} ${tree}/usr/share/doc/${CPACK_PACKAGE_NAME}-dbgsym SYMBOLIC)
  endif()
  # gzip, as CPack packs: xz would take many seconds over the debug information on a 2-core machine.
  execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build ${tree} ${package}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endforeach()
