# CPack's Debian package: `cpack --config build/CPackConfig.cmake -G DEB -B build` makes
# build/inscriber_VERSION_amd64.deb installing under /usr, with its dependencies read from the
# programs by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME inscriber)
set(CPACK_PACKAGE_VENDOR "the inscriber developers")
set(CPACK_PACKAGE_CONTACT "${INSCRIBER_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "large inscriptions of text characters from Russian words")
# The extended description's lines stay within 80 columns, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION [=[
Inscriber draws a short Russian word as a large inscription built from text
characters, in one of two lettering styles, shows it on a preview page that
looks like a post on the VKontakte social network and puts it on the
clipboard as text, ready to be pasted there.

The package holds the window, inscriber, and the command-line program,
inscribe, which prints the same inscriptions, their clipboard text or the
preview page.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${INSCRIBER_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
