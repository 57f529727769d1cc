# The Debian package, made by `cpack -G DEB` in the build folder: voxmere_VERSION_ARCH.deb, and beside it
# voxmere-dbgsym_VERSION_ARCH.ddeb with the debug information that the package's programs and libraries are
# stripped of, in files under /usr/lib/debug/.build-id/ that gdb finds by each program's build ID. A build
# without debug information (-g) gives a debug package of symbol tables only. The package's dependencies are
# the shared libraries the installed files link, as dpkg-shlibdeps finds them.
set(CPACK_PACKAGE_NAME voxmere)
set(CPACK_PACKAGE_VENDOR "Voxmere")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for cube art, with a converter to MagicaVoxel, OBJ and glTF")
# Lines of a Debian description fit in 80 columns; CPack indents each one by a space.
set(CPACK_PACKAGE_DESCRIPTION "Voxmere is a desktop editor for cube art: fly a free camera through the
scene and place or remove coloured cubes. Scenes are saved as JSON text or
MagicaVoxel .vox files, never torn, and voxmere-convert writes them as
Wavefront OBJ, glTF 2.0 or a picture.")
set(CPACK_PACKAGE_CONTACT "${VOXMERE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the status line paints with are found through fontconfig, not linked.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/VoxmerePackagePolicy.cmake)
include(CPack)
